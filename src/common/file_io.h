#pragma once
// Reading files in pieces and replacing files without ever losing the old
// contents: every writer of state, program, constants and drawing files goes
// through replace_file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace vexlor {

enum class file_result {
    OK,
    NOT_FOUND,    // the file does not exist
    OPEN_FAILED,  // exists but could not be opened (a folder, no permission)
    READ_FAILED,
    TOO_LARGE,     // longer than the caller's limit; nothing was kept
    WRITE_FAILED,  // the new contents could not be written; the old file is intact
    CANCELED,      // the caller's producer or consumer stopped; the old file is intact
};

// A short English description of a result, for messages.
std::string_view describe(file_result r);

// Reads `path` in pieces of at most `piece_size` bytes (at least 1), handing
// each to `consume`, which returns false to stop (the result is then
// CANCELED).
file_result read_file_pieces(const std::filesystem::path& path, std::size_t piece_size,
                             const std::function<bool(std::span<const char>)>& consume);

// Reads the whole of `path` into `out`. A file longer than `max_bytes` gives
// TOO_LARGE and leaves `out` empty.
file_result read_whole_file(const std::filesystem::path& path, std::string& out, std::size_t max_bytes);

// Writes a file's new contents through `put`; returns false to abandon the
// write. `put` itself returns false once a write has failed.
using file_producer = std::function<bool(const std::function<bool(std::string_view)>& put)>;

// The system calls of an atomic replace, one per step. Tests put a failing
// call in any step to prove that no failure loses the old file; everything
// else uses SYSTEM_REPLACE_STEPS.
struct replace_steps {
    int (*make_temporary)(char* name_template);  // mkstemp
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*sync)(int fd);  // fsync
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
extern const replace_steps SYSTEM_REPLACE_STEPS;

// Replaces `path` by what `produce` writes: the data goes to a new temporary
// file in the same folder, is flushed to the disk, and only then renamed over
// `path`. On any failure (the producer gives up, the disk is full, the rename
// fails) the temporary file is removed and `path` keeps its old contents, or
// stays absent. When `path` is a symbolic link, the file it leads to is
// replaced and the link stays.
file_result replace_file(const std::filesystem::path& path, const file_producer& produce,
                         const replace_steps& steps = SYSTEM_REPLACE_STEPS);
file_result replace_file(const std::filesystem::path& path, std::string_view contents,
                         const replace_steps& steps = SYSTEM_REPLACE_STEPS);

}  // namespace vexlor
