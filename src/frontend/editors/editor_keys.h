#pragma once
// The key dispatch of the LIST and MATRIX faces, the append of results to the
// list or matrix being edited (also from COMP's append key), and the window
// title of the two views.

#include <cstdint>

#include "core/settings.h"

namespace vexlor {

struct calculator;

// Button `index` of editor_buttons in the LIST or MATRIX face (the key click
// has been played): mode buttons, Math, equals, Size, Vars, the append key,
// scrolling, the display arrows, the tabs and the cells. Returns a key code,
// KEY_NOTHING or KEY_DONE as key_pressed_decoder does. Math opens the
// function catalog, which the calculator does not have yet: it does nothing.
std::int32_t editor_face_key(calculator& calc, bool& repaint, int index);

// Unless an error is pending: executes the entry line and, when it gave a
// result, appends it to the current list (`target` LIST_MODE) or matrix
// (MATRIX_MODE), then sets the window title and asks for a repaint.
void execute_and_append(calculator& calc, calc_face target);

// The window title by the fourth mode button's face: the list form
// "Vexlor (A{3})" or the matrix form "Vexlor (A[2,1])" with the cursor of the
// current variable, else the statistics form.
void refresh_editor_title(calculator& calc);

// Makes refresh_editor_title the calculator's title refresh.
void install_editor_title(calculator& calc);

}  // namespace vexlor
