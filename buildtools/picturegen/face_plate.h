#pragma once
// The plate every face stands on: the gradient above the keypad, the frame
// around the display and the name plate at the bottom.

#include "graphics/surface.h"
#include "skins.h"

namespace vexlor::picturegen {

inline constexpr int FACE_WIDTH = 240;
inline constexpr int FACE_HEIGHT = 320;

// The display windows the frame is cut for, rows inclusive (the program
// fills them with the display colour).
enum class display_layout {
    CALC,  // rows 6-47
    PROG,  // rows 6-26 and 36-186
    PLOT,  // rows 6-186
};

// A full background: plate, display frame, name plate. The frame's bottom
// edge is at row 50 for CALC and 189 for the others.
surface face_plate(const skin_colours& skin, display_layout layout);

// A 240 by 320 surface of magenta: the start of every overlay.
surface empty_overlay();

}  // namespace vexlor::picturegen
