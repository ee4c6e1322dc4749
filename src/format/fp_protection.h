#pragma once
// Floating-point fault protection of a scalar step. The IEEE exception flags
// are saved and cleared before the step and tested after it; a division by
// zero, an overflow or an invalid operation raised during the step becomes
// the evaluation's error:
//   division by zero   ERR_DIVISION_BY_ZERO  "Division by Zero"
//   overflow           ERR_OVERFLOW          "Overflow"
//   invalid operation  ERR_DOMAIN            "Domain Error"
// Inexact and underflow results stay quiet. Protections nest: leaving one
// puts back the flags that were set when it was entered.
//
//   const fp_protection guard = begin_fp_protection();
//   double r = a / b;
//   if (end_fp_protection(calc, guard)) { /* discard r, return 0 */ }

#include <cfenv>
#include <source_location>

namespace vexlor {

struct calculator;

struct fp_protection {
    std::fexcept_t saved{};  // the flags set when the protection began
};

// Saves the current exception flags and clears the three that are watched.
fp_protection begin_fp_protection();

// Tests the watched flags raised since begin_fp_protection. When one is set,
// raises its error (first error wins; recorded at `where`) and returns true:
// the step's result must be discarded. Division by zero and overflow are
// tested before invalid operation, since an invalid operation is most often
// the consequence of an infinity that one of them produced. Restores the
// flags saved by `guard` in every case.
bool end_fp_protection(calculator& calc, const fp_protection& guard,
                       std::source_location where = std::source_location::current());

}  // namespace vexlor
