/*
 * Lists the entry history as text and puts the chosen entry on the entry line.
 * run_select_expression_dialog stops early when the history is empty; otherwise the procedure
 * fills the list in on_init and, in on_command, turns the selected row into a history index. After
 * the dialog has closed, its result decides whether that index goes to recall_history_entry or
 * insert_history_entry. Rows run opposite to the history's own order, so index_of must be used
 * wherever a row meets the history.
 */
#include "frontend/dialogs/dialog_select_expression.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "expression/entry/entry_history.h"
#include "expression/tables/key_text.h"
#include "frontend/keypad/keypad_state.h"

namespace vexlor {

namespace {

inline constexpr std::array<dialog_control, 4> controls{{
    {control_kind::LIST_BOX, EXPRESSION_LIST_ID, "", 4, 4, 142, 120, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "Replace", 4, 130, 44, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, EXPRESSION_INSERT_ID, "Insert", 53, 130, 44, 14, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 102, 130, 44, 14, STYLE_NONE},
}};

inline constexpr dialog_template layout{SELECT_EXPRESSION_DIALOG, "Select Expression", 150, 150, controls};

inline constexpr std::size_t UNIT_NAME_COUNT = 128;  // a conversion key carries 7-bit unit indexes

// An entry written out as text, key by key, as the program editor writes it.
std::string entry_text(const entry_keys& entry, const key_text_context& ctx) {
    std::string text;
    const std::span<const key_code> keys = entry.view();
    // key_text receives the whole key sequence and a position, not a lone key code, and the pieces
    // are joined in order.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        text += key_text(keys, i, ctx).view();
    }
    return text;
}

class select_expression_procedure final : public dialog_procedure {
public:
    explicit select_expression_procedure(const calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        // The array holds views of names owned by the calculator. It must outlive ctx, which is
        // used only while the rows are being filled.
        std::array<std::string_view, UNIT_NAME_COUNT> unit_names{};
        for (std::size_t i = 0; i < unit_names.size(); ++i) {
            unit_names[i] = calc_.units.units[i].short_name.view();
        }
        const key_text_context ctx{calc_.settings.mark, unit_names};
        const entry_history& h = calc_.entry.history;
        // With five entries, row 0 shows entries[4] and row 4 shows entries[0].
        for (int row = 0; row < h.count; ++row) {
            dialog.add_item(EXPRESSION_LIST_ID, entry_text(h.entries[static_cast<std::size_t>(index_of(row))], ctx));
        }
        dialog.select_item(EXPRESSION_LIST_ID, 0);
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
            return;
        }
        // The list's own id is accepted like OK, which lets a double-click choose the entry. Other
        // ids are ignored.
        if (id != DIALOG_OK && id != EXPRESSION_LIST_ID && id != EXPRESSION_INSERT_ID) {
            return;
        }
        const int row = dialog.selected_item(EXPRESSION_LIST_ID);
        // Without a selection the dialog stays open and chosen_ keeps its old value.
        if (row < 0) {
            return;
        }
        // A history index is stored, not the row, so the caller can pass it on unchanged.
        chosen_ = index_of(row);
        dialog.end_dialog(id == EXPRESSION_INSERT_ID ? EXPRESSION_INSERT_ID : DIALOG_OK);
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    // The list shows the newest entry first.
    [[nodiscard]] int index_of(int row) const { return calc_.entry.history.count - 1 - row; }

    const calculator& calc_;
    int chosen_ = -1;
};

}  // namespace

const dialog_template& select_expression_template() { return layout; }

std::int32_t run_select_expression_dialog(calculator& calc) {
    if (history_count(calc) < 1) {
        return KEY_DONE;
    }
    select_expression_procedure procedure(calc);
    const int result = calc.system().run_dialog(layout, procedure);
    // Cancel never sets chosen_, so it is still -1 here and the entry line is left alone.
    if (procedure.chosen() < 0) {
        return KEY_DONE;
    }
    if (result == DIALOG_OK) {
        recall_history_entry(calc, procedure.chosen());
    } else if (result == EXPRESSION_INSERT_ID) {
        insert_history_entry(calc, procedure.chosen());
    }
    return KEY_DONE;
}

}  // namespace vexlor
