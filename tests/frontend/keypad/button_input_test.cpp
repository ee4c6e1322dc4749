// The tap entry: from a face point to a routed result.

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "core/errors.h"
#include "frontend/keypad/alpha_keyboard.h"
#include "frontend/keypad/button_input.h"
#include "frontend/keypad/key_click.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/keypad/shift_keys.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// A dispatcher as small as the tests need: clicks, toggles the shifts (-1),
// yields key codes, and carries out everything else (-2); a mode button asks
// for a full repaint.
std::int32_t test_decoder(calculator& calc, bool& repaint, int index) {
    // The click comes before the meaning is looked up, so a key without a meaning is heard too.
    key_click(calc);
    const key_meaning m = button_meaning(calc, index).meaning;
    switch (m.action) {
        case KEY_CODE:
            return m.value;
        case NO_ACTION:
            return KEY_NOTHING;
        case BLUE_SHIFT_TOGGLE:
            toggle_blue_shift(calc);
            // A toggle returns the same value as a key with no action, yet the shift it has just
            // set must stay on, while a key with no action clears the shifts. The result alone
            // therefore does not tell button_input whether to clear them.
            return KEY_NOTHING;
        case ORANGE_SHIFT_TOGGLE:
            toggle_orange_shift(calc);
            return KEY_NOTHING;
        case MODE_BUTTON:
            // Comes back to the test as the repaint member of tap_outcome.
            repaint = true;
            return KEY_DONE;
        default:
            return KEY_DONE;
    }
}

// Points on some buttons of the calculator faces.
constexpr face_point RUN_KEY_POINT{20, 80};      // 49
// The meaning of a button depends on the face: button 0 is the orange shift in COMP and the blue
// shift in STATS, and button 1 is the blue shift in COMP.
constexpr face_point KEY_0_POINT{60, 80};        // 0
constexpr face_point KEY_1_POINT{100, 80};       // 1
constexpr face_point SEVEN_POINT{20, 200};       // 23
constexpr face_point UNLABELLED_POINT{60, 280};  // 39
constexpr face_point MODE_COMP_POINT{20, 60};    // 43
constexpr face_point NOWHERE{2, 2};

class button_input_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    keypad_context ctx;

    void SetUp() override {
        // With the decoder installed and the click setting on, the number of sounds tells how many
        // taps were handled as ordinary keys.
        t.calc.keypad.key_pressed_decoder = &test_decoder;
        t.calc.settings.key_click = true;
    }
    tap_outcome tap(face_point p) { return button_input(t.calc, p, ctx); }
};

TEST_F(button_input_test, a_tap_on_no_button_does_nothing) {
    const tap_outcome out = tap(NOWHERE);
    EXPECT_EQ(out.hit.index, -1);
    EXPECT_EQ(out.route, tap_route::NONE);
    EXPECT_TRUE(t.sys.sounds.empty());
    EXPECT_FALSE(t.calc.keypad.pressed.shown);
    EXPECT_EQ(t.sys.repaint_requests, 0);
}

TEST_F(button_input_test, a_key_code_goes_to_the_entry_line) {
    t.calc.settings.face = COMP_MODE;
    const tap_outcome out = tap(SEVEN_POINT);
    EXPECT_EQ(out.hit.index, 23);
    EXPECT_EQ(out.result, 23);
    EXPECT_EQ(out.route, tap_route::ENTRY_KEY);
    EXPECT_EQ(out.value, 23);
    EXPECT_EQ(t.sys.sounds.size(), 1U);
    EXPECT_TRUE(t.calc.keypad.pressed.shown);
    // The pressed rectangle is that of the whole button, not of the point tapped: (20, 200) lies
    // inside 3 to 45 by 192 to 213.
    EXPECT_EQ(t.calc.keypad.pressed.rect, make_rect(3, 192, 45, 213));
}

TEST_F(button_input_test, the_unlabelled_base_n_key_clicks_and_presses_but_yields_nothing) {
    t.calc.settings.face = BASE_MODE;
    t.calc.keypad.shifts.blue = true;
    const tap_outcome out = tap(UNLABELLED_POINT);
    EXPECT_EQ(out.hit.index, 39);
    EXPECT_EQ(out.result, KEY_NOTHING);
    EXPECT_EQ(out.route, tap_route::NONE);
    EXPECT_EQ(t.sys.sounds.size(), 1U);
    EXPECT_TRUE(t.calc.keypad.pressed.shown);
    EXPECT_FALSE(t.calc.keypad.shifts.blue);  // a key that did nothing clears the shifts too
}

TEST_F(button_input_test, the_blue_shift_key_twice_turns_it_off_and_does_nothing_else) {
    t.calc.settings.face = STATS_MODE;
    EXPECT_EQ(tap(KEY_0_POINT).result, KEY_NOTHING);
    EXPECT_TRUE(t.calc.keypad.shifts.blue);
    const tap_outcome out = tap(KEY_0_POINT);
    EXPECT_EQ(out.route, tap_route::NONE);
    EXPECT_FALSE(t.calc.keypad.shifts.blue);
}

TEST_F(button_input_test, blue_then_orange_in_comp_leaves_orange_on) {
    t.calc.settings.face = COMP_MODE;
    tap(KEY_1_POINT);  // blue
    tap(KEY_0_POINT);  // orange
    // Only one shift is on at a time, so turning orange on has to turn blue off.
    EXPECT_TRUE(t.calc.keypad.shifts.orange);
    EXPECT_FALSE(t.calc.keypad.shifts.blue);
    // Orange 7 is %: the shifted code, and orange goes off.
    const tap_outcome out = tap(SEVEN_POINT);
    // The same button gives 23 without a shift and 123 with orange.
    EXPECT_EQ(out.value, 123);
    EXPECT_FALSE(t.calc.keypad.shifts.orange);
}

TEST_F(button_input_test, a_key_that_acts_clears_the_shifts_and_a_dialog_repaints_everything) {
    t.calc.settings.face = COMP_MODE;
    t.calc.keypad.shifts.blue = true;
    // Cleared beforehand, so that a request to redraw the shift keys would show up below.
    t.calc.keypad.indicators_to_redraw = 0;
    const int repaints = t.sys.repaint_requests;
    const tap_outcome out = tap(MODE_COMP_POINT);
    EXPECT_EQ(out.result, KEY_DONE);
    EXPECT_TRUE(out.repaint);
    EXPECT_FALSE(t.calc.keypad.shifts.blue);
    // The shift keys are not redrawn on their own before a full repaint.
    EXPECT_EQ(t.calc.keypad.indicators_to_redraw, 0U);
    EXPECT_GT(t.sys.repaint_requests, repaints);
}

TEST_F(button_input_test, key_codes_are_dropped_while_an_error_is_shown) {
    t.calc.settings.face = COMP_MODE;
    raise_error(t.calc, ERR_OPERATION_CANCELED);
    const tap_outcome out = tap(SEVEN_POINT);
    // The key is still decoded, hence the result 23; the error only stops it from being routed to
    // the entry line.
    EXPECT_EQ(out.result, 23);
    EXPECT_EQ(out.route, tap_route::NONE);
}

TEST_F(button_input_test, the_prog_face_hands_editor_key_codes_to_the_editor) {
    t.calc.settings.face = PROG_MODE;
    const tap_outcome out = tap({140, 250});  // 9: End
    EXPECT_EQ(out.hit.index, 9);
    // The same kind of key code that goes to the entry line in COMP goes to the program editor on
    // this face.
    EXPECT_EQ(out.route, tap_route::EDITOR_KEY);
    EXPECT_EQ(out.value, 9);
}

TEST_F(button_input_test, while_a_program_runs_decoded_keys_go_nowhere) {
    t.calc.settings.face = COMP_MODE;
    ctx.program_running = true;
    t.calc.keypad.shifts.blue = true;
    const tap_outcome out = tap(SEVEN_POINT);
    EXPECT_EQ(out.route, tap_route::NONE);
    // A key refused because a program runs leaves the shifts alone, unlike a key that is accepted
    // or has no action.
    EXPECT_TRUE(t.calc.keypad.shifts.blue);

    // Waiting for input, keys go in again.
    ctx.waiting_for_input = true;
    EXPECT_EQ(tap(SEVEN_POINT).route, tap_route::ENTRY_KEY);
}

TEST_F(button_input_test, the_cursor_pad_feeds_a_running_program) {
    t.calc.settings.face = PLOT_MODE;
    ctx.program_running = true;
    int& pad_key = t.calc.settings.plot.plot_pad_key;
    // From 0 up, the field takes the number of the pad key; -1 means that the program does not
    // read the pad.
    pad_key = 0;
    // The order matches the numbers 1 to 5: the centre, the smaller x, the larger x, the smaller
    // y, the larger y.
    const face_point pad[] = {{190, 250}, {160, 250}, {220, 250}, {190, 220}, {190, 270}};
    for (int k = 0; k < 5; ++k) {
        const tap_outcome out = tap(pad[k]);
        EXPECT_EQ(out.route, tap_route::NONE);
        EXPECT_EQ(pad_key, k + 1);
    }
    EXPECT_TRUE(t.sys.sounds.empty());  // the pad does not click

    // Not read by the program: the pad is an ordinary key (refused while running).
    pad_key = -1;
    EXPECT_EQ(tap(pad[0]).route, tap_route::NONE);
    EXPECT_EQ(pad_key, -1);
    // The click shows that the tap went the ordinary way through the decoder before it was
    // refused.
    EXPECT_EQ(t.sys.sounds.size(), 1U);

    // Without a running program the pad never feeds it.
    ctx.program_running = false;
    // The field is ready to take a key here, so only the missing program keeps it at 0.
    pad_key = 0;
    tap(pad[1]);
    EXPECT_EQ(pad_key, 0);
}

TEST_F(button_input_test, a_paused_program_resumes_on_a_key_that_is_not_small) {
    t.calc.settings.face = COMP_MODE;
    ctx.program_running = true;
    ctx.program_paused = true;
    // Button 43 is marked small in the button table, and small buttons do not resume a paused
    // program.
    EXPECT_EQ(tap(MODE_COMP_POINT).route, tap_route::NONE);  // small: not a resume
    const tap_outcome out = tap(SEVEN_POINT);
    EXPECT_EQ(out.route, tap_route::RESUME_PROGRAM);
    EXPECT_EQ(out.value, 0);
    const tap_outcome run = tap(RUN_KEY_POINT);
    EXPECT_EQ(run.route, tap_route::RESUME_PROGRAM);
    // The value tells the resuming key apart: 1 for the key at RUN_KEY_POINT, button 49, and 0 for
    // the 7.
    EXPECT_EQ(run.value, 1);
}

TEST_F(button_input_test, the_alpha_keyboard_takes_every_tap) {
    t.calc.settings.face = PROG_MODE;
    start_alpha_entry(t.calc, ALPHA_OUTPUT_TEXT);
    t.calc.keypad.alpha.caps = true;
    // The keys of the top row stand 22 apart from x = 12, so the fifth begins at 12 + 88 = 100 and
    // has index 4.
    const tap_outcome five = tap({12 + 22 * 4, 90});  // the digit 5
    EXPECT_EQ(five.hit.table, ALPHA_TABLE);
    EXPECT_EQ(five.result, 4);
    // The character is already appended inside button_input, so nothing is left to route.
    EXPECT_EQ(five.route, tap_route::NONE);
    EXPECT_FALSE(t.calc.keypad.alpha.caps);
    EXPECT_EQ(t.calc.keypad.alpha.text.view(), "5");

    EXPECT_EQ(tap({160, 185}).route, tap_route::ASK_SYMBOL);  // Symbol
    const tap_outcome ok = tap({70, 210});
    EXPECT_EQ(ok.route, tap_route::FINISH_ALPHA);
    EXPECT_EQ(ok.value, ALPHA_OUTPUT_TEXT);
    EXPECT_FALSE(t.calc.keypad.alpha.active);
    // Closing the keyboard keeps the text, so whoever handles FINISH_ALPHA can still read it.
    EXPECT_EQ(t.calc.keypad.alpha.text.view(), "5");
}

TEST_F(button_input_test, without_a_dispatcher_keys_only_click) {
    t.calc.keypad.key_pressed_decoder = nullptr;
    t.calc.settings.face = COMP_MODE;
    const tap_outcome out = tap(SEVEN_POINT);
    // The click comes from button_input itself here, and the missing decoder counts as a key that
    // does nothing.
    EXPECT_EQ(out.result, KEY_NOTHING);
    EXPECT_EQ(out.route, tap_route::NONE);
    EXPECT_EQ(t.sys.sounds.size(), 1U);
}

}  // namespace
}  // namespace vexlor
