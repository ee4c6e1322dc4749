#pragma once
// The bytes a GIF picture is read from: the memory of a resource, or an open
// file whose first bytes may already sit in the buffer of the line reader
// that found the picture (a state file holds its canvas image after a text
// line). Bytes are taken one at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace vexlor {

// Reads up to block.size() bytes into `block` from the file's current
// position; returns how many were read, 0 at the end of the file or on a read
// error.
using read_block_fn = std::function<std::size_t(std::span<std::uint8_t> block)>;

// A picture in an open file: the bytes the line reader has buffered come
// first, then the file is read on in blocks of GIF_FILE_BLOCK bytes.
struct gif_file_source {
    std::span<const std::uint8_t> buffered;
    read_block_fn read_block;
};

inline constexpr std::size_t GIF_FILE_BLOCK = 200;

class gif_byte_reader {
public:
    explicit gif_byte_reader(std::span<const std::uint8_t> memory) : current_(memory) {}
    explicit gif_byte_reader(const gif_file_source& file) : current_(file.buffered), read_block_(&file.read_block) {}

    // The next byte; false once the input has ended.
    bool next(std::uint8_t& out);

private:
    std::span<const std::uint8_t> current_;
    std::size_t position_ = 0;
    const read_block_fn* read_block_ = nullptr;
    std::array<std::uint8_t, GIF_FILE_BLOCK> block_{};
    bool ended_ = false;
};

}  // namespace vexlor
