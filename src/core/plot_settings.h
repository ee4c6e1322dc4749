#pragma once
// The plot settings: view window, parameter ranges, plot type, cursor kind
// and switches, and the rules that keep them consistent when an expression
// or a dialog changes them. The renderers, the cursor modes, calculate and
// table and the state file read them. The plot functions are held apart.

#include <array>
#include <cstdint>
#include <numbers>

namespace vexlor {

struct calculator;

enum plot_type : std::uint8_t { PLOT_FUNCTION = 0, PLOT_POLAR = 1, PLOT_PARAMETRIC = 2, PLOT_3D = 3 };
inline constexpr int PLOT_TYPE_COUNT = 4;

enum plot_type_3d : std::uint8_t { PLOT_3D_CARTESIAN = 0, PLOT_3D_CYLINDRICAL = 1, PLOT_3D_SPHERICAL = 2 };

// Rotate is meant for 3D plots only; a 2D plot treats it as Trace.
enum plot_cursor : std::uint8_t { CURSOR_TRACE = 0, CURSOR_BOX_ZOOM = 1, CURSOR_PAN = 2, CURSOR_ROTATE = 3 };

// No end of a range goes beyond this magnitude.
inline constexpr double PLOT_RANGE_LIMIT = 1e100;
// A parameter step is at least a thousandth of its range.
inline constexpr double STEPS_PER_RANGE = 1000.0;

inline constexpr double VIEW_DEFAULT_MIN = -10.0;
inline constexpr double VIEW_DEFAULT_MAX = 10.0;

// One parameter range: θ for polar plots, t for parametric ones, u (and the
// second range v) for 3D surfaces.
struct parameter_range {
    double min = 0.0;
    double max = 2.0 * std::numbers::pi;
    double step = 2.0 * std::numbers::pi / STEPS_PER_RANGE;
    friend bool operator==(const parameter_range&, const parameter_range&) = default;
};

// The members start with the defaults that init_plot sets in radians.
struct plot_settings {
    plot_type type = PLOT_FUNCTION;
    plot_type_3d type_3d = PLOT_3D_CARTESIAN;
    plot_cursor cursor = CURSOR_TRACE;
    bool grid = true;      // grid, axes and range labels drawn
    bool connect = true;   // points joined by lines
    bool plots_on = true;  // off: the drawing canvas is shown alone
    double x_min = VIEW_DEFAULT_MIN;
    double x_max = VIEW_DEFAULT_MAX;
    double y_min = VIEW_DEFAULT_MIN;
    double y_max = VIEW_DEFAULT_MAX;
    parameter_range t;     // the one range behind both t and θ
    parameter_range v;     // the second range of 3D surfaces
    double z_scale = 1.0;  // vertical scale of 3D plots
    // Which function the trace cursor follows, per plot type: Function and
    // Polar 0-5, Parametric the first slot of a pair (0, 2, 4), 3D the first
    // slot of a surface (0 or 3).
    std::array<int, PLOT_TYPE_COUNT> trace_function{};
    double view_angle_h = 0.0;  // rotation of 3D plots
    double view_angle_v = 0.0;
    // The last cursor-pad key pressed while a program runs (1 Home, 2 left,
    // 3 right, 4 up, 5 down; 0 none). -1 while nobody listens: a run starts
    // so, and the program's first read of plotButton starts the listening.
    int plot_pad_key = -1;
    // Zoom locks of the plot cursor modes: a locked axis keeps its range.
    bool lock_x = false;
    bool lock_y = false;
    bool replot_needed = true;    // set by every change that affects the picture
    bool plot_cancelled = false;  // the last plot was cancelled

    friend bool operator==(const plot_settings&, const plot_settings&) = default;
};

// The parameter range a fresh plot uses in an angle unit (0 radians,
// 1 degrees, 2 grads): 0 to one full turn in a thousand steps.
parameter_range default_parameter_range(int angle_unit);

// Restores the defaults: Function plots, Trace cursor, grid, connect and
// plots on, view window -10 to 10 both ways, z scale 1, view angles 0, trace
// functions 0, both parameter ranges by the current angle unit; marks the
// plot for redrawing. The 3D type, the pad key and the plot functions stay.
void init_plot(calculator& calc);

// A step below a thousandth of the range, above the whole range, or not a
// number becomes a thousandth of the range.
double validated_step(double min, double max, double step);

enum class range_end : std::uint8_t { MIN, MAX };

// Stores `value` into one end of a range: a value equal to the current end
// changes nothing; otherwise the new value and the other end are stored
// sorted, the smaller as minimum, each clamped to +-1e100, unless the two are
// then equal, when nothing changes. Storing into the maximum a value below
// the minimum thus swaps the ends. True when the range changed.
bool store_range_end(double& min, double& max, range_end end, double value);

// The same for a parameter range, whose step is validated afterwards.
bool store_parameter_end(parameter_range& range, range_end end, double value);
// Stores a parameter step and validates it. True when the step changed.
bool store_parameter_step(parameter_range& range, double step);

}  // namespace vexlor
