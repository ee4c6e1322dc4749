/*
 * Passes the plot picture to the clipboard or a PNG file, and turns wheel notches into zoom steps.
 * Both exports prepare the plot before they fetch the picture, and that order must stay.
 */
#include "frontend/plot/plot_picture.h"

#include <string>

#include "common/file_io.h"
#include "core/calculator.h"
#include "graphics/png_writer.h"
#include "plot/plot_it.h"
#include "plot/view/plot_cursor.h"
#include "plot/view/view_navigation.h"

namespace vexlor {

namespace {

// More notches than this in one turn are taken as this many.
constexpr int WHEEL_STEP_LIMIT = 8;

}  // namespace

void copy_plot_picture(calculator& calc) {
    prepare_plot(calc);
    const surface& s = shown_plot_picture(calc);
    calc.system().set_clipboard_image(s.width, s.height, s.pixels);
}

bool save_plot_picture(calculator& calc) {
    // Asked first, so cancelling costs no plot computation and no encoding.
    const std::optional<std::filesystem::path> path = calc.system().choose_file(true, "*.png");
    if (!path.has_value()) {
        return false;
    }
    prepare_plot(calc);
    const std::string png = encode_png(shown_plot_picture(calc));
    if (replace_file(*path, png) != file_result::OK) {
        calc.system().message_box("Save Plot", "The picture could not be saved.", box_icon::WARNING);
        return false;
    }
    return true;
}

void wheel_zoom(calculator& calc, face_point p, int steps) {
    // A turn of 20 notches counts as 8, -3 stays -3, and 0 skips the loop.
    const int n = steps > WHEEL_STEP_LIMIT ? WHEEL_STEP_LIMIT : steps < -WHEEL_STEP_LIMIT ? -WHEEL_STEP_LIMIT : steps;
    const face_point about = on_plot_area(p) ? p : face_point{PLOT_LEFT + PLOT_WIDTH / 2, PLOT_TOP + PLOT_HEIGHT / 2};
    bool changed = false;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) {
        // The zoom call stands left of the || on purpose: the other way round, the first
        // successful step would short-circuit the remaining ones.
        changed = zoom_view_about(calc, n > 0, about.x - PLOT_LEFT, about.y - PLOT_TOP) || changed;
    }
    if (changed) {
        calc.plot.cursor_shown = false;
        calc.system().request_repaint();
    }
}

}  // namespace vexlor
