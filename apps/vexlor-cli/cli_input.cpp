/*
 * Splits the bytes of a file descriptor into lines. next() scans the buffered bytes between begin_
 * and end_ for a line end and calls fill() only after it has used them all up, so a line can span
 * several reads. Both the end of input and a read error are remembered, and later fills return
 * false without another read.
 */
#include "cli_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace vexlor::cli {

bool line_reader::fill() {
    if (at_end_ || error_ != 0) {
        return false;
    }
    // next() has consumed everything before it calls, so this frees the whole buffer. Without it
    // the read size could shrink to 0, and the 0 returned would pass for the end of input.
    if (begin_ == end_) {
        begin_ = end_ = 0;
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error_ = errno;
            return false;
        }
        if (n == 0) {
            at_end_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(n);
        return true;
    }
}

line_status line_reader::next(std::string& line) {
    line.clear();
    bool too_long = false;
    for (;;) {
        const char* first = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(first, '\n', end_ - begin_));
        const std::size_t take = newline != nullptr ? static_cast<std::size_t>(newline - first) : end_ - begin_;
        // Only the bytes of a line that may still be accepted are kept; one
        // more than the limit shows that it is too long.
        if (!too_long) {
            // The subtraction cannot wrap: a line still kept has at most CLI_LINE_LIMIT bytes.
            line.append(first, std::min(take, CLI_LINE_LIMIT + 1 - line.size()));
            if (line.size() > CLI_LINE_LIMIT) {
                too_long = true;
                line.clear();
            }
        }
        if (newline != nullptr) {
            begin_ += take + 1;
            break;
        }
        begin_ = end_;
        if (!fill()) {
            if (error_ != 0) {
                return line_status::FAILED;
            }
            // The last line may lack its line end.
            if (line.empty() && !too_long) {
                return line_status::END;
            }
            break;
        }
    }
    if (too_long) {
        return line_status::TOO_LONG;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line_status::LINE;
}

std::string too_long_text() { return "Input Error: line longer than " + std::to_string(CLI_LINE_LIMIT) + " bytes"; }

}  // namespace vexlor::cli
