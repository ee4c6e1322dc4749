/*
 * Passes each calculus operation straight on to the dispatch, and reads back the error estimate
 * that the last finished fnInt left behind.
 */
#include "expression/calculus/calculus_route.h"

#include "core/calculator.h"
#include "expression/calculus/calculus_dispatch.h"

namespace vexlor {

dispatch_outcome run_calculus_operation(calculator& calc, const operation& op, bool for_plot) {
    return dispatch_calculus(calc, op, for_plot);
}

double last_fnint_error_estimate(const calculator& calc) { return calc.calculus.last_fnint_error; }

}  // namespace vexlor
