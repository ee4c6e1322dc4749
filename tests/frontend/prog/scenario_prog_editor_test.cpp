// The program editor driven through taps, the alpha keyboard and scripted
// dialogs: insertion and deletion at the edges, the header placement rules,
// the size limit, texts too long for a statement, built-in programs, the
// program management and the cursor keys.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/dialogs/dialog_select_symbol.h"
#include "frontend/keypad/alpha_buttons.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/prog/dialog_function_arguments.h"
#include "frontend/prog/prog_face_keys.h"
#include "frontend/prog/prog_list_layout.h"
#include "frontend/prog/prog_statement_dialogs.h"
#include "prog_scenario.h"
#include "program/format/program_files.h"
#include "program/format/program_names.h"
#include "program/format/statement_display.h"

namespace vexlor::testing {
namespace {

// The tests enter programs through the PROG keys, the alpha keyboard and dialogs, then compare the
// statements as the list displays them, the cursor and the message boxes. Dialog scripts and
// answers must be queued before the tap that asks for them. An inserted statement goes in at the
// cursor, which then moves one place down, so many tests step up again before working on an
// earlier line. Message boxes pile up in the shell and are compared as a whole list, so a test
// clears them before its next check.
std::string shown(shell_scenario& s, int index) {
    return statement_display_text(s.calc().program.current, index, key_text_context{});
}

// Refers to the live program, so each call sees the state after the last tap.
const program_record& program(shell_scenario& s) { return s.calc().program.current; }

// The refusal for other statements placed above a header; a second header away from the top gets a
// different message.
constexpr std::string_view FUNCTION_FIRST =
    "Can't add statement here. The function statement must appear on the first line of a program.";

// Inserts a func( statement, or replaces the one at the top, through the blue function of the LOOP
// key. The variable lists have consecutive ids, so the k-th row goes to the k-th list: count 2
// with rows {10, 11} gives func(A,B). The blue shift must be off on entry, because BLUE toggles it
// and a second press would turn the key back into a plain LOOP.
void insert_func(shell_scenario& s, int count, std::initializer_list<int> variable_rows) {
    dialog_script script(FUNCTION_ARGUMENTS_DIALOG);
    script.select(ARGUMENT_COUNT_ID, count);
    int k = 0;
    for (const int row : variable_rows) {
        script.select(ARGUMENT_VARIABLE_FIRST_ID + k++, row);
    }
    s.sys().queue_dialog(script.ok());
    prog_tap(s, prog_key::BLUE);
    prog_tap(s, prog_key::LOOP);
}

TEST(scenario_prog_editor, a_new_program_starts_empty_and_takes_its_first_statement) {
    shell_scenario s;
    new_program(s, "Test");
    ASSERT_TRUE(s.face_is(PROG_MODE));
    EXPECT_TRUE(s.title_is("Test"));
    EXPECT_EQ(program(s).count, 0);
    // Delete on an empty program changes nothing.
    prog_tap(s, prog_key::DEL);
    EXPECT_EQ(program(s).count, 0);
    EXPECT_EQ(s.calc().program.editor.cursor, 0);
    prog_tap(s, prog_key::END);
    ASSERT_EQ(program(s).count, 1);
    EXPECT_EQ(shown(s, 0), "end ?");
    // The cursor may stand one place past the last statement, so with one statement its range is 0
    // to 1.
    EXPECT_EQ(s.calc().program.editor.cursor, 1);
    // With the cursor after the last statement, delete removes the last one.
    prog_tap(s, prog_key::DEL);
    EXPECT_EQ(program(s).count, 0);
    EXPECT_EQ(s.calc().program.editor.cursor, 0);
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_prog_editor, the_function_header_keeps_the_first_line_and_a_second_one_replaces_it) {
    shell_scenario s;
    new_program(s, "F");
    insert_func(s, 1, {0});  // func(A)... the first value variable is R0
    ASSERT_EQ(program(s).count, 1);
    EXPECT_EQ(shown(s, 0), "func(R0)");
    EXPECT_EQ(s.calc().program.editor.cursor, 1);

    // "if" at the top is refused; at the second position it goes in.
    prog_tap(s, prog_key::UP);
    s.sys().queue_dialog(dialog_script(SELECT_CONDITIONAL_DIALOG).ok());
    prog_tap(s, prog_key::IF);
    EXPECT_EQ(program(s).count, 1);
    EXPECT_TRUE(s.boxes_are({{"Error", std::string(FUNCTION_FIRST)}}));
    s.sys().boxes.clear();
    prog_tap(s, prog_key::DOWN);
    s.sys().queue_dialog(dialog_script(SELECT_CONDITIONAL_DIALOG).ok());
    prog_tap(s, prog_key::IF);
    ASSERT_EQ(program(s).count, 2);
    // The script only presses OK, so this text comes from the dialog's initial choices.
    EXPECT_EQ(shown(s, 1), "if (Ans = 0)");

    // A second func( at the top replaces the first one's arguments; away
    // from the top the key is refused before its dialog.
    prog_tap(s, prog_key::BLUE);
    // The cursor is at 2 here, after the header and the "if". No script is queued for this key.
    prog_tap(s, prog_key::LOOP);
    EXPECT_TRUE(s.boxes_are({{"Error", "A function statement must appear on the first line of a program."}}));
    s.sys().boxes.clear();
    // From 2 to 0. The blue shift was used up by the refused key, otherwise these taps would move
    // by pages and the BLUE tap in insert_func would switch it off.
    prog_tap(s, prog_key::UP);
    prog_tap(s, prog_key::UP);
    insert_func(s, 2, {10, 11});
    // Still two statements: the header was replaced in place, and the cursor moved on as after an
    // insertion.
    ASSERT_EQ(program(s).count, 2);
    EXPECT_EQ(shown(s, 0), "func(A,B)");
    EXPECT_EQ(s.calc().program.editor.cursor, 1);
    EXPECT_TRUE(s.no_boxes());
    // Counts dialogs that opened without a script, so it would also catch the refused func( key
    // opening its dialog after all.
    EXPECT_EQ(s.sys().unanswered_dialogs(), 0);
}

TEST(scenario_prog_editor, statements_a_custom_function_cannot_run_bring_the_note) {
    shell_scenario s;
    new_program(s, "F");
    insert_func(s, 0, {});
    EXPECT_EQ(shown(s, 0), "func(no arguments)");
    prog_tap(s, prog_key::BLUE);
    prog_tap(s, prog_key::CALL);  // return call
    // The note is only a warning: the statement goes in all the same.
    ASSERT_EQ(program(s).count, 2);
    ASSERT_EQ(s.sys().boxes.size(), 1U);
    EXPECT_EQ(s.sys().boxes[0].caption, "Program Note");
}

TEST(scenario_prog_editor, the_description_goes_first_or_second_after_a_header) {
    shell_scenario s;
    new_program(s, "D");
    prog_tap(s, prog_key::END);
    // Cursor on line 2: refused before the dialog.
    prog_tap(s, prog_key::DSCRP);
    EXPECT_TRUE(s.boxes_are({{"Error",
                              "A program description statement must appear on the first line of a program or the "
                              "second line of a program if a function statement is on the first line."}}));
    s.sys().boxes.clear();
    prog_tap(s, prog_key::UP);
    s.sys().queue_dialog(dialog_script(PROGRAM_DESCRIPTION_DIALOG).type(DESCRIPTION_EDIT_ID, "Two\r\nlines").ok());
    prog_tap(s, prog_key::DSCRP);
    ASSERT_EQ(program(s).count, 2);
    EXPECT_EQ(shown(s, 0), "Program Description");
    // The carriage return and the line feed each become one "~", so a line break shows up as two.
    EXPECT_EQ(program(s).description.view(), "Two~~lines");
    // Editing it again replaces the text and adds no second statement; a
    // statement before it is refused.
    prog_tap(s, prog_key::UP);
    s.sys().queue_dialog(dialog_script(PROGRAM_DESCRIPTION_DIALOG).type(DESCRIPTION_EDIT_ID, "One").ok());
    prog_tap(s, prog_key::DSCRP);
    EXPECT_EQ(program(s).count, 2);
    EXPECT_EQ(program(s).description.view(), "One");
    // Editing the description left the cursor on it, so this insertion would land above it.
    prog_tap(s, prog_key::STOP);
    EXPECT_TRUE(s.boxes_are({{"Error",
                              "Can't add statement here. The program description statement must appear on the first "
                              "line of a program."}}));
    // A description longer than 1000 characters is not cut: the dialog stays.
    s.sys().boxes.clear();
    s.sys().queue_dialog(
        dialog_script(PROGRAM_DESCRIPTION_DIALOG).type(DESCRIPTION_EDIT_ID, std::string(1001, 'x')).ok().cancel());
    prog_tap(s, prog_key::DSCRP);
    EXPECT_EQ(program(s).description.view(), "One");
    ASSERT_EQ(s.sys().boxes.size(), 1U);
    EXPECT_EQ(s.sys().boxes[0].caption, "Limit");
}

TEST(scenario_prog_editor, the_hundredth_statement_is_refused) {
    shell_scenario s;
    new_program(s, "Big");
    for (int i = 0; i < PROGRAM_STATEMENT_LIMIT; ++i) {
        prog_tap(s, prog_key::STOP);
    }
    ASSERT_EQ(program(s).count, PROGRAM_STATEMENT_LIMIT);
    EXPECT_TRUE(s.no_boxes());
    // Filling the program exactly to the limit brought no box; only this one statement more is
    // refused, and the count stays as it was.
    prog_tap(s, prog_key::STOP);
    EXPECT_EQ(program(s).count, PROGRAM_STATEMENT_LIMIT);
    EXPECT_TRUE(s.boxes_are({{"Limit", "Reached program size limit"}}));
}

TEST(scenario_prog_editor, prompts_label_texts_and_menu_texts_come_from_the_alpha_keyboard) {
    shell_scenario s;
    new_program(s, "T");
    s.sys().queue_dialog(
        dialog_script(SELECT_INPUT_VARIABLE_DIALOG).select(CHOICE_LIST_ID, 10).check(CUSTOM_PROMPT_ID, true).ok());
    prog_tap(s, prog_key::IN);
    // Ticking the custom prompt makes the alpha keyboard start before the statement goes in. Were
    // it not active, the letters typed next would not reach the prompt.
    ASSERT_TRUE(s.calc().keypad.alpha.active);
    s.type("First");
    s.key(named_key::ENTER);
    s.sys().queue_dialog(dialog_script(SELECT_OUTPUT_VARIABLE_DIALOG)
                             .select(CHOICE_LIST_ID, 0)
                             .check(PAUSE_ID, true)
                             .check(TEXT_LABEL_ID, true)
                             .ok());
    prog_tap(s, prog_key::OUT);
    s.type("Sum");
    s.key(named_key::ENTER);
    s.sys().queue_dialog(dialog_script(SELECT_MENU_FUNCTION_DIALOG).select(CHOICE_LIST_ID, 2).ok());
    // The menu key asks for the function and then the label within one tap, so both scripts are
    // queued ahead of it.
    s.sys().queue_dialog(dialog_script(SELECT_LABEL_DIALOG).select(CHOICE_LIST_ID, 2).ok());
    prog_tap(s, prog_key::BLUE);
    prog_tap(s, prog_key::STOP);
    s.type("Go");
    s.key(named_key::ENTER);
    // Cancel on the alpha keyboard inserts nothing.
    prog_tap(s, prog_key::BLUE);
    prog_tap(s, prog_key::IN);  // text
    s.type("x");
    s.key(named_key::ESCAPE);
    // Three and not four: the cancelled text left no statement behind.
    ASSERT_EQ(program(s).count, 3);
    EXPECT_EQ(shown(s, 0), "in A, \"First\"");
    EXPECT_EQ(shown(s, 1), "out Ans (p), \"Sum\"");
    EXPECT_EQ(shown(s, 2), "Menu C, \"Go\"");
    EXPECT_TRUE(s.no_boxes());
    EXPECT_EQ(s.sys().unanswered_dialogs(), 0);
}

TEST(scenario_prog_editor, the_symbol_key_adds_the_symbol_chosen_in_its_dialog) {
    shell_scenario s;
    new_program(s, "S");
    prog_tap(s, prog_key::BLUE);
    prog_tap(s, prog_key::IN);  // text
    s.type("a");
    // "*" is the ninth symbol of a text; Cancel adds nothing.
    s.sys().queue_dialog(dialog_script(SELECT_SYMBOL_DIALOG).select(SYMBOL_LIST_ID, 8).ok());
    s.tap(*button_centre(ALPHA_TABLE, ALPHA_SYMBOL));
    // No script is left for this second tap, so it counts as a cancelled dialog; the text ends up
    // with a single "*".
    s.tap(*button_centre(ALPHA_TABLE, ALPHA_SYMBOL));
    s.type("b");
    s.key(named_key::ENTER);
    ASSERT_EQ(program(s).count, 1);
    EXPECT_EQ(shown(s, 0), "text \"a*b\"");
}

TEST(scenario_prog_editor, a_prompt_of_twenty_five_characters_leaves_the_statement_without_one) {
    shell_scenario s;
    new_program(s, "P");
    s.sys().queue_dialog(dialog_script(SELECT_INPUT_VARIABLE_DIALOG).check(CUSTOM_PROMPT_ID, true).ok());
    prog_tap(s, prog_key::IN);
    ASSERT_TRUE(s.calc().keypad.alpha.active);
    // The keyboard is switched off by hand and its text handed over directly, so the length is
    // exactly the one wanted whatever the keyboard accepts. The IN tap before it is still needed,
    // as it fixes the variable the prompt belongs to.
    s.calc().keypad.alpha.active = false;
    finish_prog_alpha(s.calc(), ALPHA_INPUT_PROMPT, std::string(25, 'p'));
    ASSERT_EQ(program(s).count, 1);
    // The prompt that is too long is dropped as a whole, not cut to fit, and the statement itself
    // is kept.
    EXPECT_EQ(shown(s, 0), "in R0");
    ASSERT_EQ(s.sys().boxes.size(), 1U);
    EXPECT_EQ(s.sys().boxes[0].caption, "strcpy problem");
    // 24 characters fit.
    s.sys().boxes.clear();
    s.sys().queue_dialog(dialog_script(SELECT_INPUT_VARIABLE_DIALOG).ok());
    prog_tap(s, prog_key::IN);
    s.calc().keypad.alpha.active = false;
    finish_prog_alpha(s.calc(), ALPHA_INPUT_PROMPT, std::string(24, 'p'));
    EXPECT_EQ(shown(s, 1), "in R0, \"" + std::string(24, 'p') + "\"");
    EXPECT_TRUE(s.no_boxes());
}

TEST(scenario_prog_editor, built_in_programs_are_shown_but_not_edited) {
    shell_scenario s;
    edit_program(s, 0, true);
    ASSERT_TRUE(s.face_is(PROG_MODE));
    ASSERT_TRUE(program(s).builtin);
    const int count = program(s).count;
    // Needs at least one statement, or the DOWN tap at the end would have nowhere to go.
    ASSERT_GT(count, 0);
    // A deletion, a statement inserted at once and one that goes through a dialog: each is refused
    // with its own note, which makes the three boxes below.
    for (const int key : {prog_key::DEL, prog_key::END, prog_key::IF}) {
        prog_tap(s, key);
    }
    EXPECT_EQ(program(s).count, count);
    EXPECT_TRUE(s.boxes_are({{"Note", "A built-in program can't be edited"},
                             {"Note", "A built-in program can't be edited"},
                             {"Note", "A built-in program can't be edited"}}));
    // The cursor keys still move.
    prog_tap(s, prog_key::DOWN);
    EXPECT_EQ(s.calc().program.editor.cursor, 1);
}

TEST(scenario_prog_editor, new_and_copy_refuse_a_name_in_use_and_delete_leaves_the_face) {
    shell_scenario s;
    new_program(s, "One");
    prog_tap(s, prog_key::STOP);
    // The mode button saves the program.
    prog_tap(s, prog_key::MODE_COMP);
    ASSERT_TRUE(s.face_is(COMP_MODE));
    ASSERT_TRUE(program_exists(s.calc(), "One"));
    new_program(s, "One");
    EXPECT_TRUE(s.boxes_are({{"Error", "Program name in use"}}));
    // The name is refused before the editor opens, so the face does not change.
    EXPECT_TRUE(s.face_is(COMP_MODE));
    s.sys().boxes.clear();

    // No program is selected in the script: "One" is the only one and so the initial choice.
    s.sys().queue_dialog(dialog_script(SELECT_PROGRAM_DIALOG).select(PROGRAM_ACTION_ID, COPY_PROGRAM).ok());
    s.press(calc_key::MODE_PROG);
    s.type("Two");
    s.key(named_key::ENTER);
    ASSERT_TRUE(s.face_is(PROG_MODE));
    EXPECT_EQ(program(s).name.view(), "Two");
    EXPECT_EQ(program(s).count, 1);
    // The copy exists as soon as it is made, before any mode button saves it.
    EXPECT_TRUE(program_exists(s.calc(), "Two"));

    // Deleting the program being edited goes back to COMP.
    s.sys().queue_answer(true);
    s.sys().queue_dialog(
        dialog_script(SELECT_PROGRAM_DIALOG).select(PROGRAM_NAME_ID, 1).select(PROGRAM_ACTION_ID, DELETE_PROGRAM).ok());
    prog_tap(s, prog_key::MODE_PROG);
    // The mode button saves the edited program on leaving, so this also shows that going to COMP
    // does not write the deleted one back.
    EXPECT_FALSE(program_exists(s.calc(), "Two"));
    EXPECT_TRUE(s.face_is(COMP_MODE));
    EXPECT_TRUE(program_exists(s.calc(), "One"));
}

TEST(scenario_prog_editor, a_program_file_that_does_not_load_leaves_the_edited_program_and_the_file_alone) {
    shell_scenario s;
    new_program(s, "One");
    prog_tap(s, prog_key::STOP);
    const std::filesystem::path bad = program_path(s.calc(), "Bad");
    {
        // The inner block closes the stream, so the text is on disk before the editor tries to
        // load it.
        std::ofstream out(bad, std::ios::binary);
        out << "garbage\r\n";
    }
    edit_program(s, 0);  // "Bad" comes before "One"
    EXPECT_TRUE(s.boxes_are({{"Error", "The program could not be loaded"}}));
    EXPECT_TRUE(s.face_is(PROG_MODE));
    EXPECT_EQ(program(s).name.view(), "One");
    EXPECT_EQ(program(s).count, 1);
    // Closing comes before the file is read, so that anything written on shutdown would be noticed
    // too. Binary mode keeps the "\r\n" as it is on every platform.
    s.close();
    std::ifstream in(bad, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "garbage\r\n");
}

TEST(scenario_prog_editor, cursor_keys_pages_and_taps_move_the_selection) {
    shell_scenario s;
    new_program(s, "M");
    for (int i = 0; i < 40; ++i) {
        prog_tap(s, prog_key::STOP);
    }
    // A reference to the live position, so the checks below follow each tap.
    editor_position& e = s.calc().program.editor;
    EXPECT_EQ(e.cursor, 40);
    // Rows 33 to 40 make up the eight shown: 40 - 7 = 33.
    EXPECT_EQ(e.top, 33);  // the cursor's place is the last of the eight rows
    // With the blue shift on, UP moves ten places, and the shift stays on between taps: 40, 30,
    // 20, 10. A cursor above the shown rows pulls the top row along with it, hence top 10.
    prog_tap(s, prog_key::BLUE);
    for (int i = 0; i < 3; ++i) {
        prog_tap(s, prog_key::UP);
    }
    EXPECT_EQ(e.cursor, 10);
    EXPECT_TRUE(s.calc().keypad.shifts.blue);
    EXPECT_EQ(e.top, 10);
    prog_tap(s, prog_key::UP);
    // The tap before already reached 0, so this one checks that a page move stops there.
    prog_tap(s, prog_key::UP);
    EXPECT_EQ(e.cursor, 0);
    prog_tap(s, prog_key::BLUE);  // off
    EXPECT_FALSE(s.calc().keypad.shifts.blue);
    prog_tap(s, prog_key::UP);
    EXPECT_EQ(e.cursor, 0);
    // A tap on the third row selects the statement shown there.
    s.tap({100, LIST_TOP + 2 * 17 + 5});
    EXPECT_EQ(e.cursor, 2);
    EXPECT_TRUE(s.no_boxes());
}

}  // namespace
}  // namespace vexlor::testing
