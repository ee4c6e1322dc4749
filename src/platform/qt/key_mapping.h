#pragma once
// The keyboard of the desktop turned into the portable key presses of
// platform/app_shell.h.

#include <QKeyEvent>
#include <optional>

#include "platform/app_shell.h"

namespace vexlor {

// The key press a Qt key event stands for; nothing for a press that names no
// key and types no character of the calculator's set (a lone modifier, a
// character outside the set).
std::optional<key_press> key_press_of(const QKeyEvent& event);

}  // namespace vexlor
