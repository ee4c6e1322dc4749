// Evaluator throughput against its peers: each expression is compiled once
// and then evaluated again and again while x changes, by our evaluator, by
// the muparser library (the same expression in its syntax) and as plain C++
// (the floor no interpreter reaches); "full_path" is our evaluator with its
// fast tier switched off. Names are "evaluator/<case>/<engine>";
// scripts/run-benchmarks reads them from the JSON output and prints the
// ratios.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"

namespace vexlor::bench {
namespace {

using namespace std::complex_literals;

// One expression in the form each engine takes. Each row sets exactly one of the two native
// pointers, and native_value picks the function by testing which one is null.
struct expression_case {
    const char* name;
    const char* ours;      // our text syntax
    const char* muparser;  // muparser's syntax; empty for a complex-valued case
    double (*native)(double x);
    std::complex<double> (*native_complex)(double x);
    bool plot = false;  // evaluated as a plot evaluates (the real branch), with y = 3 - x beside x
};

// Ties y to x, so a case in two variables still needs only one series of inputs: x = 0.5 goes with
// y = 2.5.
constexpr double y_of(double x) { return 3.0 - x; }

// std::floor is overloaded, so its bare name does not settle on one signature; this function has
// the single one that DefineFun is given.
double floor_of(double v) { return std::floor(v); }

// The values x runs through: 1024 points spread over [0.5, 2.5].
constexpr std::size_t X_COUNT = 1024;
std::array<double, X_COUNT> x_values() {
    std::array<double, X_COUNT> xs{};
    for (std::size_t i = 0; i < X_COUNT; ++i) {
        // A stride coprime with the count, so consecutive values jump about.
        xs[i] = 0.5 + 2.0 * static_cast<double>((i * 389) % X_COUNT) / static_cast<double>(X_COUNT);
    }
    return xs;
}

// The native function is both the timed floor and the reference the other engines are checked
// against, so it must compute the same expression as the texts beside it. An empty muparser text
// keeps that engine out of the row.
const std::array<expression_case, 13> cases{{
    {"polynomial", "3*x^3-2*x^2+x-7", "3*x^3-2*x^2+x-7",
     [](double x) { return 3 * std::pow(x, 3) - 2 * std::pow(x, 2) + x - 7; }, nullptr},
    {"trig_identity", "sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2",
     [](double x) { return std::pow(std::sin(x), 2) + std::pow(std::cos(x), 2); }, nullptr},
    {"gaussian", "e^(-x^2/2)/sqRt (2*(pi))", "exp(-x^2/2)/sqrt(2*_pi)",
     [](double x) { return std::exp(-std::pow(x, 2) / 2) / std::sqrt(2 * std::numbers::pi); }, nullptr},
    {"nested_functions", "sqRt (1+ln(1+abs(sin(cos(x)))))", "sqrt(1+ln(1+abs(sin(cos(x)))))",
     [](double x) { return std::sqrt(1 + std::log(1 + std::abs(std::sin(std::cos(x))))); }, nullptr},
    {"long_sum", "1+x+x^2/2+x^3/6+x^4/24+x^5/120+x^6/720+x^7/5040+x^8/40320",
     "1+x+x^2/2+x^3/6+x^4/24+x^5/120+x^6/720+x^7/5040+x^8/40320",
     [](double x) {
         return 1 + x + std::pow(x, 2) / 2 + std::pow(x, 3) / 6 + std::pow(x, 4) / 24 + std::pow(x, 5) / 120 +
                std::pow(x, 6) / 720 + std::pow(x, 7) / 5040 + std::pow(x, 8) / 40320;
     },
     nullptr},
    {"powers_roots", "(x+1)^2.5+sqRt (x+3)+(x+2)^(1/3)", "(x+1)^2.5+sqrt(x+3)+(x+2)^(1/3)",
     [](double x) { return std::pow(x + 1, 2.5) + std::sqrt(x + 3) + std::pow(x + 2, 1.0 / 3); }, nullptr},
    {"comparison_logic", "(x>1 AND x<2) OR x>=2.4", "(x>1 && x<2) || x>=2.4",
     [](double x) { return ((x > 1 && x < 2) || x >= 2.4) ? 1.0 : 0.0; }, nullptr},
    {"rational", "(x^2-1)/(x^2+1)+atan(x)", "(x^2-1)/(x^2+1)+atan(x)",
     [](double x) { return (std::pow(x, 2) - 1) / (std::pow(x, 2) + 1) + std::atan(x); }, nullptr},
    {"complex", "(x+2(i))^2*e^((i)*x)", "", nullptr,
     [](double x) { return std::pow(x + 2.0i, 2.0) * std::exp(1.0i * x); }},
    // What the plots evaluate.
    {"plot_sinc", "sin(x)/x", "sin(x)/x", [](double x) { return std::sin(x) / x; }, nullptr, true},
    {"plot_abs_floor", "abs(x-1)+Floor(x)", "abs(x-1)+floor(x)",
     [](double x) { return std::abs(x - 1) + std::floor(x); }, nullptr, true},
    {"plot_step", "x^2*(x>0)", "x^2*(x>0)", [](double x) { return std::pow(x, 2) * (x > 0 ? 1.0 : 0.0); }, nullptr,
     true},
    {"plot_surface", "sin(x)*cos(y)+0.1*x*y", "sin(x)*cos(y)+0.1*x*y",
     [](double x) { return std::sin(x) * std::cos(y_of(x)) + 0.1 * x * y_of(x); }, nullptr, true},
}};

// A real result becomes a complex number with imaginary part 0, so one comparison serves both
// kinds of case, and a stray imaginary part in a real case counts as an error too.
std::complex<double> native_value(const expression_case& c, double x) {
    return c.native != nullptr ? std::complex<double>(c.native(x), 0.0) : c.native_complex(x);
}

// The tolerance is relative above magnitude 1 and absolute below it: for b = 100 the values may
// differ by 1e-7, for b = 0.001 by 1e-9. A NaN makes the comparison false, so it never passes as
// close.
bool close_to(std::complex<double> a, std::complex<double> b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// Compiles the text once, checks the compiled list at three points, and then times only the
// storing of the variables and the run of that list. The tier and the complex setting are chosen
// before the text is read, so reading, checking and timing all happen under the same settings.
void evaluate(benchmark::State& state, const expression_case& c, bool fast_tier) {
    bench_calculator b;
    calculator& calc = b.calc();
    calc.expression.fast.enabled = fast_tier;
    if (c.native_complex != nullptr) {
        calc.settings.complex = ST_COMPLEX_R;
    }
    std::string problem;
    const std::vector<key_code> keys = keys_of(calc, c.ours, problem);
    // No keys means the text did not read, and problem then holds the reason. SkipWithError does
    // not leave the function, so the return is needed.
    if (keys.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    operation_list list;
    compile_key_sequence(calc, keys, list);
    const auto xs = x_values();
    // The figures count only when the results are right.
    for (const double x : {0.5, 1.5, 2.45}) {
        // The three points reach each way through the comparison case: 0.5 gives 0, 1.5 gives 1
        // through x>1 AND x<2, and 2.45 gives 1 through x>=2.4.
        memory_set(calc, X_INDEX, x, 0.0);
        memory_set(calc, Y_INDEX, y_of(x), 0.0);
        begin_evaluation(calc);
        const calc_value v = run_evaluation(calc, list, c.plot);
        if (error_pending(calc) || !close_to({v.re, v.im}, native_value(c, x))) {
            problem = std::string("wrong value of ") + c.ours + " at x = " + std::to_string(x) + ": " +
                      std::to_string(v.re) + " " + std::to_string(v.im) + "i " + error_text(calc);
            state.SkipWithError(problem.c_str());
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const double x = xs[i++ % X_COUNT];
        memory_set(calc, X_INDEX, x, 0.0);
        // Only plot cases have y in their texts, so the others are not charged for a store they do
        // not use. The check above sets y for all cases, since it is not timed.
        if (c.plot) {
            memory_set(calc, Y_INDEX, y_of(x), 0.0);
        }
        begin_evaluation(calc);
        calc_value v = run_evaluation(calc, list, c.plot);
        benchmark::DoNotOptimize(v);
    }
    // The length of the compiled list, reported as it stands, to set beside the time per run.
    state.counters["operations"] = static_cast<double>(list.count);
}

// Both wrappers share one body, so the two timings differ only in the fast tier flag.
void evaluate_ours(benchmark::State& state, const expression_case& c) { evaluate(state, c, true); }

// The full path alone, as every list ran before the fast tier.
void evaluate_full_path(benchmark::State& state, const expression_case& c) { evaluate(state, c, false); }

// The parser keeps the addresses of x and y, so assigning to these locals is all it takes to
// change its input. They are declared before the parser and so outlive it.
void evaluate_muparser(benchmark::State& state, const expression_case& c) {
    double x = 0.0;
    double y = 0.0;
    mu::Parser parser;
    try {
        parser.DefineVar("x", &x);
        parser.DefineVar("y", &y);
        parser.DefineFun("floor", floor_of);
        parser.SetExpr(c.muparser);
        for (const double probe : {0.5, 1.5, 2.45}) {
            x = probe;
            y = y_of(probe);
            // The first Eval also turns the text into bytecode, so these probes keep that cost out
            // of the timed loop.
            if (!close_to(parser.Eval(), native_value(c, probe))) {
                state.SkipWithError("muparser gives another value");
                return;
            }
        }
    } catch (const mu::Parser::exception_type& e) {
        // muparser reports a bad expression by throwing; catching it here skips this one benchmark
        // and lets the rest run.
        state.SkipWithError(e.GetMsg().c_str());
        return;
    }
    const auto xs = x_values();
    std::size_t i = 0;
    for (auto _ : state) {
        x = xs[i++ % X_COUNT];
        y = y_of(x);
        double v = parser.Eval();
        benchmark::DoNotOptimize(v);
    }
}

void evaluate_native(benchmark::State& state, const expression_case& c) {
    const auto xs = x_values();
    std::size_t i = 0;
    for (auto _ : state) {
        double x = xs[i++ % X_COUNT];
        // Hides the value of x from the optimiser, so the computation cannot be folded or
        // specialised for known inputs.
        benchmark::DoNotOptimize(x);
        std::complex<double> v = native_value(c, x);
        benchmark::DoNotOptimize(v);
    }
}

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor::bench;
    for (const expression_case& c : cases) {
        const std::string base = std::string("evaluator/") + c.name + "/";
        benchmark::RegisterBenchmark((base + "ours").c_str(), evaluate_ours, c);
        benchmark::RegisterBenchmark((base + "full_path").c_str(), evaluate_full_path, c);
        // The complex case has no muparser text, so it gets three benchmarks where the other cases
        // get four.
        if (*c.muparser != '\0') {
            benchmark::RegisterBenchmark((base + "muparser").c_str(), evaluate_muparser, c);
        }
        benchmark::RegisterBenchmark((base + "native").c_str(), evaluate_native, c);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
