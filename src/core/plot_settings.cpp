/*
 * Sets the plot defaults and keeps ranges sorted, within the limit and not empty as values are
 * stored one end at a time. store_parameter_end goes through store_range_end and then
 * validated_step, so the step is fitted to the range after its ends move. The store functions
 * report a change through their result and leave replot_needed to the caller; init_plot sets it
 * itself.
 */
#include "core/plot_settings.h"

#include <algorithm>
#include <cmath>

#include "core/calculator.h"

namespace vexlor {

namespace {

// One full turn in radians, degrees and grads.
constexpr std::array<double, 3> FULL_TURN = {2.0 * std::numbers::pi, 360.0, 400.0};

double clamp_to_range_limit(double x) { return std::clamp(x, -PLOT_RANGE_LIMIT, PLOT_RANGE_LIMIT); }

}  // namespace

parameter_range default_parameter_range(int angle_unit) {
    // In degrees this gives 0 to 360 with step 0.36; an unknown unit falls back to radians.
    const double turn = 0 <= angle_unit && angle_unit < static_cast<int>(FULL_TURN.size())
                            ? FULL_TURN[static_cast<std::size_t>(angle_unit)]
                            : FULL_TURN[0];
    return {0.0, turn, turn / STEPS_PER_RANGE};
}

void init_plot(calculator& calc) {
    plot_settings& p = calc.settings.plot;
    p.type = PLOT_FUNCTION;
    p.cursor = CURSOR_TRACE;
    p.grid = true;
    p.connect = true;
    p.plots_on = true;
    p.x_min = VIEW_DEFAULT_MIN;
    p.x_max = VIEW_DEFAULT_MAX;
    p.y_min = VIEW_DEFAULT_MIN;
    p.y_max = VIEW_DEFAULT_MAX;
    p.z_scale = 1.0;
    p.view_angle_h = 0.0;
    p.view_angle_v = 0.0;
    p.trace_function = {};
    p.t = default_parameter_range(calc.settings.angle);
    p.v = p.t;
    p.replot_needed = true;
}

double validated_step(double min, double max, double step) {
    const double smallest = (max - min) / STEPS_PER_RANGE;
    // Written so that a step that is not a number fails the test too.
    if (step >= smallest && step <= max - min) {
        return step;
    }
    return smallest;
}

bool store_range_end(double& min, double& max, range_end end, double value) {
    double& target = end == range_end::MIN ? min : max;
    const double other = end == range_end::MIN ? max : min;
    if (std::isnan(value) || value == target) {
        return false;
    }
    // Sorting lets an end pass the other one: storing 20 as the minimum of -10 to 10 gives 10 to
    // 20.
    const double low = clamp_to_range_limit(std::min(value, other));
    const double high = clamp_to_range_limit(std::max(value, other));
    // Compared after clamping, so 2e100 stored as the minimum below a maximum of 1e100 is refused,
    // as both ends would be 1e100.
    if (low == high) {
        return false;
    }
    const bool changed = low != min || high != max;
    min = low;
    max = high;
    return changed;
}

bool store_parameter_end(parameter_range& range, range_end end, double value) {
    const parameter_range before = range;
    // The result is not used, because the step may change as well; comparing the whole range
    // covers both.
    store_range_end(range.min, range.max, end, value);
    range.step = validated_step(range.min, range.max, range.step);
    return range != before;
}

bool store_parameter_step(parameter_range& range, double step) {
    const double before = range.step;
    range.step = validated_step(range.min, range.max, step);
    return range.step != before;
}

}  // namespace vexlor
