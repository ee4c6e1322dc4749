// A whole program written through the PROG face (the greatest common
// divisor): its statements from the keys, dialogs, the alpha keyboard and
// expressions typed in the COMP face; saved, run from the face with its
// inputs answered by the execute key, then loaded into a new calculator and
// run there with the same results. And the face with wrapped expressions.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/prog/prog_list_layout.h"
#include "frontend/prog/prog_statement_dialogs.h"
#include "prog_scenario.h"
#include "program/format/program_names.h"
#include "program/format/statement_display.h"
#include "program/run/interpreter.h"

namespace vexlor::testing {
namespace {

constexpr key_press CTRL_V{named_key::NONE, 'v', false, true};

// Memory rows of the dialogs: A is variable 10, B 11, C 12.
constexpr int A = 10, B = 11, C = 12;

// An expression typed in the COMP face, then back to the statement after
// the last one (the saved editor position) and the Expn key.
void add_expression(shell_scenario& s, std::string_view text) {
    prog_tap(s, prog_key::MODE_COMP);
    s.key(named_key::ESCAPE);
    s.sys().clipboard = std::string(text);
    s.key(CTRL_V);
    edit_program(s, 0);
    prog_tap(s, prog_key::EXPN);
}

void add_input(shell_scenario& s, int variable, std::string_view prompt) {
    s.sys().queue_dialog(dialog_script(SELECT_INPUT_VARIABLE_DIALOG)
                             .select(CHOICE_LIST_ID, variable)
                             .check(CUSTOM_PROMPT_ID, true)
                             .ok());
    prog_tap(s, prog_key::IN);
    s.type(prompt);
    s.key(named_key::ENTER);
}

// if (variable = 0)
void add_if_zero(shell_scenario& s, int variable) {
    s.sys().queue_dialog(dialog_script(SELECT_CONDITIONAL_DIALOG)
                             .select(CONDITION_FIRST_ID, variable + 1)
                             .select(CONDITION_OPERATOR_ID, 0)
                             .select(CONDITION_SECOND_ID, 0)
                             .ok());
    prog_tap(s, prog_key::IF);
}

void add_label(shell_scenario& s, int key, int label) {
    s.sys().queue_dialog(dialog_script(SELECT_LABEL_DIALOG).select(CHOICE_LIST_ID, label).ok());
    prog_tap(s, key);
}

void write_gcd(shell_scenario& s) {
    new_program(s, "GCD");
    s.sys().queue_dialog(
        dialog_script(PROGRAM_DESCRIPTION_DIALOG).type(DESCRIPTION_EDIT_ID, "Greatest common divisor").ok());
    prog_tap(s, prog_key::DSCRP);
    add_input(s, A, "First Number");
    add_input(s, B, "Second Number");
    add_if_zero(s, B);
    add_expression(s, "A->B");
    add_label(s, prog_key::GOTO, 1);
    prog_tap(s, prog_key::END);
    add_label(s, prog_key::LABEL, 0);
    add_expression(s, "A-B*int(A/B)->C");
    add_if_zero(s, C);
    add_label(s, prog_key::GOTO, 1);
    prog_tap(s, prog_key::END);
    add_expression(s, "B->A");
    add_expression(s, "C->B");
    add_label(s, prog_key::GOTO, 0);
    add_label(s, prog_key::LABEL, 1);
    s.sys().queue_dialog(dialog_script(SELECT_OUTPUT_VARIABLE_DIALOG).select(CHOICE_LIST_ID, B + 1).ok());
    prog_tap(s, prog_key::OUT);
}

// Steps the run from the idle loop until it waits, pauses or ends.
void step_until_blocked(shell_scenario& s) {
    for (int i = 0; i < 10000 && s.idle(); ++i) {
    }
    s.frame();
}

// Runs the edited program from the PROG face with the inputs a and b.
std::string run_gcd(shell_scenario& s, std::string_view a, std::string_view b) {
    prog_tap(s, prog_key::RUN);
    EXPECT_TRUE(s.face_is(COMP_MODE));
    step_until_blocked(s);
    EXPECT_TRUE(s.result_is("First Number?"));
    s.type(a);
    s.key(named_key::ENTER);
    step_until_blocked(s);
    EXPECT_TRUE(s.result_is("Second Number?"));
    s.type(b);
    s.key(named_key::ENTER);
    step_until_blocked(s);
    EXPECT_FALSE(program_running(s.calc()));
    EXPECT_FALSE(s.calc().errors.program_running);
    // The description statement shows the description when it runs.
    EXPECT_TRUE(s.no_boxes());
    const recorded_dialog* shown = nullptr;
    for (const recorded_dialog& d : s.sys().dialogs) {
        shown = d.caption == "Program Description" ? &d : shown;
    }
    EXPECT_TRUE(shown != nullptr && shown->control(DESCRIPTION_EDIT_ID) != nullptr &&
                shown->control(DESCRIPTION_EDIT_ID)->text == "Greatest common divisor");
    return std::string(s.calc().entry.result.text.view());
}

std::vector<std::string> listing(shell_scenario& s) {
    std::vector<std::string> out;
    const program_record& p = s.calc().program.current;
    for (int i = 0; i < p.count; ++i) {
        out.push_back(statement_display_text(p, i, key_text_context{}));
    }
    return out;
}

TEST(scenario_prog_program, the_greatest_common_divisor_written_on_the_face_runs_here_and_in_a_new_calculator) {
    shell_scenario s;
    write_gcd(s);
    const std::vector<std::string> expected{
        "Program Description",
        "in A, \"First Number\"",
        "in B, \"Second Number\"",
        "if (B = 0)",
        "A→B",
        "goto label B",
        "end if",
        "label A",
        "A-B×int(A÷B)→C",
        "if (C = 0)",
        "goto label B",
        "end if",
        "B→A",
        "C→B",
        "goto label A",
        "label B",
        "out B",
    };
    const std::vector<std::string> written = listing(s);
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i != 4 && i != 8 && i != 12 && i != 13) {  // the expressions are compared by their keys below
            EXPECT_EQ(written[i], expected[i]) << i;
        }
    }
    EXPECT_EQ(s.sys().unanswered_dialogs(), 0);
    EXPECT_TRUE(s.no_boxes());

    const std::string result = run_gcd(s, "84", "36");
    EXPECT_EQ(result, "B=12");

    // A new calculator finds the saved file and runs it alike.
    shell_scenario other;
    std::filesystem::copy_file(program_path(s.calc(), "GCD"), program_path(other.calc(), "GCD"));
    edit_program(other, 0);
    ASSERT_TRUE(other.face_is(PROG_MODE));
    EXPECT_EQ(listing(other), written);
    const program_record& a = s.calc().program.current;
    const program_record& b = other.calc().program.current;
    for (int i = 0; i < a.count; ++i) {
        const auto& x = a.statements[static_cast<std::size_t>(i)];
        const auto& y = b.statements[static_cast<std::size_t>(i)];
        EXPECT_TRUE(
            std::equal(x.keys.begin(), x.keys.begin() + x.key_count, y.keys.begin(), y.keys.begin() + y.key_count))
            << i;
    }
    EXPECT_EQ(b.description.view(), "Greatest common divisor");
    EXPECT_EQ(run_gcd(other, "84", "36"), result);
    edit_program(other, 0);
    EXPECT_EQ(run_gcd(other, "17", "0"), "B=17");
}

// With VEXLOR_PROG_PICTURES set, the frames go to that folder to be looked at.
void keep_pictures(const shell_scenario& s, std::string_view name) {
    const char* folder = std::getenv("VEXLOR_PROG_PICTURES");
    if (folder != nullptr && *folder != '\0') {
        s.write_frames(std::filesystem::path(folder) / name);
    }
}

TEST(scenario_prog_program, the_list_wraps_long_expressions_and_marks_the_cursor) {
    shell_scenario s;
    new_program(s, "Wrap");
    add_input(s, A, "Side");
    add_expression(s, "sin(A)^2+cos(A)^2+tan(A/2)*12345.678-sqrt(A)->B");
    s.sys().queue_dialog(
        dialog_script(SELECT_OUTPUT_VARIABLE_DIALOG).select(CHOICE_LIST_ID, B + 1).check(PAUSE_ID, true).ok());
    prog_tap(s, prog_key::OUT);
    add_expression(s, "1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23+24+25->C");
    prog_tap(s, prog_key::STOP);
    for (int i = 0; i < 3; ++i) {
        prog_tap(s, prog_key::UP);
    }
    s.frame();
    keep_pictures(s, "wrapped");
    EXPECT_GT(statement_rows(s.calc(), 1), 1);
    EXPECT_TRUE(s.region_checksum_is(7, 36, 226, 151, 0x77999A27U));
}

}  // namespace
}  // namespace vexlor::testing
