#pragma once
// The plot's part of the calculator state: the three bitmaps of the plot
// area, the trace record, the grid of 3D surfaces, the compiled function of
// the evaluation in progress with what it saved, the axis locks and the
// stylus gesture of the cursor modes. The settings and the functions
// themselves live in core/plot_settings.h and the function store.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/value.h"
#include "expression/parse/operation_list.h"
#include "graphics/surface.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"
#include "platform/platform.h"
#include "plot/calculate/calculate_state.h"

namespace vexlor {

// The plot area: 226 by 180 pixels with its top left corner at (7, 6) of
// the face.
inline constexpr int PLOT_WIDTH = 226;
inline constexpr int PLOT_HEIGHT = 180;
inline constexpr int PLOT_LEFT = 7;
inline constexpr int PLOT_TOP = 6;

// Polar and parametric plots take at most this many parameter steps (a step
// is at least a thousandth of the range, and rounding may keep one more).
inline constexpr int PARAMETER_POINT_LIMIT = 1002;
// 3D surfaces: at most 51 values per parameter (52 with rounding).
inline constexpr int SURFACE_SIDE_LIMIT = 52;
inline constexpr int TRACE_RECORD_LIMIT = SURFACE_SIDE_LIMIT * SURFACE_SIDE_LIMIT;

// One point the trace cursor may stop at: its plot coordinates (for 3D the
// projected ones), the values its labels show, and its pixel.
struct trace_entry {
    double x = 0.0;
    double y = 0.0;
    std::array<double, 3> label{};  // polar θ, r; parametric t, x, y; 3D the three function values
    int pixel_x = 0;
    int pixel_y = 0;
};

// Which picture the plot area shows.
enum class plot_shown : std::uint8_t { PLOT, CANVAS };

// What an evaluation of plot functions saved, to put back afterwards.
struct plot_saved_state {
    error_state errors;
    calc_value ans{};
    result_kind last_result = result_kind::NONE;
    memory_values values{};
    // A plot function that gives a list or matrix writes the list or matrix
    // answer on every point; both are put back with the rest.
    list_var list_answer{};
    matrix_var matrix_answer{};
};

// The stylus gesture on the plot area (window points).
struct plot_gesture {
    face_point down{-1, -1};
    face_point last_move{-1, -1};
    face_point box_start{-1, -1};
    face_point box_end{-1, -1};
    bool box_start_pending = false;
    bool box_drawn = false;
    bool rotated = false;
    bool from_plot = false;  // the press was in the PLOT face
};

// The label bitmaps decoded so far (names are constant texts).
inline constexpr int LABEL_CACHE_SIZE = 64;
struct label_cache {
    std::array<std::string_view, LABEL_CACHE_SIZE> names{};
    std::array<surface, LABEL_CACHE_SIZE> bitmaps{};
    int count = 0;
};

struct plot_state {
    surface plot;    // the rendered plot
    surface cursor;  // the plot with a cursor or drag feedback on it
    bool cursor_shown = false;
    plot_shown shown = plot_shown::PLOT;

    // The last error kind met by a plot evaluation; -1 when the last
    // undefined value had no error.
    int last_error = -1;
    label_cache labels;

    std::vector<trace_entry> trace;  // TRACE_RECORD_LIMIT entries, made once
    int trace_count = 0;
    // Scratch of polar, parametric and 3D plots, made once.
    std::vector<double> values_a;
    std::vector<double> values_b;
    std::vector<double> values_c;

    // The function being evaluated (custom_function).
    operation_list compiled;
    plot_saved_state saved;
    int evaluating_kind = -1;  // -1: none
    int evaluation_depth = 0;  // a plot function calling a plot recursively draws nothing

    plot_calculate_state calculate;

    bool lock_x = false;
    bool lock_y = false;
    plot_gesture gesture;
};

}  // namespace vexlor
