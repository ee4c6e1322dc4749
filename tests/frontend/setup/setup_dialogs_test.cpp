// Setup Options, the colour and skin dialog, and the save and load of state
// files through the scripted dialogs.

#include "frontend/setup/setup_dialogs.h"

#include <gtest/gtest.h>

#include "core/calculator.h"
#include "frontend/dialogs/dialog_clear_items.h"
#include "graphics/colour.h"
#include "persist/engine_start.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// GoogleTest builds a new fixture for each test, so settings changed by one test do not reach the
// next. The engine is started in SetUp, which puts the defaults in place that the tests compare
// against.
class setup_dialogs_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    void SetUp() override { start_engine(t.calc); }
};

TEST_F(setup_dialogs_test, ok_applies_the_choices_and_cancel_drops_them) {
    // The script is queued before the call because run_setup_options plays it and returns only
    // once the dialog has ended.
    t.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG)
                           .click(SETUP_SCIENTIFIC_ID)
                           .select(SETUP_DIGITS_ID, 6)
                           .select(SETUP_MARK_ID, 1)
                           .select(SETUP_COMPLEX_ID, 2)
                           .check(SETUP_KEY_CLICK_ID, true)
                           .cancel());
    run_setup_options(t.calc);
    // NORM and 4 digits are the values from before the dialog; the choice of scientific format
    // with 6 digits was dropped.
    EXPECT_EQ(t.calc.settings.format, NORM);
    EXPECT_EQ(t.calc.settings.decimal_digits, 4);

    const recorded_dialog& shown = t.sys.dialogs.back();
    // control() without a second argument gives the state as the dialog opened, so FLOAT is still
    // checked here although the script clicked SCIENTIFIC. Passing true, as further down, gives
    // the state at the end.
    EXPECT_TRUE(shown.control(SETUP_FLOAT_ID)->checked);
    EXPECT_EQ(shown.control(SETUP_DIGITS_ID)->row_count(), 11);
    // The hex escape stops before the i, which is no hex digit, so the text holds the byte 0x97
    // followed by an i.
    EXPECT_EQ(shown.control(SETUP_COMPLEX_ID)->cell(2), "re^(\x97i) (polar)");

    t.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG)
                           .click(SETUP_SCIENTIFIC_ID)
                           .select(SETUP_DIGITS_ID, 6)
                           .select(SETUP_MARK_ID, 1)
                           .select(SETUP_COMPLEX_ID, 2)
                           .check(SETUP_KEY_CLICK_ID, true)
                           .ok());
    EXPECT_EQ(run_setup_options(t.calc), setup_result::CLOSED);
    EXPECT_EQ(t.calc.settings.format, SCIENTIFIC);
    EXPECT_EQ(t.calc.settings.decimal_digits, 6);
    // Selected rows map to settings: row 1 of the mark list gives COMMA_POINT, and row 2 of the
    // complex list, the polar one, gives ST_COMPLEX_P.
    EXPECT_EQ(t.calc.settings.mark, COMMA_POINT);
    EXPECT_EQ(t.calc.settings.complex, ST_COMPLEX_P);
    EXPECT_TRUE(t.calc.settings.key_click);
    EXPECT_FALSE(t.sys.dialogs.back().control(SETUP_FLOAT_ID, true)->checked);

    // No ok or cancel is scripted: the click itself ends the dialog, and the return value tells
    // the caller what was asked for.
    t.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_EDIT_CONSTANTS_ID));
    EXPECT_EQ(run_setup_options(t.calc), setup_result::EDIT_CONSTANTS);
}

TEST_F(setup_dialogs_test, skin_and_colour_take_effect_only_through_both_oks) {
    // Dark in the colour dialog, then Cancel in Setup Options: unchanged.
    t.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_COLOR_SKIN_ID).cancel());
    // Scripts are queued in the order the dialogs open: Setup Options first, then the colour
    // dialog its button brings up.
    t.sys.queue_dialog(dialog_script(COLOR_SKIN_DIALOG).select(COLOR_SKIN_ID, 1).ok());
    run_setup_options(t.calc);
    // Skin 1 was accepted in the inner dialog, but the outer Cancel discards it.
    EXPECT_EQ(t.calc.display.settings.skin, 0);

    // Brightness shows no preview; a colour bar does.
    t.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_COLOR_SKIN_ID).ok());
    t.sys.queue_dialog(dialog_script(COLOR_SKIN_DIALOG)
                           .slide(COLOR_BRIGHTNESS_ID, 40)
                           .slide(COLOR_RED_ID, 10)
                           .slide(COLOR_GREEN_ID, 20)
                           .slide(COLOR_BLUE_ID, 30)
                           .select(COLOR_SKIN_ID, 2)
                           .ok());
    run_setup_options(t.calc);
    const recorded_dialog& colours = t.sys.dialogs[t.sys.dialogs.size() - 2];  // recorded as they end
    EXPECT_EQ(colours.caption, "Select Color and Skin");
    EXPECT_EQ(colours.control(COLOR_RED_ID)->position, 255);  // white to start with
    ASSERT_TRUE(colours.paintings.contains(0));
    // The preview shows the three bars mixed and leaves brightness out: with brightness at 40 the
    // pixel is still exactly (10, 20, 30).
    EXPECT_EQ(pixel_at(colours.paintings.at(0), 20, 12), rgb(10, 20, 30));
    EXPECT_EQ(t.calc.display.settings.display_colour, rgb(10, 20, 30));
    EXPECT_EQ(t.calc.display.settings.brightness, 40);
    EXPECT_EQ(t.calc.display.settings.skin, 2);

    // A second calculator is needed because the first now has a display colour other than white.
    testing::test_calculator u;
    start_engine(u.calc);
    u.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_COLOR_SKIN_ID).ok());
    u.sys.queue_dialog(dialog_script(COLOR_SKIN_DIALOG).slide(COLOR_BRIGHTNESS_ID, 40).ok());
    run_setup_options(u.calc);
    // Passes when nothing was painted or the painted pixel is still white, and fails only on a
    // preview in another colour. The colour dialog is entry 0 because it ends before Setup Options
    // does.
    EXPECT_FALSE(u.sys.dialogs[0].paintings.contains(0) && pixel_at(u.sys.dialogs[0].paintings.at(0), 20, 12) != WHITE);
    EXPECT_EQ(u.calc.display.settings.brightness, 40);
}

TEST_F(setup_dialogs_test, save_keeps_the_dialog_open_and_load_closes_it) {
    // These two values are what the second calculator must show after the load; the stored
    // variable also makes the variables box come up checked.
    t.calc.memory.values[12] = {3.5, 0};
    t.calc.settings.decimal_digits = 8;
    // Chosen without an extension; the save adds ".state", as the existence check below confirms.
    const std::filesystem::path file = t.folder.path() / "mine";
    t.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_SAVE_STATE_ID).cancel());
    t.sys.queue_dialog(dialog_script(SAVE_ITEMS_DIALOG).ok());
    t.sys.queue_file_choice(file);
    run_setup_options(t.calc);
    const recorded_dialog& items = t.sys.dialogs[t.sys.dialogs.size() - 2];
    EXPECT_TRUE(items.control(CLEAR_ITEM_BOX_IDS[0])->checked);   // variables have data
    EXPECT_FALSE(items.control(CLEAR_ITEM_BOX_IDS[1])->checked);  // no statistics
    EXPECT_EQ(t.sys.dialogs.back().result, DIALOG_CANCEL);        // setup stayed open to the cancel
    // An assertion that stops the test, since the load below needs this file.
    ASSERT_TRUE(std::filesystem::exists(t.folder.path() / "mine.state"));
    ASSERT_EQ(t.sys.file_requests.size(), 1U);
    EXPECT_TRUE(t.sys.file_requests[0].save);
    EXPECT_EQ(t.sys.file_requests[0].pattern, "*.state");

    testing::test_calculator u;
    start_engine(u.calc);
    // The FLOAT click and ok stand after the load to show that they are never played.
    u.sys.queue_dialog(dialog_script(SETUP_OPTIONS_DIALOG).click(SETUP_LOAD_STATE_ID).click(SETUP_FLOAT_ID).ok());
    u.sys.queue_file_choice(t.folder.path() / "mine.state");
    run_setup_options(u.calc);
    EXPECT_EQ(u.sys.dialogs.back().result, SETUP_LOAD_STATE_ID);  // closed by the load: FLOAT and OK unused
    // Script steps left over after the dialog closes are not counted as refused.
    EXPECT_EQ(u.sys.dialogs.back().refused_actions, 0);
    EXPECT_EQ(u.calc.memory.values[12].re, 3.5);
    EXPECT_EQ(u.calc.settings.decimal_digits, 8);

    // A file that cannot be read says so and changes nothing.
    u.sys.queue_file_choice(t.folder.path() / "absent.state");
    // Called directly, without Setup Options, so the queued file choice is the only input it
    // needs.
    EXPECT_FALSE(load_state(u.calc));
    EXPECT_EQ(u.sys.boxes.back().caption, "Error");
}

TEST_F(setup_dialogs_test, about_shows_the_revision) {
    t.sys.queue_dialog(dialog_script(ABOUT_DIALOG).ok());
    open_about_box(t.calc);
    // The trailing space is part of the expected text.
    EXPECT_EQ(t.sys.dialogs.back().control(ABOUT_HEADER_ID)->text, "Vexlor v2.6A ");
}

}  // namespace
}  // namespace vexlor
