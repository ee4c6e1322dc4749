#pragma once
// What most tests need: a calculator on the scripted platform, and a
// temporary folder removed at the end of the test.

#include <filesystem>

#include "core/calculator.h"
#include "platform/scripted/scripted_platform.h"

namespace vexlor::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class temp_folder {
public:
    temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    ~temp_folder();
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A calculator with its own scripted platform and data folders.
struct test_calculator {
    temp_folder folder;
    scripted_platform sys{folder.path() / "user", folder.path() / "app"};
    calculator calc{sys};
};

}  // namespace vexlor::testing
