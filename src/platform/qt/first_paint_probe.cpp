/*
 * Measures the start of the program: one function reads the launch moment from the environment,
 * the other prints the time passed at the first paint and queues the quit, with the probe object
 * carrying the state between them.
 */
#include "platform/qt/first_paint_probe.h"

#include <QCoreApplication>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vexlor {

namespace {

// A value further back than this is no launch moment of this run ("1", say).
constexpr std::int64_t LAUNCH_WINDOW_NS = 3600LL * 1000 * 1000 * 1000;

}  // namespace

// Text that is not wholly a number still switches the probe on but leaves launch_ns empty, so the
// absolute moment is printed.
first_paint_probe first_paint_probe_from_environment() {
    first_paint_probe probe;
    const char* value = std::getenv(FIRST_PAINT_VARIABLE);
    if (value == nullptr) {
        return probe;
    }
    probe.wanted = true;
    const std::string_view text(value);
    std::int64_t ns = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), ns);
    if (ec == std::errc{} && ptr == text.data() + text.size()) {
        probe.launch_ns = ns;
    }
    return probe;
}

void report_first_paint(first_paint_probe& probe) {
    if (!probe.wanted || probe.reported) {
        return;
    }
    probe.reported = true;
    const std::int64_t now_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The system clock is used because the launch moment counts from the epoch too. A launch in
    // the future fails the first comparison.
    if (probe.launch_ns && now_ns >= *probe.launch_ns && now_ns - *probe.launch_ns <= LAUNCH_WINDOW_NS) {
        const double ms = static_cast<double>(now_ns - *probe.launch_ns) / 1.0e6;
        std::printf("vexlor: first paint %.1f ms after launch\n", ms);
    } else {
        std::printf("vexlor: first paint at %lld\n", static_cast<long long>(now_ns));
    }
    std::fflush(stdout);
    // Ended from the event loop, once this paint has reached the screen.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace vexlor
