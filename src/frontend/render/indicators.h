#pragma once
// The key-state indicators: pictures drawn over some keys of a face to show
// a state (an error shown, the shifts, the caps, the statistics and Base-n
// settings, the angle unit, a running program, the plot's locks and cursor
// mode). Each type is drawn in its faces only.

#include <array>
#include <cstdint>
#include <string_view>

#include "frontend/keypad/keypad_context.h"

namespace vexlor {

struct calculator;

enum indicator_type : int {
    INDICATOR_ERROR_KEYS = 0,  // AC and the cursor keys, red while an error is shown
    INDICATOR_SHIFT_KEYS = 1,  // every shift key of the face
    INDICATOR_ORANGE_SHIFT = 2,
    INDICATOR_BLUE_SHIFT = 3,
    INDICATOR_HYP = 4,
    INDICATOR_CAPS = 5,          // the alpha keyboard's caps key
    INDICATOR_STATS_VAR = 6,     // 1 var / 2 var
    INDICATOR_REGRESSION = 7,    // LinR, LogR, ExpR, PowR
    INDICATOR_BASE_UNIT = 8,     // Bin, Oct, Dec, Hex
    INDICATOR_ANGLE = 9,         // RAD, DEG, GRD
    INDICATOR_BITS = 10,         // 8, 16, 32 bit
    INDICATOR_RUN_STOP = 11,     // Run, or Stop while a program runs
    INDICATOR_LOCK_LEDS = 12,    // the axis locks of the plot
    INDICATOR_CURSOR_LEDS = 13,  // the plot cursor mode
};
inline constexpr int INDICATOR_COUNT = 14;

// One picture to draw: its name (to get the skin suffix when `per_skin`)
// with its top-left corner at (x, y).
struct picture_placement {
    std::string_view name;
    bool per_skin = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The pictures of one indicator, drawn in this order (a label first gets
// its blank key). `value_out_of_range`: the state shown has no picture; the
// drawing code reports "bitmap not found" titled "Bitmap error" and draws
// nothing.
struct indicator_drawing {
    std::array<picture_placement, 5> pictures{};
    int count = 0;
    bool value_out_of_range = false;
};

// What indicator `type` shows now; no pictures in a face where it is not
// shown, and for an unknown type.
indicator_drawing indicator_pictures(const calculator& calc, int type, const keypad_context& ctx);

// Whether the error keys must be drawn: always when `forced`, else only
// when the error state differs from what they last showed.
bool error_keys_need_redraw(const calculator& calc, bool forced);
// Records that the error keys now show the current error state.
void note_error_keys_drawn(calculator& calc);

// Asks for indicator `type` to be drawn again (with `full`, the pressed
// button is restored first).
void redraw_indicator(calculator& calc, int type, bool full);
// Asks for the alpha text line to be drawn again.
void redraw_alpha_line(calculator& calc);

}  // namespace vexlor
