#pragma once
// One step of a numerical-calculus routine. The routines never evaluate
// anything themselves: the evaluator runs the expression, each step receives
// its latest value and answers with the point where it wants the expression
// next, with its result, or with an error.

#include <cstdint>

namespace vexlor {

enum class step_status : std::uint8_t {
    SAMPLE,  // set the variable to `value` and run the expression again
    DONE,    // `value` is the result
    FAILED,  // `error` (an error_kind) ends the routine
};

struct calculus_step {
    step_status status = step_status::SAMPLE;
    double value = 0.0;
    int error = 0;
};

constexpr calculus_step sample_at(double x) { return {step_status::SAMPLE, x, 0}; }
constexpr calculus_step finished_with(double result) { return {step_status::DONE, result, 0}; }
constexpr calculus_step failed_with(int error) { return {step_status::FAILED, 0.0, error}; }

}  // namespace vexlor
