#pragma once
// The way the engine tells the front end about changes it has to show. The
// engine changes its records itself; what belongs to the screen (indicators,
// the window title, the rest of a face switch, repainting) is the front end's
// and happens through the hook it installs here. Until it installs one,
// nothing is shown and nothing fails, so the engine runs without a window.

namespace vexlor {

struct calculator;

// Called after an expression stored into a setup variable whose change shows
// on the screen, with the setting index and the internal value it had before
// (a face number for calcMode):
// - angleMode, baseBits, baseType, statsRegress, statsVar (0, 1, 2, 9, 10),
//   when the value changed: redraw the setting's indicator;
// - calcMode (3), after every store, also of the current face: the face is
//   already the new one; the front end finishes the switch as the mode keys
//   do (dynamic mode, window title, result line, plot);
// - decimalMark (6), when the value changed: repaint the display.
using setting_stored_hook = void (*)(calculator& calc, int index, int previous);

// Opens a dialog of the front end for an expression command
// (dispStatsList(): the statistics list).
using command_dialog_hook = void (*)(calculator& calc);

struct frontend_hooks {
    setting_stored_hook setting_stored = nullptr;
    command_dialog_hook open_stats_list = nullptr;
    // A running program's description statement: the description dialog,
    // read-only (without it the description shows in a box).
    command_dialog_hook show_program_description = nullptr;
};

// Calls the installed setting hook, if any.
void notify_setting_stored(calculator& calc, int index, int previous);

}  // namespace vexlor
