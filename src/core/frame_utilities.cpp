#include "core/frame_utilities.h"

#include "platform/platform.h"

namespace vexlor {

namespace {
constexpr double CLAMP_LIMIT = 1.0e100;
}

double clamp_to_1e100(double x) {
    if (x > CLAMP_LIMIT) {
        return CLAMP_LIMIT;
    }
    if (x < -CLAMP_LIMIT) {
        return -CLAMP_LIMIT;
    }
    return x;
}

void busy_wait(platform& sys, std::uint32_t ms) {
    const std::uint32_t start = sys.tick_count();
    // Unsigned differences stay right across a wrap of the counter.
    while (sys.tick_count() - start < ms) {
    }
}

}  // namespace vexlor
