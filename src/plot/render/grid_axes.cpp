/*
 * Draws the lines behind a 2D plot and works out how far apart they stand. draw_grid_and_axes
 * picks a spacing per axis from the width of its range, finds the first line from the low end,
 * then steps across the view. The axes go on after the grid, so they cover a grid line in the same
 * place. A spacing that is zero, negative or not finite draws no grid lines but is still returned.
 */
#include "plot/render/grid_axes.h"

#include <cmath>

#include "core/calculator.h"
#include "graphics/primitives.h"

namespace vexlor {

namespace {

// A grid never has more lines than the area has pixels; the guard keeps a
// view whose spacing rounds to nothing from looping.
constexpr int GRID_LINE_LIMIT = 400;
// A width such as 1e-310 needs a factor too large for a double: u becomes infinite, the search
// cannot settle, and this limit ends it with spacing 0.
constexpr int UNIT_SEARCH_LIMIT = 800;

int column_of(double distance, double r) { return static_cast<int>(distance / r * PLOT_WIDTH); }
int row_of(double distance, double r) { return PLOT_HEIGHT - static_cast<int>(distance / r * PLOT_HEIGHT); }

}  // namespace

double grid_spacing(double r) {
    if (!(r > 0.0) || !std::isfinite(r)) {
        return r;
    }
    double u = 1.0;
    for (int i = 0; i < UNIT_SEARCH_LIMIT; ++i) {
        const double w = u * r;
        if (w > 1.0 && w <= 10.0) {
            break;
        }
        u *= w >= 10.0 ? 0.1 : 10.0;
    }
    const double s = u * r;
    // Width 40: u is 0.1 and gives 4 lines, so it is doubled to 0.2: 8 lines, spacing 5.
    if (s <= 2.5) {
        u *= 5.0;
    } else if (s <= 5.0) {
        u *= 2.0;
    }
    return 1.0 / u;
}

double grid_fraction(double v) {
    const double nudged = v * 1.00000000005;
    const double vi = std::trunc(v);
    const double ni = std::trunc(nudged);
    // So -2.99999999999 gives a fraction near 0 instead of near -1, which keeps the grid line at
    // the low end.
    if (vi != ni && std::fabs(ni) > std::fabs(vi)) {
        return nudged - ni;
    }
    return v - vi;
}

double first_grid_line(double low, double spacing) {
    // Low end -7, spacing 2: the fraction is -0.5 and the first line, -6, is 1 away.
    const double f = grid_fraction(low / spacing);
    // Below zero the fraction reaches back to the line above the low end;
    // above zero the line lies the rest of a spacing further on.
    if (f > 0.0) {
        return spacing * (1.0 - f);
    }
    return std::fabs(spacing * f);
}

grid_spacings draw_grid_and_axes(calculator& calc, surface& s) {
    const plot_settings& p = calc.settings.plot;
    const double rx = p.x_max - p.x_min;
    const double ry = p.y_max - p.y_min;
    grid_spacings g{grid_spacing(rx), grid_spacing(ry)};
    if (g.x > 0.0 && std::isfinite(g.x)) {
        double d = first_grid_line(p.x_min, g.x);
        // Each distance is worked out afresh from i, so rounding errors do not add up across the
        // view.
        for (int i = 0; i < GRID_LINE_LIMIT && d < rx; ++i, d = first_grid_line(p.x_min, g.x) + i * g.x) {
            const int col = column_of(d, rx);
            line(s, col, 0, col, PLOT_HEIGHT, GRID_COLOUR, false);
        }
    }
    if (g.y > 0.0 && std::isfinite(g.y)) {
        double d = first_grid_line(p.y_min, g.y);
        for (int i = 0; i < GRID_LINE_LIMIT && d < ry; ++i, d = first_grid_line(p.y_min, g.y) + i * g.y) {
            const int row = row_of(d, ry);
            line(s, 0, row, PLOT_WIDTH, row, GRID_COLOUR, false);
        }
    }
    if (p.x_min < 0.0 && 0.0 < p.x_max) {
        const int col = PLOT_WIDTH - static_cast<int>(p.x_max / rx * PLOT_WIDTH);
        line(s, col, 0, col, PLOT_HEIGHT, AXIS_COLOUR, false);
    }
    if (p.y_min < 0.0 && 0.0 < p.y_max) {
        const int row = static_cast<int>(p.y_max / ry * PLOT_HEIGHT);
        line(s, 0, row, PLOT_WIDTH, row, AXIS_COLOUR, false);
    }
    return g;
}

}  // namespace vexlor
