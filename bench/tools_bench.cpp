// The TVM solver: "Solve I%" scans about 2,140 trial rates (2,020 in the
// first pass, about 20 in each of six finer ones) before its closed form;
// the other unknowns scan 16 passes of 21 points. The goal for "Solve I%" is
// well under 10 ms, the time a tap may take on the dialog. A native floor
// evaluates the bare equation the same 2,140 times, without the solver's
// fault protection and bookkeeping.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_support.h"
#include "core/value.h"
#include "tools/tvm/tvm.h"

namespace vexlor::bench {
namespace {

// 30 years of monthly payments on 100000 at 6 % a year.
void set_loan(calculator& calc) {
    tvm_set& s = calc.tools.tvm;
    s = tvm_set{};
    s.n = 360;
    s.i_pct = 6;
    s.pv = 100000;
    s.pmt = -599.55;
    s.fv = 0;
    s.p_y = 12;
    s.c_y = 12;
}

void solve(benchmark::State& state, tvm_unknown unknown) {
    bench_calculator b;
    calculator& calc = b.calc();
    set_loan(calc);
    for (auto _ : state) {
        const double x = tvm_solve(calc, unknown);
        benchmark::DoNotOptimize(x);
        if (x == UNDEFINED_VALUE) {
            state.SkipWithError("the solve failed");
            break;
        }
    }
}

void native_floor(benchmark::State& state) {
    constexpr int POINTS = 2140;
    for (auto _ : state) {
        double best = 1e300;
        for (int k = 0; k < POINTS; ++k) {
            const double rate = -101.0 + 0.1 * (k % 2020);
            const double i = std::pow(1.0 + rate * 0.01 / 12.0, 1.0) - 1.0;
            const double v = std::pow(1.0 + i, -360.0);
            const double r = 100000.0 - 599.55 * (1.0 - v) / i;
            best = std::fabs(r) < best ? std::fabs(r) : best;
        }
        benchmark::DoNotOptimize(best);
    }
}

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor;
    using namespace vexlor::bench;
    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("tvm/solve_I%", solve, TVM_I_PCT)->Unit(us);
    benchmark::RegisterBenchmark("tvm/solve_PMT", solve, TVM_PMT)->Unit(us);
    benchmark::RegisterBenchmark("tvm/solve_N", solve, TVM_N)->Unit(us);
    benchmark::RegisterBenchmark("tvm/native_floor_2140_residuals", native_floor)->Unit(us);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
