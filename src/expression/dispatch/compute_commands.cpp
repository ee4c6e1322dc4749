// The commands of the scalar step: memory clearing, the statistics
// functions, the random generators, the distributions, plot set-up and the
// drawing functions.

#include <array>
#include <cstddef>

#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "core/errors.h"
#include "core/plot_settings.h"
#include "core/setup_variables.h"
#include "expression/dispatch/command_calls.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/dispatch/compute_scalar.h"
#include "expression/run/memory_clear.h"
#include "expression/tables/opcodes.h"
#include "science/distributions/distribution_functions.h"
#include "science/functions/scalar_helpers.h"
#include "science/random/random_deviates.h"
#include "science/random/random_generator.h"
#include "stats/stats_entry.h"

namespace vexlor {

namespace {

// Runs the opcodes that act on calculator state or draw on outside code: distributions, drawing,
// statistics, random numbers, plot set-up and memory clearing. compute_command tests the
// distribution range first, then the drawing opcodes, and leaves the rest to a switch on single
// opcodes. Drawing work goes through the calls of command_calls.h, and a redraw is only requested
// here, by setting replot_needed in the plot settings.
constexpr double SWITCH_OFF = 1.0;  // a switch setting reads 1 off, 2 on

// Density and cumulative forms alternate through the opcode range, counted from
// OP_DISTRIBUTION_FIRST: offset 0 is a density, offset 1 a cumulative, offset 2 a density again. A
// new opcode in the range has to keep this pairing. Arguments that were not given stay 0.
double distribution(calculator& calc, const scalar_step& s) {
    distribution_args args{};
    for (std::size_t i = 0; i < args.size() && i < static_cast<std::size_t>(s.count); ++i) {
        args[i] = s.re(i);
    }
    const int opcode = s.op->opcode;
    return (opcode - OP_DISTRIBUTION_FIRST) % 2 == 0 ? distribution_density(calc, opcode, args)
                                                     : distribution_cumulative(calc, opcode, args);
}

// initDraw(clear, init plot, show plots, show grid): all four are tested
// before anything changes.
void init_draw(calculator& calc, const scalar_step& s) {
    std::array<int, 4> flag{};
    for (std::size_t i = 0; i < flag.size(); ++i) {
        flag[i] = to_int_arg(calc, s.re(i), 0, 1, ERR_DOMAIN);
        if (error_pending(calc)) {
            return;
        }
    }
    if (flag[0] == 1) {
        clear_drawing_canvas(calc);
    }
    if (flag[1] == 1) {
        init_plot(calc);
    }
    // Stored after init_plot, so the third and fourth arguments have the last word on these two
    // settings. A flag of 0 stores 1.0 + 0 = 1 (off), a flag of 1 stores 2 (on).
    store_setting(calc, SETTING_ENABLE_PLOTS, real_value(SWITCH_OFF + flag[2]));
    store_setting(calc, SETTING_DISPLAY_GRID, real_value(SWITCH_OFF + flag[3]));
    store_setting(calc, SETTING_CALC_MODE, real_value(2.0));  // calcMode 2: the PLOT face
    calc.settings.plot.replot_needed = true;
}

void drawing_function(calculator& calc, const scalar_step& s) {
    const int opcode = s.op->opcode;
    // initDraw leaves here because init_draw requests the redraw itself, without asking
    // canvas_update_wanted. clrDraw below goes on to the common redraw test.
    if (opcode == OP_INIT_DRAW) {
        init_draw(calc, s);
        return;
    }
    if (opcode == OP_CLR_DRAW) {
        clear_drawing_canvas(calc);
    } else {
        // The copy fits because compute_scalar caps the count at MAX_ARGUMENTS. The span covers
        // just the arguments given, so the callee can tell a missing argument from a 0.
        std::array<double, MAX_ARGUMENTS> args{};
        for (std::size_t i = 0; i < static_cast<std::size_t>(s.count); ++i) {
            args[i] = s.re(i);
        }
        draw_on_canvas(calc, opcode, std::span<const double>(args.data(), static_cast<std::size_t>(s.count)));
    }
    // Every drawing call but moveTo redraws the plot, unless updateDraw()
    // took the redrawing over; updateDraw() itself always does.
    if (opcode == OP_UPDATE_DRAW ? calc.settings.face == PLOT_MODE
                                 : opcode != OP_MOVE_TO && canvas_update_wanted(calc)) {
        // For updateDraw the condition looks at the face alone, which must be PLOT_MODE;
        // canvas_update_wanted is asked for the other drawing opcodes except moveTo.
        calc.settings.plot.replot_needed = true;
    }
}

}  // namespace

// Last handler in the chain of compute_scalar, so `handled` false from here ends in
// ERR_UNEXPECTED. `handled` means that the opcode was recognised, not that it succeeded: after a
// failure it stays true and the error is found through error_pending.
calc_value compute_command(calculator& calc, const scalar_step& s, bool& handled) {
    handled = true;
    const int opcode = s.op->opcode;
    if (opcode >= OP_DISTRIBUTION_FIRST && opcode <= OP_DISTRIBUTION_LAST) {
        return real_value(distribution(calc, s));
    }
    if (is_drawing_opcode(opcode)) {
        drawing_function(calc, s);
        return {};
    }
    switch (opcode) {
        case OP_CLR_MEM:
            return real_value(clear_memory_item(calc, s.re(0)));
        case OP_ENT_STATS:
            return real_value(entStats(calc, s.re(0)));
        case OP_GET_STATS_X:
            return real_value(getStatsX(calc, s.re(0)));
        case OP_GET_STATS_Y:
            return real_value(getStatsY(calc, s.re(0)));
        case OP_PUT_STATS_X:
            // The second operand is passed whole, with its imaginary part, while the first is cut
            // to its real part.
            return real_value(putStatsX(calc, s.re(0), s.b()));
        case OP_PUT_STATS_Y:
            return real_value(putStatsY(calc, s.re(0), s.b()));
        case OP_DISP_STATS_LIST:
            // While a program runs the command does nothing and still returns 0, without an error.
            if (!calc.errors.program_running) {
                open_stats_list_dialog(calc);
            }
            return {};
        case OP_INIT_PLOT:
            init_plot(calc);
            if (canvas_update_wanted(calc)) {
                calc.settings.plot.replot_needed = true;
            }
            return {};
        case OP_RAND_SEED:
            return real_value(randSeed(calc, s.re(0)));
        case OP_RAND_NORM:
            return real_value(randNorm(calc, s.re(0), s.re(1)));
        case OP_RAND_BIN:
            return real_value(randBin(calc, s.re(0), s.re(1)));
        case OP_RAND_POIS:
            return real_value(randPois(calc, s.re(0)));
        case OP_RAND_INT:
            return real_value(randInt(calc, s.re(0), s.re(1)));
        default:
            handled = false;
            return {};
    }
}

}  // namespace vexlor
