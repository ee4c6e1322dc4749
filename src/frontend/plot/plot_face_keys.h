#pragma once
// The key dispatch of the PLOT face (plot_buttons, plot_3d_buttons), and
// the PLOT side of the face switch.

#include <cstdint>

namespace vexlor {

struct calculator;

// The action of PLOT button `index`: the two dialogs, zoom, the axis locks,
// the cursor pad, the mode buttons, the z scale and the cursor modes.
// Calc (2D button 23) opens Plot Calculate and then the table or the
// calculation chosen. Returns KEY_DONE, or KEY_NOTHING for
// a button without action. Refused while a program runs.
std::int32_t plot_face_key(calculator& calc, bool& repaint, int index);

// Sets the cursor kind and the window title, and shows the plot without a
// cursor (Rotate only for the 3D type).
void set_plot_cursor(calculator& calc, int cursor);

// Shows the PLOT face: with `with_note`, plots on, no function of the
// current type defined and nothing drawn on the canvas, the "Note" dialog
// first; then the face, its title, and the plot marked for recomputation.
void enter_plot_face(calculator& calc, bool with_note);

}  // namespace vexlor
