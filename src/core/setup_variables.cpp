#include "core/setup_variables.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/frontend_hooks.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

// Whole numbers beyond this magnitude are never accepted as a setting.
constexpr double SETTING_INTEGER_LIMIT = 2000000000.0;

// calcMode as an expression sees it, by face number (BASE, COMP, STATS,
// PROG, PERIODIC, PLOT, MATRIX, LIST): the program editor and the periodic
// table have no number of their own and read as Comp.
constexpr std::array<int, FACE_COUNT> CALC_MODE_OF_FACE = {5, 1, 3, 1, 1, 2, 4, 6};
// The face a calcMode value 1-6 selects.
constexpr std::array<calc_face, 6> FACE_OF_CALC_MODE = {COMP_MODE,   PLOT_MODE, STATS_MODE,
                                                        MATRIX_MODE, BASE_MODE, LIST_MODE};

// The whole number x in lo ... hi, or nothing after raising "Domain Error".
// The fuzzy fraction of x is 0 exactly when x is whole: a value just below a
// whole number is lifted to it, but with its small negative fraction kept,
// which is not 0. So the fuzzy test accepts the whole numbers and nothing
// else. NaN fails the magnitude test.
std::optional<int> setting_integer(calculator& calc, double x, int lo, int hi) {
    if (std::fabs(x) <= SETTING_INTEGER_LIMIT && std::trunc(x) == x) {
        const int value = static_cast<int>(x);
        if (lo <= value && value <= hi) {
            return value;
        }
    }
    raise_error(calc, ERR_DOMAIN);
    return std::nullopt;
}

double switch_value(bool on) { return on ? 2.0 : 1.0; }

// A switch takes exactly 1 (off) or 2 (on); anything else raises
// "Domain Error" and gives nothing.
std::optional<bool> accept_switch(calculator& calc, double x) {
    if (x == 1.0 || x == 2.0) {
        return x == 2.0;
    }
    raise_error(calc, ERR_DOMAIN);
    return std::nullopt;
}

double read_tick_count(calculator& calc) {
    std::uint32_t ticks = calc.system().tick_count();
    if (calc.errors.program_running) {
        ticks -= calc.settings.program_start_tick;  // wraps like the counter
    }
    return static_cast<double>(ticks);
}

double read_plot_button(plot_settings& p) {
    const int key = p.plot_pad_key;
    p.plot_pad_key = 0;
    return key > 0 ? static_cast<double>(key) : 0.0;
}

// Stores an enumerated setting whose expression value is its internal value
// plus 1; tells the front end when `notify` is set and the value changed.
template <typename E>
void store_choice(calculator& calc, int index, double x, E& field, int count, bool notify) {
    const std::optional<int> choice = setting_integer(calc, x, 1, count);
    if (!choice) {
        return;
    }
    const E previous = field;
    field = static_cast<E>(*choice - 1);
    if (notify && field != previous) {
        notify_setting_stored(calc, index, static_cast<int>(previous));
    }
}

// The same for an enumerated plot setting: a change marks the plot.
template <typename E>
void store_plot_choice(calculator& calc, double x, E& field, int count) {
    const std::optional<int> choice = setting_integer(calc, x, 1, count);
    if (!choice) {
        return;
    }
    const auto chosen = static_cast<E>(*choice - 1);
    if (chosen != field) {
        field = chosen;
        calc.settings.plot.replot_needed = true;
    }
}

void store_plot_switch(calculator& calc, double x, bool& field) {
    const std::optional<bool> on = accept_switch(calc, x);
    if (on && *on != field) {
        field = *on;
        calc.settings.plot.replot_needed = true;
    }
}

void store_calc_mode(calculator& calc, double x) {
    const std::optional<int> mode = setting_integer(calc, x, 1, static_cast<int>(FACE_OF_CALC_MODE.size()));
    if (!mode) {
        return;
    }
    const calc_face previous = calc.settings.face;
    calc.settings.face = FACE_OF_CALC_MODE[static_cast<std::size_t>(*mode - 1)];
    // The face switches as by the mode keys, also when it is already current.
    notify_setting_stored(calc, SETTING_CALC_MODE, previous);
}

// The real-valued plot settings: ranges, steps and the z scale.
void store_plot_real(calculator& calc, int index, double x) {
    if (std::isnan(x)) {
        raise_error(calc, ERR_DOMAIN);
        return;
    }
    plot_settings& p = calc.settings.plot;
    bool changed = false;
    switch (index) {
        case SETTING_T_MAX:
        case SETTING_THETA_MAX:
            changed = store_parameter_end(p.t, range_end::MAX, x);
            break;
        case SETTING_T_MIN:
        case SETTING_THETA_MIN:
            changed = store_parameter_end(p.t, range_end::MIN, x);
            break;
        case SETTING_T_STEP:
        case SETTING_THETA_STEP:
            changed = store_parameter_step(p.t, x);
            break;
        case SETTING_X_MAX:
            changed = store_range_end(p.x_min, p.x_max, range_end::MAX, x);
            break;
        case SETTING_X_MIN:
            changed = store_range_end(p.x_min, p.x_max, range_end::MIN, x);
            break;
        case SETTING_Y_MAX:
            changed = store_range_end(p.y_min, p.y_max, range_end::MAX, x);
            break;
        case SETTING_Y_MIN:
            changed = store_range_end(p.y_min, p.y_max, range_end::MIN, x);
            break;
        case SETTING_Z_SCALE:
            changed = x != p.z_scale;
            p.z_scale = x;
            break;
        default:
            raise_error(calc, ERR_UNEXPECTED);
            return;
    }
    if (changed) {
        p.replot_needed = true;
    }
}

}  // namespace

int accept_setting_integer(calculator& calc, double x, int lo, int hi) {
    return setting_integer(calc, x, lo, hi).value_or(0);
}

calc_value read_setting(calculator& calc, int index) {
    const settings_state& s = calc.settings;
    plot_settings& p = calc.settings.plot;
    double v = 0.0;
    switch (index) {
        case SETTING_ANGLE_MODE:
            v = s.angle + 1;
            break;
        case SETTING_BASE_BITS:
            v = s.bits + 1;
            break;
        case SETTING_BASE_TYPE:
            v = s.base + 1;
            break;
        case SETTING_CALC_MODE:
            v = s.face < FACE_COUNT ? CALC_MODE_OF_FACE[s.face] : CALC_MODE_OF_FACE[COMP_MODE];
            break;
        case SETTING_COMPLEX_FORMAT:
            v = s.complex + 1;
            break;
        case SETTING_DECIMAL_DIGITS:
            v = s.decimal_digits;
            break;
        case SETTING_DECIMAL_MARK:
            v = s.mark + 1;
            break;
        case SETTING_KEY_CLICK:
            v = switch_value(s.key_click);
            break;
        case SETTING_NUMBER_FORMAT:
            v = s.format + 1;
            break;
        case SETTING_STATS_REGRESS:
            v = s.regression + 1;
            break;
        case SETTING_STATS_VAR:
            v = s.stats_var + 1;
            break;
        case SETTING_ENABLE_PLOTS:
            v = switch_value(p.plots_on);
            break;
        case SETTING_TICK_COUNT:
            v = read_tick_count(calc);
            break;
        case SETTING_CONNECT_DOTS:
            v = switch_value(p.connect);
            break;
        case SETTING_DISPLAY_GRID:
            v = switch_value(p.grid);
            break;
        case SETTING_PLOT_CURSOR:
            v = p.cursor + 1;
            break;
        case SETTING_PLOT_TYPE:
            v = p.type + 1;
            break;
        case SETTING_T_MAX:
        case SETTING_THETA_MAX:
            v = p.t.max;
            break;
        case SETTING_T_MIN:
        case SETTING_THETA_MIN:
            v = p.t.min;
            break;
        case SETTING_T_STEP:
        case SETTING_THETA_STEP:
            v = p.t.step;
            break;
        case SETTING_X_MAX:
            v = p.x_max;
            break;
        case SETTING_X_MIN:
            v = p.x_min;
            break;
        case SETTING_Y_MAX:
            v = p.y_max;
            break;
        case SETTING_Y_MIN:
            v = p.y_min;
            break;
        case SETTING_Z_SCALE:
            v = p.z_scale;
            break;
        case SETTING_PLOT_TYPE_3D:
            v = p.type_3d + 1;
            break;
        case SETTING_PLOT_BUTTON:
            v = read_plot_button(p);
            break;
        default:
            raise_error(calc, ERR_UNEXPECTED);
            break;
    }
    return real_value(v);
}

void store_setting(calculator& calc, int index, calc_value value) {
    if (!value.is_real()) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    settings_state& s = calc.settings;
    plot_settings& p = calc.settings.plot;
    const double x = value.re;
    switch (index) {
        case SETTING_ANGLE_MODE:
            store_choice(calc, index, x, s.angle, 3, true);
            break;
        case SETTING_BASE_BITS:
            store_choice(calc, index, x, s.bits, 3, true);
            break;
        case SETTING_BASE_TYPE:
            store_choice(calc, index, x, s.base, 4, true);
            break;
        case SETTING_CALC_MODE:
            store_calc_mode(calc, x);
            break;
        case SETTING_COMPLEX_FORMAT:
            store_choice(calc, index, x, s.complex, 3, false);
            break;
        case SETTING_DECIMAL_DIGITS: {
            if (const std::optional<int> digits = setting_integer(calc, x, 0, 10)) {
                s.decimal_digits = *digits;
            }
            break;
        }
        case SETTING_DECIMAL_MARK:
            store_choice(calc, index, x, s.mark, 2, true);
            break;
        case SETTING_KEY_CLICK: {
            if (const std::optional<bool> on = accept_switch(calc, x)) {
                s.key_click = *on;
            }
            break;
        }
        case SETTING_NUMBER_FORMAT:
            store_choice(calc, index, x, s.format, 4, false);
            break;
        case SETTING_STATS_REGRESS:
            store_choice(calc, index, x, s.regression, 4, true);
            break;
        case SETTING_STATS_VAR:
            store_choice(calc, index, x, s.stats_var, 2, true);
            break;
        case SETTING_ENABLE_PLOTS:
            store_plot_switch(calc, x, p.plots_on);
            break;
        case SETTING_CONNECT_DOTS:
            store_plot_switch(calc, x, p.connect);
            break;
        case SETTING_DISPLAY_GRID:
            store_plot_switch(calc, x, p.grid);
            break;
        case SETTING_PLOT_CURSOR:
            store_plot_choice(calc, x, p.cursor, 4);
            break;
        case SETTING_PLOT_TYPE:
            store_plot_choice(calc, x, p.type, 4);
            break;
        case SETTING_PLOT_TYPE_3D:
            store_plot_choice(calc, x, p.type_3d, 3);
            break;
        case SETTING_T_MAX:
        case SETTING_T_MIN:
        case SETTING_T_STEP:
        case SETTING_THETA_MAX:
        case SETTING_THETA_MIN:
        case SETTING_THETA_STEP:
        case SETTING_X_MAX:
        case SETTING_X_MIN:
        case SETTING_Y_MAX:
        case SETTING_Y_MIN:
        case SETTING_Z_SCALE:
            store_plot_real(calc, index, x);
            break;
        case SETTING_TICK_COUNT:
        case SETTING_PLOT_BUTTON:  // read only: no value is accepted
            raise_error(calc, ERR_DOMAIN);
            break;
        default:  // no key code stores beyond the table
            raise_error(calc, ERR_UNEXPECTED);
            break;
    }
}

}  // namespace vexlor
