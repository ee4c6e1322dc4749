/*
 * Checks how the entry line reacts to typing, deleting, cursor moves, clearing and restoring. Keys
 * go in through insert_key (type_keys) or straight into a fresh line (set_line); the tests then
 * run the operation and read back keys, cursor and flags. Much depends on entry_done:
 * execute_entry and clear_entry_line set it, and the next key or cursor move drops it. Message
 * boxes collect in t.sys.boxes, where a refused key shows up.
 */
#include "expression/entry/entry_edit.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "entry_fixture.h"
#include "expression/entry/entry_execute.h"
#include "expression/entry/result_line_text.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::line_keys;
using testing::set_line;
using testing::test_calculator;
using testing::type_keys;

// Starting states for the auto-answer cases. Each is built on an executed 2+3, and EDITING then
// swaps that done line for an unfinished 2.
enum class before { RESULT, AC, MATRIX_RESULT, LIST_RESULT, EDITING };

// One key press. The field line is the whole line expected afterwards, so {K4} means that the old
// expression was dropped.
struct auto_answer_case {
    const char* what;
    before state;
    key_code key;
    std::vector<key_code> line;
};

// In the done state the next key replaces the old line, and a key that needs a left operand gets
// an answer key in front. Times after 2+3 gives Ans and times, while sin stands alone.
TEST(EntryInsert, TheAnswerGoesInFrontOfAnOperatorAfterAResult) {
    const key_code conversion = conversion_key(3, 5);
    const auto_answer_case cases[] = {
        {"times after 2+3", before::RESULT, TIMES, {ANS, TIMES}},
        {"a digit after a result starts afresh", before::RESULT, K4, {K4}},
        {"times after AC", before::AC, TIMES, {TIMES}},
        {"plus after a matrix result", before::MATRIX_RESULT, PLUS, {M_ANS, PLUS}},
        {"plus after a list result", before::LIST_RESULT, PLUS, {L_ANS, PLUS}},
        {"a postfix operator", before::RESULT, FACTORIAL, {ANS, FACTORIAL}},
        {"a store into a memory variable", before::RESULT, STORE_A, {ANS, STORE_A}},
        {"a wide store into a memory variable", before::RESULT, 3010, {ANS, 3010}},
        {"a unit conversion", before::RESULT, conversion, {ANS, conversion}},
        {"a function", before::RESULT, SIN, {SIN}},
        {"the prefix neg", before::RESULT, NEG, {NEG}},
        {"an opening bracket", before::RESULT, OPEN, {OPEN}},
        {"a store into a setup variable", before::RESULT, 1500, {1500}},
        {"while editing nothing is added", before::EDITING, TIMES, {K2, TIMES}},
    };
    for (const auto_answer_case& c : cases) {
        test_calculator t;
        calculator& calc = t.calc;
        type_keys(calc, {K2, PLUS, K3});
        execute_entry(calc);
        // Writing last_result directly avoids computing a matrix or list, and that field is enough
        // to turn ANS into M_ANS or L_ANS. For EDITING, set_line builds a new entry_line and so
        // drops the entry_done left by execute_entry.
        switch (c.state) {
            case before::RESULT:
                break;
            case before::AC:
                clear_entry_line(calc);
                break;
            case before::MATRIX_RESULT:
                calc.memory.last_result = result_kind::MATRIX;
                break;
            case before::LIST_RESULT:
                calc.memory.last_result = result_kind::LIST;
                break;
            case before::EDITING:
                set_line(calc, {K2});
                break;
        }
        EXPECT_TRUE(insert_key(calc, c.key)) << c.what;
        EXPECT_EQ(line_keys(calc), c.line) << c.what;
        EXPECT_EQ(calc.entry.line.cursor, calc.entry.line.count) << c.what;
        EXPECT_FALSE(calc.entry.line.entry_done) << c.what;
    }
}

TEST(EntryInsert, TheHundredAndFirstKeyIsRefused) {
    test_calculator t;
    for (int i = 0; i < ENTRY_KEY_LIMIT; ++i) {
        ASSERT_TRUE(insert_key(t.calc, K1)) << i;
    }
    EXPECT_TRUE(t.sys.boxes.empty());
    // With the cursor in the middle, a refused key that still moved the cursor or shifted keys
    // would be noticed below.
    t.calc.entry.line.cursor = 50;
    EXPECT_FALSE(insert_key(t.calc, K2));
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Limit");
    EXPECT_EQ(t.sys.boxes[0].text, "Reached expression size limit");
    EXPECT_EQ(line_keys(t.calc), std::vector<key_code>(100, K1));
    EXPECT_EQ(t.calc.entry.line.cursor, 50);
}

TEST(EntryInsert, InsertsAtTheCursorAndEmptiesTheResultLine) {
    test_calculator t;
    set_line(t.calc, {K1, K3}, 1);
    set_result_text(t.calc, "Running...");
    EXPECT_TRUE(insert_key(t.calc, K2));
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{K1, K2, K3}));
    EXPECT_EQ(t.calc.entry.line.cursor, 2);
    EXPECT_EQ(result_text(t.calc), "");

    // A batch insertion while a program runs leaves its text alone.
    set_result_text(t.calc, "Running...");
    // The flag stays set for both insertions, so the third argument alone decides: true keeps the
    // text, the default empties it.
    t.calc.errors.program_running = true;
    EXPECT_TRUE(insert_key(t.calc, K4, true));
    EXPECT_EQ(result_text(t.calc), "Running...");
    EXPECT_TRUE(insert_key(t.calc, K4));
    EXPECT_EQ(result_text(t.calc), "");
}

// A custom call is a call key followed by one key per name character, so "fg" takes three keys.
// They must go together, or name keys would be left without their call.
TEST(EntryDelete, RemovesKeysAndCustomCallsAsAWhole) {
    const std::vector<key_code> call = testing::custom_call(FUNC1, "fg");
    const std::vector<key_code> with_call = testing::join({K1, PLUS}, testing::join(call, {K2}));
    struct delete_case {
        const char* what;
        std::vector<key_code> line;
        int cursor;
        std::vector<key_code> after;
        int cursor_after;
    };
    // At the end of the line the key before the cursor goes; inside it, the key at the cursor goes
    // and the cursor stays. In with_call the call fills indexes 2 to 4, so deleting at 2 leaves
    // 1+2.
    const delete_case cases[] = {
        {"the key at the cursor", {K1, PLUS, K2}, 1, {K1, K2}, 1},
        {"the last key from the end", {K1, PLUS, K2}, -1, {K1, PLUS}, 2},
        {"a call ending the line, from the end", testing::join({K1, PLUS}, call), -1, {K1, PLUS}, 2},
        {"a call at the cursor", with_call, 2, {K1, PLUS, K2}, 2},
        {"an argumentless call", testing::custom_call(FUNC2, "abc"), -1, {}, 0},
        {"an empty line", {}, 0, {}, 0},
    };
    for (const delete_case& c : cases) {
        test_calculator t;
        set_line(t.calc, c.line, c.cursor);
        delete_key(t.calc);
        EXPECT_EQ(line_keys(t.calc), c.after) << c.what;
        EXPECT_EQ(t.calc.entry.line.cursor, c.cursor_after) << c.what;
    }
}

TEST(EntryDelete, DoesNothingInTheDoneState) {
    test_calculator t;
    type_keys(t.calc, {K2, PLUS, K3});
    execute_entry(t.calc);
    delete_key(t.calc);
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{K2, PLUS, K3}));
}

TEST(EntryCursor, MovesByKeysAndSkipsCustomNames) {
    const std::vector<key_code> call_at_end = testing::join({K1, PLUS}, testing::custom_call(FUNC1, "abc"));
    const std::vector<key_code> ten(10, K1);
    struct cursor_case {
        const char* what;
        std::vector<key_code> line;
        int cursor;
        bool done;
        bool right;
        bool jump;
        int expected;
    };
    // A jump is a fifth of the key count, at least one key, and is held within the line. Ten keys
    // give 2, so 3 goes to 5 and 9 stops at 10. In the last case 12 keys also give 2, but index 10
    // is a name key, so the cursor falls back to the call key at 0.
    const cursor_case cases[] = {
        {"left from the end of a call rests on its key", call_at_end, -1, false, false, false, 2},
        {"right from a call key goes past its name", call_at_end, 2, false, true, false, 6},
        {"right in the done state goes to the start", {K1, K2, K3}, -1, true, true, false, 0},
        {"left in the done state stays at the end", {K1, K2, K3}, -1, true, false, false, 3},
        {"right at the end stays", {K1, K2}, -1, false, true, false, 2},
        {"left at the start stays", {K1, K2}, 0, false, false, false, 0},
        {"a jump is a fifth of the line", ten, 3, false, true, true, 5},
        {"a jump stops at the end", ten, 9, false, true, true, 10},
        {"a jump left stops at the start", ten, 1, false, false, true, 0},
        {"a short line jumps one key", {K1, K2, K3}, 1, false, true, true, 2},
        {"a jump left into a name rests on the call key",
         testing::join(testing::custom_call(FUNC1, "abcdefghij"), {K1}), -1, false, false, true, 0},
    };
    for (const cursor_case& c : cases) {
        test_calculator t;
        set_line(t.calc, c.line, c.cursor);
        // Flag, error and text are set for every case, because a move that leaves the cursor in
        // place must clear them too. It follows set_line, which resets the flag.
        t.calc.entry.line.entry_done = c.done;
        raise_error(t.calc, ERR_DOMAIN);
        set_result_text(t.calc, "Domain Error");
        if (c.right) {
            cursor_right(t.calc, c.jump);
        } else {
            cursor_left(t.calc, c.jump);
        }
        EXPECT_EQ(t.calc.entry.line.cursor, c.expected) << c.what;
        EXPECT_FALSE(t.calc.entry.line.entry_done) << c.what;
        EXPECT_FALSE(error_pending(t.calc)) << c.what;
        EXPECT_EQ(result_text(t.calc), "") << c.what;
        EXPECT_EQ(line_keys(t.calc), c.line) << c.what;
    }
}

TEST(EntryClear, AcEmptiesTheLineAndForgetsTheAnswers) {
    test_calculator t;
    type_keys(t.calc, {K2, PLUS, K3});
    execute_entry(t.calc);
    raise_error(t.calc, ERR_DOMAIN);
    // Emptied so that the redraw flags checked below come from clear_entry_line and not from the
    // earlier execution.
    t.calc.entry.redraw = {};
    clear_entry_line(t.calc);
    EXPECT_TRUE(line_keys(t.calc).empty());
    EXPECT_EQ(t.calc.entry.line.cursor, 0);
    EXPECT_TRUE(t.calc.entry.line.entry_done);
    // Works together with entry_done: the line counts as done, yet an operator typed next gets no
    // answer key in front.
    EXPECT_TRUE(t.calc.entry.line.no_auto_answer);
    EXPECT_FALSE(error_pending(t.calc));
    EXPECT_EQ(t.calc.memory.ans, calc_value{});
    EXPECT_EQ(t.calc.memory.last_result, result_kind::NONE);
    EXPECT_EQ(result_text(t.calc), "");
    EXPECT_TRUE(t.calc.entry.redraw.entry);
    EXPECT_TRUE(t.calc.entry.redraw.result);
    EXPECT_TRUE(t.calc.entry.redraw.error_indicator);

    // A program waiting for input keeps its prompt.
    set_result_text(t.calc, "A?");
    t.calc.errors.program_waiting_for_input = true;
    clear_entry_line(t.calc);
    EXPECT_EQ(result_text(t.calc), "A?");
}

// The keys come back but the saved cursor does not: it was 1 at the backup and is 3, the end,
// after restoring.
TEST(EntryBackup, RestoresTheSavedKeys) {
    test_calculator t;
    set_line(t.calc, {K1, PLUS, K2}, 1);
    backup_entry_line(t.calc);
    set_line(t.calc, {K9});
    restore_entry_line(t.calc);
    EXPECT_EQ(line_keys(t.calc), (std::vector<key_code>{K1, PLUS, K2}));
    EXPECT_EQ(t.calc.entry.line.cursor, 3);
}

}  // namespace
}  // namespace vexlor
