#pragma once
// The desktop program around a shell: the Qt application, one running copy
// per user, the Qt platform with the user's folders, the main window and the
// event loop.

#include <functional>
#include <memory>

#include "platform/app_shell.h"
#include "platform/platform.h"

namespace vexlor {

// Makes the calculator side for the platform it will use (the platform
// outlives the shell).
using shell_factory = std::function<std::unique_ptr<app_shell>(platform& sys)>;

// Names the running Qt application for the desktop (its name and desktop
// file, for the settings and the window manager) without a display name, so
// that the window title is exactly the calculator's ("Vexlor (n=0)").
void name_application();

// Runs the program and returns its exit status. A start while another copy
// of the same user runs brings that copy's window forward and returns 0 at
// once (1 when the other copy did not answer). Otherwise: makes the shell,
// runs its start-up, shows the window, runs the event loop until the window
// closes, then the shell's shutdown; 0.
int run_desktop_program(int& argc, char** argv, const shell_factory& make_shell);

}  // namespace vexlor
