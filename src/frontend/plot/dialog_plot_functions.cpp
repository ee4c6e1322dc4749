/*
 * Lets the user review and clear the function slots of the current plot type and choose which one
 * the trace cursor follows. The procedure copies the slots into a working array when it is built,
 * and painting, clearing and row texts use that copy. The calculator is written to after the
 * dialog has ended with OK, when the runner calls store() and then reads the trace choice. Trace
 * choices stand for groups of slots, so small helpers convert between a list index and the first
 * slot of its group.
 */
#include "frontend/plot/dialog_plot_functions.h"

#include <array>
#include <string>

#include "core/calculator.h"
#include "frontend/plot/plot_dialog_text.h"
#include "frontend/render/render_pictures.h"
#include "graphics/gif_decoder.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

using C = control_kind;

// The choice counts in trace_choices (3 pairs, 2 triples) and the fixed position of the trace line
// both assume six rows, so a change here needs both adjusted.
constexpr int ROWS = PLOT_SLOTS_PER_TYPE;

// Row r takes entries 3r to 3r + 2 and starts at y = 4 + 16r, so row 5 sits at y = 84 and ends
// above the trace line at 102. The four shared controls follow the rows.
constexpr std::array<dialog_control, 3 * ROWS + 4> make_controls() {
    std::array<dialog_control, 3 * ROWS + 4> t{};
    for (int r = 0; r < ROWS; ++r) {
        const int y = 4 + 16 * r;
        t[static_cast<std::size_t>(3 * r)] = {C::OWNER_DRAWN, FUNCTION_BOX_FIRST + r, "", 4, y + 1, 16, 8, STYLE_NONE};
        t[static_cast<std::size_t>(3 * r + 1)] = {C::EDIT, FUNCTION_TEXT_FIRST + r, "", 22, y, 92, 12, STYLE_READ_ONLY};
        t[static_cast<std::size_t>(3 * r + 2)] = {C::BUTTON, FUNCTION_CLEAR_FIRST + r, "Clear", 116, y, 30, 12,
                                                  STYLE_NONE};
    }
    t[3 * ROWS] = {C::STATIC_TEXT, 1241, "Trace Function:", 4, 104, 54, 9, STYLE_NONE};
    t[3 * ROWS + 1] = {C::DROP_DOWN_LIST, FUNCTION_TRACE, "", 60, 102, 86, 60, STYLE_NONE};
    t[3 * ROWS + 2] = {C::BUTTON, DIALOG_OK, "OK", 20, 120, 50, 14, STYLE_DEFAULT};
    t[3 * ROWS + 3] = {C::BUTTON, DIALOG_CANCEL, "Cancel", 80, 120, 50, 14, STYLE_NONE};
    return t;
}

inline constexpr std::array<dialog_control, 3 * ROWS + 4> function_controls = make_controls();
inline constexpr dialog_template functions_layout{PLOT_FUNCTIONS_DIALOG, "Plot Functions", 150, 138, function_controls};

// The rows whose colour box is shown: every row, a pair's first row for
// parametric plots, a surface's first row for 3D.
bool box_shown(plot_type type, int row) {
    switch (type) {
        case PLOT_PARAMETRIC:
            return row % 2 == 0;
        case PLOT_3D:
            return row % 3 == 0;
        default:
            return true;
    }
}

// The trace choices of a type and the slot each stands for.
int trace_choices(plot_type type) { return type == PLOT_PARAMETRIC ? 3 : type == PLOT_3D ? 2 : ROWS; }
// Gives the first slot of a group: parametric choice 2 is slot 4, 3D choice 1 is slot 3.
int slot_of_choice(plot_type type, int choice) {
    return type == PLOT_PARAMETRIC ? 2 * choice : type == PLOT_3D ? 3 * choice : choice;
}
// The inverse of slot_of_choice for any member of a group, as integer division drops the
// remainder: 3D slots 3, 4 and 5 all give choice 1.
int choice_of_slot(plot_type type, int slot) {
    return type == PLOT_PARAMETRIC ? slot / 2 : type == PLOT_3D ? slot / 3 : slot;
}

class plot_functions_procedure final : public dialog_procedure {
public:
    // The plot type is fixed here, so loading, display and store() all address the same set of
    // slots.
    explicit plot_functions_procedure(calculator& calc) : calc_(calc), type_(calc.settings.plot.type) {
        for (int r = 0; r < ROWS; ++r) {
            work_[static_cast<std::size_t>(r)] = plot_function(calc, type_, r);
        }
    }

    void on_init(dialog_context& dialog) override {
        for (int r = 0; r < ROWS; ++r) {
            show_row(dialog, r);
        }
        const plot_type_3d t3 = calc_.settings.plot.type_3d;
        for (int k = 0; k < trace_choices(type_); ++k) {
            std::string item;
            // Parametric choice 1 starts at slot 2 and joins the names of slots 2 and 3 with a
            // comma; 3D choice 1 joins those of slots 3, 4 and 5.
            const int first = slot_of_choice(type_, k);
            const int members = type_ == PLOT_PARAMETRIC ? 2 : type_ == PLOT_3D ? 3 : 1;
            for (int m = 0; m < members; ++m) {
                if (m > 0) {
                    item += ", ";
                }
                item += plot_function_name(type_, t3, first + m).view();
            }
            dialog.add_item(FUNCTION_TRACE, item);
        }
        dialog.select_item(FUNCTION_TRACE, choice_of_slot(type_, current_trace_function(calc_)));
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id >= FUNCTION_CLEAR_FIRST && id < FUNCTION_CLEAR_FIRST + ROWS) {
            const int r = id - FUNCTION_CLEAR_FIRST;
            // Only the working copy is emptied, so Cancel still leaves the stored function intact.
            work_[static_cast<std::size_t>(r)] = {};
            cleared_ = true;
            show_row(dialog, r);
            return;
        }
        if (id == DIALOG_OK) {
            // The selection is read while the dialog is still open; the base class then handles
            // the button.
            chosen_trace_ = dialog.selected_item(FUNCTION_TRACE);
        }
        dialog_procedure::on_command(dialog, id);
    }

    void on_paint(dialog_context& /*dialog*/, int id, surface& area) override {
        const int r = id - FUNCTION_BOX_FIRST;
        if (r >= 0 && r < ROWS && box_shown(type_, r) && calc_.display.resources != nullptr) {
            draw_picture(display_picture_env(calc_), area, slot_colour_box(r), 0, 0, false, false);
        }
    }

    void store() {
        for (int r = 0; r < ROWS; ++r) {
            plot_function(calc_, type_, r) = work_[static_cast<std::size_t>(r)];
        }
    }

    [[nodiscard]] bool cleared() const { return cleared_; }
    // Gives -1 when no valid item was selected, which tells the caller to keep the old trace
    // function.
    [[nodiscard]] int chosen_trace_slot() const {
        return chosen_trace_ >= 0 && chosen_trace_ < trace_choices(type_) ? slot_of_choice(type_, chosen_trace_) : -1;
    }

private:
    // The Clear button is enabled only while the row has a function, so clearing a row also greys
    // its button.
    void show_row(dialog_context& dialog, int r) {
        const stored_function& f = work_[static_cast<std::size_t>(r)];
        std::string text(plot_function_name(type_, calc_.settings.plot.type_3d, r).view());
        text += "=";
        text += f.defined() ? function_text(calc_, f) : std::string("Undefined");
        dialog.set_text(FUNCTION_TEXT_FIRST + r, text);
        dialog.set_enabled(FUNCTION_CLEAR_FIRST + r, f.defined());
    }

    calculator& calc_;
    plot_type type_;
    std::array<stored_function, ROWS> work_{};
    bool cleared_ = false;
    int chosen_trace_ = -1;
};

}  // namespace

const dialog_template& plot_functions_template() { return functions_layout; }

plot_functions_outcome run_plot_functions_dialog(calculator& calc) {
    plot_settings& p = calc.settings.plot;
    plot_functions_procedure procedure(calc);
    plot_functions_outcome out;
    if (calc.system().run_dialog(functions_layout, procedure) != DIALOG_OK) {
        // A cancelled plot left the picture incomplete, so it is drawn again even though nothing
        // was edited.
        out.redraw = p.plot_cancelled;
        return out;
    }
    out.ok = true;
    procedure.store();
    const auto type = static_cast<std::size_t>(p.type);
    const int slot = procedure.chosen_trace_slot();
    if (slot >= 0 && type < p.trace_function.size()) {
        // The comparison has to come before the assignment, or the change would never be seen.
        out.trace_changed = p.trace_function[type] != slot;
        p.trace_function[type] = slot;
    }
    // plots_on is tested before the next line sets it, as plots that were off need drawing now.
    out.redraw = procedure.cleared() || p.plot_cancelled || !p.plots_on;
    p.plots_on = true;
    return out;
}

}  // namespace vexlor
