/*
 * Builds, once on first use, a table of file replaces that each break at one step. Every entry
 * starts as a copy of the system's steps and swaps one function for a lambda that sets errno and
 * returns -1, so the other steps still work on real files.
 */
#include "support/failing_writes.h"

#include <unistd.h>

#include <cerrno>

namespace vexlor::testing {

const std::vector<failing_step>& failing_replace_steps() {
    static const std::vector<failing_step> cases = [] {
        replace_steps no_temporary = SYSTEM_REPLACE_STEPS;
        no_temporary.make_temporary = [](char*) {
            errno = ENOSPC;
            return -1;
        };
        replace_steps no_write = SYSTEM_REPLACE_STEPS;
        no_write.write = [](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        replace_steps short_write = SYSTEM_REPLACE_STEPS;
        short_write.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
            // A caller that goes on with the rest lands three bytes a time until three or fewer
            // remain: 10 bytes go as 3, 3, 3, and the last 1 fails.
            if (size > 3) {
                return ::write(fd, data, 3);
            }
            errno = ENOSPC;
            return -1;
        };
        replace_steps no_sync = SYSTEM_REPLACE_STEPS;
        no_sync.sync = [](int) {
            errno = EIO;
            return -1;
        };
        replace_steps no_close = SYSTEM_REPLACE_STEPS;
        // Closes the descriptor before reporting failure, so the tests do not leak one per run.
        no_close.close = [](int fd) {
            ::close(fd);
            errno = EIO;
            return -1;
        };
        replace_steps no_rename = SYSTEM_REPLACE_STEPS;
        no_rename.rename = [](const char*, const char*) {
            errno = EXDEV;
            return -1;
        };
        return std::vector<failing_step>{{"temporary file", no_temporary},
                                         {"write", no_write},
                                         {"short write", short_write},
                                         {"flush", no_sync},
                                         {"close", no_close},
                                         {"rename", no_rename}};
    }();
    return cases;
}

}  // namespace vexlor::testing
