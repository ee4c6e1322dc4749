#pragma once
// Small helpers of the application frame that the plot code and the sample
// plots use.

#include <cstdint>

namespace vexlor {

class platform;

// Values beyond ±1e100 become exactly ±1e100; a NaN stays NaN.
double clamp_to_1e100(double x);

// Waits `ms` milliseconds by reading the tick count (the counter may wrap).
void busy_wait(platform& sys, std::uint32_t ms);

}  // namespace vexlor
