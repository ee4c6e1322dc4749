/*
 * Draws the calculator's plot and saves it as a PNG file. plot_command makes sure the display has
 * pictures to draw from, runs plot_it, encodes the surface that shown_plot_picture returns and
 * writes it out, printing one line whether that worked or not.
 */
#include "cli_plot.h"

#include <ostream>
#include <string>

#include "cli_session.h"
#include "common/file_io.h"
#include "graphics/png_writer.h"
#include "pictures/picture_set.h"
#include "plot/plot_it.h"

namespace vexlor::cli {

namespace {

// The picture set the labels are drawn from, built once and never changed.
const resource_registry& plot_pictures() {
    static const resource_registry registry = [] {
        resource_registry r;
        register_picture_set(r);
        return r;
    }();
    return registry;
}

}  // namespace

void plot_command(session& s, std::string_view arguments, std::ostream& out) {
    if (arguments.empty()) {
        out << "Error: :plot needs the name of a PNG file\n";
        return;
    }
    calculator& calc = *s.calc;
    // Pictures already set are kept. The pointer stays in the calculator after this command, so it
    // has to refer to the static registry and not to a local one.
    if (calc.display.resources == nullptr) {
        calc.display.resources = &plot_pictures();
    }
    plot_it(calc);
    const surface& picture = shown_plot_picture(calc);
    const std::string png = encode_png(picture);
    const std::filesystem::path path{std::string(arguments)};
    if (replace_file(path, png) != file_result::OK) {
        out << "Error: could not write " << arguments << "\n";
        return;
    }
    out << "ok\n";
}

}  // namespace vexlor::cli
