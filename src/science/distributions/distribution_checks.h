#pragma once
// The domain checks shared by the distribution functions. Each raises
// "Domain Error" unless an error is already pending and tells whether the
// evaluation may go on; a check after a failed one raises nothing more.

#include "core/errors.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor::distribution_detail {

inline constexpr int INTEGER_LIMIT = 1000000000;

// The condition must hold.
inline bool require(calculator& calc, bool condition) {
    if (error_pending(calc)) {
        return false;
    }
    if (!condition) {
        raise_error(calc, ERR_DOMAIN);
        return false;
    }
    return true;
}

// An integer in lo ... hi; `value` receives it.
inline bool require_integer(calculator& calc, double x, int lo, int hi, double& value) {
    if (error_pending(calc)) {
        return false;
    }
    value = to_int_arg(calc, x, lo, hi, ERR_DOMAIN);
    return !error_pending(calc);
}

inline bool is_probability(double p) { return p >= 0.0 && p <= 1.0; }

}  // namespace vexlor::distribution_detail
