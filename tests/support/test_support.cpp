#include "support/test_support.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace vexlor::testing {

temp_folder::temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();  // no temporary folder: nothing a test could do
    }
    path_ = pattern;
}

temp_folder::~temp_folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vexlor::testing
