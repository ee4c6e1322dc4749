/*
 * Turns millisecond tick readings into a stopwatch that can stop, resume and take laps. The caller
 * passes the state and the current tick count to each call; stopwatch_start_lap and
 * stopwatch_stop_reset move the marks and pause totals, stopwatch_tick derives the elapsed
 * hundredths from them, and format_elapsed makes the text.
 */
#include "tools/stopwatch/stopwatch.h"

#include <cstdio>

namespace vexlor {

namespace {

constexpr std::uint32_t PER_HOUR = 360000;
constexpr std::uint32_t PER_MINUTE = 6000;
constexpr std::uint32_t PER_SECOND = 100;
constexpr std::uint32_t HOUR_LIMIT = 100;
constexpr std::uint32_t MS_PER_HUNDREDTH = 10;

}  // namespace

short_text format_elapsed(std::uint32_t t) {
    short_text out;
    const std::uint32_t h = t / PER_HOUR;
    const std::uint32_t r = t - PER_HOUR * h;
    const std::uint32_t m = r / PER_MINUTE;
    const std::uint32_t s = (r - PER_MINUTE * m) / PER_SECOND;
    // 366112 gives h = 1 and r = 6112, then m = 1, s = 1 and cc = 12: "01:01:01.12".
    const std::uint32_t cc = r - PER_MINUTE * m - PER_SECOND * s;
    if (h >= HOUR_LIMIT) {
        std::snprintf(out.chars.data(), out.chars.size(), "--:--:--.--");
    } else if (h > 0) {
        std::snprintf(out.chars.data(), out.chars.size(), "%02u:%02u:%02u.%02u", h, m, s, cc);
    } else {
        std::snprintf(out.chars.data(), out.chars.size(), "%02u:%02u.%02u", m, s, cc);
    }
    return out;
}

void stopwatch_reset(stopwatch_state& w, std::uint32_t now) {
    w = stopwatch_state{};
    w.start_time = now;
    w.snapshot = now;
    w.lap_mark = now;
}

std::optional<std::uint32_t> stopwatch_tick(stopwatch_state& w, std::uint32_t now) {
    if (w.running) {
        w.snapshot = now;
    }
    // Started at 1000, stopped at 3000 and resumed at 5000, the watch at 6000 gives (6000 - 2000 -
    // 1000) / 10 = 300.
    const std::uint32_t elapsed = (w.snapshot - w.paused_total - w.start_time) / MS_PER_HUNDREDTH;
    if (static_cast<std::int64_t>(elapsed) == w.last_shown) {
        return std::nullopt;
    }
    w.last_shown = elapsed;
    return elapsed;
}

std::optional<std::uint32_t> stopwatch_start_lap(stopwatch_state& w, std::uint32_t now) {
    if (w.running) {
        const std::uint32_t lap = (now - w.lap_pause - w.lap_mark) / MS_PER_HUNDREDTH;
        w.lap_mark = now;
        ++w.lap_count;
        w.lap_pause = 0;
        return lap;
    }
    if (w.fresh) {
        w.fresh = false;
        w.start_time = now;
        w.snapshot = now;
        w.lap_mark = now;
    } else {
        // The snapshot still holds the moment of the stop, because stopwatch_tick leaves it alone
        // while the watch is not running.
        const std::uint32_t stopped = now - w.snapshot;
        w.paused_total += stopped;
        w.lap_pause += stopped;
    }
    w.running = true;
    return std::nullopt;
}

bool stopwatch_stop_reset(stopwatch_state& w, std::uint32_t now) {
    if (w.running) {
        w.snapshot = now;
        w.running = false;
        return false;
    }
    stopwatch_reset(w, now);
    return true;
}

}  // namespace vexlor
