#pragma once
// Reading the input lines of the batch front end from a file descriptor with
// a bounded buffer: a line longer than the longest one accepted is not kept
// in memory (the rest of it is skipped unread into the line), and a read
// failure is told apart from the end of the input.

#include <cstddef>
#include <string>
#include <vector>

#include "frontend/text_syntax/text_syntax.h"

namespace vexlor::cli {

// The longest input line accepted (in bytes, without its line end): the
// longest text the text syntax reads.
inline constexpr std::size_t CLI_LINE_LIMIT = TEXT_SYNTAX_LIMIT;

enum class line_status {
    LINE,      // `line` holds the next line, without its LF and a CR before it
    TOO_LONG,  // the next line was longer than CLI_LINE_LIMIT and was skipped
    END,       // no more input
    FAILED,    // the input could not be read; `error` says why
};

class line_reader {
public:
    explicit line_reader(int fd) : fd_(fd) {}
    line_status next(std::string& line);
    [[nodiscard]] int error() const { return error_; }  // the errno of a failed read

private:
    bool fill();  // reads more input into the buffer; false at the end or on a failure

    int fd_;
    int error_ = 0;
    bool at_end_ = false;
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// The line printed for an input line that was too long.
std::string too_long_text();

}  // namespace vexlor::cli
