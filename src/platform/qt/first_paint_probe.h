#pragma once
// The cold-start probe of the desktop program. When the environment variable
// VEXLOR_EXIT_AFTER_FIRST_PAINT is set, the window reports its first paint of
// a composed face on standard output and the program ends at once (through
// its normal shutdown). The variable's value is the moment of the launch in
// nanoseconds since the Unix epoch, as `date +%s%N` gives it:
//
//   VEXLOR_EXIT_AFTER_FIRST_PAINT=$(date +%s%N) QT_QPA_PLATFORM=offscreen vexlor
//   vexlor: first paint 83.4 ms after launch
//
// Any other value (one that is not a moment of the last hour, such as "1")
// prints the moment of the first paint itself ("vexlor: first paint at <ns
// since the epoch>"). bench/startup_bench runs
// the program this way.

#include <cstdint>
#include <optional>

namespace vexlor {

inline constexpr const char* FIRST_PAINT_VARIABLE = "VEXLOR_EXIT_AFTER_FIRST_PAINT";

struct first_paint_probe {
    bool wanted = false;                    // the variable is set
    std::optional<std::int64_t> launch_ns;  // its value, when it is a number
    bool reported = false;
};

// Reads the variable of the running process.
first_paint_probe first_paint_probe_from_environment();

// Prints the line above (once) and asks the event loop to end; does nothing
// when the probe is not wanted or has already reported.
void report_first_paint(first_paint_probe& probe);

}  // namespace vexlor
