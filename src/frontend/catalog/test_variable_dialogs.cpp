// "Select Test" (220) and "Select Variable" (214): the test and the
// variable catalogs.

#include <array>
#include <cstddef>
#include <string>

#include "core/calculator.h"
#include "frontend/catalog/catalog_dialogs.h"
#include "frontend/catalog/catalog_tables.h"
#include "frontend/plot/plot_dialog_text.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

// --- Select Test (220) ---

inline constexpr std::array<dialog_control, 6> test_controls{{
    {control_kind::STATIC_TEXT, 4111, "Test:", 4, 4, 144, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, TEST_LIST_ID, "", 4, 14, 144, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4112, "Test Description:", 4, 30, 144, 10, STYLE_NONE},
    {control_kind::EDIT, TEST_DESCRIPTION_ID, "", 4, 40, 144, 50, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 96, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 82, 96, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template test_layout{TEST_CATALOG_DIALOG, "Select Test", 152, 114, test_controls};

// Shows the tests in table order, so a list row is also an index into test_entries(). The result
// stays in key_ for run_test_catalog to read once the dialog has ended.
class test_catalog_procedure final : public dialog_procedure {
public:
    explicit test_catalog_procedure(int last_key) : last_key_(last_key) {}

    void on_init(dialog_context& dialog) override {
        // Row 0 is the fallback when the remembered key belongs to no test. With 389 remembered,
        // the loop finds "value1 < value2" and selects row 2.
        int select = 0;
        const auto tests = test_entries();
        for (std::size_t i = 0; i < tests.size(); ++i) {
            dialog.add_item(TEST_LIST_ID, tests[i].text);
            if (tests[i].help.key == last_key_) {
                select = static_cast<int>(i);
            }
        }
        dialog.select_item(TEST_LIST_ID, select);
        // Must follow select_item, because show reads the selected row back from the dialog.
        show(dialog);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == TEST_LIST_ID) {
            show(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            const int row = dialog.selected_item(TEST_LIST_ID);
            // A row outside the table leaves key_ at CATALOG_CANCELLED, although the dialog still
            // ends with DIALOG_OK below. That is why run_test_catalog checks the key as well as
            // the dialog result.
            if (row >= 0 && row < TEST_ENTRY_COUNT) {
                key_ = test_entries()[static_cast<std::size_t>(row)].help.key;
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int key() const { return key_; }

private:
    // Takes the row from the dialog and not from a parameter, so on_init and on_change can share
    // it. Without a valid row the description is cleared, so no text of an earlier test remains.
    static void show(dialog_context& dialog) {
        const int row = dialog.selected_item(TEST_LIST_ID);
        dialog.set_text(TEST_DESCRIPTION_ID, row >= 0 && row < TEST_ENTRY_COUNT
                                                 ? describe(test_entries()[static_cast<std::size_t>(row)].help)
                                                 : std::string());
    }

    int last_key_;
    // Changed by OK with a valid row and by nothing else.
    int key_ = CATALOG_CANCELLED;
};

// --- Select Variable (214) ---

inline constexpr std::array<dialog_control, 10> variable_controls{{
    {control_kind::STATIC_TEXT, 4121, "Variable Type:", 4, 4, 144, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, VARIABLE_TYPE_ID, "", 4, 14, 144, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4122, "Variable:", 4, 30, 144, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, VARIABLE_CATALOG_LIST_ID, "", 4, 40, 144, 120, STYLE_NONE},
    {control_kind::STATIC_TEXT, 4123, "Variable Description:", 4, 56, 144, 10, STYLE_NONE},
    {control_kind::EDIT, VARIABLE_DESCRIPTION_ID, "", 4, 66, 144, 46, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {control_kind::STATIC_TEXT, 4124, "Action:", 4, 118, 30, 10, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, VARIABLE_ACTION_ID, "", 36, 116, 112, 40, STYLE_NONE},
    {control_kind::BUTTON, DIALOG_OK, "OK", 20, 134, 50, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 82, 134, 50, 14, STYLE_NONE},
}};

inline constexpr dialog_template variable_layout{VARIABLE_CATALOG_DIALOG, "Select Variable", 152, 152,
                                                 variable_controls};

// Two linked lists: the type list sets group_, and group_ decides which variables the second list
// holds. A row of the second list has a meaning only together with variable_group_order(group_),
// so group_ and the list contents must change together.
class variable_catalog_procedure final : public dialog_procedure {
public:
    // Keeps a reference, so the calculator must outlive the procedure. It is const: the dialog
    // reads the remembered selection, and run_variable_catalog writes the new one.
    explicit variable_catalog_procedure(const calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        const catalog_state& last = calc_.catalog;
        for (int g = 0; g < VARIABLE_GROUP_COUNT; ++g) {
            dialog.add_item(VARIABLE_TYPE_ID, variable_group_name(g));
        }
        // The types were added in group order, so the group number doubles as the row to select. A
        // remembered group out of range falls back to 0.
        group_ = last.variable_group >= 0 && last.variable_group < VARIABLE_GROUP_COUNT ? last.variable_group : 0;
        dialog.select_item(VARIABLE_TYPE_ID, group_);
        // The order of these two items matters: row 1 means writing, both in the selection below
        // and in on_command.
        dialog.add_item(VARIABLE_ACTION_ID, "Read from variable");
        dialog.add_item(VARIABLE_ACTION_ID, "Write to variable");
        dialog.select_item(VARIABLE_ACTION_ID, last.variable_write ? 1 : 0);
        // Comes after group_ is set, since fill takes its variables from that group.
        fill(dialog, last.variable_key);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == VARIABLE_TYPE_ID) {
            const int g = dialog.selected_item(VARIABLE_TYPE_ID);
            // Picking the type already shown does nothing, which keeps the variable selected in
            // the second list.
            if (g >= 0 && g != group_) {
                // Set before fill, which would otherwise list the variables of the previous type
                // again.
                group_ = g;
                fill(dialog, CATALOG_NONE);
            }
        } else if (id == VARIABLE_CATALOG_LIST_ID) {
            show(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            const int row = dialog.selected_item(VARIABLE_CATALOG_LIST_ID);
            const auto order = variable_group_order(group_);
            if (row >= 0 && static_cast<std::size_t>(row) < order.size()) {
                // Goes from list row to table row to key. In group 3, for example, row 3 is Y1(t),
                // whose key is 1613.
                choice_.key = variable_entries()[order[static_cast<std::size_t>(row)]].help.key;
                choice_.write = dialog.selected_item(VARIABLE_ACTION_ID) == 1;
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] const variable_catalog_choice& choice() const { return choice_; }
    [[nodiscard]] int group() const { return group_; }

private:
    // Rebuilds the variable list for group_ and selects the entry with select_key, or the first
    // row when no entry has it. It compares keys because the displayed text can carry a formula
    // after the name.
    void fill(dialog_context& dialog, int select_key) {
        // Without clearing, the old entries would stay in front and rows would no longer match the
        // group's order.
        dialog.clear_items(VARIABLE_CATALOG_LIST_ID);
        int select = 0;
        const auto order = variable_group_order(group_);
        for (std::size_t i = 0; i < order.size(); ++i) {
            dialog.add_item(VARIABLE_CATALOG_LIST_ID, variable_list_text(calc_, order[i]));
            if (variable_entries()[order[i]].help.key == select_key) {
                select = static_cast<int>(i);
            }
        }
        dialog.select_item(VARIABLE_CATALOG_LIST_ID, select);
        show(dialog);
    }

    // Repeats the row check of on_command, and clears the description when no variable of the
    // group is selected.
    void show(dialog_context& dialog) const {
        const int row = dialog.selected_item(VARIABLE_CATALOG_LIST_ID);
        const auto order = variable_group_order(group_);
        dialog.set_text(VARIABLE_DESCRIPTION_ID,
                        row >= 0 && static_cast<std::size_t>(row) < order.size()
                            ? describe(variable_entries()[order[static_cast<std::size_t>(row)]].help)
                            : std::string());
    }

    const calculator& calc_;
    int group_ = 0;
    variable_catalog_choice choice_;
};

}  // namespace

// Hands out the same layout object that run_test_catalog passes to run_dialog.
const dialog_template& test_catalog_template() { return test_layout; }
const dialog_template& variable_catalog_template() { return variable_layout; }

// Opens the dialog on the test chosen last. The remembered key is replaced after a valid choice,
// so cancelling keeps the earlier one for the next time.
int run_test_catalog(calculator& calc) {
    test_catalog_procedure procedure(calc.catalog.test_key);
    if (calc.system().run_dialog(test_layout, procedure) != DIALOG_OK || procedure.key() < 0) {
        return CATALOG_CANCELLED;
    }
    calc.catalog.test_key = procedure.key();
    return procedure.key();
}

// Expects a row of variable_entries(), not a row of the visible list; fill translates before
// calling. Plain variables give their name, function variables the name, an equals sign and the
// stored expression or "Undefined".
std::string variable_list_text(const calculator& calc, int entry_index) {
    const auto all = variable_entries();
    // The sign is tested first, because a negative index cast to std::size_t would become a huge
    // number.
    if (entry_index < 0 || static_cast<std::size_t>(entry_index) >= all.size()) {
        return {};
    }
    const variable_entry& v = all[static_cast<std::size_t>(entry_index)];
    std::string text(v.name);
    const key_code key = v.help.key;
    if (!is_function_variable(key)) {
        return text;
    }
    // 1600-1617 are the function, polar and parametric plot functions in
    // store order, 1618-1626 the program functions.
    constexpr int plot_variables = 3 * PLOT_SLOTS_PER_TYPE;
    // By the key ranges above, X1(t) with key 1612 gives index 12 and reads plot[12], while f2()
    // with key 1619 gives 19, which is past the 18 plot functions, and reads program[1].
    const int index = key - KEY_RECALL_FUNCTION;
    const stored_function& f = index < plot_variables
                                   ? calc.functions.plot[static_cast<std::size_t>(index)]
                                   : calc.functions.program[static_cast<std::size_t>(index - plot_variables)];
    text += " = ";
    text += f.defined() ? function_text(calc, f) : std::string("Undefined");
    return text;
}

// Returns a default-constructed choice when the dialog is cancelled or ends without a variable,
// and leaves the remembered selection alone in both cases.
variable_catalog_choice run_variable_catalog(calculator& calc) {
    variable_catalog_procedure procedure(calc);
    if (calc.system().run_dialog(variable_layout, procedure) != DIALOG_OK || procedure.choice().key < 0) {
        return {};
    }
    catalog_state& last = calc.catalog;
    // Group, key and action are stored together, as on_init uses all three to restore the dialog.
    // The group matters because a variable also appears in the alphabetical group, so its key
    // alone would not tell which list was open.
    last.variable_group = procedure.group();
    last.variable_key = procedure.choice().key;
    last.variable_write = procedure.choice().write;
    return procedure.choice();
}

}  // namespace vexlor
