/*
 * Lets the user pick a plot calculation, the function or pair of functions it works on, and an x
 * value. The procedure starts from the choices kept in calc.plot.calculate, works on its own
 * copies while the lists change, and writes them back on OK, so Cancel leaves the former choices
 * in place. One drop-down list shows either single functions or intersection pairs, so its
 * selection must be remembered before show_calculation refills it. The calculation itself is not
 * run here; the caller learns from the result whether OK was chosen.
 */
#include "frontend/plot/dialog_plot_calculate.h"

#include <array>
#include <string>

#include "core/calculator.h"
#include "frontend/plot/plot_dialog_text.h"
#include "plot/calculate/plot_calculate.h"

namespace vexlor {

namespace {

using C = control_kind;

// The function and x labels have named ids because their text or enabled state changes while the
// dialog is open; 1211 and 1212 stay as they are.
inline constexpr std::array<dialog_control, 10> calculate_controls{{
    {C::STATIC_TEXT, 1211, "Calculation:", 4, 6, 46, 9, STYLE_NONE},
    {C::DROP_DOWN_LIST, CALCULATE_CHOICE, "", 52, 4, 94, 90, STYLE_NONE},
    {C::STATIC_TEXT, 1212, "Calculation Description:", 4, 20, 142, 9, STYLE_NONE},
    {C::EDIT, CALCULATE_DESCRIPTION, "", 4, 30, 142, 62, STYLE_MULTI_LINE | STYLE_READ_ONLY},
    {C::STATIC_TEXT, CALCULATE_FUNCTION_LABEL, "Function:", 4, 98, 46, 9, STYLE_NONE},
    {C::DROP_DOWN_LIST, CALCULATE_FUNCTION, "", 52, 96, 94, 90, STYLE_NONE},
    {C::STATIC_TEXT, CALCULATE_X_LABEL, "x Value:", 4, 114, 60, 9, STYLE_NONE},
    {C::EDIT, CALCULATE_X, "", 66, 112, 80, 12, STYLE_NONE},
    {C::BUTTON, DIALOG_OK, "OK", 28, 132, 44, 14, STYLE_DEFAULT},
    {C::BUTTON, DIALOG_CANCEL, "Cancel", 78, 132, 44, 14, STYLE_NONE},
}};

inline constexpr dialog_template calculate_layout{PLOT_CALCULATE_DIALOG, "Plot Calculate", 150, 150,
                                                  calculate_controls};

// The order must follow the calculation numbers: on_init indexes this array by number, and for
// function plots the list index is taken back as the number.
constexpr std::array<std::string_view, PLOT_CALCULATION_COUNT> CALCULATION_NAMES{
    "Value", "Root", "Minimum", "Maximum", "Intersection", "Slope", "Table"};

constexpr std::string_view ROOT_TEXT =
    "Finds a root (x-intercept) of a function. Select the function below. Only one root is returned even if the "
    "function has more than one root. Zoom in on a function to find a particular root. The minimum x value and "
    "maximum x value of the plot area are used as the extremes for finding a root.";
constexpr std::string_view MINIMUM_TEXT =
    "Finds a minimum of a function. Select the function below. Zoom in on a function to find a particular minimum. "
    "The minimum x value and maximum x value of the plot area are used as the extremes for finding a minimum.";
constexpr std::string_view MAXIMUM_TEXT =
    "Finds a maximum of a function. Select the function below. Zoom in on a function to find a particular maximum. "
    "The minimum x value and maximum x value of the plot area are used as the extremes for finding a maximum.";
constexpr std::string_view INTERSECTION_TEXT =
    "Finds an intersection of two functions. Select the two functions below. Only one intersection is returned "
    "even if the functions have more than one intersection. Zoom in on a function to find a particular "
    "intersection. The minimum x value and maximum x value of the plot area are used as the extremes for finding "
    "an intersection.";
constexpr std::string_view SLOPE_TEXT =
    "Finds the slope (numeric derivative) of a function for a given x. Select the function and enter the x value "
    "below.";
constexpr std::string_view TABLE_TEXT = "Calculates a table of values for the displayed functions.";

// Only Value has a wording for each plot type. Of the others, polar and parametric plots offer
// just Table, whose text also serves for a number outside the known ones.
std::string_view description(plot_type type, int calculation) {
    switch (calculation) {
        case CALCULATE_VALUE:
            if (type == PLOT_POLAR) {
                return "Calculates a function value for a given \x97. Select the function and enter the \x97 value "
                       "below.";
            }
            if (type == PLOT_PARAMETRIC) {
                return "Calculates a function value for a given t. Select the function and enter the t value below.";
            }
            return "Calculates a function value for a given x. Select the function and enter the x value below.";
        case CALCULATE_ROOT:
            return ROOT_TEXT;
        case CALCULATE_MINIMUM:
            return MINIMUM_TEXT;
        case CALCULATE_MAXIMUM:
            return MAXIMUM_TEXT;
        case CALCULATE_INTERSECTION:
            return INTERSECTION_TEXT;
        case CALCULATE_SLOPE:
            return SLOPE_TEXT;
        default:
            return TABLE_TEXT;
    }
}

std::string x_label(const calculator& calc) {
    switch (calc.settings.plot.type) {
        case PLOT_POLAR: {
            constexpr std::array<std::string_view, 3> units{" (Rad)", " (Deg)", " (Grad)"};
            // The angle setting indexes the unit texts, so their order must match its values. A
            // setting beyond GRADIAN is shown as radians instead of reading past the three
            // entries.
            const auto a = static_cast<std::size_t>(calc.settings.angle <= GRADIAN ? calc.settings.angle : RADIAN);
            // The space after \x97 ends the hex escape; a digit or a letter from a to f there
            // would be read as part of it.
            return "\x97 Value:" + std::string(units[a]);
        }
        case PLOT_PARAMETRIC:
            return "t Value:";
        default:
            return "x Value:";
    }
}

class plot_calculate_procedure final : public dialog_procedure {
public:
    explicit plot_calculate_procedure(calculator& calc)
        : calc_(calc),
          type_(calc.settings.plot.type),
          function_(calc.plot.calculate.function),
          pair_(calc.plot.calculate.pair) {}

    void on_init(dialog_context& dialog) override {
        const plot_calculate_state& cs = calc_.plot.calculate;
        const bool all = type_ == PLOT_FUNCTION;
        for (int c = 0; c < PLOT_CALCULATION_COUNT; ++c) {
            // Polar and parametric plots get two entries, Value at list index 0 and Table at 1, so
            // for them a list index is not the calculation number.
            if (all || c == CALCULATE_VALUE || c == CALCULATE_TABLE) {
                dialog.add_item(CALCULATE_CHOICE, CALCULATION_NAMES[static_cast<std::size_t>(c)]);
            }
        }
        calculation_ = cs.calculation;
        // A calculation kept from a function plot, such as Root, is not in the short list and
        // falls back to Value.
        if (!all && calculation_ != CALCULATE_TABLE) {
            calculation_ = CALCULATE_VALUE;
        }
        dialog.select_item(CALCULATE_CHOICE, all ? calculation_ : (calculation_ == CALCULATE_TABLE ? 1 : 0));
        dialog.set_text(CALCULATE_X_LABEL, x_label(calc_));
        dialog.set_text(CALCULATE_X, plot_number_text(calc_, cs.x_value).view());
        // Comes after calculation_ has been settled, since it decides which functions are listed
        // and which fields are enabled.
        show_calculation(dialog);
    }

    void on_change(dialog_context& dialog, int id) override {
        if (id == CALCULATE_CHOICE) {
            // Must run before show_calculation, while shown_pairs_ still describes the list on
            // screen. Going from Intersection with entry 2 selected to Root stores 2 in pair_;
            // done later, it would overwrite function_.
            remember_function(dialog);
            const int i = dialog.selected_item(CALCULATE_CHOICE);
            // Undoes the mapping of on_init: in the short list index 1 is Table and anything else
            // is Value.
            calculation_ = type_ == PLOT_FUNCTION ? i : (i == 1 ? CALCULATE_TABLE : CALCULATE_VALUE);
            show_calculation(dialog);
        } else if (id == CALCULATE_FUNCTION) {
            remember_function(dialog);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_OK) {
            remember_function(dialog);
            plot_calculate_state& cs = calc_.plot.calculate;
            // calculation_ can be a raw list index from on_change, so it is checked before it is
            // kept; a negative one becomes Value.
            cs.calculation =
                calculation_ >= 0 && calculation_ < PLOT_CALCULATION_COUNT ? calculation_ : CALCULATE_VALUE;
            cs.function = function_;
            cs.pair = pair_;
            // Text that does not read as a number is kept as 0.0, and the dialog still closes with
            // OK.
            cs.x_value = read_plot_number(calc_, dialog.text(CALCULATE_X)).value_or(0.0);
            dialog.end_dialog(DIALOG_OK);
        } else if (id == DIALOG_CANCEL) {
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

private:
    // Stores the selection in pair_ or function_, whichever the list currently shows, so each
    // keeps its own choice while the other is on screen. With nothing selected the former choice
    // stays.
    void remember_function(const dialog_context& dialog) {
        const int f = dialog.selected_item(CALCULATE_FUNCTION);
        if (f < 0) {
            return;
        }
        (shown_pairs_ ? pair_ : function_) = f;
    }

    void show_calculation(dialog_context& dialog) {
        dialog.set_text(CALCULATE_DESCRIPTION, description(type_, calculation_));
        // Set together with the refill below, because remember_function relies on it to know what
        // the list indexes mean.
        shown_pairs_ = calculation_ == CALCULATE_INTERSECTION;
        dialog.set_text(CALCULATE_FUNCTION_LABEL, shown_pairs_ ? "Functions:" : "Function:");
        dialog.clear_items(CALCULATE_FUNCTION);
        if (shown_pairs_) {
            for (int p = 0; p < INTERSECTION_PAIR_COUNT; ++p) {
                dialog.add_item(CALCULATE_FUNCTION, intersection_pair_entry(p).view());
            }
            dialog.select_item(CALCULATE_FUNCTION, pair_ >= 0 && pair_ < INTERSECTION_PAIR_COUNT ? pair_ : 0);
        } else {
            const int n = calculate_function_count(type_);
            for (int f = 0; f < n; ++f) {
                dialog.add_item(CALCULATE_FUNCTION, calculate_function_entry(type_, f).view());
            }
            // An index kept from a plot type with more functions may not exist here: 5 with n = 3
            // selects entry 0.
            dialog.select_item(CALCULATE_FUNCTION, function_ >= 0 && function_ < n ? function_ : 0);
        }
        const bool uses_x = calculation_ == CALCULATE_VALUE || calculation_ == CALCULATE_SLOPE;
        // Table works on the displayed functions and needs no choice. The list is filled all the
        // same and only disabled, so the remembered function is still selected in it.
        const bool uses_function = calculation_ != CALCULATE_TABLE;
        dialog.set_enabled(CALCULATE_X, uses_x);
        dialog.set_enabled(CALCULATE_X_LABEL, uses_x);
        dialog.set_enabled(CALCULATE_FUNCTION, uses_function);
        dialog.set_enabled(CALCULATE_FUNCTION_LABEL, uses_function);
    }

    calculator& calc_;
    plot_type type_;
    int calculation_ = CALCULATE_VALUE;
    int function_;
    int pair_;
    bool shown_pairs_ = false;
};

}  // namespace

const dialog_template& plot_calculate_template() { return calculate_layout; }

bool run_plot_calculate_dialog(calculator& calc) {
    plot_calculate_procedure procedure(calc);
    return calc.system().run_dialog(calculate_layout, procedure) == DIALOG_OK;
}

}  // namespace vexlor
