#pragma once
// The program interpreter: a run of the current program, one statement per
// step. A run the user starts is stepped from the idle loop; a custom
// function runs to its end inside the evaluation that calls it.

#include <string_view>

namespace vexlor {

struct calculator;

// Begins a run of the current program from statement 0. A user start also
// opens the run's variable frame, clears the menu, puts the program name in
// the window title, saves the entry line and shows "Running...".
void start_run(calculator& calc, bool by_user);

// The run key in PROG mode for a non-empty program that is no custom
// function: forgets the remembered inputs and the program cache, then
// start_run by the user. Returns false (and starts nothing) otherwise.
bool start_user_program(calculator& calc);

// One step of the run (the idle loop calls it while a run goes on and no
// input is awaited). Returns whether the run goes on.
bool run_program_step(calculator& calc);

// Ends the run; `stopped` after an error or a stop.
void end_run(calculator& calc, bool stopped);

// The run key while a program runs: "Program Stopped", and the run ends.
void stop_program(calculator& calc);

// A key pressed while the run is paused after an "out": the pause ends; the
// run key stops the run.
void resume_after_pause(calculator& calc, bool run_key);

// The execute key while the run waits for input: the entry line answers the
// "in" or "in f()" prompt. Returns whether the input was taken.
bool complete_program_input(calculator& calc);

// Whether the run shows nothing (a custom function's run).
bool is_silent(const calculator& calc);

// Tells the error record which program is current now, after a load
// outside the statements (a custom function and its caller).
void note_current_program(calculator& calc);

// Whether a run goes on, waits for input, or is paused.
bool program_running(const calculator& calc);
bool program_waiting_for_input(const calculator& calc);
bool program_paused(const calculator& calc);

// Runs statements until the run ends, waits for input or pauses; at most
// `step_limit` steps (0: no limit). Returns whether the run goes on.
bool run_until_blocked(calculator& calc, long long step_limit = 0);

}  // namespace vexlor
