#pragma once
// Where the desktop program keeps its files, following the XDG base
// directory rules: settings under $XDG_CONFIG_HOME/vexlor (default
// ~/.config/vexlor), the user's files under $XDG_DATA_HOME/vexlor (default
// ~/.local/share/vexlor), and the single-instance rendezvous under
// $XDG_RUNTIME_DIR (default the temporary folder). Shipped read-only data is
// found relative to the executable.

#include <filesystem>
#include <string>

namespace vexlor {

// The environment variables the folders depend on; an unset variable is
// empty.
struct desktop_environment {
    std::string home;
    std::string config_home;
    std::string data_home;
    std::string runtime_dir;
    std::string temp_dir;
};

// Reads the variables of the running process.
desktop_environment read_desktop_environment();

struct desktop_folders {
    std::filesystem::path settings_file;  // the start-up settings store
    std::filesystem::path user_data;      // programs, constants, drawing
    std::filesystem::path runtime;        // the single-instance socket and lock
};

// The folders for an environment. Relative values of the XDG variables are
// ignored, as the XDG rules ask; without a usable home folder the settings
// and data go under the temporary folder, so that a session always has a
// place to write.
desktop_folders folders_for(const desktop_environment& env);

// The folder of the data shipped with the program, for an executable in
// `exe_folder`: "../share/vexlor" when it exists (the installed layout), else
// "data" beside the executable (a build tree), else the installed path.
std::filesystem::path find_app_data_folder(const std::filesystem::path& exe_folder);

}  // namespace vexlor
