// Programs: three loops in our program language beside the same loops in
// Python 3 and Lua 5.4, run in the same run. A counting loop of 10^6
// iterations summing its counter, a nested loop of 1000 by 1000 with a
// comparison, and 10^5 calls of a custom function of two arguments. Ours
// are timed by Google Benchmark (the whole run of the program from its start,
// stepped as the idle loop steps it); the peers time their own loops (the
// interpreter's start-up left out) and report the median of three runs. The
// last line printed is
//   programs: ours/python worst R1, median R2; ours/lua median R3

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/errors.h"
#include "program/format/program_files.h"
#include "program/run/interpreter.h"

namespace vexlor::bench {
namespace {

// Builds small programs statement by statement, runs them in the calculator under the benchmark
// library, then runs equal Python and Lua loops in their own processes and compares the times.
// prepare stores the helper function and the program of a case, and run_program_case starts that
// program anew in each iteration. ratio_reporter keeps our times in seconds by name, the unit and
// key main needs to set them against peer_seconds. The peers start only after all our benchmarks
// have finished, so the two never compete for the processor.
constexpr int VAR_A = 10;
constexpr int VAR_B = 11;
constexpr int VAR_I = 18;
constexpr int VAR_J = 19;
constexpr int VAR_N = 23;

// A short form of a program statement that set_statement expands. The expression counts only for
// ST_EXPRESS, where the text "@CALL" stands for the keys built by call_keys.
struct statement_shape {
    int code;
    std::string expression;  // text syntax, for "<express>"
    int operand_a = 0;
    int operand_b = 0;
    int compare = 0;
};

struct program_case {
    const char* name;
    std::vector<statement_shape> statements;
    const char* python;  // the loop, timed by the harness below
    const char* lua;
};

// The three versions of a case must do the same work, so a changed count has to be changed in all
// of them. ST_LOOP takes the plain variable index, while the ST_IF operands carry an offset, 1 on
// the left and 2 on the right: VAR_J + 1 and VAR_I + 2 are both 20. Each ST_LOOP and ST_IF needs
// its own ST_END, hence three at the end of the nested case. There the comparison holds 1000 * 999
// / 2 = 499500 times.
const std::array<program_case, 3> cases{{
    {"count",
     {{ST_EXPRESS, "1000000 > N"}, {ST_EXPRESS, "0 > S"}, {ST_LOOP, "", VAR_N}, {ST_EXPRESS, "S+N > S"}, {ST_END, ""}},
     "s = 0\n"
     "for n in range(1, 1000001):\n"
     "    s = s + n\n",
     "local s = 0\n"
     "for n = 1, 1000000 do\n"
     "  s = s + n\n"
     "end\n"},
    {"nested",
     {{ST_EXPRESS, "1000 > I"},
      {ST_EXPRESS, "0 > C"},
      {ST_LOOP, "", VAR_I},
      {ST_EXPRESS, "1000 > J"},
      {ST_LOOP, "", VAR_J},
      {ST_IF, "", VAR_J + 1, VAR_I + 2, CMP_LT},
      {ST_EXPRESS, "C+1 > C"},
      {ST_END, ""},
      {ST_END, ""},
      {ST_END, ""}},
     "c = 0\n"
     "for i in range(1, 1001):\n"
     "    for j in range(1, 1001):\n"
     "        if j < i:\n"
     "            c = c + 1\n",
     "local c = 0\n"
     "for i = 1, 1000 do\n"
     "  for j = 1, 1000 do\n"
     "    if j < i then c = c + 1 end\n"
     "  end\n"
     "end\n"},
    {"calls",
     {{ST_EXPRESS, "100000 > N"}, {ST_EXPRESS, "0 > S"}, {ST_LOOP, "", VAR_N}, {ST_EXPRESS, "@CALL"}, {ST_END, ""}},
     "def add2(a, b):\n"
     "    return a * b + 1\n"
     "s = 0\n"
     "for n in range(1, 100001):\n"
     "    s = s + add2(n, 2)\n",
     "local function add2(a, b)\n"
     "  return a * b + 1\n"
     "end\n"
     "local s = 0\n"
     "for n = 1, 100000 do\n"
     "  s = s + add2(n, 2)\n"
     "end\n"},
}};

// One string shared by the helpers that turn text into keys, so they need no error result of their
// own; run_program_case looks at it after the run.
std::string& problem_text() {
    static std::string problem;
    return problem;
}

void append_keys(std::vector<key_code>& keys, calculator& calc, std::string_view text) {
    const std::vector<key_code> k = keys_of(calc, text, problem_text());
    keys.insert(keys.end(), k.begin(), k.end());
}

// S + add2(N, 2) > S, the call written as its keys.
std::vector<key_code> call_keys(calculator& calc) {
    std::vector<key_code> keys;
    append_keys(keys, calc, "S+");
    // No key for an opening bracket follows the name, only the closing one after the arguments.
    keys.push_back(KEY_FUNC1);
    for (const char c : std::string_view("add2")) {
        // The cast keeps a character code from turning negative where char is signed.
        keys.push_back(name_char_key(static_cast<unsigned char>(c)));
    }
    append_keys(keys, calc, "N,2");
    keys.push_back(KEY_END_PAREN);
    keys.push_back(static_cast<key_code>(KEY_STORE_MEMORY + 28));  // > S
    return keys;
}

// Resets the statement before filling it, so no keys or operands of an earlier one remain.
// Statements other than ST_EXPRESS keep a key count of zero.
void set_statement(calculator& calc, program_statement& s, const statement_shape& shape) {
    s = program_statement{};
    s.code = shape.code;
    s.operand_a = static_cast<std::int16_t>(shape.operand_a);
    s.operand_b = static_cast<std::int16_t>(shape.operand_b);
    s.compare = static_cast<std::int16_t>(shape.compare);
    if (shape.code == ST_EXPRESS) {
        const std::vector<key_code> keys =
            shape.expression == "@CALL" ? call_keys(calc) : keys_of(calc, shape.expression, problem_text());
        s.key_count = static_cast<int>(keys.size());
        std::copy(keys.begin(), keys.end(), s.keys.begin());
    }
}

// Writes the custom function add2(A, B) = A*B+1 and makes `c` current.
void prepare(calculator& calc, const program_case& c) {
    // A reference to the current program, so the second reset below starts a new record in the
    // same place. The function is saved before that, and the case's program is the one left
    // current.
    program_record& p = calc.program.current;
    p = program_record{};
    p.name.assign(calc.system(), "add2");
    p.statements[0].code = ST_FUNC;
    // The parameters are stored as character codes, the variable index plus 14: 24 for A and 25
    // for B.
    p.statements[0].text.chars[0] = static_cast<char>(VAR_A + 14);
    p.statements[0].text.chars[1] = static_cast<char>(VAR_B + 14);
    set_statement(calc, p.statements[1], {ST_EXPRESS, "A*B+1"});
    p.count = 2;
    save_program(calc);
    p = program_record{};
    p.name.assign(calc.system(), c.name);
    for (const statement_shape& s : c.statements) {
        set_statement(calc, p.statements[static_cast<std::size_t>(p.count++)], s);
    }
    save_program(calc);
}

// Each iteration is a whole run. The programs set their own counters and sums in their first
// statements, so no run depends on the values left by the one before.
void run_program_case(benchmark::State& state, const program_case& c) {
    bench_calculator b;
    calculator& calc = b.calc();
    prepare(calc, c);
    for (auto _ : state) {
        start_user_program(calc);
        run_until_blocked(calc);
    }
    // Checked after the timing, with unread text first, as it can be the cause of a run error.
    // Skipping marks the run as failed, and ratio_reporter then leaves its time out.
    if (!problem_text().empty()) {
        state.SkipWithError(problem_text().c_str());
    } else if (error_pending(calc)) {
        state.SkipWithError(error_text(calc).c_str());
    }
}

// Runs `source` with `interpreter` three times, each timing the loop inside
// the interpreter, and returns the median in seconds (negative: failed).
double peer_seconds(const std::string& interpreter, const std::string& source, bool lua) {
    std::string script;
    if (lua) {
        // The source must end with a newline, since the timing line is joined straight onto it.
        // Lua's os.clock gives processor time, while Python's perf_counter gives elapsed time.
        script = "local t0 = os.clock()\n" + source + "io.write(string.format('%.9f\\n', os.clock() - t0))\n";
    } else {
        script = "import time\nt0 = time.perf_counter()\n" + source + "print('%.9f' % (time.perf_counter() - t0))\n";
    }
    // One fixed file per language, written anew for each case.
    const std::string path =
        (std::filesystem::temp_directory_path() / (lua ? "vexlor-peer.lua" : "vexlor-peer.py")).string();
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(script.c_str(), f);
        std::fclose(f);
    } else {
        return -1.0;
    }
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        // The shell starts even if the interpreter is missing, so a missing one shows as output
        // without a number, not as a null pipe. Its error text is dropped to keep the table
        // readable.
        std::FILE* p = popen((interpreter + " '" + path + "' 2>/dev/null").c_str(), "r");
        if (p == nullptr) {
            return -1.0;
        }
        double seconds = -1.0;
        if (std::fscanf(p, "%lf", &seconds) != 1) {
            seconds = -1.0;
        }
        // Waits for the interpreter to end, so runs do not overlap, and comes before the failure
        // return so that the pipe is closed either way.
        pclose(p);
        if (seconds < 0) {
            return -1.0;
        }
        runs.push_back(seconds);
    }
    std::sort(runs.begin(), runs.end());
    // Three sorted runs, so index 1 is the median; a single failed run has already returned.
    return runs[1];
}

// Prefers the system's interpreter to another python3 that may come first in the search path.
std::string python_interpreter() {
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// Takes its list by value, so the caller's order is kept. An even count gives the upper of the two
// middle values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Collects our times per case from the reporter.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (!r.error_occurred && r.iterations > 0) {
                std::string name = r.benchmark_name();
                // MinTime adds a "/min_time" part to the name, which is cut off so that main finds
                // "programs/count". A name without it stays whole.
                name = name.substr(0, name.find("/min_time"));
                // The time is in the run's own unit, so dividing by units per second gives
                // seconds: 250 ms / 1000 = 0.25.
                seconds[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            }
        }
    }
};

}  // namespace
}  // namespace vexlor::bench

int main(int argc, char** argv) {
    using namespace vexlor::bench;
    for (const program_case& c : cases) {
        benchmark::RegisterBenchmark((std::string("programs/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { run_program_case(s, c); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<double> vs_python;
    std::vector<double> vs_lua;
    std::printf("\n%-8s %10s %10s %10s %13s %10s\n", "program", "ours ms", "python ms", "lua ms", "ours/python",
                "ours/lua");
    for (const program_case& c : cases) {
        // A case that was skipped or filtered out reads as 0 here, which makes both its ratios 0.
        const double ours = reporter.seconds[std::string("programs/") + c.name];
        const double py = peer_seconds(python_interpreter(), c.python, false);
        const double lua = peer_seconds("lua5.4", c.lua, true);
        // A ratio of 0 means no comparison, as a failed peer returns -1. It is printed in the
        // table but kept out of the lists.
        const double r_py = py > 0 && ours > 0 ? ours / py : 0.0;
        const double r_lua = lua > 0 && ours > 0 ? ours / lua : 0.0;
        if (r_py > 0) {
            vs_python.push_back(r_py);
        }
        if (r_lua > 0) {
            vs_lua.push_back(r_lua);
        }
        std::printf("%-8s %10.2f %10.2f %10.2f %13.2f %10.2f\n", c.name, ours * 1e3, py * 1e3, lua * 1e3, r_py, r_lua);
    }
    // The summary needs both ratios of every case, otherwise the exit code is 1. This also ensures
    // that max_element below has a value to point to.
    if (vs_python.size() != cases.size() || vs_lua.size() != cases.size()) {
        std::printf("programs: a peer did not run (python3 and lua5.4: scripts/install-deps bench)\n");
        return 1;
    }
    std::printf("programs: ours/python worst %.2f, median %.2f; ours/lua median %.2f\n",
                *std::max_element(vs_python.begin(), vs_python.end()), median(vs_python), median(vs_lua));
    return 0;
}
