// The run key: in the PROG face it saves and runs the edited program, with
// an empty program or a custom function it asks for the program to run; in
// the calculator faces it asks too, and while a program runs it stops it.
// The run advances from the idle loop with the busy cursor shown.

#include "frontend/prog/prog_statement_dialogs.h"
#include "prog_scenario.h"
#include "program/format/program_files.h"
#include "program/run/interpreter.h"

namespace vexlor::testing {
namespace {

void write_counter(shell_scenario& s) {
    // loop A / end loop A: counts A from 1 to Ans; then out A.
    new_program(s, "Count");
    s.sys().queue_dialog(dialog_script(SELECT_LOOP_VARIABLE_DIALOG).select(CHOICE_LIST_ID, 10).ok());
    prog_tap(s, prog_key::LOOP);
    prog_tap(s, prog_key::END);
    s.sys().queue_dialog(dialog_script(SELECT_OUTPUT_VARIABLE_DIALOG).select(CHOICE_LIST_ID, 11).ok());
    prog_tap(s, prog_key::OUT);
}

TEST(scenario_prog_run, the_run_key_saves_and_runs_from_the_idle_loop_with_the_busy_cursor) {
    shell_scenario s;
    write_counter(s);
    ASSERT_EQ(s.calc().program.current.count, 3);
    prog_tap(s, prog_key::RUN);
    EXPECT_TRUE(program_exists(s.calc(), "Count"));
    EXPECT_TRUE(s.face_is(COMP_MODE));
    EXPECT_TRUE(program_running(s.calc()));
    EXPECT_TRUE(s.title_is("Count"));
    // Only the idle loop advances the run.
    int steps = 0;
    while (s.idle() && steps < 1000) {
        ++steps;
    }
    EXPECT_FALSE(program_running(s.calc()));
    EXPECT_GT(steps, 0);
    ASSERT_FALSE(s.sys().busy_changes.empty());
    EXPECT_TRUE(s.sys().busy_changes.front());
    s.idle();
    EXPECT_FALSE(s.sys().busy_changes.back());
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_prog_run, the_run_key_of_the_calculator_faces_chooses_a_program_and_stops_a_run) {
    shell_scenario s;
    // A program that waits for input.
    new_program(s, "Ask");
    s.sys().queue_dialog(dialog_script(SELECT_INPUT_VARIABLE_DIALOG).select(CHOICE_LIST_ID, 10).ok());
    prog_tap(s, prog_key::IN);
    prog_tap(s, prog_key::MODE_COMP);
    ASSERT_TRUE(s.face_is(COMP_MODE));

    // Cancel: nothing runs.
    s.press(calc_key::RUN);
    EXPECT_FALSE(program_running(s.calc()));
    EXPECT_EQ(s.sys().dialogs.back().caption, "Select Program to Run");

    s.sys().queue_dialog(dialog_script(SELECT_PROGRAM_TO_RUN_DIALOG).select(PROGRAM_NAME_ID, 0).ok());
    s.press(calc_key::RUN);
    ASSERT_TRUE(program_running(s.calc()));
    s.idle();
    EXPECT_TRUE(program_waiting_for_input(s.calc()));
    // The run key stops it.
    s.press(calc_key::RUN);
    EXPECT_FALSE(program_running(s.calc()));
    EXPECT_TRUE(s.face_is(COMP_MODE));
}

TEST(scenario_prog_run, an_empty_program_or_a_custom_function_asks_for_the_program_to_run) {
    shell_scenario s;
    new_program(s, "Empty");
    prog_tap(s, prog_key::RUN);
    EXPECT_FALSE(program_running(s.calc()));
    EXPECT_EQ(s.sys().dialogs.back().caption, "Select Program to Run");
    EXPECT_TRUE(s.face_is(PROG_MODE));
    // A built-in program chosen there runs, and the face becomes COMP.
    s.sys().queue_dialog(
        dialog_script(SELECT_PROGRAM_TO_RUN_DIALOG).select(PROGRAM_TYPE_ID, 1).select(PROGRAM_NAME_ID, 0).ok());
    prog_tap(s, prog_key::RUN);
    EXPECT_TRUE(program_running(s.calc()));
    EXPECT_TRUE(s.face_is(COMP_MODE));
    EXPECT_TRUE(s.calc().program.current.builtin);
}

}  // namespace
}  // namespace vexlor::testing
