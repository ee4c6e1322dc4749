/*
 * Shows plot functions as a scrollable table of values, one column for the variable and one for
 * each listed function. The start, the step and the values live in the calculator's table state;
 * the dialog only asks for changes to it and redraws. Every change goes the same way: recalculate
 * or scroll the state, then refill() computes the values and rebuilds the rows. Columns are set
 * once at the start, so the set of functions stays fixed while the dialog is open.
 */
#include "frontend/plot/dialog_plot_table.h"

#include <array>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "frontend/plot/plot_dialog_text.h"
#include "plot/calculate/plot_table.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

using C = control_kind;

inline constexpr std::array<dialog_control, 11> table_controls{{
    {C::LIST_VIEW, TABLE_LIST, "", 4, 4, 124, 112, STYLE_FULL_ROW_SELECT},
    {C::BUTTON, TABLE_PAGE_UP, "<<", 130, 4, 16, 14, STYLE_NONE},
    {C::BUTTON, TABLE_LINE_UP, "<", 130, 20, 16, 14, STYLE_NONE},
    {C::BUTTON, TABLE_LINE_DOWN, ">", 130, 86, 16, 14, STYLE_NONE},
    {C::BUTTON, TABLE_PAGE_DOWN, ">>", 130, 102, 16, 14, STYLE_NONE},
    {C::STATIC_TEXT, TABLE_START_LABEL, "x start:", 4, 122, 36, 9, STYLE_NONE},
    {C::EDIT, TABLE_START, "", 40, 120, 34, 12, STYLE_NONE},
    {C::STATIC_TEXT, TABLE_DELTA_LABEL, "x delta:", 78, 122, 34, 9, STYLE_NONE},
    {C::EDIT, TABLE_DELTA, "", 112, 120, 34, 12, STYLE_NONE},
    {C::BUTTON, TABLE_RECALC, "Recalc", 28, 138, 44, 14, STYLE_NONE},
    {C::BUTTON, DIALOG_OK, "Exit", 78, 138, 44, 14, STYLE_DEFAULT},
}};

inline constexpr dialog_template table_layout{PLOT_TABLE_DIALOG, "Plot Table", 150, 156, table_controls};

constexpr int VARIABLE_COLUMN_WIDTH = 46;
constexpr int FUNCTION_COLUMN_WIDTH = 40;

// Heading of the first column; for polar plots it also names the angle unit. An angle setting
// above GRADIAN is treated as RADIAN, which keeps the index within the three units.
std::string variable_name(const calculator& calc) {
    switch (calc.settings.plot.type) {
        case PLOT_POLAR: {
            constexpr std::array<std::string_view, 3> units{" (Rad)", " (Deg)", " (Grad)"};
            const auto a = static_cast<std::size_t>(calc.settings.angle <= GRADIAN ? calc.settings.angle : RADIAN);
            return "\x97" + std::string(units[a]);
        }
        case PLOT_PARAMETRIC:
            return "t";
        default:
            return "x";
    }
}

// The bare letter for the start and delta labels, without the unit that variable_name adds for
// polar plots.
std::string_view variable_letter(const calculator& calc) {
    switch (calc.settings.plot.type) {
        case PLOT_POLAR:
            return "\x97";
        case PLOT_PARAMETRIC:
            return "t";
        default:
            return "x";
    }
}

class plot_table_procedure final : public dialog_procedure {
public:
    explicit plot_table_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& dialog) override {
        const std::string letter(variable_letter(calc_));
        dialog.set_text(TABLE_START_LABEL, letter + " start:");
        dialog.set_text(TABLE_DELTA_LABEL, letter + " delta:");
        // Fills slots_ and gives the number of valid entries, which bounds every later loop over
        // the columns.
        column_count_ = plot_table_columns(calc_, slots_);
        const plot_type type = calc_.settings.plot.type;
        variable_ = variable_name(calc_);
        names_.clear();
        std::vector<list_column> columns;
        columns.push_back({variable_, VARIABLE_COLUMN_WIDTH});
        for (int c = 0; c < column_count_; ++c) {
            names_.emplace_back(plot_function_name(type, calc_.settings.plot.type_3d, slots_[c]).view());
        }
        // Columns are built in a second pass, once names_ has stopped growing, so no string that a
        // column might refer to can still move.
        for (const std::string& n : names_) {
            columns.push_back({n, FUNCTION_COLUMN_WIDTH});
        }
        dialog.set_columns(TABLE_LIST, columns);
        refill(dialog);
    }

    void on_command(dialog_context& dialog, int id) override {
        switch (id) {
            case DIALOG_OK:
            // Exit and cancel end the same way, as table changes take effect at once and there is
            // nothing to undo.
            case DIALOG_CANCEL:
                dialog.end_dialog(DIALOG_OK);
                break;
            case TABLE_RECALC: {
                const plot_table_state& t = calc_.plot.calculate.table;
                // An unreadable entry falls back to the current value, and refill() then writes
                // that value back into the field.
                const double start = read_plot_number(calc_, dialog.text(TABLE_START)).value_or(t.start);
                const double delta = read_plot_number(calc_, dialog.text(TABLE_DELTA)).value_or(t.delta);
                reset_plot_table(calc_, start, delta);
                refill(dialog);
                break;
            }
            case TABLE_LINE_UP:
            case TABLE_LINE_DOWN:
                // Rows are rebuilt only when the scroll reports true, which spares a needless
                // recalculation.
                if (scroll_plot_table_line(calc_, id == TABLE_LINE_DOWN)) {
                    refill(dialog);
                }
                break;
            case TABLE_PAGE_UP:
            case TABLE_PAGE_DOWN:
                if (scroll_plot_table_pages(calc_, id == TABLE_PAGE_DOWN ? 1 : -1)) {
                    refill(dialog);
                }
                break;
            default:
                break;
        }
    }

private:
    // Recomputes the table and rebuilds the list. Start and delta are written back from the state,
    // so the fields show the values actually in use.
    void refill(dialog_context& dialog) {
        // The busy sign covers only the evaluation of the functions, which can take time.
        calc_.system().set_busy(true);
        fill_plot_table(calc_);
        calc_.system().set_busy(false);
        const plot_table_state& t = calc_.plot.calculate.table;
        dialog.set_text(TABLE_START, plot_number_text(calc_, t.start).view());
        dialog.set_text(TABLE_DELTA, plot_number_text(calc_, t.delta).view());
        // Clearing the list would lose the selection, so it is saved first. It is a row position:
        // after scrolling, the same row of the list is marked, not the same x value.
        const int selected = dialog.selected_item(TABLE_LIST);
        dialog.clear_items(TABLE_LIST);
        for (int row = 0; row < TABLE_ROWS; ++row) {
            // texts owns the characters that the views in cells point to, so it must live until
            // add_row has been called.
            std::array<short_text, 1 + TABLE_FUNCTIONS> texts;
            std::array<std::string_view, 1 + TABLE_FUNCTIONS> cells;
            texts[0] = plot_table_row_value(calc_, row);
            for (int c = 0; c < column_count_; ++c) {
                // Cells are looked up by function slot, not by column: if the first listed
                // function is in slot 2, column 1 asks for slot 2.
                texts[static_cast<std::size_t>(c + 1)] = plot_table_cell_text(calc_, row, slots_[c]);
            }
            for (std::size_t i = 0; i < texts.size(); ++i) {
                cells[i] = texts[i].view();
            }
            // Only the cells in use are passed: with two functions that is 3, the variable and
            // both values.
            dialog.add_row(TABLE_LIST, std::span<const std::string_view>(cells.data(),
                                                                         static_cast<std::size_t>(column_count_ + 1)));
        }
        if (selected >= 0) {
            dialog.select_item(TABLE_LIST, selected);
        }
    }

    calculator& calc_;
    // slots_[c] is the function slot shown in function column c; entries from column_count_ on are
    // not used.
    int slots_[6] = {};
    int column_count_ = 0;
    std::string variable_;
    std::vector<std::string> names_;
};

}  // namespace

const dialog_template& plot_table_template() { return table_layout; }

void run_plot_table_dialog(calculator& calc) {
    // The table state is opened before the dialog runs, because on_init computes and shows the
    // rows straight away.
    open_plot_table(calc);
    plot_table_procedure procedure(calc);
    calc.system().run_dialog(table_layout, procedure);
}

}  // namespace vexlor
