// The cold start of the desktop program: the time from launching the
// process to its first painted face. Each iteration starts the real program
// under Qt's offscreen platform with VEXLOR_EXIT_AFTER_FIRST_PAINT set to the
// launch moment; the program prints how long its first paint took and ends
// (see src/platform/qt/first_paint_probe.h). The settings, data and runtime
// folders point into a fresh temporary folder, so a copy the user runs is
// neither disturbed nor asked to come forward; the first iteration is a first
// start, the others start with the settings that one saved.
//
// The program is $VEXLOR_PROGRAM, else apps/vexlor/vexlor of the build tree
// this benchmark belongs to.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern char** environ;  // NOLINT: the process environment, handed on to the program

namespace vexlor::bench {
namespace {

constexpr std::string_view REPORT_PREFIX = "vexlor: first paint ";
constexpr std::string_view REPORT_SUFFIX = " ms after launch";

std::filesystem::path program_path() {
    if (const char* given = std::getenv("VEXLOR_PROGRAM"); given != nullptr && *given != '\0') {
        return given;
    }
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "apps" / "vexlor" / "vexlor";
}

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The environment of this process with the program's folders and the probe
// set to values of our own.
std::vector<std::string> program_environment(const std::filesystem::path& folder, std::int64_t launch_ns) {
    const std::array<std::string, 5> own{
        "QT_QPA_PLATFORM=offscreen",
        "XDG_CONFIG_HOME=" + (folder / "config").string(),
        "XDG_DATA_HOME=" + (folder / "data").string(),
        "XDG_RUNTIME_DIR=" + folder.string(),
        "VEXLOR_EXIT_AFTER_FIRST_PAINT=" + std::to_string(launch_ns),
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(own.begin(), own.end(), [entry](const std::string& o) {
            const std::string_view name = std::string_view(o).substr(0, o.find('=') + 1);
            return entry.starts_with(name);
        });
        if (!replaced) {
            env.emplace_back(entry);
        }
    }
    env.insert(env.end(), own.begin(), own.end());
    return env;
}

// Starts the program once and gives the time of its first paint in
// milliseconds, or nothing when it did not start or report.
std::optional<double> start_once(const std::filesystem::path& program, const std::filesystem::path& folder) {
    std::array<int, 2> out{};
    if (pipe(out.data()) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::string program_text = program.string();
    std::vector<char*> argv{program_text.data(), nullptr};
    std::vector<std::string> env = program_environment(folder, now_ns());
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program_text.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string output;
    if (spawned == 0) {
        std::array<char, 256> chunk{};
        ssize_t got = 0;
        while ((got = read(out[0], chunk.data(), chunk.size())) > 0) {
            output.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }
    close(out[0]);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const std::size_t at = output.find(REPORT_PREFIX);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view report = std::string_view(output).substr(at + REPORT_PREFIX.size());
    double ms = 0.0;
    const auto [ptr, ec] = std::from_chars(report.data(), report.data() + report.size(), ms);
    const std::size_t used = static_cast<std::size_t>(ptr - report.data());
    if (ec != std::errc{} || !report.substr(used).starts_with(REPORT_SUFFIX)) {
        return std::nullopt;
    }
    return ms;
}

void cold_start_to_first_paint(benchmark::State& state) {
    const std::filesystem::path program = program_path();
    if (!std::filesystem::exists(program)) {
        state.SkipWithError(("the desktop program is not built: " + program.string()).c_str());
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder(pattern);
    double best = 0.0;
    bool failed = false;
    for (auto _ : state) {
        const std::optional<double> ms = start_once(program, folder);
        if (!ms) {
            state.SkipWithError(("the program did not report its first paint: " + program.string()).c_str());
            failed = true;
            break;
        }
        best = best == 0.0 ? *ms : std::min(best, *ms);
        state.SetIterationTime(*ms / 1000.0);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (failed) {
        return;
    }
    state.counters["best_ms"] = best;
}

BENCHMARK(cold_start_to_first_paint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vexlor::bench

BENCHMARK_MAIN();
