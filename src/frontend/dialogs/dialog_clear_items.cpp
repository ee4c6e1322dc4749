/*
 * Offers a check box for each kind of stored data and clears the ticked kinds once the dialog has
 * closed. run_clear_items_dialog hands run_dialog a procedure object: on_init greys the boxes
 * whose kind holds nothing, and on_command copies the ticks into the object when OK is pressed.
 * The clearing loop then reads those ticks, so the procedure itself needs no more than a const
 * view of the calculator. The item number, counted from 1, links the parts: it gives the box its
 * place and control id, the tick its slot and clear_memory_item its argument.
 */
#include "frontend/dialogs/dialog_clear_items.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/entry/entry_history.h"
#include "expression/run/memory_clear.h"
#include "frontend/keypad/keypad_state.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"
#include "stats/stats_title.h"

namespace vexlor {

namespace {

inline constexpr int ITEM_COUNT = 10;
inline constexpr int BOX_X = 8;
inline constexpr int BOX_TOP = 6;
inline constexpr int BOX_PITCH = 13;
inline constexpr int BOX_WIDTH = 116;
inline constexpr int BOX_HEIGHT = 11;

// Item n sits in row n - 1: item 3 gets id CLEAR_ITEM_BOX_IDS[2], which is 1012, and y = 6 + 13 *
// 2 = 32.
constexpr dialog_control item_box(int item, std::string_view text) {
    return {control_kind::CHECK_BOX,
            CLEAR_ITEM_BOX_IDS[static_cast<std::size_t>(item - 1)],
            text,
            BOX_X,
            BOX_TOP + BOX_PITCH * (item - 1),
            BOX_WIDTH,
            BOX_HEIGHT,
            STYLE_NONE};
}

// The last box ends at 6 + 13 * 9 + 11 = 134, above the buttons at 146. One more item would need a
// larger ITEM_COUNT, another box id and lower buttons in a taller dialog.
inline constexpr std::array<dialog_control, ITEM_COUNT + 2> controls{{
    item_box(CLEAR_VARIABLES, "Real/Complex Variables"),
    item_box(CLEAR_STATS_DATA, "Stats Data"),
    item_box(CLEAR_LISTS, "List Variables"),
    item_box(CLEAR_MATRICES, "Matrix Variables"),
    item_box(CLEAR_PLOT_FUNCTIONS, "Plot Functions"),
    item_box(CLEAR_DRAWING, "Drawing Data"),
    item_box(CLEAR_ENTRIES, "Expression Entries"),
    item_box(CLEAR_PROGRAM_FUNCTIONS, "Program Functions"),
    item_box(CLEAR_PROGRAM_INPUT, "Program Input Buffer"),
    item_box(CLEAR_ALL, "Clear All Items"),
    {control_kind::BUTTON, DIALOG_OK, "OK", 12, 146, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 68, 146, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template layout{CLEAR_ITEMS_DIALOG, "Select Items to Clear", 130, 166, controls};

// The item must be 1 to 10: the index is not checked, and 0 would wrap to a huge std::size_t.
int box_of(int item) { return CLEAR_ITEM_BOX_IDS[static_cast<std::size_t>(item - 1)]; }

template <typename Range>
bool any_defined(const Range& range) {
    return std::ranges::any_of(range, [](const auto& v) { return v.defined; });
}

// Stored functions answer through a defined() method where lists and matrices have a plain field,
// hence a second helper. Both helpers give false for an empty range.
template <typename Range>
bool any_stored(const Range& range) {
    return std::ranges::any_of(range, [](const stored_function& f) { return f.defined(); });
}

class clear_items_procedure final : public dialog_procedure {
public:
    explicit clear_items_procedure(const calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        bool any = false;
        // CLEAR_ALL is left out of the loop because its box follows from the other nine, whose
        // answers are gathered in any on the way.
        for (int item = CLEAR_VARIABLES; item < CLEAR_ALL; ++item) {
            const bool has_data = clear_item_has_data(calc_, item);
            dialog.set_enabled(box_of(item), has_data);
            any = any || has_data;
        }
        dialog.set_enabled(box_of(CLEAR_ALL), any);
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            // The ticks are copied before end_dialog, since they are asked for after run_dialog
            // has returned. A greyed box counts as not ticked whatever its check mark says.
            for (int item = CLEAR_VARIABLES; item <= CLEAR_ALL; ++item) {
                ticked_[static_cast<std::size_t>(item - 1)] =
                    dialog.enabled(box_of(item)) && dialog.checked(box_of(item));
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] bool ticked(int item) const { return ticked_[static_cast<std::size_t>(item - 1)]; }

private:
    const calculator& calc_;
    // Stays all false unless OK is pressed.
    std::array<bool, ITEM_COUNT> ticked_{};
};

}  // namespace

bool clear_item_has_data(const calculator& calc, int item) {
    switch (item) {
        case CLEAR_VARIABLES: {
            // Values beyond the named variables do not count, so they cannot enable the box.
            const auto named = std::span(calc.memory.values).first(NAMED_VARIABLE_COUNT);
            return std::ranges::any_of(named, [](const calc_value& v) { return v.re != 0.0 || v.im != 0.0; });
        }
        case CLEAR_STATS_DATA:
            return calc.stats.n > 0;
        case CLEAR_LISTS:
            // The view stops before the list answer, so an answer left by a calculation does not
            // count as a stored list. The matrix case does the same.
            return any_defined(std::span(calc.listmatrix.lists.list_vars).first(LIST_ANSWER));
        case CLEAR_MATRICES:
            return any_defined(std::span(calc.listmatrix.matrices.matrix_vars).first(MATRIX_ANSWER));
        case CLEAR_PLOT_FUNCTIONS:
            return any_stored(calc.functions.plot);
        case CLEAR_ENTRIES:
            return history_count(calc) > 0;
        case CLEAR_PROGRAM_FUNCTIONS:
            return any_stored(calc.functions.program);
        case CLEAR_DRAWING:
            return has_drawing(calc);
        // The program input buffer belongs to the program interpreter, which
        // keeps no record in the calculator yet: there is nothing to clear.
        case CLEAR_PROGRAM_INPUT:
            return false;
        case CLEAR_ALL:
            // The loop ends before CLEAR_ALL, so the recursion goes one level deep and cannot call
            // itself again from here.
            for (int i = CLEAR_VARIABLES; i < CLEAR_ALL; ++i) {
                if (clear_item_has_data(calc, i)) {
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

const dialog_template& clear_items_template() { return layout; }

std::int32_t run_clear_items_dialog(calculator& calc) {
    if (error_pending(calc)) {
        return KEY_DONE;
    }
    clear_items_procedure procedure(calc);
    if (calc.system().run_dialog(layout, procedure) != DIALOG_OK) {
        return KEY_DONE;
    }
    // Ascending order puts CLEAR_ALL last. If it is ticked beside item 3, item 3 is cleared first
    // and then covered again by item 10.
    for (int item = CLEAR_VARIABLES; item <= CLEAR_ALL; ++item) {
        if (procedure.ticked(item)) {
            clear_memory_item(calc, static_cast<double>(item));
        }
    }
    // The title names the list or matrix being edited and its cursor.
    update_window_title(calc);
    return KEY_DONE;
}

}  // namespace vexlor
