/*
 * Turns environment variables into the program's paths. The process environment is read in one
 * step and the path rules work on that snapshot, so they can be run on made-up values. Nothing
 * here creates a folder, and only the search for shipped data looks at the disk.
 */
#include "platform/qt/desktop_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace vexlor {

namespace {

std::string variable(const char* name) {
    // Copied before returning, since a later change to the environment may invalidate getenv's
    // pointer.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string(value);
}

// An XDG variable counts only when it holds an absolute path.
bool usable(std::string_view value) { return !value.empty() && value.front() == '/'; }

std::filesystem::path temp_folder_of(const desktop_environment& env) {
    return usable(env.temp_dir) ? std::filesystem::path(env.temp_dir) : std::filesystem::path("/tmp");
}

std::filesystem::path base_folder(const desktop_environment& env, const std::string& xdg_value,
                                  const char* home_relative) {
    if (usable(xdg_value)) {
        // home_relative is left out here: XDG_CONFIG_HOME=/cfg leads to /cfg/vexlor/settings.conf.
        return xdg_value;
    }
    if (usable(env.home)) {
        return std::filesystem::path(env.home) / home_relative;
    }
    // The user id keeps users apart in a shared temporary folder: with no variables set, user 1000
    // gets /tmp/vexlor-1000/.config.
    return temp_folder_of(env) / ("vexlor-" + std::to_string(::getuid())) / home_relative;
}

}  // namespace

desktop_environment read_desktop_environment() {
    desktop_environment env;
    env.home = variable("HOME");
    env.config_home = variable("XDG_CONFIG_HOME");
    env.data_home = variable("XDG_DATA_HOME");
    env.runtime_dir = variable("XDG_RUNTIME_DIR");
    env.temp_dir = variable("TMPDIR");
    return env;
}

desktop_folders folders_for(const desktop_environment& env) {
    desktop_folders folders;
    folders.settings_file = base_folder(env, env.config_home, ".config") / "vexlor" / "settings.conf";
    folders.user_data = base_folder(env, env.data_home, ".local/share") / "vexlor";
    folders.runtime = usable(env.runtime_dir) ? std::filesystem::path(env.runtime_dir) : temp_folder_of(env);
    return folders;
}

std::filesystem::path find_app_data_folder(const std::filesystem::path& exe_folder) {
    // The ".." is resolved on the text alone: /opt/bin gives /opt/share/vexlor.
    const std::filesystem::path installed = (exe_folder / ".." / "share" / "vexlor").lexically_normal();
    const std::filesystem::path build_tree = exe_folder / "data";
    std::error_code ec;
    // Passing ec makes a failed lookup count as false instead of throwing.
    if (std::filesystem::is_directory(installed, ec)) {
        return installed;
    }
    if (std::filesystem::is_directory(build_tree, ec)) {
        return build_tree;
    }
    return installed;
}

}  // namespace vexlor
