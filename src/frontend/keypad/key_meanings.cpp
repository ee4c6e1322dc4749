/*
 * Looks up a button index in the meaning table of the current face and picks the column for the
 * shifts, plot type or editor. It only reads the calculator, so turning a used shift off is left
 * to the caller. An index of -1 from a missed tap gives the default meaning, NO_ACTION.
 */
#include "frontend/keypad/key_meanings.h"

#include "core/calculator.h"
#include "frontend/keypad/find_button.h"

namespace vexlor {

namespace {

template <typename T, std::size_t N>
bool in_table(const std::array<T, N>&, int index) {
    return index >= 0 && index < static_cast<int>(N);
}

button_meaning_result calc_meaning(const calculator& calc, const calc_key_row& row) {
    const shift_state& s = calc.keypad.shifts;
    button_meaning_result r;
    // Hyp is tested first because it combines with blue. A row without hyp_key ignores it and
    // leaves uses_hyp false; blue then wins over orange.
    if (row.hyp_key && s.hyp) {
        r.meaning = s.blue ? row.hyp_blue : row.hyp;
        r.uses_hyp = true;
    } else if (s.blue) {
        r.meaning = row.blue;
    } else if (s.orange) {
        r.meaning = row.orange;
    } else {
        r.meaning = row.plain;
    }
    // Resolved after the column is chosen, so callers get a plain KEY_CODE, for example 16 in
    // degrees.
    if (r.meaning.action == ANGLE_MARK) {
        r.meaning = key_yield(angle_mark_key_code(calc.settings.angle));
    }
    return r;
}

}  // namespace

std::int32_t angle_mark_key_code(angle_unit unit) {
    switch (unit) {
        case DEGREE:
            return 16;
        case GRADIAN:
            return 216;
        case RADIAN:
            break;
    }
    return 116;
}

const std::array<calc_key_row, CALC_BUTTON_COUNT>* calc_key_table(calc_face face) {
    switch (face) {
        case BASE_MODE:
            return &base_keys;
        case COMP_MODE:
            return &comp_keys;
        case STATS_MODE:
            return &stats_keys;
        default:
            return nullptr;
    }
}

button_meaning_result button_meaning(const calculator& calc, int index) {
    if (calc.keypad.alpha.active) {
        return {};
    }
    const calc_face face = calc.settings.face;
    const bool blue = calc.keypad.shifts.blue;
    // Does no bounds check: call it only after in_table accepts the index, as -1 would become a
    // huge size_t.
    const auto at = [index](const auto& table) { return table[static_cast<std::size_t>(index)]; };
    switch (face) {
        case BASE_MODE:
        case COMP_MODE:
        case STATS_MODE: {
            // Never null here, because these three cases are the ones calc_key_table handles; keep
            // both switches in step.
            const auto* table = calc_key_table(face);
            return in_table(*table, index) ? calc_meaning(calc, at(*table)) : button_meaning_result{};
        }
        case PROG_MODE:
            if (!in_table(prog_keys, index)) {
                return {};
            }
            return {blue ? at(prog_keys).blue : at(prog_keys).plain, false};
        case PLOT_MODE: {
            const auto& table = plot_face_is_3d(calc) ? plot_3d_keys : plot_keys;
            return in_table(table, index) ? button_meaning_result{at(table), false} : button_meaning_result{};
        }
        case MATRIX_MODE:
        case LIST_MODE:
            if (!in_table(editor_keys, index)) {
                return {};
            }
            return {face == MATRIX_MODE ? at(editor_keys).matrix : at(editor_keys).list, false};
        case PERIODIC_MODE:
            return in_table(periodic_keys, index) ? button_meaning_result{at(periodic_keys), false}
                                                  : button_meaning_result{};
    }
    return {};
}

}  // namespace vexlor
