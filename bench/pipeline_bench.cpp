// The fixed cost of one entry: from the execute key to the result text
// (compile, parse, run, format), for a typical entry and for the worst one
// the limits allow (100 keys, 11 nested brackets), and each stage alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/entry/entry_execute.h"
#include "expression/entry/entry_line.h"
#include "expression/entry/result_line_text.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"
#include "format/format_value.h"

namespace vexlor::bench {
namespace {

constexpr key_code KEY_SIN = 5;
constexpr key_code KEY_COS = 6;
constexpr key_code KEY_MINUS = 37;
constexpr key_code KEY_TIMES = 31;
constexpr key_code KEY_DIVIDE = 32;
constexpr key_code KEY_RECALL_X = KEY_RECALL_MEMORY + X_INDEX;
constexpr std::array<key_code, 9> DIGITS{KEY_DIGIT_1, KEY_DIGIT_2, KEY_DIGIT_3, KEY_DIGIT_4, KEY_DIGIT_5,
                                         KEY_DIGIT_6, KEY_DIGIT_7, KEY_DIGIT_8, KEY_DIGIT_9};

// The worst entry: eleven nested sine and cosine calls (each opens a bracket)
// around x followed by operator-digit pairs, 100 keys in all, so that it
// makes as many operations as 100 keys can.
std::vector<key_code> worst_entry() {
    constexpr int DEPTH = 11;
    constexpr int KEYS = ENTRY_KEY_LIMIT;
    std::vector<key_code> keys;
    for (int d = 0; d < DEPTH; ++d) {
        keys.push_back(d % 2 == 0 ? KEY_SIN : KEY_COS);
    }
    keys.push_back(KEY_RECALL_X);
    constexpr std::array<key_code, 4> ops{KEY_PLUS, KEY_TIMES, KEY_MINUS, KEY_DIVIDE};
    std::size_t k = 0;
    while (static_cast<int>(keys.size()) + DEPTH + 2 <= KEYS) {
        keys.push_back(ops[k % ops.size()]);
        keys.push_back(DIGITS[k % DIGITS.size()]);
        ++k;
    }
    while (static_cast<int>(keys.size()) + DEPTH < KEYS) {
        keys.push_back(DIGITS[k++ % DIGITS.size()]);  // one more digit of the last number
    }
    keys.insert(keys.end(), DEPTH, KEY_END_PAREN);
    return keys;
}

struct entry_case {
    const char* name;
    std::vector<key_code> keys;
};

std::vector<entry_case> entry_cases(calculator& calc) {
    std::string problem;
    std::vector<entry_case> out;
    out.push_back({"typical", keys_of(calc, "(1.25+3.5)*sin(0.75)/2-x^2", problem)});
    out.push_back({"worst", worst_entry()});
    return out;
}

// Checks the entry once; false (with the benchmark skipped) when it fails.
bool entry_works(benchmark::State& state, calculator& calc, const std::vector<key_code>& keys) {
    if (keys.empty() || static_cast<int>(keys.size()) > ENTRY_KEY_LIMIT) {
        state.SkipWithError("the entry could not be built");
        return false;
    }
    execute_key_sequence(calc, keys);
    if (error_pending(calc)) {
        state.SkipWithError(("the entry fails: " + error_text(calc)).c_str());
        return false;
    }
    return true;
}

void put_line(calculator& calc, const std::vector<key_code>& keys) {
    entry_line& line = calc.entry.line;
    std::copy(keys.begin(), keys.end(), line.keys.begin());
    line.count = static_cast<int>(keys.size());
    line.cursor = line.count;
    line.entry_done = false;
}

// The execute key: the line is compiled, goes into the history, is parsed,
// run and its result formatted into the result line.
void execute_key(benchmark::State& state, const std::vector<key_code>& keys) {
    bench_calculator b;
    calculator& calc = b.calc();
    memory_set(calc, X_INDEX, 0.3, 0.0);
    if (!entry_works(state, calc, keys)) {
        return;
    }
    for (auto _ : state) {
        put_line(calc, keys);
        calc_value v = execute_entry(calc);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(result_text(calc).data());
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}

void compile_stage(benchmark::State& state, const std::vector<key_code>& keys) {
    bench_calculator b;
    calculator& calc = b.calc();
    if (!entry_works(state, calc, keys)) {
        return;
    }
    operation_list list;
    for (auto _ : state) {
        compile_key_sequence(calc, keys, list);
        benchmark::DoNotOptimize(list.count);
    }
    state.counters["operations"] = static_cast<double>(list.count);
}

void run_stage(benchmark::State& state, const std::vector<key_code>& keys) {
    bench_calculator b;
    calculator& calc = b.calc();
    memory_set(calc, X_INDEX, 0.3, 0.0);
    if (!entry_works(state, calc, keys)) {
        return;
    }
    operation_list list;
    compile_key_sequence(calc, keys, list);
    for (auto _ : state) {
        begin_evaluation(calc);
        calc_value v = run_evaluation(calc, list, false);
        benchmark::DoNotOptimize(v);
    }
}

void format_stage(benchmark::State& state, const std::vector<key_code>& keys) {
    bench_calculator b;
    calculator& calc = b.calc();
    memory_set(calc, X_INDEX, 0.3, 0.0);
    if (!entry_works(state, calc, keys)) {
        return;
    }
    const calc_value v = execute_key_sequence(calc, keys);
    for (auto _ : state) {
        short_text t = format_value(calc, v, true, false, answer_kind::SCALAR);
        benchmark::DoNotOptimize(t);
    }
}

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor::bench;
    bench_calculator b;
    for (const entry_case& c : entry_cases(b.calc())) {
        const std::string base = std::string("pipeline/") + c.name + "/";
        benchmark::RegisterBenchmark((base + "execute_key").c_str(), execute_key, c.keys);
        benchmark::RegisterBenchmark((base + "compile").c_str(), compile_stage, c.keys);
        benchmark::RegisterBenchmark((base + "run").c_str(), run_stage, c.keys);
        benchmark::RegisterBenchmark((base + "format").c_str(), format_stage, c.keys);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
