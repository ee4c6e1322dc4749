// Plots against a native floor: each case renders through the calculator
// (plot_it, evaluating through the evaluator's entry point) and, side by
// side, through plain C++ that computes the same points and draws the same
// lines into the same bitmap with the same clipping and raster. The last
// line reads
//   plots: ours/native worst R1, median R2; 3D frame T1 ms, drag frame T2 ms

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "plot/plot_it.h"
#include "plot/render/custom_function.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"
#include "plot/surface/plot_3d.h"

namespace vexlor::bench {
namespace {

// Times each plot case twice, through the calculator's own plotting and through hand-written
// drawing code, and prints how the two compare. Both sides prepare a calculator with set_up, so
// ranges and view settings have one source, but the native side repeats the formulas in C++ and
// the two must be changed together. The native side also needs one plot_it before its loop, since
// it copies its background from drawing.image. main registers the pairs by name, summary_reporter
// keeps their times under those names, and main looks them up once the runs are over.
enum class plot_case : int { FUNCTIONS, POLAR, PARAMETRIC, SURFACE, SURFACE_DRAG };
// Indexed by the value of plot_case, so both lists must keep the same order and length. main also
// looks up the last two names by their spelling.
constexpr std::array<const char*, 5> CASE_NAMES{"six_functions", "polar", "parametric", "surface_51x51",
                                                "surface_drag"};

// Turns the text into keys and stores them as the function in one slot. No keys means the text did
// not read: the problem goes to stderr and the slot keeps what it had.
bool define(calculator& calc, plot_type type, int slot, std::string_view text) {
    std::string problem;
    const std::vector<key_code> keys = keys_of(calc, text, problem);
    if (keys.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }
    stored_function& f = plot_function(calc, type, slot);
    // Clears the whole slot first, so nothing of an earlier function stays behind the new keys.
    f = {};
    std::copy(keys.begin(), keys.end(), f.keys.begin());
    f.count = static_cast<int>(keys.size());
    return true;
}

// The calculator set up for a case: grid off (the floor draws no labels).
bool set_up(calculator& calc, plot_case c) {
    // Runs before the settings below, which are written on top of whatever it leaves.
    init_plot(calc);
    calc.settings.plot.grid = false;
    switch (c) {
        case plot_case::FUNCTIONS:
            calc.settings.plot.type = PLOT_FUNCTION;
            // The chain stops at the first text that does not read. Slots 0 to 5 must hold the
            // same formulas as NATIVE_FUNCTIONS, in the same order.
            return define(calc, PLOT_FUNCTION, 0, "sin(x)*5") && define(calc, PLOT_FUNCTION, 1, "x*x/4-3") &&
                   define(calc, PLOT_FUNCTION, 2, "√(x)") && define(calc, PLOT_FUNCTION, 3, "cos(2*x)*3") &&
                   define(calc, PLOT_FUNCTION, 4, "x/2+1") && define(calc, PLOT_FUNCTION, 5, "1/(1+x*x)*8");
        case plot_case::POLAR:
            calc.settings.plot.type = PLOT_POLAR;
            return define(calc, PLOT_POLAR, 0, "5*cos(3*θ)");
        case plot_case::PARAMETRIC:
            calc.settings.plot.type = PLOT_PARAMETRIC;
            // Slot 0 gives x and slot 1 gives y of a single curve, which is why native_curve draws
            // only one line in the colour of slot 0.
            return define(calc, PLOT_PARAMETRIC, 0, "8*cos(3*t)") && define(calc, PLOT_PARAMETRIC, 1, "6*sin(2*t)");
        case plot_case::SURFACE:
        case plot_case::SURFACE_DRAG:
            calc.settings.plot.type = PLOT_3D;
            // The range of 12 in steps of 0.24 makes 50 intervals, so 51 grid values a side with
            // both ends counted. native_surface takes its v values from the t range too, so both
            // ranges must stay equal.
            calc.settings.plot.t = {-6.0, 6.0, 0.24};
            calc.settings.plot.v = {-6.0, 6.0, 0.24};
            return define(calc, PLOT_3D, 0, "u") && define(calc, PLOT_3D, 1, "v") &&
                   define(calc, PLOT_3D, 2, "(u*u-v*v)/5");
    }
    return false;
}

// --- the native floor ---

using native_fn = double (*)(double);
double f0(double x) { return std::sin(x) * 5; }
double f1(double x) { return x * x / 4 - 3; }
// Tested before the root, so a negative x gives the calculator's own undefined value, which
// is_undefined recognises in the column loop.
double f2(double x) { return x >= 0 ? std::sqrt(x) : UNDEFINED_VALUE; }
double f3(double x) { return std::cos(2 * x) * 3; }
double f4(double x) { return x / 2 + 1; }
double f5(double x) { return 1 / (1 + x * x) * 8; }
constexpr std::array<native_fn, 6> NATIVE_FUNCTIONS{f0, f1, f2, f3, f4, f5};

// Samples each function once per pixel column and joins neighbouring samples with lines. Where a
// function starts or stops being defined between two columns, a bisection finds the height at the
// edge, so the curve reaches it.
void native_functions(calculator& calc) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    copy_surface(ps.plot, 0, 0, calc.drawing.image, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    const double dx = (p.x_max - p.x_min) / PLOT_WIDTH;
    for (int slot = 0; slot < 6; ++slot) {
        const native_fn f = NATIVE_FUNCTIONS[static_cast<std::size_t>(slot)];
        bool prev_defined = false;
        double prev_row = 0;
        double last = UNDEFINED_VALUE;
        // The end is included: PLOT_WIDTH + 1 samples make PLOT_WIDTH segments.
        for (int j = 0; j <= PLOT_WIDTH; ++j) {
            const double x = function_column_x(p, j);
            const double y = f(x);
            const bool defined = !is_undefined(y);
            double shown = y;
            // Exactly one of this column and the previous one is defined, so the edge lies between
            // them. Column 0 has no column before it and is left out.
            if (j > 0 && defined != prev_defined) {
                double move = dx / 2;
                double probe = x - move;
                // Starts from the value on the defined side, which stays in use if none of the
                // probes is defined.
                shown = defined ? y : last;
                for (int i = 0; i < 16; ++i) {
                    const double v = f(probe);
                    const bool d = !is_undefined(v);
                    if (d) {
                        shown = v;
                    }
                    move /= 2;
                    // A probe in the same state as the previous column lies left of the edge, so
                    // the search moves right, otherwise left. The first probe is at x - dx/2, the
                    // next a quarter column away, and 16 probes narrow the edge to dx/65536.
                    probe += d == prev_defined ? move : -move;
                }
            }
            const double row = function_row(p, shown);
            // When the curve ends, this draws its last segment to the edge height. When it begins,
            // nothing is drawn yet, but prev_row keeps the edge height as the start of the next
            // segment.
            if (j > 0 && prev_defined) {
                plot_line(ps.plot, {j - 1.0, prev_row}, {static_cast<double>(j), row}, slot_colour(slot));
            }
            if (defined) {
                // Keeps the sampled y, not the bisected height.
                last = y;
            }
            prev_defined = defined;
            prev_row = row;
        }
    }
}

// Walks the parameter from t.min to t.max and joins each point to the one before. The polar case
// also takes its angle from the t range and turns radius and angle into x and y.
void native_curve(calculator& calc, bool polar) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    copy_surface(ps.plot, 0, 0, calc.drawing.image, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    plot_pixel_point prev{};
    int n = 0;
    // n both caps the number of points and marks the first one, which has no line leading to it.
    for (double t = p.t.min; t <= p.t.max && n < PARAMETER_POINT_LIMIT; t += p.t.step, ++n) {
        double x = 0;
        double y = 0;
        if (polar) {
            const double r = 5 * std::cos(3 * t);
            x = r * std::cos(t);
            y = r * std::sin(t);
        } else {
            x = 8 * std::cos(3 * t);
            y = 6 * std::sin(2 * t);
        }
        const plot_pixel_point at = point_pixel(p, x, y);
        if (n > 0) {
            plot_line(ps.plot, prev, at, slot_colour(0));
        }
        prev = at;
    }
}

// Computes each grid corner once, then draws the mesh from the stored pixels, so a corner shared
// by up to four lines is projected a single time.
void native_surface(calculator& calc, bool dragging) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    copy_surface(ps.plot, 0, 0, calc.drawing.image, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
    // Dragging doubles the step, which leaves about half the lines each way and a quarter of the
    // corners.
    const double step = surface_step(p.t.min, p.t.max, p.t.step) * (dragging ? 2 : 1);
    std::array<double, SURFACE_SIDE_LIMIT> us{};
    int n = 0;
    for (double u = p.t.min; u <= p.t.max && n < SURFACE_SIDE_LIMIT; u += step) {
        us[static_cast<std::size_t>(n++)] = u;
    }
    const projection pr = make_projection(p.view_angle_h, p.view_angle_v);
    // Static, so this large array is neither on the stack nor zeroed again for each frame. Rows
    // are packed n apart, not SURFACE_SIDE_LIMIT apart, and every index below relies on that.
    static std::array<plot_pixel_point, SURFACE_SIDE_LIMIT * SURFACE_SIDE_LIMIT> grid{};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double u = us[static_cast<std::size_t>(i)];
            const double v = us[static_cast<std::size_t>(j)];
            double px = 0;
            double py = 0;
            project(pr, u, v, (u * u - v * v) / 5 * p.z_scale, px, py);
            grid[static_cast<std::size_t>(i * n + j)] = point_pixel(p, px, py);
        }
    }
    // Lines of constant u first, then in the next loop lines of constant v. Each pass draws n * (n
    // - 1) segments, 2550 for n = 51.
    for (int i = 0; i < n; ++i) {
        for (int j = 1; j < n; ++j) {
            plot_line(ps.plot, grid[static_cast<std::size_t>(i * n + j - 1)], grid[static_cast<std::size_t>(i * n + j)],
                      slot_colour(0));
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 1; i < n; ++i) {
            plot_line(ps.plot, grid[static_cast<std::size_t>((i - 1) * n + j)],
                      grid[static_cast<std::size_t>(i * n + j)], slot_colour(0));
        }
    }
}

// Times the calculator's side. The drag case calls plot_3d directly and draws into the cursor
// surface, the others repeat the full plot_it.
void ours(benchmark::State& state, plot_case c) {
    bench_calculator b;
    calculator& calc = b.calc();
    if (!set_up(calc, c)) {
        state.SkipWithError("the functions did not read");
        return;
    }
    // One plot outside the timed loop keeps first-time work out of the result, and comes before
    // the drag case reads drawing.image.
    plot_it(calc);
    for (auto _ : state) {
        if (c == plot_case::SURFACE_DRAG) {
            // Lays the background down again, so that lines of the previous frame do not pile up.
            copy_surface(calc.plot.cursor, 0, 0, calc.drawing.image, 0, 0, PLOT_WIDTH, PLOT_HEIGHT);
            plot_3d(calc, calc.plot.cursor, 17.0, 9.0, true);
        } else {
            plot_it(calc);
        }
        benchmark::DoNotOptimize(calc.plot.plot.pixels.data());
    }
}

// Times the C++ side with the same settings as ours.
void native(benchmark::State& state, plot_case c) {
    bench_calculator b;
    calculator& calc = b.calc();
    set_up(calc, c);
    plot_it(calc);
    for (auto _ : state) {
        switch (c) {
            case plot_case::FUNCTIONS:
                native_functions(calc);
                break;
            case plot_case::POLAR:
                native_curve(calc, true);
                break;
            case plot_case::PARAMETRIC:
                native_curve(calc, false);
                break;
            case plot_case::SURFACE:
                native_surface(calc, false);
                break;
            case plot_case::SURFACE_DRAG:
                native_surface(calc, true);
                break;
        }
        benchmark::DoNotOptimize(calc.plot.plot.pixels.data());
    }
}

// Keeps the time of each run for the summary line.
class summary_reporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // A skipped run leaves no entry, so main drops its case instead of using a meaningless
            // time. A name reported again keeps its latest time.
            if (!r.error_occurred) {
                times[r.benchmark_name()] = r.GetAdjustedRealTime();  // in the run's unit (us)
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor::bench;
    for (std::size_t i = 0; i < CASE_NAMES.size(); ++i) {
        const auto c = static_cast<plot_case>(i);
        benchmark::RegisterBenchmark((std::string("plot/") + CASE_NAMES[i] + "/ours").c_str(), ours, c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("plot/") + CASE_NAMES[i] + "/native").c_str(), native, c)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    summary_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::vector<double> ratios;
    for (const char* name : CASE_NAMES) {
        const std::string base = std::string("plot/") + name;
        const auto o = reporter.times.find(base + "/ours");
        const auto n = reporter.times.find(base + "/native");
        // A ratio needs both halves of the pair. A name filter on the command line can leave one
        // out, and the last test prevents a division by zero.
        if (o != reporter.times.end() && n != reporter.times.end() && n->second > 0) {
            ratios.push_back(o->second / n->second);
        }
    }
    // Without a complete pair there is nothing to sum up, and back() below needs at least one
    // ratio.
    if (ratios.empty()) {
        return 0;
    }
    std::sort(ratios.begin(), ratios.end());
    // An odd count takes the middle ratio, index 2 of five; an even count averages the two in the
    // middle.
    const double median = ratios.size() % 2 == 1 ? ratios[ratios.size() / 2]
                                                 : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
    // Microseconds to milliseconds. A case that did not run is created as 0 by the map and prints
    // as 0.00.
    const double frame = reporter.times["plot/surface_51x51/ours"] / 1000.0;
    const double drag = reporter.times["plot/surface_drag/ours"] / 1000.0;
    std::printf("plots: ours/native worst %.2f, median %.2f; 3D frame %.2f ms, drag frame %.2f ms\n", ratios.back(),
                median, frame, drag);
    return 0;
}
