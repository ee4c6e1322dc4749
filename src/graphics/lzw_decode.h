#pragma once
// The LZW decompression of GIF image data: codes from min_code_size + 1 bits
// growing to 12, a clear code 2^min_code_size and an end code one above it,
// packed least significant bit first into sub-blocks each preceded by its
// length. Any input is safe: a code that names no table entry, or data that
// end early, stop the decoding with the reason.

#include <cstdint>
#include <functional>
#include <span>

#include "graphics/gif_input.h"

namespace vexlor {

enum class lzw_outcome : std::uint8_t {
    END,        // the end code, or the zero-length sub-block that closes the data
    BAD_CODE,   // a code beyond the table, or a table code where none can be
    TRUNCATED,  // the input ended inside the image data
};

inline constexpr int LZW_MAX_BITS = 12;
inline constexpr int LZW_TABLE_SIZE = 1 << LZW_MAX_BITS;

// Decodes the sub-blocks that follow the minimum code size byte (which the
// caller has read; 1 to 8). Hands each decoded string of pixel indices to
// `emit`, in order; `emit` returns false when it needs no more (the outcome
// is then END), so that a few bytes of codes can never make the caller
// churn through more pixels than its picture holds.
lzw_outcome lzw_decode(gif_byte_reader& in, int min_code_size,
                       const std::function<bool(std::span<const std::uint8_t>)>& emit);

}  // namespace vexlor
