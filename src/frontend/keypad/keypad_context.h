#pragma once
// What the keypad reads from subsystems that keep no record in the
// calculator yet: the program run (the interpreter's state) and the plot's
// axis locks. The window procedure fills it from their records for each tap
// or drawing; the keypad never changes them itself but says in its outcome
// what the caller must change. The plot type, the cursor mode and the
// cursor-pad key are read from calc.settings.plot.

namespace vexlor {

struct keypad_context {
    bool program_running = false;
    bool waiting_for_input = false;  // the running program waits at an input statement
    bool program_paused = false;     // the running program waits after an output with pause
    bool lock_x = false;
    bool lock_y = false;
};

}  // namespace vexlor
