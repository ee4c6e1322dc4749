/*
 * Shows a picture of sample plots, turns a stylus release into a sample index and loads that
 * sample into the calculator. A release does not close the dialog directly: it records the choice
 * and starts a short timer, whose handler ends the dialog. Choosing and loading are separate
 * calls, so the caller passes the index from the first to the second.
 */
#include "frontend/plot/dialog_plot_samples.h"

#include <array>

#include "core/calculator.h"
#include "frontend/plot/plot_face_keys.h"
#include "frontend/render/render_pictures.h"
#include "graphics/gif_decoder.h"
#include "persist/state_file.h"
#include "platform/platform.h"
#include "plot/samples/plot_samples.h"

namespace vexlor {

namespace {

using C = control_kind;

constexpr int CLOSE_DELAY_MS = 100;

inline constexpr std::array<dialog_control, 1> samples_controls{{
    {C::OWNER_DRAWN, SAMPLES_PICTURE, "", 0, 0, 136, 152, STYLE_NONE},
}};

inline constexpr dialog_template samples_layout{PLOT_SAMPLES_DIALOG, "Select Sample Plot", 136, 152, samples_controls};

// Once closing_ is set the choice is fixed, and further releases during the delay are ignored.
class plot_samples_procedure final : public dialog_procedure {
public:
    explicit plot_samples_procedure(calculator& calc) : calc_(calc) {}

    void on_init(dialog_context& /*dialog*/) override {}

    void on_paint(dialog_context& /*dialog*/, int id, surface& area) override {
        if (id == SAMPLES_PICTURE && calc_.display.resources != nullptr) {
            draw_picture(display_picture_env(calc_), area, "PLOT_SAMPLE_GIF", 0, 0, false, false);
        }
    }

    void on_release(dialog_context& dialog, int id, int x, int y) override {
        if (id != SAMPLES_PICTURE || closing_) {
            return;
        }
        // A negative result means no sample was hit. The timer still starts, and on_timer then
        // ends the dialog as cancelled.
        chosen_ = plot_sample_at(x, y);
        closing_ = true;
        dialog.start_timer(SAMPLES_CLOSE_TIMER, CLOSE_DELAY_MS);
    }

    void on_timer(dialog_context& dialog, int timer_id) override {
        if (timer_id == SAMPLES_CLOSE_TIMER) {
            // The timer is stopped before the dialog ends, so it cannot fire again for a dialog
            // that is closing.
            dialog.stop_timer(SAMPLES_CLOSE_TIMER);
            dialog.end_dialog(chosen_ >= 0 ? DIALOG_OK : DIALOG_CANCEL);
        }
    }

    void on_command(dialog_context& dialog, int id) override {
        if (id == DIALOG_CANCEL) {
            // A cancel may arrive during the delay, after a sample was chosen, so the choice is
            // dropped as well.
            chosen_ = -1;
            dialog.end_dialog(DIALOG_CANCEL);
        }
    }

    [[nodiscard]] int chosen() const { return chosen_; }

private:
    calculator& calc_;
    int chosen_ = -1;
    bool closing_ = false;
};

}  // namespace

const dialog_template& plot_samples_template() { return samples_layout; }

int run_plot_samples_dialog(calculator& calc) {
    plot_samples_procedure procedure(calc);
    return calc.system().run_dialog(samples_layout, procedure) == DIALOG_OK ? procedure.chosen() : -1;
}

bool load_plot_sample(calculator& calc, int index) {
    // The index is checked before it is used on the name table; -1 from a cancelled dialog ends
    // here too.
    if (index < 0 || index >= PLOT_SAMPLE_COUNT) {
        return false;
    }
    const std::string_view section = plot_sample_section(PLOT_SAMPLE_NAMES[static_cast<std::size_t>(index)]);
    // An empty section means there are no state lines to apply, so the calculator and its face
    // stay as they are.
    if (section.empty()) {
        return false;
    }
    (void)load_state_text(calc, section);
    // The face is entered after the sample's state lines are applied, so that it starts from the
    // new plot settings. The repaint is requested last.
    enter_plot_face(calc, false);
    calc.system().request_repaint();
    return true;
}

}  // namespace vexlor
