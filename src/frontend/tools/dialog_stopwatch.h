#pragma once
// "Stopwatch" (dialog 205): the elapsed time, updated by a 95 ms timer, and
// the list of lap times. Its state starts afresh at every opening.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int STOPWATCH_DIALOG = 205;
inline constexpr int STOPWATCH_ELAPSED_ID = 1121;  // read-only box: the elapsed time
inline constexpr int STOPWATCH_LAPS_ID = 1122;     // list view: "Lap", "Time"
// "Start/Lap", the default button. (Control ids are positive, so the button
// has an id of its own rather than command 0.)
inline constexpr int STOPWATCH_START_LAP_ID = 1123;
inline constexpr int STOPWATCH_STOP_RESET_ID = 3;  // "Stop/Reset"
inline constexpr int STOPWATCH_TIMER = 1;
inline constexpr int STOPWATCH_TIMER_MS = 95;

void run_stopwatch_dialog(calculator& calc);

const dialog_template& stopwatch_template();

}  // namespace vexlor
