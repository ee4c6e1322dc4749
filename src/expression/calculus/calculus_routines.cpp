// Which routine a calculus opcode runs, with which arguments.

#include "expression/calculus/calculus_routines.h"

#include "core/calculator.h"
#include "core/memory.h"
#include "core/plot_settings.h"
#include "expression/calculus/calculus_opcodes.h"
#include "science/calculus/calculus_derivative.h"
#include "science/calculus/calculus_integral.h"
#include "science/calculus/calculus_min_max.h"
#include "science/calculus/calculus_root.h"

namespace vexlor {

namespace {

// The science routines work in plain real numbers, so the value is wrapped as a real one. The list
// flag stays false because only Seq, which does not pass through here, delivers a list.
routine_step from_science(const calculus_step& s) { return {s.status, real_value(s.value), false, s.error}; }

}  // namespace

int calculus_variable(const calculator& calc, int opcode, const calculus_arguments& a) {
    if (!is_plot_form(opcode)) {
        // The arguments are in written order here: in fnInt(1/x, x, 1, 2), args[0] is the
        // expression, args[1] the variable, args[2] is 1 and args[3] is 2.
        return a.args[1].memory_index;
    }
    switch (calc.settings.plot.type) {
        case PLOT_POLAR:
            return MEMORY_THETA;
        case PLOT_PARAMETRIC:
            return MEMORY_T;
        default:
            return MEMORY_X;
    }
}

routine_step start_routine(calculator& calc, int opcode, const calculus_arguments& a, calculus_level& level,
                           int result_slot, bool for_plot) {
    const plot_calculation_bounds& plot = calc.calculus.plot;
    // Only the real parts of the bounds count. They are read for every opcode, but the plot forms
    // ignore them and use the range in calc.calculus.plot, which must therefore be set before such
    // a call is started.
    const double lower = a.args[2].value.re;
    const double upper = a.args[3].value.re;
    switch (opcode) {
        case OP_FN_INT:
            return from_science(integral_start(level.integral, lower, upper, a.args[4].value.re, for_plot));
        case OP_FN_DERIV:
            return from_science(derivative_start(level.derivative, a.args[2].value.re));
        case OP_FN_MIN:
        case OP_FN_MAX:
            // One search serves both functions; the flag selects the maximum.
            return from_science(min_max_start(level.min_max, lower, upper, opcode == OP_FN_MAX, MIN_MAX_GRID));
        case OP_FN_ROOT:
            return from_science(root_start(level.root, lower, upper));
        case OP_PLOT_FN_MIN:
        case OP_PLOT_FN_MAX:
            return from_science(
                min_max_start(level.min_max, plot.lower, plot.upper, opcode == OP_PLOT_FN_MAX, MIN_MAX_GRID));
        case OP_PLOT_FN_ROOT:
            return from_science(root_start(level.root, plot.lower, plot.upper));
        case OP_PLOT_FN_DERIV:
            return from_science(derivative_start(level.derivative, plot.point));
        default:
            // fnEval, Seq, Summ and Prod come here. They get the arguments whole, since they keep
            // complex values.
            return sequence_start(calc, opcode, a, level.sequence, result_slot);
    }
}

// Each opcode must step the same member of `level` that start_routine filled for it, so a new
// opcode needs a case in both switches. The real routines see only the real part of `f`, while the
// sequences take all of it.
routine_step continue_routine(int opcode, calc_value f, calculus_level& level) {
    switch (opcode) {
        case OP_FN_INT:
            return from_science(integral_step(level.integral, f.re));
        case OP_FN_DERIV:
        case OP_PLOT_FN_DERIV:
            return from_science(derivative_step(level.derivative, f.re));
        case OP_FN_MIN:
        case OP_FN_MAX:
        case OP_PLOT_FN_MIN:
        case OP_PLOT_FN_MAX:
            return from_science(min_max_step(level.min_max, f.re));
        case OP_FN_ROOT:
        case OP_PLOT_FN_ROOT:
            return from_science(root_step(level.root, f.re));
        default:
            return sequence_step(opcode, f, level.sequence);
    }
}

}  // namespace vexlor
