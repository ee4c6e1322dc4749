// The catalogs as the keys open them: what they list and describe, what
// they insert, and where they open the next time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "frontend/catalog/catalog_dialogs.h"
#include "frontend/catalog/catalog_tables.h"
#include "frontend/dispatch/key_dispatch.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"
#include "program/format/program_files.h"
#include "scenario_harness.h"

namespace vexlor {
namespace {

using testing::calc_key::COMP_BLUE;
using testing::calc_key::COMP_ORANGE;
using testing::calc_key::D9;
using testing::calc_key::ROOT;

// Drives the function, test and variable catalogs through scripted dialogs and checks what goes
// into the entry line and where a catalog opens the next time. A test first queues a script, then
// taps the keys that open the dialog, and afterwards reads the entry line and the recorded dialog.
// The calculator remembers the last choice between openings, so the steps inside one test build on
// each other and cannot be reordered. Rows, categories and actions count from 0.
constexpr int CEILING_ROW = 4;  // in "General Math Function"
constexpr int LESS_THAN_ROW = 2;

// Google Test builds a new fixture for each test, so the engine starts afresh and no remembered
// catalog choice or saved program comes over from another test.
class catalog_keys : public ::testing::Test {
protected:
    testing::scenario s;
    catalog_keys() { start_engine(s.t.calc); }

    calculator& calc() { return s.t.calc; }
    scripted_platform& sys() { return s.t.sys; }
    // Needs at least one recorded dialog, since back() on an empty container is undefined. Call it
    // again after a further dialog rather than keeping the reference.
    const recorded_dialog& last_dialog() { return sys().dialogs.back(); }

    // The script has to be queued before the taps, because the taps themselves open the dialog and
    // run it to its end.
    void math(const dialog_script& script) {
        sys().queue_dialog(script);
        s.taps({COMP_BLUE, D9});
    }
    void vars(const dialog_script& script) {
        sys().queue_dialog(script);
        s.taps({COMP_ORANGE, D9});
    }
    // Saves a custom function `name` of one value argument (x), with a
    // description when one is given.
    void save_custom_function(std::string_view name, std::string_view description) {
        // Builds the program in place in the calculator's current record. The empty record
        // assigned next resets the counts, so a second call does not append to the statements of
        // the first.
        program_record& p = calc().program.current;
        p = program_record{};
        p.name.assign(sys(), name);
        program_statement func;
        func.code = ST_FUNC;
        // The argument is stored as a number, 59 + 14 = 73, and not as the letter itself.
        func.text.chars[0] = static_cast<char>(59 + 14);  // x
        p.statements[static_cast<std::size_t>(p.count++)] = func;
        // The description takes both a statement and the text. Without one neither is added, and
        // the body becomes the second statement instead of the third.
        if (!description.empty()) {
            program_statement d;
            d.code = ST_DESCRIPTION;
            p.statements[static_cast<std::size_t>(p.count++)] = d;
            p.description.assign(sys(), description);
        }
        program_statement body;
        body.code = ST_EXPRESS;
        // The body is read from plain text into key codes, which are appended with key_count as
        // both the write position and the final length.
        const text_reading r = read_text(calc(), "x^2");
        for (const key_code k : r.keys) {
            body.keys[static_cast<std::size_t>(body.key_count++)] = k;
        }
        p.statements[static_cast<std::size_t>(p.count++)] = body;
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(save_program(calc()));
    }
};

TEST_F(catalog_keys, math_inserts_the_chosen_function_and_reopens_on_it) {
    // No category is selected here, so the result also shows that a fresh catalog opens on the
    // general functions: row 4 there is Ceiling, key 168.
    math(dialog_script(FUNCTION_CATALOG_DIALOG).select(FUNCTION_LIST_ID, CEILING_ROW).ok());
    EXPECT_EQ(s.line_keys(), (std::vector<int>{168}));
    const scripted_control* list = last_dialog().control(FUNCTION_LIST_ID);
    // ASSERT stops the test before cell(0) is read from a list of the wrong size.
    ASSERT_EQ(list->row_count(), 23);
    EXPECT_EQ(list->cell(0), "atan2(y, x)");
    EXPECT_EQ(last_dialog().control(FUNCTION_TYPE_ID)->row_count(), 13);
    // With true as second argument, control() gives the state the script left behind; without it,
    // the state at opening. The description has to be read at the end, after the row was chosen.
    EXPECT_EQ(last_dialog().control(FUNCTION_DESCRIPTION_ID, true)->text, describe(*find_function_help(168)));

    // Ceiling chosen last: the catalog opens on its category with it selected.
    math(dialog_script(FUNCTION_CATALOG_DIALOG).cancel());
    // Nothing was selected in this second script, so both selections come from what the calculator
    // remembered.
    EXPECT_EQ(last_dialog().control(FUNCTION_TYPE_ID)->selection, GENERAL_MATH_FUNCTION);
    EXPECT_EQ(last_dialog().control(FUNCTION_LIST_ID)->selection, CEILING_ROW);
    EXPECT_EQ(s.line_keys(), (std::vector<int>{168}));  // Cancel inserts nothing

    // Another category: its first entry is selected and described.
    math(dialog_script(FUNCTION_CATALOG_DIALOG).select(FUNCTION_TYPE_ID, DISTRIBUTION_FUNCTION).ok());
    // The script picks a category but no row, and OK takes row 0, key 358. Row 1 is looked at just
    // to show that the list was refilled; its own key is 359.
    EXPECT_EQ(last_dialog().control(FUNCTION_LIST_ID, true)->cell(1), "binomCdf(x, n, p)");
    EXPECT_EQ(last_dialog().control(FUNCTION_DESCRIPTION_ID, true)->text, describe(*find_function_help(358)));
    EXPECT_EQ(s.line_keys(), (std::vector<int>{168, 358}));
}

// The key alone cannot tell the two categories apart, so the category has to be remembered along
// with it. A search by key from the first category on could end in the wrong one.
TEST_F(catalog_keys, a_two_category_function_reopens_in_the_category_it_was_chosen_from) {
    // Seq is the last entry of "List Math Function" and also in "Variable based Function".
    math(dialog_script(FUNCTION_CATALOG_DIALOG)
             .select(FUNCTION_TYPE_ID, LIST_MATH_FUNCTION)
             .select(FUNCTION_LIST_ID, 12)
             .ok());
    EXPECT_EQ(s.line_keys(), (std::vector<int>{481}));
    math(dialog_script(FUNCTION_CATALOG_DIALOG).cancel());
    EXPECT_EQ(last_dialog().control(FUNCTION_TYPE_ID)->selection, LIST_MATH_FUNCTION);
    EXPECT_EQ(last_dialog().control(FUNCTION_LIST_ID)->selection, 12);
}

TEST_F(catalog_keys, math_is_refused_while_an_error_is_shown) {
    raise_error(calc(), ERR_DOMAIN);
    // Counted after the error is raised, so the comparison covers the key taps alone.
    const std::size_t before = sys().dialogs.size();
    s.taps({COMP_BLUE, D9});
    EXPECT_EQ(sys().dialogs.size(), before);
}

TEST_F(catalog_keys, without_custom_functions_the_category_holds_only_the_note) {
    // Calls the catalog directly to see its return value, which the key path hides. OK on the note
    // must come back as cancelled, or the caller would take the note for a function.
    const function_catalog_choice c = [&] {
        sys().queue_dialog(dialog_script(FUNCTION_CATALOG_DIALOG).select(FUNCTION_TYPE_ID, CUSTOM_FUNCTION).ok());
        return run_function_catalog(calc(), GENERAL_MATH_FUNCTION);
    }();
    EXPECT_EQ(c.key, CATALOG_CANCELLED);
    const scripted_control* list = last_dialog().control(FUNCTION_LIST_ID, true);
    ASSERT_EQ(list->row_count(), 1);
    EXPECT_EQ(list->cell(0), "(Found no Custom Functions)");
    EXPECT_EQ(last_dialog().control(FUNCTION_DESCRIPTION_ID, true)->text,
              "Note: Your custom function will appear here after creating it by means of a program.");
    // From the key nothing goes in.
    math(dialog_script(FUNCTION_CATALOG_DIALOG).select(FUNCTION_TYPE_ID, CUSTOM_FUNCTION).ok());
    EXPECT_TRUE(s.line_keys().empty());
}

TEST_F(catalog_keys, a_custom_function_goes_in_with_its_name_and_shows_its_description) {
    // The two tildes stand for a line break in the stored description; the dialog shows them as a
    // carriage return and line feed.
    save_custom_function("square", "Squares a number.~~Second line");
    math(dialog_script(FUNCTION_CATALOG_DIALOG).select(FUNCTION_TYPE_ID, CUSTOM_FUNCTION).ok());
    EXPECT_EQ(last_dialog().control(FUNCTION_LIST_ID, true)->cell(0), "square(value)");
    EXPECT_EQ(last_dialog().control(FUNCTION_DESCRIPTION_ID, true)->text, "Squares a number.\r\nSecond line");
    // A custom function goes in as KEY_FUNC1 followed by one key per letter of its name, so
    // "square" takes seven keys.
    std::vector<int> expected{KEY_FUNC1};
    for (const char c : std::string_view("square")) {
        expected.push_back(name_char_key(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(s.line_keys(), expected);
    // It runs: square(3) is 9.
    for (const int k : {35, 4}) {  // 3 )
        // Only the argument and the closing parenthesis are added. The catalog inserted no key 3,
        // the opening parenthesis, as the expected keys above show.
        insert_key(calc(), static_cast<key_code>(k));
    }
    s.taps({testing::calc_key::EQUALS});
    EXPECT_EQ(s.result(), "9");
    // Chosen last: the catalog opens on the Custom Function category.
    math(dialog_script(FUNCTION_CATALOG_DIALOG).cancel());
    EXPECT_EQ(last_dialog().control(FUNCTION_TYPE_ID)->selection, CUSTOM_FUNCTION);
}

TEST_F(catalog_keys, the_editors_math_key_opens_on_probability_functions) {
    set_face(calc(), LIST_MODE, false);
    // Row 0 is chosen without a category, so getting nCr back depends on the category the catalog
    // opened on.
    sys().queue_dialog(dialog_script(FUNCTION_CATALOG_DIALOG).select(FUNCTION_LIST_ID, 0).ok());
    // Starts false so that a true afterwards can only come from the call.
    bool repaint = false;
    // On this path the chosen key is the return value, so the test reads it there and not from the
    // entry line.
    EXPECT_EQ(key_pressed_decoder(calc(), repaint, 6), 175);  // nCr
    EXPECT_TRUE(repaint);
    EXPECT_EQ(last_dialog().control(FUNCTION_TYPE_ID)->selection, PROBABILITY_FUNCTION);
    EXPECT_EQ(last_dialog().control(FUNCTION_LIST_ID)->cell(0), "nCr(n, r)");
}

TEST_F(catalog_keys, test_inserts_the_chosen_test_and_reopens_on_it) {
    sys().queue_dialog(dialog_script(TEST_CATALOG_DIALOG).select(TEST_LIST_ID, LESS_THAN_ROW).ok());
    s.taps({COMP_BLUE, ROOT});
    EXPECT_EQ(s.line_keys(), (std::vector<int>{389}));
    EXPECT_EQ(last_dialog().control(TEST_LIST_ID)->row_count(), 10);
    EXPECT_EQ(last_dialog().control(TEST_LIST_ID)->cell(8), "value1 XOR value2");
    sys().queue_dialog(dialog_script(TEST_CATALOG_DIALOG).select(TEST_LIST_ID, 8).cancel());
    s.taps({COMP_BLUE, ROOT});
    // The script moved to row 8 and cancelled. The opening selection is still row 2, the last one
    // confirmed, while the closing description below belongs to row 8.
    EXPECT_EQ(last_dialog().control(TEST_LIST_ID)->selection, LESS_THAN_ROW);
    EXPECT_EQ(last_dialog().control(TEST_DESCRIPTION_ID, true)->text,
              "Returns 1 if only one value is zero, or 0 otherwise. Neither value can be a matrix. Example: 1 XOR 1 "
              "gives 0.");
    EXPECT_EQ(s.line_keys(), (std::vector<int>{389}));
}

TEST_F(catalog_keys, vars_reads_writes_and_never_writes_the_read_only_ones) {
    // Write to angleMode (the first of the first group): its store code.
    vars(dialog_script(VARIABLE_CATALOG_DIALOG).select(VARIABLE_ACTION_ID, 1).ok());
    // The group and row were left as they opened, on the recall code 1400; writing adds 100,
    // giving 1500.
    EXPECT_EQ(s.line_keys(), (std::vector<int>{1500}));
    // It opens with the write action again; tickCount (the second of
    // "Miscellaneous Variable") cannot be written: nothing goes in.
    vars(dialog_script(VARIABLE_CATALOG_DIALOG).select(VARIABLE_TYPE_ID, 6).select(VARIABLE_CATALOG_LIST_ID, 1).ok());
    // The write action was kept from the first opening, so this OK tries to write a variable that
    // has no store code.
    EXPECT_EQ(last_dialog().control(VARIABLE_ACTION_ID)->selection, 1);
    EXPECT_EQ(last_dialog().control(VARIABLE_CATALOG_LIST_ID, true)->cell(1), "tickCount");
    EXPECT_EQ(s.line_keys(), (std::vector<int>{1500}));
    // Read it: its recall code.
    vars(dialog_script(VARIABLE_CATALOG_DIALOG).select(VARIABLE_ACTION_ID, 0).ok());
    // Group 6 and row 1 were remembered although that OK inserted nothing. The read below relies
    // on it, as its script changes the action alone.
    EXPECT_EQ(last_dialog().control(VARIABLE_TYPE_ID)->selection, 6);
    EXPECT_EQ(last_dialog().control(VARIABLE_CATALOG_LIST_ID)->selection, 1);
    EXPECT_EQ(s.line_keys(), (std::vector<int>{1500, 1412}));
}

TEST_F(catalog_keys, function_variables_show_their_expression_and_store_plus_fifty) {
    // A function with a count of 0 has no expression and is listed as undefined.
    EXPECT_EQ(variable_list_text(calc(), variable_group_order(2)[0]), "f1(x) = Undefined");
    const text_reading r = read_text(calc(), "x+1");
    stored_function& f = calc().functions.plot[0];
    for (const key_code k : r.keys) {
        f.keys[static_cast<std::size_t>(f.count++)] = k;
    }
    EXPECT_EQ(variable_list_text(calc(), variable_group_order(2)[0]), "f1(x) = x+1");
    // Index 8 is f9, because the functions count from 0. Key 35 is the digit 3.
    stored_function& g = calc().functions.program[8];
    g.keys[0] = 35;
    g.count = 1;
    EXPECT_EQ(variable_list_text(calc(), variable_group_order(5)[8]), "f9() = 3");
    vars(dialog_script(VARIABLE_CATALOG_DIALOG)
             .select(VARIABLE_TYPE_ID, 5)
             .select(VARIABLE_CATALOG_LIST_ID, 8)
             .select(VARIABLE_ACTION_ID, 1)
             .ok());
    // Functions add 50 instead of 100: the recall code 1626 becomes 1676.
    EXPECT_EQ(s.line_keys(), (std::vector<int>{1676}));
}

}  // namespace
}  // namespace vexlor
