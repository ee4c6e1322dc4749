#pragma once
// The stopwatch: elapsed time in hundredths of a second, stopped and resumed
// without counting the stopped periods, with lap times. The moments kept are
// readings of the millisecond tick count, and spans are unsigned 32-bit
// differences of them, turned into hundredths only when shown: so a tick
// count that wraps while the watch runs still gives the right span (a
// reading divided by 10 first would jump back at the wrap). The state lives
// only while the stopwatch dialog is open.

#include <cstdint>
#include <optional>

#include "common/bounded_text.h"

namespace vexlor {

struct stopwatch_state {
    bool running = false;
    bool fresh = true;               // no start since opening or the last reset
    std::uint32_t start_time = 0;    // the tick count at the first start
    std::uint32_t snapshot = 0;      // the time shown: last tick while running, the stop while stopped
    std::uint32_t lap_mark = 0;      // the start or the last lap
    std::uint32_t paused_total = 0;  // every stopped period since the first start
    std::uint32_t lap_pause = 0;     // the stopped periods since the lap mark
    int lap_count = 0;
    std::int64_t last_shown = -1;  // the elapsed value last shown; -1 forces the next
};

// Hundredths as "mm:ss.cc", or "hh:mm:ss.cc" from one hour on;
// "--:--:--.--" from 100 hours on.
short_text format_elapsed(std::uint32_t hundredths);

// Opening and reset: fresh, stopped, every count 0, the next tick shows.
void stopwatch_reset(stopwatch_state& w, std::uint32_t now);

// A timer tick: the elapsed time in hundredths when it differs from the one
// last shown (then it counts as shown), else nothing. `now` is the tick
// count here and below.
std::optional<std::uint32_t> stopwatch_tick(stopwatch_state& w, std::uint32_t now);

// "Start/Lap": while running, a lap, whose time in hundredths comes back
// (its number is the new lap_count); stopped, the first start or a resume.
std::optional<std::uint32_t> stopwatch_start_lap(stopwatch_state& w, std::uint32_t now);

// "Stop/Reset": while running, a stop; stopped, a reset (true: the laps
// are to be removed from the list).
bool stopwatch_stop_reset(stopwatch_state& w, std::uint32_t now);

}  // namespace vexlor
