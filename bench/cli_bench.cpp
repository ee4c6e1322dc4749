// The batch front end's throughput: ordinary lines (arithmetic and
// functions, in the written form and as people type them) read, typed,
// executed and printed, one session for all.

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_session.h"

namespace {

// The marks in braces are replaced by random whole numbers, and a mark that a form lacks is simply
// not found.
constexpr std::array<std::string_view, 8> forms{
    "{a}+{b}*{c}",  "sin({a})+cos({b})", "({a}+{b})/{c}", "{a}^2-{b}",
    "sqRt {a}+{b}", "{a}*{b}-{c}/{d}",   "ln({a})*{b}",   "2^{c}+{b}",
};

// Line i takes form i % 8, and the fixed seed gives the same lines in every run, so timings can be
// compared.
std::vector<std::string> ordinary_lines(std::size_t count) {
    std::vector<std::string> lines;
    unsigned seed = 12345;
    const auto next = [&](unsigned limit) {
        // Unsigned arithmetic wraps by definition. The low 8 bits are dropped because they repeat
        // quickly in a generator of this kind. The result runs from 1 to limit, so a divisor or
        // the argument of ln is never 0.
        seed = seed * 1103515245U + 12345U;
        return 1 + (seed >> 8) % limit;
    };
    for (std::size_t i = 0; i < count; ++i) {
        std::string line(forms[i % forms.size()]);
        for (const auto& [mark, limit] : std::array<std::pair<std::string_view, unsigned>, 4>{
                 {{"{a}", 999}, {"{b}", 99}, {"{c}", 9}, {"{d}", 50}}}) {
            // The search ends because the digits put in never form a new mark.
            for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark)) {
                line.replace(at, mark.size(), std::to_string(next(limit)));
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_cli_lines(benchmark::State& state) {
    const std::vector<std::string> lines = ordinary_lines(1000);
    vexlor::cli::session s;
    vexlor::cli::start_session(s);
    std::ostringstream out;
    std::ostringstream err;
    std::size_t done = 0;
    for (auto _ : state) {
        vexlor::cli::run_line(s, lines[done % lines.size()], out, err);
        ++done;
        // Dropping the output after each full round of lines keeps the buffer from growing with
        // the iteration count.
        if (done % lines.size() == 0) {
            out.str({});
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(done));
}
BENCHMARK(BM_cli_lines)->Name("cli/lines");

}  // namespace

BENCHMARK_MAIN();
