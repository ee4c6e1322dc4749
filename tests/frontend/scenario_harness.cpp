/*
 * Taps a bare calculator at button centres, without the shell and without painting. A tap runs
 * through button_input, and when that reports an ENTRY_KEY the key code is inserted into the entry
 * line here. Outcomes collect in order, while the readers look at the same calculator the taps
 * changed.
 */
#include "scenario_harness.h"

#include "expression/entry/entry_edit.h"
#include "expression/entry/result_line_text.h"
#include "frontend/dispatch/key_dispatch.h"

namespace vexlor::testing {

face_point calc_key_point(int index) {
    // at() throws for an index outside the table; a negative one becomes a huge size_t and throws
    // too.
    const button_rect& r = calc_buttons.at(static_cast<std::size_t>(index));
    return face_point{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
}

scenario::scenario(calc_face face) {
    install_key_dispatch(t.calc);
    t.calc.settings.face = face;
}

tap_outcome scenario::tap(int index) {
    const tap_outcome out = button_input(t.calc, calc_key_point(index), ctx);
    if (out.route == tap_route::ENTRY_KEY) {
        insert_key(t.calc, static_cast<key_code>(out.value));
    }
    outcomes.push_back(out);
    return out;
}

void scenario::taps(std::initializer_list<int> indexes) {
    for (const int i : indexes) {
        tap(i);
    }
}

std::vector<int> scenario::line_keys() const {
    const auto v = t.calc.entry.line.view();
    return {v.begin(), v.end()};
}

std::string scenario::result() const { return std::string{result_text(t.calc)}; }

bool scenario::indicator_asked(int type) const {
    // One bit per type: type 3 tests mask 0x8.
    return (t.calc.keypad.indicators_to_redraw & (1U << static_cast<unsigned>(type))) != 0;
}

void scenario::forget_indicators() { t.calc.keypad.indicators_to_redraw = 0; }

}  // namespace vexlor::testing
