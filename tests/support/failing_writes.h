#pragma once
// The atomic replace with one of its steps failing, for the tests that prove
// a writer keeps the old file and tells the user whatever step fails.

#include <string_view>
#include <vector>

#include "common/file_io.h"

namespace vexlor::testing {

struct failing_step {
    std::string_view step;  // "temporary file", "write", "short write", "flush", "close", "rename"
    replace_steps steps;
};

// The system calls of the replace with each step failing in turn (a short
// write lands its first three bytes, then finds the disk full).
const std::vector<failing_step>& failing_replace_steps();

}  // namespace vexlor::testing
