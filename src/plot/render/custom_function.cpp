/*
 * Evaluates a plot function at many points while keeping the calculator's own state intact.
 * plot_evaluation_begin saves the errors, Ans, variables and list and matrix answers and compiles
 * the keys once; plot_evaluate then sets the argument variables and runs the compiled form for
 * each point; plot_evaluation_end puts everything back. There is one saved state and one compiled
 * function, so evaluations cannot nest, and evaluating_kind shows whether one is open.
 * custom_function offers the same three steps through a phase argument.
 */
#include "plot/render/custom_function.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/calculator.h"
#include "core/cancel.h"
#include "core/errors.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"
#include "platform/platform.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

constexpr int MEMORY_U = 56;
constexpr int MEMORY_V = 57;

// The variable of the first argument of each kind; 3D has v as its second.
int argument_variable(int kind) {
    // The calculated kind takes the default, so its expression is evaluated over x like a Function
    // plot.
    switch (kind) {
        case PLOT_POLAR:
            return MEMORY_THETA;
        case PLOT_PARAMETRIC:
            return MEMORY_T;
        case PLOT_3D:
            return MEMORY_U;
        default:
            return MEMORY_X;
    }
}

// The list and matrix answers are copied as far as they are used (the rest
// of their room means nothing), so that saving them costs little.
void copy_used(const list_var& from, list_var& to) {
    to.defined = from.defined;
    to.last_row = from.last_row;
    if (from.defined) {
        // The clamp keeps the copy inside the element array whatever row count the record holds.
        const auto n = static_cast<std::ptrdiff_t>(std::clamp(from.rows(), 0, LIST_ROOM));
        std::copy_n(from.elements.begin(), n, to.elements.begin());
    }
}

void copy_used(const matrix_var& from, matrix_var& to) {
    to.defined = from.defined;
    to.last_row = from.last_row;
    to.last_col = from.last_col;
    if (from.defined) {
        // Rows lie MATRIX_STRIDE elements apart, so whole strides are copied, unused columns
        // included: 3 rows take 3 * MATRIX_STRIDE elements.
        const auto n = static_cast<std::ptrdiff_t>(std::clamp(from.rows(), 0, MATRIX_STRIDE) * MATRIX_STRIDE);
        std::copy_n(from.elements.begin(), n, to.elements.begin());
    }
}

}  // namespace

// Infinities and NaN count as undefined along with the marker value.
bool is_undefined(double v) { return v == UNDEFINED_VALUE || !std::isfinite(v); }

bool plot_evaluation_begin(calculator& calc, int kind, int slot) {
    plot_state& ps = calc.plot;
    if (kind < 0 || kind > PLOT_KIND_CALCULATED || kind == 4) {
        calc.system().message_box(CUSTOM_FUNCTION_BUG_CAPTION, UNDEFINED_PLOT_TYPE_TEXT, box_icon::WARNING);
        return false;
    }
    // A second begin would overwrite the saved state with values from the middle of an evaluation,
    // so it is refused and the caller must not call end.
    if (ps.evaluating_kind >= 0) {
        return false;
    }
    // Saving comes before clear_error and the compiling, both of which work on the live error
    // state.
    ps.saved.errors = calc.errors;
    ps.saved.ans = calc.memory.ans;
    ps.saved.last_result = calc.memory.last_result;
    memory_copy_out(calc, ps.saved.values);
    copy_used(calc.listmatrix.lists.list_vars[LIST_ANSWER], ps.saved.list_answer);
    copy_used(calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER], ps.saved.matrix_answer);
    ps.evaluating_kind = kind;
    ps.last_error = -1;
    clear_error(calc);
    calc.errors.plotting = true;  // put back with the rest of the error state
    if (kind == PLOT_KIND_CALCULATED) {
        // The calculate expression, which wraps a function plot's slot.
        const calculate_expression& e = ps.calculate.expression;
        compile_key_sequence(calc, std::span<const key_code>(e.keys.data(), static_cast<std::size_t>(e.count)),
                             ps.compiled);
    } else {
        const stored_function& f = plot_function(calc, static_cast<plot_type>(kind), slot);
        compile_key_sequence(calc, std::span<const key_code>(f.keys.data(), static_cast<std::size_t>(f.count)),
                             ps.compiled);
    }
    // An error left by compiling must not stay pending into the first point.
    clear_error(calc);
    reset_cancel_clock(calc);
    return true;
}

double plot_evaluate(calculator& calc, double a, double b) {
    plot_state& ps = calc.plot;
    if (ps.evaluating_kind < 0) {
        return UNDEFINED_VALUE;
    }
    calc_value* values = calc.memory.values.data();
    values[argument_variable(ps.evaluating_kind)] = {a, 0.0};
    if (ps.evaluating_kind == PLOT_3D) {
        values[MEMORY_V] = {b, 0.0};
    }
    // An error from the previous point would otherwise be taken for this one's by the test after
    // the run.
    if (calc.errors.error_pending) {
        clear_error(calc);
    }
    const calc_value r = run_evaluation(calc, ps.compiled, true);
    if (calc.errors.error_pending) {
        ps.last_error = calc.errors.last_kind;
        // The flag outlasts this evaluation; plot_it clears it when it next starts.
        if (ps.last_error == ERR_OPERATION_CANCELED) {
            calc.settings.plot.plot_cancelled = true;
        }
        return UNDEFINED_VALUE;
    }
    // A list or matrix result has no single value to plot, so it is reported as a data type error.
    if (calc.memory.last_result != result_kind::SCALAR) {
        ps.last_error = ERR_DATA_TYPE;
        return UNDEFINED_VALUE;
    }
    // A complex result such as 2+1i is undefined without being an error; -1 makes the table show
    // "Undefined".
    if (r.im != 0.0 || is_undefined(r.re)) {
        ps.last_error = -1;
        return UNDEFINED_VALUE;
    }
    return r.re;
}

void plot_evaluation_end(calculator& calc) {
    plot_state& ps = calc.plot;
    // Without an open evaluation the saved state is out of date, and restoring it would overwrite
    // current values.
    if (ps.evaluating_kind < 0) {
        return;
    }
    calc.errors = ps.saved.errors;
    calc.memory.ans = ps.saved.ans;
    calc.memory.last_result = ps.saved.last_result;
    memory_copy_in(calc, ps.saved.values);
    copy_used(ps.saved.list_answer, calc.listmatrix.lists.list_vars[LIST_ANSWER]);
    copy_used(ps.saved.matrix_answer, calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER]);
    // Allows the next begin; until then every begin with a valid kind returns false.
    ps.evaluating_kind = -1;
}

// BEGIN gives 0.0 on success and UNDEFINED_VALUE when refused. `a` and `b` matter only to
// EVALUATE, `kind` and `slot` only to BEGIN.
double custom_function(calculator& calc, int kind, double a, double b, int slot, plot_phase phase) {
    switch (phase) {
        case plot_phase::BEGIN:
            return plot_evaluation_begin(calc, kind, slot) ? 0.0 : UNDEFINED_VALUE;
        case plot_phase::EVALUATE:
            return plot_evaluate(calc, a, b);
        case plot_phase::END:
            plot_evaluation_end(calc);
            return 0.0;
    }
    calc.system().message_box(CUSTOM_FUNCTION_BUG_CAPTION, UNDEFINED_PLOT_FUNCTION_TYPE_TEXT, box_icon::WARNING);
    return UNDEFINED_VALUE;
}

}  // namespace vexlor
