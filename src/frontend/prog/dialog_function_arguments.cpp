/*
 * Lets the user choose up to six arguments and packs them into a text of one character each. An
 * argument has two forms: a single memory index, which the text stores with an offset, and the
 * pair of kind and row that the drop-down lists show. KIND_RANGES converts between the two in both
 * directions. The procedure unpacks the current text when it is built, the controls hold the state
 * while the dialog is open, and OK reads them back. The editor's text changes only after the
 * dialog has ended with OK.
 */
#include "frontend/prog/dialog_function_arguments.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/calculator.h"
#include "core/memory.h"
#include "expression/tables/names.h"
#include "platform/platform.h"
#include "program/format/program_files.h"
#include "program/format/statement_table.h"

namespace vexlor {

namespace {

// The labels, the count entries and the control ids are all laid out for six arguments (kinds 1010
// to 1015, variables 1020 to 1025), so a different limit means changing them together.
constexpr int ARGUMENTS = CUSTOM_ARGUMENT_LIMIT;

// Each value is both a row of the kind list and an index into KIND_RANGES, so KIND_ENTRIES and
// KIND_RANGES must keep this order.
enum argument_kind : int { KIND_VALUE = 0, KIND_LIST = 1, KIND_MATRIX = 2, KIND_FUNCTION = 3 };
constexpr std::array<std::string_view, 4> KIND_ENTRIES{"Value", "List", "Matrix", "Function"};
constexpr std::array<std::string_view, 7> COUNT_ENTRIES{"0 (no arguments)", "1", "2", "3", "4", "5", "6"};

// The first memory index and the number of variables of each kind.
struct kind_range {
    int first;
    int count;
};
constexpr std::array<kind_range, 4> KIND_RANGES{{
    {0, NAMED_VARIABLE_COUNT},
    {MEMORY_INDEX_FIRST_LIST, 10},
    {MEMORY_INDEX_FIRST_MATRIX, 10},
    {MEMORY_INDEX_FIRST_PROGRAM_FUNCTION, 9},
}};

// The count row takes indexes 0 and 1, argument k takes three controls from 2 + 3k, and the two
// buttons come last. For k = 2 the label is control 8 and the row starts at y = 56.
constexpr std::array<dialog_control, 2 + 3 * ARGUMENTS + 2> make_controls() {
    std::array<dialog_control, 2 + 3 * ARGUMENTS + 2> c{};
    c[0] = {control_kind::STATIC_TEXT, 1002, "Argument Count:", 6, 6, 60, 10, STYLE_NONE};
    c[1] = {control_kind::DROP_DOWN_LIST, ARGUMENT_COUNT_ID, "", 70, 4, 74, 90, STYLE_NONE};
    constexpr std::array<std::string_view, ARGUMENTS> labels{"Arg 1", "Arg 2", "Arg 3", "Arg 4", "Arg 5", "Arg 6"};
    for (int k = 0; k < ARGUMENTS; ++k) {
        const int y = 22 + 17 * k;
        const auto at = static_cast<std::size_t>(2 + 3 * k);
        c[at] = {
            control_kind::STATIC_TEXT, 1030 + k, labels[static_cast<std::size_t>(k)], 4, y + 2, 22, 10, STYLE_NONE};
        c[at + 1] = {control_kind::DROP_DOWN_LIST, ARGUMENT_KIND_FIRST_ID + k, "", 28, y, 56, 60, STYLE_NONE};
        c[at + 2] = {control_kind::DROP_DOWN_LIST, ARGUMENT_VARIABLE_FIRST_ID + k, "", 88, y, 58, 90, STYLE_NONE};
    }
    c[2 + 3 * ARGUMENTS] = {control_kind::BUTTON, DIALOG_OK, "OK", 20, 128, 50, 14, STYLE_DEFAULT};
    c[3 + 3 * ARGUMENTS] = {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 80, 128, 50, 14, STYLE_NONE};
    return c;
}

constexpr auto controls = make_controls();
constexpr dialog_template layout{FUNCTION_ARGUMENTS_DIALOG, "Custom Function Arguments", 150, 146, controls};

// An index outside all the ranges counts as a value. Character code 10, for example, gives -4,
// which falls back to KIND_VALUE, and fill_variables then clamps the row to 0.
int kind_of_variable(int v) {
    for (int k = 0; k < static_cast<int>(KIND_RANGES.size()); ++k) {
        const kind_range r = KIND_RANGES[static_cast<std::size_t>(k)];
        if (v >= r.first && v < r.first + r.count) {
            return k;
        }
    }
    return KIND_VALUE;
}

class arguments_procedure final : public dialog_procedure {
public:
    // Characters after the sixth are ignored, and slots without a character stay 0, the first
    // index of the value range. The cast through unsigned char keeps codes above 127 from turning
    // negative where char is signed.
    explicit arguments_procedure(std::string_view current) {
        count_ = std::min(static_cast<int>(current.size()), ARGUMENTS);
        for (int k = 0; k < count_; ++k) {
            variables_[static_cast<std::size_t>(k)] =
                static_cast<unsigned char>(current[static_cast<std::size_t>(k)]) - ARGUMENT_TEXT_OFFSET;
        }
    }

    void on_init(dialog_context& dialog) override {
        for (const std::string_view e : COUNT_ENTRIES) {
            dialog.add_item(ARGUMENT_COUNT_ID, e);
        }
        dialog.select_item(ARGUMENT_COUNT_ID, count_);
        // All six rows are filled, including those beyond the count, so raising the count later
        // only has to enable them.
        for (int k = 0; k < ARGUMENTS; ++k) {
            for (const std::string_view e : KIND_ENTRIES) {
                dialog.add_item(ARGUMENT_KIND_FIRST_ID + k, e);
            }
            const int v = variables_[static_cast<std::size_t>(k)];
            const int kind = kind_of_variable(v);
            dialog.select_item(ARGUMENT_KIND_FIRST_ID + k, kind);
            fill_variables(dialog, k, kind, v - KIND_RANGES[static_cast<std::size_t>(kind)].first);
        }
        enable_rows(dialog);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == ARGUMENT_COUNT_ID) {
            enable_rows(dialog);
        } else if (id >= ARGUMENT_KIND_FIRST_ID && id < ARGUMENT_KIND_FIRST_ID + ARGUMENTS) {
            const int k = id - ARGUMENT_KIND_FIRST_ID;
            // The old row means nothing in another kind's list, so the new list starts at its
            // first entry.
            fill_variables(dialog, k, std::max(0, dialog.selected_item(id)), 0);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            count_ = std::max(0, dialog.selected_item(ARGUMENT_COUNT_ID));
            text_.clear();
            for (int k = 0; k < count_; ++k) {
                const int kind = std::max(0, dialog.selected_item(ARGUMENT_KIND_FIRST_ID + k));
                const int row = std::max(0, dialog.selected_item(ARGUMENT_VARIABLE_FIRST_ID + k));
                // Reverses the split made in on_init: row 3 of "Value" gives index 3 and character
                // code 17, which the constructor reads back as 17 - 14 = 3.
                const int v = KIND_RANGES[static_cast<std::size_t>(kind)].first + row;
                text_ += static_cast<char>(v + ARGUMENT_TEXT_OFFSET);
            }
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    static void fill_variables(dialog_context& dialog, int k, int kind, int row) {
        const int id = ARGUMENT_VARIABLE_FIRST_ID + k;
        const kind_range r = KIND_RANGES[static_cast<std::size_t>(kind)];
        // Without this the names of the previous kind would stay in front, and rows would no
        // longer match r.first + row.
        dialog.clear_items(id);
        for (int i = 0; i < r.count; ++i) {
            dialog.add_item(id, memory_name(r.first + i));
        }
        dialog.select_item(id, std::clamp(row, 0, r.count - 1));
    }

    // Touches only the enabled state, not the selections. OK reads just the first `count` rows, so
    // whatever the disabled ones hold has no effect.
    static void enable_rows(dialog_context& dialog) {
        const int count = std::max(0, dialog.selected_item(ARGUMENT_COUNT_ID));
        for (int k = 0; k < ARGUMENTS; ++k) {
            dialog.set_enabled(ARGUMENT_KIND_FIRST_ID + k, k < count);
            dialog.set_enabled(ARGUMENT_VARIABLE_FIRST_ID + k, k < count);
        }
    }

    int count_ = 0;
    std::array<int, ARGUMENTS> variables_{};
    std::string text_;
};

}  // namespace

const dialog_template& function_arguments_template() { return layout; }

bool run_function_arguments_dialog(calculator& calc) {
    const program_record& p = calc.program.current;
    // The count is tested first, so statements[0] is looked at only in a program that has
    // statements. Without a leading func statement the dialog opens with zero arguments.
    const std::string_view current =
        p.count > 0 && p.statements[0].code == ST_FUNC ? p.statements[0].text.view() : std::string_view{};
    arguments_procedure procedure(current);
    if (calc.system().run_dialog(layout, procedure) != DIALOG_OK) {
        return false;
    }
    calc.prog_editor.text.assign(calc.system(), procedure.text());
    return true;
}

}  // namespace vexlor
