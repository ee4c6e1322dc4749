#pragma once
// A calculator for the scalar function tests, and a stand-in for the
// dispatcher's floating-point protection: the IEEE flags are cleared before a
// call and tested after it, mapping division by zero, overflow and invalid
// operation to their error kinds, as the dispatcher does around every
// scalar step.

#include <gtest/gtest.h>

#include <cfenv>

#include "core/errors.h"
#include "core/value.h"
#include "support/test_support.h"

namespace vexlor::testing {

inline constexpr int NO_ERROR = -1;

class science_test : public ::testing::Test {
protected:
    test_calculator t;
    calculator& calc = t.calc;

    // Runs f as one protected scalar step of a fresh evaluation.
    template <class F>
    calc_value run(F&& f) {
        clear_error(calc);
        std::feclearexcept(FE_ALL_EXCEPT);
        const calc_value v = f();
        const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
        if ((raised & FE_DIVBYZERO) != 0) {
            raise_error(calc, ERR_DIVISION_BY_ZERO);
        } else if ((raised & FE_OVERFLOW) != 0) {
            raise_error(calc, ERR_OVERFLOW);
        } else if (raised != 0) {
            raise_error(calc, ERR_DOMAIN);
        }
        return v;
    }

    // The pending error's kind, NO_ERROR when none.
    [[nodiscard]] int error() const { return error_pending(calc) ? calc.errors.last_kind : NO_ERROR; }
};

}  // namespace vexlor::testing
