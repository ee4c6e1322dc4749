// The pressed look of a button after the dialog or box it opened: the modal
// window takes the stylus-up, so the look must go with the paint that follows
// the dialog, or when the window is active again, not wait for a release
// that never comes.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "frontend/dialogs/dialog_select_variable.h"
#include "frontend/dispatch/key_dispatch_menu.h"
#include "frontend/keypad/calc_buttons.h"
#include "frontend/keypad/pressed_look.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

using namespace calc_key;

// The button's rectangle as the given frame shows it.
std::uint32_t button_checksum(const surface& s, int button) {
    const button_rect& r = calc_buttons[static_cast<std::size_t>(button)];
    return region_checksum(s, r.x0, r.y0, rect_width(r), rect_height(r));
}

// Whether the last frame shows `button` as a face without a press does.
::testing::AssertionResult drawn_unpressed(shell_scenario& s, int button) {
    if (s.calc().keypad.pressed.shown) {
        return ::testing::AssertionFailure() << "a button is still kept pressed";
    }
    const std::uint32_t shown = button_checksum(s.last_frame(), button);
    restore_pressed_button(s.calc());
    const std::uint32_t clean = button_checksum(s.frame(), button);
    if (shown != clean) {
        return ::testing::AssertionFailure() << "the button is drawn pressed";
    }
    return ::testing::AssertionSuccess();
}

struct dialog_case {
    std::string_view what;
    calc_face face;
    int button;
    std::function<void(scripted_platform&)> script;  // the user's answer to the dialog
    calc_face face_after;
};

TEST(scenario_pressed_look, a_button_that_opened_a_dialog_is_not_drawn_pressed_after_it) {
    const dialog_case cases[] = {
        {"MENU, then Esc", COMP_MODE, MODE_MENU, [](scripted_platform&) {}, COMP_MODE},
        {"RCL, then Cancel", COMP_MODE, RCL,
         [](scripted_platform& sys) { sys.queue_dialog(dialog_script(RECALL_VARIABLE_DIALOG).cancel()); }, COMP_MODE},
        {"MENU, then BASE-n", COMP_MODE, MODE_MENU,
         [](scripted_platform& sys) {
             sys.queue_dialog(dialog_script(MODE_MENU_DIALOG).select(MODE_MENU_LIST_ID, MENU_BASE_N).ok());
         },
         BASE_MODE},
        {"Stats Plot with no data, then OK", STATS_MODE, D8, [](scripted_platform&) {}, STATS_MODE},
    };
    for (const dialog_case& c : cases) {
        SCOPED_TRACE(c.what);
        shell_scenario s(c.face);
        if (c.face == STATS_MODE && c.button == D8) {
            s.key(named_key::F1);  // blue 8: Stats Plot
        }
        c.script(s.sys());
        s.hold(c.button);  // the dialog took the release
        EXPECT_TRUE(s.face_is(c.face_after));
        EXPECT_TRUE(drawn_unpressed(s, c.button));
    }
}

TEST(scenario_pressed_look, a_held_key_stays_pressed_until_the_window_is_active_again) {
    shell_scenario s;
    const std::uint32_t before = button_checksum(s.last_frame(), D7);
    s.hold(D7);
    EXPECT_TRUE(s.calc().keypad.pressed.shown);
    EXPECT_NE(button_checksum(s.last_frame(), D7), before);  // drawn pressed while held
    s.activate();  // a box over the window closed, or the user came back to it
    EXPECT_EQ(button_checksum(s.last_frame(), D7), before);
    EXPECT_TRUE(drawn_unpressed(s, D7));
}

}  // namespace
}  // namespace vexlor::testing
