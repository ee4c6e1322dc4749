// Where the desktop program keeps its files.

#include "platform/qt/desktop_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/test_support.h"

namespace vexlor::testing {
namespace {

// Each row gives folders_for a made-up environment, so the results don't depend on the variables
// of the machine that runs the test. Only the fallback without a home folder reads something real,
// the user id.
TEST(desktop_folders, follow_the_xdg_variables_and_their_defaults) {
    struct row {
        desktop_environment env;
        const char* settings;
        const char* data;
        const char* runtime;
    };
    // The expected path carries the caller's own user id, for example /tmp/vexlor-1000 for user
    // 1000, so that two users without a home folder don't share one.
    const std::string temp_home = "/tmp/vexlor-" + std::to_string(::getuid());
    // In the second row the fifth value, /var/tmp, appears in no result: an absolute runtime
    // folder is given, so no temporary folder is needed in its place.
    const std::vector<row> rows{
        {{"/home/u", "", "", "", ""}, "/home/u/.config/vexlor/settings.conf", "/home/u/.local/share/vexlor", "/tmp"},
        {{"/home/u", "/cfg", "/dat", "/run/user/7", "/var/tmp"},
         "/cfg/vexlor/settings.conf",
         "/dat/vexlor",
         "/run/user/7"},
        // Relative XDG values are ignored.
        {{"/home/u", "cfg", "dat", "run", "tmp"},
         "/home/u/.config/vexlor/settings.conf",
         "/home/u/.local/share/vexlor",
         "/tmp"},
    };
    for (const row& r : rows) {
        const desktop_folders f = folders_for(r.env);
        EXPECT_EQ(f.settings_file, r.settings);
        EXPECT_EQ(f.user_data, r.data);
        EXPECT_EQ(f.runtime, r.runtime);
    }
    // No home folder: still a place to write, private to the user.
    const desktop_folders homeless = folders_for({"", "", "", "", ""});
    EXPECT_EQ(homeless.settings_file, temp_home + "/.config/vexlor/settings.conf");
    EXPECT_EQ(homeless.user_data, temp_home + "/.local/share/vexlor");
}

TEST(desktop_folders, the_shipped_data_is_found_beside_the_program) {
    temp_folder t;
    const std::filesystem::path bin = t.path() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path installed = t.path() / "share" / "vexlor";
    // The folders are created one at a time because find_app_data_folder looks at the disk on
    // every call. With bin at t/bin, the installed path is its sibling t/share/vexlor.
    EXPECT_EQ(find_app_data_folder(bin), installed);  // neither exists: the installed path
    std::filesystem::create_directories(bin / "data");
    EXPECT_EQ(find_app_data_folder(bin), bin / "data");  // a build tree
    std::filesystem::create_directories(installed);
    EXPECT_EQ(find_app_data_folder(bin), installed);  // installed wins
}

}  // namespace
}  // namespace vexlor::testing
