#pragma once
// The cancel check of long computations. Everything runs on one thread, so a
// long computation stays responsive only by calling in here now and then:
// pending paints are handled, a tap on a cancelling button cancels with
// "Operation Canceled", and any other tap is dropped.

#include <cstdint>

#include "platform/platform.h"

namespace vexlor {

struct calculator;

// Tells whether a tap at a face point is on a button that cancels a running
// computation; installed by the front end, which owns the button tables.
using cancel_tap_test = bool (*)(const calculator& calc, face_point p);

struct cancel_state {
    int calls = 0;                            // counts check_cancel calls; every tenth asks for a cancel request
    std::uint32_t last_look = 0;              // tick count of the last look
    cancel_tap_test is_cancel_tap = nullptr;  // none installed: no tap cancels
    int dropped_presses = 0;                  // taps removed by the check (kept for the front end)
    unsigned operations = 0;                  // counts poll_cancel_sometimes calls
    bool period_deferred = false;             // the next poll starts the period instead of looking
};

// Looks for the user's cancel request now. Every tenth call asks the platform
// for a pending cancel request; the other calls take a pending tap (a
// cancelling tap cancels, any other is dropped) or, when none is waiting,
// handle a pending paint. On a cancel, raises ERR_OPERATION_CANCELED and
// returns true.
bool check_cancel(calculator& calc);

// Calls check_cancel when more than 500 ms of ticks have passed since the
// last look (a smaller reading than the last counts as elapsed); otherwise
// costs one tick reading. Returns whether the computation was canceled.
bool poll_cancel(calculator& calc);

// poll_cancel on every 16th call only: for loops whose single steps are
// short (the run loop of the evaluator), where reading the clock at every
// step would cost more than the step itself.
bool poll_cancel_sometimes(calculator& calc);

// Starts the 500 ms period afresh.
void reset_cancel_clock(calculator& calc);

// Starts it afresh at the next poll, without reading the clock now: the start
// of an evaluation, which would otherwise read the clock for every plot point
// even when the evaluation is over long before its first poll.
void defer_cancel_clock(calculator& calc);

}  // namespace vexlor
