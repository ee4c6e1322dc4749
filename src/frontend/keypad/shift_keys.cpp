/*
 * Flips the shift flags in calc.keypad.shifts and marks the matching indicators for redrawing. The
 * toggles keep blue and orange from being on together. Hyp is independent of both: it has its own
 * toggle and is used up by use_hyp_shift.
 */
#include "frontend/keypad/shift_keys.h"

#include "core/calculator.h"
#include "frontend/render/indicators.h"

namespace vexlor {

namespace {

// In COMP each shift key has an indicator of its own; the other faces have
// only the blue shift and redraw all their shift keys.
int shift_indicator(const calculator& calc, int comp_indicator) {
    return calc.settings.face == COMP_MODE ? comp_indicator : INDICATOR_SHIFT_KEYS;
}

}  // namespace

void toggle_blue_shift(calculator& calc) {
    shift_state& s = calc.keypad.shifts;
    s.blue = !s.blue;
    redraw_indicator(calc, shift_indicator(calc, INDICATOR_BLUE_SHIFT), false);
    // Tests the new value of blue: with orange on, turning blue on clears orange, while turning
    // blue off never touches it.
    if (s.blue && s.orange) {
        s.orange = false;
        redraw_indicator(calc, INDICATOR_ORANGE_SHIFT, false);
    }
}

void toggle_orange_shift(calculator& calc) {
    shift_state& s = calc.keypad.shifts;
    s.orange = !s.orange;
    redraw_indicator(calc, INDICATOR_ORANGE_SHIFT, false);
    if (s.orange && s.blue) {
        s.blue = false;
        redraw_indicator(calc, INDICATOR_BLUE_SHIFT, false);
    }
}

void toggle_hyp_shift(calculator& calc) {
    calc.keypad.shifts.hyp = !calc.keypad.shifts.hyp;
    redraw_indicator(calc, INDICATOR_HYP, false);
}

bool clear_shifts_after_key(calculator& calc, bool full_repaint) {
    shift_state& s = calc.keypad.shifts;
    // Hyp is left out of this test, so with hyp alone on the answer is false and hyp stays on.
    if (!s.blue && !s.orange) {
        return false;
    }
    s.blue = false;
    s.orange = false;
    if (!full_repaint) {
        redraw_indicator(calc, INDICATOR_SHIFT_KEYS, false);
    }
    return true;
}

bool use_hyp_shift(calculator& calc) {
    if (!calc.keypad.shifts.hyp) {
        return false;
    }
    calc.keypad.shifts.hyp = false;
    redraw_indicator(calc, INDICATOR_HYP, false);
    return true;
}

}  // namespace vexlor
