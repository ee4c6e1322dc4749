/*
 * Offers the variables of the matrix or list editor for recall and store, and turns the choice
 * into a key code for the caller. Both dialogs share one set of controls, one procedure and
 * run_vars; a flag picks the brackets, the title and the code table. The dialog itself changes no
 * variable. The order in which on_init adds the entries is what run_vars relies on to compute the
 * code.
 */
#include "frontend/editors/dialog_editor_vars.h"

#include <array>
#include <cstdio>

#include "core/calculator.h"
#include "frontend/keypad/keypad_state.h"

namespace vexlor {

namespace {

// One answer entry, ten RCL entries and ten STO entries; must agree with the loops in on_init.
constexpr int ENTRY_COUNT = 21;

inline constexpr std::array<dialog_control, 3> controls{{
    {control_kind::LIST_BOX, EDITOR_VARS_LIST_ID, "", 4, 4, 112, 130, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 8, 140, 48, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 64, 140, 48, 14, STYLE_NONE},
}};

inline constexpr dialog_template matrix_layout{MATRIX_VARS_DIALOG, "Select Matrix Variable", 120, 158, controls};
inline constexpr dialog_template list_layout{LIST_VARS_DIALOG, "Select List Variable", 120, 158, controls};

// The key code of each entry.
struct vars_codes {
    std::int32_t answer;
    std::int32_t recall_base;  // + entry, entries 1-10
    // The bases are set below the first code by the entry number, because the entry is added
    // without subtracting its group's start.
    std::int32_t store_base;   // + entry, entries 11-20
};
constexpr vars_codes MATRIX_CODES{1299, 2089, 3079};
constexpr vars_codes LIST_CODES{1300, 2099, 3089};

class vars_procedure final : public dialog_procedure {
public:
    explicit vars_procedure(bool matrix) : matrix_(matrix) {}

    void on_init(dialog_context& dialog) override {
        const char open = matrix_ ? '[' : '{';
        const char close = matrix_ ? ']' : '}';
        dialog.add_item(EDITOR_VARS_LIST_ID, matrix_ ? "RCL [Matrix Ans]" : "RCL {List Ans}");
        // The verb is the outer loop, so all recalls come before all stores: [D] is entry 4 under
        // RCL and entry 14 under STO.
        for (const char* verb : {"RCL", "STO"}) {
            for (int k = 0; k < 10; ++k) {
                std::array<char, 16> b{};
                std::snprintf(b.data(), b.size(), "%s %c%c%c", verb, open, 'A' + k, close);
                dialog.add_item(EDITOR_VARS_LIST_ID, b.data());
            }
        }
        dialog.select_item(EDITOR_VARS_LIST_ID, 0);
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK || id == EDITOR_VARS_LIST_ID) {
            const int entry = dialog.selected_item(EDITOR_VARS_LIST_ID);
            if (entry < 0 || entry >= ENTRY_COUNT) {
                return;  // nothing chosen yet: the dialog stays
            }
            chosen_ = entry;
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    bool matrix_;
    int chosen_ = -1;
};

std::int32_t run_vars(calculator& calc, bool matrix) {
    vars_procedure procedure(matrix);
    // Cancel and a missing choice both end in KEY_DONE, so no key code is built from an entry of
    // -1.
    if (calc.system().run_dialog(matrix ? matrix_layout : list_layout, procedure) != DIALOG_OK ||
        procedure.chosen() < 0) {
        return KEY_DONE;
    }
    const vars_codes& codes = matrix ? MATRIX_CODES : LIST_CODES;
    const int entry = procedure.chosen();
    if (entry == 0) {
        return codes.answer;
    }
    // For matrices, entry 4 (RCL [D]) gives 2089 + 4 = 2093 and entry 14 (STO [D]) gives 3079 + 14
    // = 3093. For lists, entry 20 (STO {J}) gives 3089 + 20 = 3109.
    return entry <= 10 ? codes.recall_base + entry : codes.store_base + entry;
}

}  // namespace

const dialog_template& matrix_vars_template() { return matrix_layout; }

const dialog_template& list_vars_template() { return list_layout; }

std::int32_t run_matrix_vars_dialog(calculator& calc) { return run_vars(calc, true); }

std::int32_t run_list_vars_dialog(calculator& calc) { return run_vars(calc, false); }

}  // namespace vexlor
