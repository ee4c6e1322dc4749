// The interpreter: blocks, jumps, calls, input and output, pauses, stops,
// errors with their line, variable frames and the compiled statement cache.

#include <fstream>

#include "program/format/program_names.h"
#include "program/run/program_output.h"
#include "program_fixture.h"
#include "support/failing_writes.h"

namespace vexlor::testing {
namespace {

using interpreter_test = program_test;

TEST_F(interpreter_test, loop_counts_and_leaves_its_counter) {
    struct row {
        double n;
        double sum;  // 1 + ... + counter values seen
        double after;
    };
    for (const row r : {row{3, 6, 3}, row{2.5, 3, 2.5}, row{0.5, 0, 0.5}}) {
        set_program("Loop", {expr("0 > S"), st(ST_LOOP).a(VAR_N), expr("S+N > S"), st(ST_END), st(ST_OUT).a(VAR_S + 1),
                             st(ST_OUT).a(VAR_N + 1)});
        set_var(VAR_N, r.n);
        const std::vector<std::string> out = run();
        ASSERT_EQ(out.size(), 2U);
        EXPECT_EQ(out[0], "S=" + std::to_string(static_cast<int>(r.sum))) << r.n;
        EXPECT_EQ(out[1], r.n == 3 ? "N=3" : (r.n == 2.5 ? "N=2.5" : "N=0.5"));
    }
}

TEST_F(interpreter_test, if_else_break_and_goto) {
    // if false without else skips to after end; with else runs the else branch.
    set_program("If",
                {expr("1 > A"), st(ST_IF).a(VAR_A + 1), expr("10 > B"), st(ST_ELSE), expr("20 > B"), st(ST_END),
                 st(ST_OUT).a(VAR_B + 1), st(ST_IF).a(VAR_A + 1), expr("30 > B"), st(ST_END), st(ST_OUT).a(VAR_B + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"B=20", "B=20"}));
    // break in an if inside a while leaves the while.
    set_program("Break", {expr("0 > A"), st(ST_WHILE).a(VAR_A + 1).b(0).cmp(CMP_GE), expr("A+1 > A"),
                          st(ST_IF).a(VAR_A + 1).cmp(CMP_EQ).b(VAR_C + 2), st(ST_BREAK), st(ST_END), st(ST_END),
                          st(ST_OUT).a(VAR_A + 1)});
    set_var(VAR_C, 4);
    EXPECT_EQ(run(), (std::vector<std::string>{"A=4"}));
    // goto out of two nested blocks closes only the innermost one: the outer
    // loop's end then still closes its own block.
    set_program("Goto", {expr("2 > N"), expr("0 > S"), st(ST_LOOP).a(VAR_N), expr("1 > A"), st(ST_IF).a(VAR_A + 1),
                         st(ST_GOTO).label(0), st(ST_END), st(ST_LABEL).label(0), expr("S+1 > S"), st(ST_END),
                         st(ST_OUT).a(VAR_S + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"S=2"}));
    EXPECT_EQ(calc.program.run.block_top, 0);
}

TEST_F(interpreter_test, calls_return_past_the_end_and_frames_restore_variables) {
    save_as("Sub", {expr("A*2 > A"), st(ST_OUT).a(VAR_A + 1), expr("99 > B")});
    save_as("Main", {expr("21 > A"), st(ST_CALL).text("Sub"), st(ST_OUT).a(VAR_A + 1), st(ST_OUT).a(VAR_B + 1),
                     st(ST_RETURN_CALL), expr("5 > A")});
    set_var(VAR_A, 1);
    set_var(VAR_B, 2);
    // Sub runs past its end back into Main; its "out" publishes A, while B
    // comes back as it was before the call; "return call" at top level ends
    // the run, and the user's variables are back except A.
    EXPECT_EQ(run(), (std::vector<std::string>{"A=42", "A=42", "B=2"}));
    EXPECT_EQ(var(VAR_A), 42);
    EXPECT_EQ(var(VAR_B), 2);
    EXPECT_EQ(calc.program.current.name.view(), "Main");
}

TEST_F(interpreter_test, input_prompts_and_remembered_expressions) {
    set_program("In", {st(ST_IN).a(VAR_A).text("First"), st(ST_IN).a(VAR_B), expr("A+B > C"), st(ST_OUT).a(VAR_C + 1)});
    EXPECT_EQ(run({"2", "3*4"}), (std::vector<std::string>{"C=14"}));
    std::vector<std::string> prompts;
    for (const auto& p : sys.program_texts) {
        if (p.where == program_display::PROMPT) {
            prompts.push_back(p.text);
        }
    }
    EXPECT_EQ(prompts, (std::vector<std::string>{"First?", "B?"}));
    // A list answer is no value for the variable.
    set_program("In", {st(ST_IN).a(VAR_A), st(ST_OUT).a(VAR_A + 1)});
    run({"{1,2}"});
    EXPECT_EQ(message(), "Data Type Error (line 1)");
}

TEST_F(interpreter_test, pause_waits_for_a_key_and_the_run_key_stops) {
    set_program("P", {st(ST_OUT).pause(), expr("1 > A"), st(ST_OUT).a(VAR_A + 1)});
    start_user_program(calc);
    EXPECT_TRUE(run_until_blocked(calc));
    EXPECT_TRUE(program_paused(calc));
    EXPECT_TRUE(run_program_step(calc));  // stepping does nothing while paused
    EXPECT_EQ(calc.program.run.counter, 1);
    resume_after_pause(calc, true);
    EXPECT_FALSE(program_running(calc));
    EXPECT_EQ(message(), "Program Stopped (line 1)");
}

TEST_F(interpreter_test, runtime_errors_show_their_box_and_line) {
    struct row {
        std::vector<st> statements;
        std::string box;
        std::string caption;
        std::string message;
    };
    const row rows[] = {
        {{st(ST_LABEL), st(ST_END)},
         "No start of block for end instruction",
         "Program Error",
         "Program Code Error (line 2)"},
        {{st(ST_ELSE)}, "No matching if statement", "Program Error", "Program Code Error (line 1)"},
        {{st(ST_BREAK)}, "No loop to break from", "Program Error", "Program Code Error (line 1)"},
        {{st(ST_GOTO).label(3)}, "Label not found", "Program Error", "Program Code Error (line 1)"},
        {{st(ST_LABEL), st(ST_IF)}, "Missing end statement", "Program Error", "Program Code Error (line 2)"},
        {{st(ST_RETURN_SUB)}, "No subroutine called", "Program Error", "Program Code Error (line 1)"},
        {{st(ST_CALL).text("Nowhere")}, "Could not call program", "Program Error", "Program Code Error (line 1)"},
        {{st(ST_LABEL), st(ST_LABEL), st(ST_LABEL), st(ST_LABEL), st(ST_ERROR).text("Bad input")},
         "",
         "",
         "Bad input (line 5)"},
    };
    for (const row& r : rows) {
        program_record& p = calc.program.current;
        p = program_record{};
        p.name.assign(sys, "E");
        for (const st& s : r.statements) {
            p.statements[static_cast<std::size_t>(p.count++)] = s.s;
        }
        sys.boxes.clear();
        run();
        EXPECT_EQ(message(), r.message);
        if (r.box.empty()) {
            EXPECT_TRUE(sys.boxes.empty());
        } else {
            ASSERT_EQ(sys.boxes.size(), 1U) << r.box;
            EXPECT_EQ(sys.boxes[0].text, r.box);
            EXPECT_EQ(sys.boxes[0].caption, r.caption);
        }
        EXPECT_EQ(calc.program.saved.name.view(), "E");
    }
    // An expression error in the fifth statement names line 5.
    set_program("Div", {st(ST_LABEL), st(ST_LABEL), st(ST_LABEL), st(ST_LABEL), expr("1/0")});
    run();
    EXPECT_EQ(message(), "Division by Zero (line 5)");
    EXPECT_EQ(calc.program.saved.position.cursor, 4);
}

TEST_F(interpreter_test, gosub_depth_limit) {
    // A counter of nested gosubs without return: 100 succeed, the 101st fails.
    for (const int depth : {100, 101}) {
        set_program("G", {expr("0 > A"), st(ST_LABEL).label(0), st(ST_IF).a(VAR_A + 1).cmp(CMP_GE).b(VAR_B + 2),
                          st(ST_STOP), st(ST_END), expr("A+1 > A"), st(ST_GOSUB).label(0)});
        set_var(VAR_B, depth);
        sys.boxes.clear();
        run();
        if (depth == 100) {
            EXPECT_TRUE(sys.boxes.empty());
        } else {
            ASSERT_EQ(sys.boxes.size(), 1U);
            EXPECT_EQ(sys.boxes[0].caption, "Limit");
            EXPECT_EQ(sys.boxes[0].text, "Reached maximum number of gosub/subroutine calls");
            EXPECT_EQ(message(), "Memory Limit Error (line 7)");
        }
    }
}

TEST_F(interpreter_test, menus_jump_to_the_chosen_label) {
    set_program("Menu", {st(ST_MENU_CLEAR), st(ST_MENU_TITLE).text("Pick"), st(ST_MENU_ITEM).text("One").label(0),
                         st(ST_MENU_ITEM).text("Two").label(1), st(ST_MENU_DISPLAY), st(ST_TEXT).text("none"),
                         st(ST_STOP), st(ST_LABEL).label(0), st(ST_TEXT).text("one"), st(ST_STOP),
                         st(ST_LABEL).label(1), st(ST_TEXT).text("two")});
    sys.queue_dialog(std::move(dialog_script(PROGRAM_MENU_DIALOG).select(PROGRAM_MENU_LIST_ID, 1).ok()));
    run();
    ASSERT_FALSE(sys.dialogs.empty());
    EXPECT_EQ(sys.dialogs.back().caption, "Pick");
    EXPECT_EQ(sys.program_texts.back().text, "two");
    run();  // unscripted: cancelled, so the run goes on after the display
    EXPECT_EQ(sys.program_texts.back().text, "none");
}

TEST_F(interpreter_test, fout_writes_the_output_file) {
    set_program("Log/..", {expr("3 > A"), st(ST_FOUT).a(VAR_A + 1), expr("A/2"), st(ST_FOUT)});
    run();
    std::string text;
    ASSERT_EQ(read_whole_file(program_path(calc, "Log/..", OUTPUT_EXTENSION), text, 1000), file_result::OK);
    EXPECT_EQ(text, "A=\t3\r\nAns=\t1.5\r\n");
    EXPECT_EQ(program_path(calc, "Log/..", OUTPUT_EXTENSION).parent_path(), programs_folder(calc));
}

// An output file that cannot be written at some step of the replace keeps
// what it held (the output of the last run, or of the lines before), and the
// first failure of a run is told once.
TEST_F(interpreter_test, fout_failing_at_each_step_keeps_the_old_file_and_says_so_once) {
    set_program("Log", {expr("3 > A"), st(ST_FOUT).a(VAR_A + 1)});
    run();
    const std::filesystem::path path = program_path(calc, "Log", OUTPUT_EXTENSION);
    const program_statement fout = st(ST_FOUT).a(VAR_A + 1).s;
    set_var(VAR_A, 3);  // the lines below are written outside a run
    for (const failing_step& c : failing_replace_steps()) {
        SCOPED_TRACE(c.step);
        sys.boxes.clear();
        calc.program.run.outputs.clear();  // a new run: the file starts afresh
        write_output_file(calc, fout, c.steps);
        write_output_file(calc, fout, c.steps);
        std::string text;
        ASSERT_EQ(read_whole_file(path, text, 1000), file_result::OK);
        EXPECT_EQ(text, "A=\t3\r\n");
        ASSERT_EQ(sys.boxes.size(), 1U);
        EXPECT_EQ(sys.boxes[0].text, "The output file of the program could not be written.");
        // A later line that can be written holds every line of the run.
        write_output_file(calc, fout);
        ASSERT_EQ(read_whole_file(path, text, 1000), file_result::OK);
        EXPECT_EQ(text, "A=\t3\r\nA=\t3\r\nA=\t3\r\n");
        calc.program.run.outputs.clear();
        write_output_file(calc, fout);
        EXPECT_EQ(sys.boxes.size(), 1U);
    }
}

TEST_F(interpreter_test, statements_compile_once) {
    set_program("Count", {expr("0 > S"), expr("100 > N"), st(ST_LOOP).a(VAR_N), expr("S+N > S"), st(ST_END),
                          st(ST_OUT).a(VAR_S + 1)});
    const std::uint64_t before = calc.program.compiled.compilations;
    EXPECT_EQ(run(), (std::vector<std::string>{"S=5050"}));
    EXPECT_EQ(calc.program.compiled.compilations - before, 3U);
    // A statement that recalls a program function compiles again when the
    // function changes.
    set_program("F", {expr("f1() > A"), st(ST_OUT).a(VAR_A + 1)});
    for (const auto& [def, shown] : {std::pair{"2", "A=2"}, std::pair{"3", "A=3"}}) {
        const std::vector<key_code> k = keys_of(def);
        stored_function& f = calc.functions.program[0];
        f.count = static_cast<int>(k.size());
        std::copy(k.begin(), k.end(), f.keys.begin());
        EXPECT_EQ(run(), (std::vector<std::string>{shown}));
    }
    // Also when the statement runs again from the same program, through the
    // entry it hit last.
    {
        const std::vector<key_code> k = keys_of("4");
        stored_function& f = calc.functions.program[0];
        f.count = static_cast<int>(k.size());
        std::copy(k.begin(), k.end(), f.keys.begin());
        EXPECT_EQ(run(), (std::vector<std::string>{"A=4"}));
    }
    // Two keys that trade places make another statement.
    set_program("F", {expr("5-3 > A"), st(ST_OUT).a(VAR_A + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"A=2"}));
    set_program("F", {expr("3-5 > A"), st(ST_OUT).a(VAR_A + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"A=-2"}));
    // The same statement of the same program with other keys compiles anew;
    // a program of another name does not take the entry of a longer name
    // that starts like it.
    set_program("F", {expr("7 > A"), st(ST_OUT).a(VAR_A + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"A=7"}));
    set_program("Fx", {expr("8 > A"), st(ST_OUT).a(VAR_A + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"A=8"}));
    set_program("F", {expr("7 > A"), st(ST_OUT).a(VAR_A + 1)});
    const std::uint64_t again = calc.program.compiled.compilations;
    EXPECT_EQ(run(), (std::vector<std::string>{"A=7"}));
    EXPECT_EQ(calc.program.compiled.compilations, again);
}

TEST_F(interpreter_test, a_code_without_a_kind_does_nothing) {
    set_program("K", {expr("1 > A"), st(20), expr("A+1 > A"), st(ST_OUT).a(VAR_A + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"A=2"}));
    EXPECT_FALSE(error_pending(calc)) << message();
}

TEST_F(interpreter_test, in_f_reads_a_program_function) {
    set_program("InF", {st(ST_IN_F).fn(1), expr("3 > x"), st(ST_F).fn(1), st(ST_OUT)});
    EXPECT_EQ(run({"x^(2)+1"}), (std::vector<std::string>{"Ans=10"}));
    EXPECT_EQ(sys.program_texts.front().text, "f2()?");
}

}  // namespace
}  // namespace vexlor::testing
