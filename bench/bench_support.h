#pragma once
// What every benchmark program needs: a calculator in its first-start state
// on the benchmark platform, key sequences read from the text syntax, and a
// dispatcher that counts the passes of the numerical-calculus functions.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_platform.h"
#include "core/calculator.h"
#include "expression/dispatch/dispatch.h"
#include "expression/tables/key_codes.h"

namespace vexlor::bench {

// The memory index of the variable x (a-z are 36-61).
inline constexpr int X_INDEX = 36 + ('x' - 'a');
inline constexpr int Y_INDEX = 36 + ('y' - 'a');

// A calculator with its own platform and data folder (removed at the end).
// Held on the heap: the calculator's fixed tables are large.
class bench_calculator {
public:
    bench_calculator();
    bench_calculator(const bench_calculator&) = delete;
    bench_calculator& operator=(const bench_calculator&) = delete;
    ~bench_calculator();

    calculator& calc() { return *calc_; }
    bench_platform& sys() { return *sys_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<bench_platform> sys_;
    std::unique_ptr<calculator> calc_;
};

// The keys of `text` in the text syntax the batch front end reads. A text
// that does not read gives no keys and the reader's message in `problem`.
std::vector<key_code> keys_of(calculator& calc, std::string_view text, std::string& problem);

// The operation dispatch, counting in the benchmark platform every dispatch
// of a numerical-calculus operation: one per pass over its expression, so
// the count is the number of times the expression was evaluated.
dispatch_outcome count_passes(calculator& calc, const operation& op, bool for_plot);

// "" when the last evaluation left no error, else its message.
std::string error_text(calculator& calc);

}  // namespace vexlor::bench
