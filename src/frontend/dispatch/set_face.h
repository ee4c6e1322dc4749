#pragma once
// The face switch that every mode change goes through, and the front end's
// answer to settings stored by expressions (the indicators, the window title
// and the rest of a face switch).

#include "core/settings.h"

namespace vexlor {

struct calculator;

// What set_face did.
enum class face_switch : unsigned char {
    UNCHANGED,  // the face asked for is the face shown
    SWITCHED,   // the new face is shown
    NOT_BUILT,  // a face whose switch the calculator does not have yet: nothing changed
};

// Switches to `new_face`:
//  - the face shown now (other than PROG) is left as it is;
//  - BASE-n and STATS (and MATRIX and LIST) become the face of the fourth
//    mode button (dynamic_mode);
//  - BASE-n, COMP, STATS, MATRIX and LIST: the window title is set, the
//    face changes and the result line shows the last result again;
//  - the window is repainted, at once while a program run is shown.
//  - PLOT: with `with_note`, the "Note" dialog first when there is nothing
//    to plot; the plot's title, and the plot marked for recomputation.
//  - PROG: "Select Program" and its action (frontend/prog/prog_programs.h);
//    SWITCHED when a program is shown for editing, UNCHANGED otherwise.
// The switch to the periodic table has a path of its own: it gives NOT_BUILT.
face_switch set_face(calculator& calc, calc_face new_face, bool with_note);

// The rest of a switch to the face already made current (calcMode stored by
// an expression, also of the face shown): the fourth mode button's face, the
// window title, the last result again, the plot marked for recomputation,
// and a repaint.
void finish_face_switch(calculator& calc);

// The front end's setting hook (see core/frontend_hooks.h): redraws the
// indicator of angleMode, baseBits, baseType, statsRegress and statsVar
// (statsVar also sets the window title, whose form it decides), finishes a calcMode switch and repaints the
// display for decimalMark.
void show_stored_setting(calculator& calc, int index, int previous);

}  // namespace vexlor
