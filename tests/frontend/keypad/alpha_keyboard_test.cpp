// The alpha keyboard: characters, caps, the length limits, the symbols and
// finishing by purpose.

#include <gtest/gtest.h>

#include <string>

#include "core/calculator.h"
#include "frontend/keypad/alpha_buttons.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Checks the alpha keyboard's state directly, without tap points. A key index is decoded by
// alpha_key_pressed into a position in the character string and a follow-up, and
// append_alpha_character then adds the character at that position. The press helper takes both
// steps, while type skips the decoding and looks the position up itself. Purpose, caps, text and
// the active flag all live in one alpha_keyboard, and start_alpha_entry has to come first because
// the purpose selects the symbols and the length limit.
class alpha_keyboard_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    // Refers into t, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    alpha_keyboard& a = t.calc.keypad.alpha;

    // A key as the tap entry handles it: decode, then append.
    alpha_key_result press(int index) {
        const alpha_key_result r = alpha_key_pressed(t.calc, index);
        // Keys that add no character, such as caps and OK, give position -1.
        if (r.position >= 0) {
            append_alpha_character(t.calc, r.position);
        }
        return r;
    }
    void type(std::string_view keys) {
        for (const char c : keys) {
            const int position = static_cast<int>(alpha_characters(a.purpose).find(c));
            // A failed ASSERT leaves only this helper. The calling test is marked as failed but
            // runs on.
            ASSERT_GE(position, 0) << c;
            ASSERT_TRUE(append_alpha_character(t.calc, position)) << c;
        }
    }
    std::string text() const { return std::string{a.text.view()}; }
};

TEST_F(alpha_keyboard_test, start_clears_the_text_and_caps) {
    start_alpha_entry(t.calc, ALPHA_OUTPUT_TEXT);
    // Text and caps are both set first, so that the second start has something to clear.
    type("abc");
    a.caps = true;
    start_alpha_entry(t.calc, ALPHA_MENU_TITLE);
    EXPECT_TRUE(a.active);
    EXPECT_FALSE(a.caps);
    EXPECT_EQ(a.purpose, ALPHA_MENU_TITLE);
    EXPECT_EQ(text(), "");
}

TEST_F(alpha_keyboard_test, letters_digits_and_caps) {
    start_alpha_entry(t.calc, ALPHA_OUTPUT_TEXT);
    press(10);  // q
    press(ALPHA_CAPS);
    EXPECT_TRUE(a.caps);
    press(11);  // W, caps goes off
    EXPECT_FALSE(a.caps);
    press(12);  // e
    press(ALPHA_CAPS);
    press(4);  // the digit 5 ignores caps, and caps goes off
    EXPECT_FALSE(a.caps);
    press(ALPHA_CAPS);
    press(ALPHA_CAPS);  // toggled off again
    press(35);          // m
    press(ALPHA_SPACE);
    press(9);  // 0
    EXPECT_EQ(text(), "qWe5m 0");
    // Decoding alone adds nothing to the text; only the append does.
    EXPECT_EQ(alpha_key_pressed(t.calc, 20).position, 20);  // a
    EXPECT_EQ(alpha_key_pressed(t.calc, ALPHA_SPACE).position, ALPHA_SPACE_POSITION);
    EXPECT_EQ(alpha_key_pressed(t.calc, ALPHA_CAPS).position, -1);
    // The keys are numbered 0 to 41, so 42 is the first index past them.
    EXPECT_EQ(alpha_key_pressed(t.calc, 42).position, -1);
}

TEST_F(alpha_keyboard_test, backspace_and_leading_space) {
    start_alpha_entry(t.calc, ALPHA_INPUT_PROMPT);
    press(ALPHA_BACKSPACE);  // nothing to remove
    press(ALPHA_SPACE);      // no leading space
    EXPECT_EQ(text(), "");
    type("ab");
    press(ALPHA_BACKSPACE);
    EXPECT_EQ(text(), "a");
    EXPECT_TRUE(t.calc.keypad.alpha_line_to_redraw);
}

TEST_F(alpha_keyboard_test, length_limits_by_purpose) {
    struct limit_case {
        alpha_purpose purpose;
        int limit;
    };
    const limit_case cases[] = {
        {ALPHA_NEW_PROGRAM, 22},   {ALPHA_COPY_PROGRAM, 22},    {ALPHA_INPUT_PROMPT, 15},  {ALPHA_OUTPUT_LABEL, 15},
        {ALPHA_OUTPUT_TEXT, 15},   {ALPHA_FUNCTION_PROMPT, 15}, {ALPHA_MENU_ITEM, 22},     {ALPHA_MENU_TITLE, 22},
        {ALPHA_CONSTANT_NAME, 22}, {ALPHA_CONSTANT_UNIT, 15},   {ALPHA_PROGRAM_ERROR, 15},
    };
    for (const limit_case& c : cases) {
        start_alpha_entry(t.calc, c.purpose);
        for (int i = 0; i < c.limit; ++i) {
            // Positions from 10 on are letters. The longest run, 22 characters, ends at position
            // 31, before the symbols begin.
            ASSERT_TRUE(append_alpha_character(t.calc, 10 + i % 26)) << c.purpose;
        }
        // At the limit a character is refused and the text stays as it is: 22 characters remain
        // 22.
        EXPECT_FALSE(append_alpha_character(t.calc, 10)) << c.purpose;
        EXPECT_EQ(static_cast<int>(a.text.view().size()), c.limit) << c.purpose;
    }
}

TEST_F(alpha_keyboard_test, positions_outside_the_string_are_ignored) {
    start_alpha_entry(t.calc, ALPHA_NEW_PROGRAM);
    EXPECT_FALSE(append_alpha_character(t.calc, -1));
    // A program name has 26 symbols, numbered 0 to 25, so offset 26 is the first one outside and
    // offset 25 the last that counts.
    EXPECT_FALSE(append_alpha_character(t.calc, ALPHA_FIRST_SYMBOL + 26));
    EXPECT_TRUE(append_alpha_character(t.calc, ALPHA_FIRST_SYMBOL + 25));
    EXPECT_EQ(text(), "_");
}

TEST_F(alpha_keyboard_test, symbols_by_purpose) {
    EXPECT_EQ(alpha_symbols(ALPHA_NEW_PROGRAM), "()[]{}<>=;,'\"+-!#/_$&~^%@_");
    EXPECT_EQ(alpha_symbols(ALPHA_COPY_PROGRAM).size(), 26U);
    EXPECT_EQ(alpha_symbols(ALPHA_MENU_ITEM), "()[]{}<>*=:;,.'\"+-!#/\\_?$&~^%@");

    start_alpha_entry(t.calc, ALPHA_OUTPUT_TEXT);
    EXPECT_EQ(press(ALPHA_SYMBOL).follow_up, alpha_follow_up::ASK_SYMBOL);
    EXPECT_EQ(alpha_symbol_position(t.calc, -1), -1);  // cancelled
    // This purpose has 30 symbols, so 29 is the last valid choice.
    EXPECT_EQ(alpha_symbol_position(t.calc, 30), -1);
    const int last = alpha_symbol_position(t.calc, 29);
    EXPECT_EQ(last, ALPHA_FIRST_SYMBOL + 29);
    // Symbol 21 of the longer set is the backslash, and 29 is the @ sign.
    append_alpha_character(t.calc, alpha_symbol_position(t.calc, 21));
    append_alpha_character(t.calc, last);
    EXPECT_EQ(text(), "\\@");

    start_alpha_entry(t.calc, ALPHA_NEW_PROGRAM);
    // The range follows the current purpose: 26 would be a valid choice among 30 symbols but not
    // among 26.
    EXPECT_EQ(alpha_symbol_position(t.calc, 26), -1);
}

TEST_F(alpha_keyboard_test, ok_drops_trailing_spaces_and_finishes) {
    start_alpha_entry(t.calc, ALPHA_MENU_ITEM);
    type("go on  ");
    // Starting and typing may have asked for repaints already, so only an increase from here on
    // counts.
    const int repaints = t.sys.repaint_requests;
    const alpha_key_result r = press(ALPHA_OK);
    EXPECT_EQ(r.position, -1);
    EXPECT_EQ(r.follow_up, alpha_follow_up::FINISH);
    EXPECT_FALSE(a.active);
    // Only the two spaces at the end go; the one inside the text stays.
    EXPECT_EQ(text(), "go on");
    EXPECT_GT(t.sys.repaint_requests, repaints);
    EXPECT_EQ(alpha_editor_key_code(ALPHA_MENU_ITEM), 317);
}

TEST_F(alpha_keyboard_test, ok_with_nothing_typed_finishes_only_a_constant_unit) {
    start_alpha_entry(t.calc, ALPHA_NEW_PROGRAM);
    // An empty name closes the keyboard without a follow-up, while an empty unit counts as a
    // finished entry.
    EXPECT_EQ(press(ALPHA_OK).follow_up, alpha_follow_up::NONE);
    EXPECT_FALSE(a.active);

    start_alpha_entry(t.calc, ALPHA_CONSTANT_UNIT);
    EXPECT_EQ(press(ALPHA_OK).follow_up, alpha_follow_up::FINISH);
}

TEST_F(alpha_keyboard_test, a_constant_name_opens_the_keyboard_again_for_its_unit) {
    start_alpha_entry(t.calc, ALPHA_CONSTANT_NAME);
    type("Planck");
    // OK on the name stores it in constant_name and starts a second entry for the unit. The
    // follow-up is NONE because the constant is not complete until the unit is confirmed too.
    EXPECT_EQ(press(ALPHA_OK).follow_up, alpha_follow_up::NONE);
    EXPECT_TRUE(a.active);
    EXPECT_EQ(a.purpose, ALPHA_CONSTANT_UNIT);
    EXPECT_EQ(a.constant_name.view(), "Planck");
    EXPECT_EQ(text(), "");
    type("J s");
    EXPECT_EQ(press(ALPHA_OK).follow_up, alpha_follow_up::FINISH);
    // The second entry reuses the text buffer, so the name has to survive in its own field.
    EXPECT_EQ(a.constant_name.view(), "Planck");
    EXPECT_EQ(text(), "J s");
}

TEST_F(alpha_keyboard_test, cancel_closes_without_finishing) {
    start_alpha_entry(t.calc, ALPHA_OUTPUT_TEXT);
    type("x");
    const alpha_key_result r = press(ALPHA_CANCEL);
    EXPECT_EQ(r.follow_up, alpha_follow_up::NONE);
    EXPECT_FALSE(a.active);
}

TEST_F(alpha_keyboard_test, a_purpose_outside_the_range_has_no_prompt_and_never_finishes) {
    EXPECT_EQ(alpha_prompt_picture(ALPHA_OUTPUT_LABEL), "alpha_output_text_label");
    EXPECT_EQ(alpha_prompt_picture(ALPHA_PROGRAM_ERROR), "alpha_program_error");
    EXPECT_EQ(alpha_prompt_picture(11), "");
    EXPECT_EQ(alpha_prompt_picture(-1), "");
    // The keyboard still opens and takes characters for such a purpose; only OK has nothing to
    // finish.
    start_alpha_entry(t.calc, 11);
    type("x");
    EXPECT_EQ(press(ALPHA_OK).follow_up, alpha_follow_up::NONE);
}

TEST_F(alpha_keyboard_test, keys_click_when_the_setting_is_on) {
    start_alpha_entry(t.calc, ALPHA_OUTPUT_TEXT);
    press(10);
    EXPECT_TRUE(t.sys.sounds.empty());
    t.calc.settings.key_click = true;
    press(10);
    press(ALPHA_CAPS);
    // The first press was silent, so the two sounds come from the letter and from caps: keys that
    // add no character click as well.
    ASSERT_EQ(t.sys.sounds.size(), 2U);
    EXPECT_EQ(t.sys.sounds[0], "click.wav");
}

}  // namespace
}  // namespace vexlor
