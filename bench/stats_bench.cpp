// The statistics of 999 points: all 21 values one after the other (each
// value is computed from the data when it is asked for) and each regression
// model.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>

#include "bench/bench_support.h"
#include "core/errors.h"
#include "stats/stats_data.h"
#include "stats/stats_regression.h"
#include "stats/stats_values.h"

namespace vexlor::bench {
namespace {

// 999 positive points near y = 2 x^1.5, so that every model can be fitted.
void fill_points(calculator& calc) {
    // The fixed seed repeats the same noise on every run, so timings of different builds compare
    // on equal data.
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> noise(0.95, 1.05);
    calc.settings.stats_var = STATS_DOUBLE_VAR;
    stats_data& s = calc.stats;
    for (int i = 0; i < STATS_MAX_POINTS; ++i) {
        // x runs from 1.00 to 10.98, so its logarithm exists at every point. At i = 300, x is 4
        // and the curve gives 16, which the noise moves to between 15.2 and 16.8.
        const double x = 1.0 + 0.01 * i;
        s.x[static_cast<std::size_t>(i)] = x;
        s.y[static_cast<std::size_t>(i)] = 2.0 * std::pow(x, 1.5) * noise(gen);
    }
    // The arrays are filled directly, so the count has to be set by hand.
    s.n = STATS_MAX_POINTS;
    s.next_is_x = true;
}

// The set-up stays outside the timed loop; one iteration is a full pass over the values.
void all_values(benchmark::State& state) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_points(calc);
    for (auto _ : state) {
        for (int type = 0; type < STATS_VALUE_COUNT; ++type) {
            benchmark::DoNotOptimize(stats_value(calc, type));
        }
        // Checked once per pass, to keep the test out of the inner loop. SkipWithError only marks
        // the run as failed, so the break is needed to leave the loop.
        if (error_pending(calc)) {
            state.SkipWithError(error_text(calc).c_str());
            break;
        }
    }
}

void fit(benchmark::State& state, regression_model model) {
    bench_calculator b;
    calculator& calc = b.calc();
    fill_points(calc);
    calc.settings.regression = model;
    for (auto _ : state) {
        regression_fit f = regression(calc, true);
        benchmark::DoNotOptimize(f);
        if (error_pending(calc)) {
            state.SkipWithError(error_text(calc).c_str());
            break;
        }
    }
}

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor;
    using namespace vexlor::bench;
    const auto us = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("stats/all_21_values/999", all_values)->Unit(us);
    constexpr std::array<std::pair<const char*, regression_model>, 4> models{
        {{"linear", R_LINEAR}, {"logarithmic", R_LOGARITHMIC}, {"exponential", R_EXPON}, {"power", R_POWER}}};
    for (const auto& [name, model] : models) {
        // The joined name is a temporary that lives to the end of this statement. The model is
        // handed on to fit() as its second argument.
        benchmark::RegisterBenchmark((std::string("stats/regression_") + name + "/999").c_str(), fit, model)->Unit(us);
    }
    benchmark::Initialize(&argc, argv);
    // Runs what has been registered so far, so every registration has to come first.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
