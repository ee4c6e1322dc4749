// The numerical-calculus functions: the time of one call and how many times
// it evaluated its expression (counter "evaluations", counted per pass of
// the run loop over the expression, the first pass with the variable's old
// value included).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/errors.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"

namespace vexlor::bench {
namespace {

struct calculus_case {
    const char* name;
    const char* text;
    double expected;
};

const std::array<calculus_case, 10> cases{{
    {"fnInt_gaussian", "fnInt(e^(-x^2),x,0,1)", 0.74682413281242702},
    // End singularities and a peak: the integrands that take bisections.
    {"fnInt_end_singularity", "fnInt(√(1-x^2),x,-1,1)", 1.5707963267948966},
    {"fnInt_inverse_root", "fnInt(1/√(x),x,0,1)", 2.0},
    // Singularities at both ends: the bisection gives up, the second
    // attempt extrapolates.
    {"fnInt_both_ends", "fnInt(1/√(1-x^2),x,-1,1)", 3.1415926535897932},
    {"fnInt_peak", "fnInt(1/(x^2+1e-6),x,0,1)", 1569.7963271282298},
    // 50 x runs through about 24 periods over [0, 3].
    {"fnInt_oscillating", "fnInt(sin(50*x)*e^(-x),x,0,3)",
     (50.0 - std::exp(-3.0) * (std::sin(150.0) + 50.0 * std::cos(150.0))) / 2501.0},
    {"fnDeriv", "fnDeriv(sin(x)*e^(x),x,1)", std::exp(1.0) * (std::sin(1.0) + std::cos(1.0))},
    {"fnRoot", "fnRoot(e^(x)-x-2,x,1,2)", 1.1461932206205825},
    {"fnMin_full_grid", "fnMin(sin(x),x,-3.14,3.14)", -1.5707963267948966},
    {"fnMax_full_grid", "fnMax(x*e^(-x),x,0,10)", 1.0},
}};

void calculus_call(benchmark::State& state, const calculus_case& c) {
    bench_calculator b;
    calculator& calc = b.calc();
    std::string problem;
    const std::vector<key_code> keys = keys_of(calc, c.text, problem);
    if (keys.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    operation_list list;
    compile_key_sequence(calc, keys, list);
    begin_evaluation(calc);
    const calc_value check = run_evaluation(calc, list, false, count_passes);
    if (error_pending(calc) || std::abs(check.re - c.expected) > 1e-6 * std::max(1.0, std::abs(c.expected))) {
        problem = std::string(c.text) + " gives " + std::to_string(check.re) + " " + error_text(calc);
        state.SkipWithError(problem.c_str());
        return;
    }
    b.sys().calculus_passes = 0;
    for (auto _ : state) {
        begin_evaluation(calc);
        calc_value v = run_evaluation(calc, list, false, count_passes);
        benchmark::DoNotOptimize(v);
    }
    state.counters["evaluations"] =
        static_cast<double>(b.sys().calculus_passes) / static_cast<double>(state.iterations());
}

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor::bench;
    for (const calculus_case& c : cases) {
        benchmark::RegisterBenchmark((std::string("calculus/") + c.name).c_str(), calculus_call, c)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
