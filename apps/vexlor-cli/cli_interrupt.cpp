#include "cli_interrupt.h"

#include <csignal>
#include <ctime>

namespace vexlor::cli {

namespace {

// A signal handler can reach nothing but objects of static storage, so the
// state it shares with the cancel poll lives here, written only with
// lock-free atomic types.
volatile std::sig_atomic_t line_running = 0;
volatile std::sig_atomic_t interrupt_pending = 0;
// The moment of the last interrupt, in whole milliseconds of the monotonic
// clock, for the second-interrupt test; only the handler touches it.
long long last_interrupt_ms = -1;

struct line_clock {
    bool limited = false;
    std::chrono::steady_clock::time_point deadline{};
};
line_clock current_line;

long long monotonic_ms() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a signal handler
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void end_by_interrupt() {
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
}

extern "C" void on_interrupt(int /*signal*/) {
    const long long now = monotonic_ms();
    const bool again = last_interrupt_ms >= 0 && now - last_interrupt_ms < 1000;
    last_interrupt_ms = now;
    if (line_running == 0 || again) {
        end_by_interrupt();
        return;
    }
    interrupt_pending = 1;
}

bool cancel_requested(void* /*context*/) {
    if (interrupt_pending != 0) {
        interrupt_pending = 0;
        return true;
    }
    return current_line.limited && std::chrono::steady_clock::now() >= current_line.deadline;
}

}  // namespace

void install_interrupt_handler() {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
}

void connect_cancel_source(scripted_platform& sys) { sys.cancel_source = cancel_requested; }

void begin_line(std::optional<std::chrono::duration<double>> limit) {
    current_line.limited = limit.has_value();
    if (limit) {
        current_line.deadline =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(*limit);
    }
    interrupt_pending = 0;
    line_running = 1;
}

void end_line() {
    line_running = 0;
    interrupt_pending = 0;
}

}  // namespace vexlor::cli
