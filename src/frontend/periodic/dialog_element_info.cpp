/*
 * Runs the two dialogs that present element data. The information dialog lists the rows of one
 * element, and its procedure keeps the value text of the selected row until the dialog has ended.
 * The table dialog loads the elements one after another and lays the same rows out as columns.
 * Both get their texts from element_row, which is asked for a line, a name or a cell.
 */
#include "frontend/periodic/dialog_element_info.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/calculator.h"
#include "tools/periodic/element.h"
#include "tools/periodic/element_text.h"

namespace vexlor {

namespace {

// Select Constant starts disabled because no row is chosen yet; on_change enables it.
inline constexpr std::array<dialog_control, 3> info_controls{{
    {control_kind::LIST_BOX, ELEMENT_INFO_LIST_ID, "", 4, 4, 142, 132, STYLE_NONE},
    {control_kind::BUTTON, ELEMENT_INFO_SELECT_ID, "Select Constant", 4, 140, 68, 14, STYLE_DISABLED},
    {control_kind::BUTTON, DIALOG_OK, "Back to Table", 78, 140, 68, 14, STYLE_DEFAULT},
}};

inline constexpr dialog_template info_layout{ELEMENT_INFO_DIALOG, "Element Information", 150, 158, info_controls};

inline constexpr std::array<dialog_control, 2> table_controls{{
    {control_kind::LIST_VIEW, ELEMENT_TABLE_LIST_ID, "", 4, 4, 142, 132, STYLE_FULL_ROW_SELECT | STYLE_MOVABLE_COLUMNS},
    {control_kind::BUTTON, DIALOG_OK, "Back to Periodic Table", 30, 140, 90, 14, STYLE_DEFAULT},
}};

inline constexpr dialog_template table_layout{ELEMENT_TABLE_DIALOG, "Element Data Table", 150, 158, table_controls};

class element_info_procedure final : public dialog_procedure {
public:
    explicit element_info_procedure(const element_data& element) : element_(element) {}

    void on_init(dialog_context& dialog) override {
        // Rows go in without gaps from 0 up, because on_change uses the list index directly as the
        // row number.
        for (int row = 0; row < ELEMENT_ROW_COUNT; ++row) {
            dialog.add_item(ELEMENT_INFO_LIST_ID, element_row(element_, row, ROW_LINE).view());
        }
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == ELEMENT_INFO_LIST_ID) {
            // The text is copied into a std::string because the view points into a temporary that
            // is gone after this statement. An empty text, for a row with no constant to offer,
            // disables the button again.
            chosen_ = std::string(element_constant_text(element_, dialog.selected_item(ELEMENT_INFO_LIST_ID)).view());
            dialog.set_enabled(ELEMENT_INFO_SELECT_ID, !chosen_.empty());
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == ELEMENT_INFO_SELECT_ID) {
            // With nothing chosen the command is ignored and the dialog stays open.
            if (!chosen_.empty()) {
                dialog.end_dialog(ELEMENT_INFO_SELECT_ID);
            }
        } else if (id == DIALOG_OK || id == DIALOG_CANCEL) {
            dialog.end_dialog(id);
        }
    }

    [[nodiscard]] const std::string& chosen() const { return chosen_; }

private:
    // Held by reference, so the element must outlive the dialog run.
    const element_data& element_;
    std::string chosen_;
};

class element_table_procedure final : public dialog_procedure {
public:
    explicit element_table_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        element_data e;
        // Element 0 is loaded before the loop because element_row needs an element even when asked
        // only for the heading names.
        load_element(calc_, 0, e);
        // The columns hold views into these texts, so the array must live until set_columns has
        // been called.
        std::array<short_text, ELEMENT_ROW_COUNT> names;
        std::array<list_column, ELEMENT_ROW_COUNT> columns{};
        for (int row = 0; row < ELEMENT_ROW_COUNT; ++row) {
            const auto r = static_cast<std::size_t>(row);
            names[r] = element_row(e, row, ROW_NAME);
            // With 19 rows the widths add up to 50 + 70 + 17 * 90 = 1650, far wider than the list
            // itself.
            columns[r] = {names[r].view(), row == 0 ? 50 : (row == 1 ? 70 : 90)};
        }
        dialog.set_columns(ELEMENT_TABLE_LIST_ID, columns);
        for (int k = 0; k < ELEMENT_COUNT; ++k) {
            load_element(calc_, k, e);
            std::array<short_text, ELEMENT_ROW_COUNT> texts;
            std::array<std::string_view, ELEMENT_ROW_COUNT> cells{};
            for (int row = 0; row < ELEMENT_ROW_COUNT; ++row) {
                const auto r = static_cast<std::size_t>(row);
                texts[r] = element_row(e, row, ROW_CELL);
                cells[r] = texts[r].view();
            }
            // Called inside the loop body, while the texts behind the views in cells still exist.
            dialog.add_row(ELEMENT_TABLE_LIST_ID, cells);
        }
    }

private:
    calculator& calc_;
};

}  // namespace

std::string run_element_info_dialog(calculator& calc, const element_data& element) {
    element_info_procedure procedure(element);
    // Any other way of closing gives an empty string, even when a row was selected, so the caller
    // can take empty as "no constant".
    if (calc.system().run_dialog(info_layout, procedure) != ELEMENT_INFO_SELECT_ID) {
        return {};
    }
    return procedure.chosen();
}

void run_element_table_dialog(calculator& calc) {
    element_table_procedure procedure(calc);
    calc.system().run_dialog(table_layout, procedure);
}

const dialog_template& element_info_template() { return info_layout; }
const dialog_template& element_table_template() { return table_layout; }

}  // namespace vexlor
