/*
 * Lets the user pick one symbol from those the alpha keyboard's current purpose allows. The string
 * from alpha_symbols fills the drop-down list one character per row, so the selected row is also
 * the position in that string. run_select_symbol_dialog returns that position, or -1 for any end
 * other than OK.
 */
#include "frontend/dialogs/dialog_select_symbol.h"

#include <array>
#include <string_view>

#include "core/calculator.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr std::array<dialog_control, 3> controls{{
    {control_kind::DROP_DOWN_LIST, SYMBOL_LIST_ID, "", 6, 6, 108, 100, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 6, 26, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 64, 26, 50, 14, STYLE_NONE},
}};
constexpr dialog_template layout{SELECT_SYMBOL_DIALOG, "Select Symbol", 120, 46, controls};

class symbol_procedure final : public dialog_procedure {
public:
    explicit symbol_procedure(std::string_view symbols) : symbols_(symbols) {}

    void on_init(dialog_context& dialog) override {
        for (const char c : symbols_) {
            // The view covers the single char c, which lives until the end of this pass of the
            // loop.
            dialog.add_item(SYMBOL_LIST_ID, std::string_view(&c, 1));
        }
        dialog.select_item(SYMBOL_LIST_ID, 0);
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            // With nothing selected the row is negative and OK leaves the dialog open, so a
            // DIALOG_OK result comes with a valid row.
            chosen_ = dialog.selected_item(SYMBOL_LIST_ID);
            if (chosen_ >= 0) {
                dialog.end_dialog(DIALOG_OK);
            }
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    // A view, not a copy: the characters must stay alive while the dialog runs.
    std::string_view symbols_;
    int chosen_ = -1;
};

}  // namespace

const dialog_template& select_symbol_template() { return layout; }

int run_select_symbol_dialog(calculator& calc) {
    symbol_procedure procedure(alpha_symbols(calc.keypad.alpha.purpose));
    if (calc.system().run_dialog(layout, procedure) != DIALOG_OK) {
        return -1;
    }
    return procedure.chosen();
}

}  // namespace vexlor
