/*
 * Lets a long computation on the single thread notice a cancel request without reading the clock
 * at every step. The polls thin out the calls by count and by elapsed time before the full check
 * runs, and a caller must stop when one returns true, the error having been raised already.
 */
#include "core/cancel.h"

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {
constexpr std::uint32_t CANCEL_LOOK_PERIOD_MS = 500;
}

bool check_cancel(calculator& calc) {
    cancel_state& c = calc.cancel;
    platform& sys = calc.system();
    ++c.calls;
    if (c.calls % 10 == 0) {
        if (sys.take_cancel_request()) {
            raise_error(calc, ERR_OPERATION_CANCELED);
            return true;
        }
        return false;
    }
    if (const auto press = sys.take_pending_press()) {
        if (c.is_cancel_tap != nullptr && c.is_cancel_tap(calc, *press)) {
            raise_error(calc, ERR_OPERATION_CANCELED);
            return true;
        }
        ++c.dropped_presses;
        return false;
    }
    sys.process_pending_paint();
    return false;
}

bool poll_cancel(calculator& calc) {
    const std::uint32_t now = calc.system().tick_count();
    // The deferred start costs this poll its look, but the clock is read only once.
    if (calc.cancel.period_deferred) {
        calc.cancel.period_deferred = false;
        calc.cancel.last_look = now;
        return false;
    }
    const std::uint32_t last = calc.cancel.last_look;
    // The first test also keeps the unsigned difference from wrapping when the tick count starts
    // over. A gap of 500 does not look yet, 501 does.
    if (now < last || now - last > CANCEL_LOOK_PERIOD_MS) {
        calc.cancel.last_look = now;
        return check_cancel(calc);
    }
    return false;
}

bool poll_cancel_sometimes(calculator& calc) {
    constexpr unsigned POLL_EVERY = 16;
    if (++calc.cancel.operations % POLL_EVERY != 0) {
        return false;
    }
    return poll_cancel(calc);
}

void reset_cancel_clock(calculator& calc) {
    calc.cancel.last_look = calc.system().tick_count();
    calc.cancel.period_deferred = false;
}

void defer_cancel_clock(calculator& calc) { calc.cancel.period_deferred = true; }

}  // namespace vexlor
