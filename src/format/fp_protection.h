#pragma once
// Floating-point fault protection of a scalar step. The watched IEEE exception
// flags are saved and cleared before the step and tested after it; a division by
// zero, an overflow or an invalid operation raised during the step becomes
// the evaluation's error:
//   division by zero   ERR_DIVISION_BY_ZERO  "Division by Zero"
//   overflow           ERR_OVERFLOW          "Overflow"
//   invalid operation  ERR_DOMAIN            "Domain Error"
// Inexact and underflow results stay quiet. Protections nest: leaving one
// puts back the watched flags that were set when it was entered.
//
// Clearing the flags is costly on x86-64 (it rewrites the whole x87
// environment), while testing them is cheap, so the flags are cleared only
// when some are actually set: in a run without faults a step costs two tests.
//
//   const fp_protection guard = begin_fp_protection();
//   double r = a / b;
//   if (end_fp_protection(calc, guard)) { /* discard r, return 0 */ }

#include <cfenv>
#include <source_location>

namespace vexlor {

struct calculator;

struct fp_protection {
    int were_set = 0;        // the watched flags set when the protection began
    std::fexcept_t saved{};  // their saved state (only when were_set != 0)
};

// Saves the watched exception flags that are set and clears them.
fp_protection begin_fp_protection();

// Tests the watched flags raised since begin_fp_protection. When one is set,
// raises its error (first error wins; recorded at `where`) and returns true:
// the step's result must be discarded. Division by zero and overflow are
// tested before invalid operation, since an invalid operation is most often
// the consequence of an infinity that one of them produced. Restores the
// flags saved by `guard` in every case.
bool end_fp_protection(calculator& calc, const fp_protection& guard,
                       std::source_location where = std::source_location::current());

// The same test without raising an error, for a computation that is thrown
// away after a fault and made again under per-step protection: returns
// whether a watched flag was raised, clears it and restores the flags saved
// by `guard`.
bool end_fp_watch(const fp_protection& guard);

}  // namespace vexlor
