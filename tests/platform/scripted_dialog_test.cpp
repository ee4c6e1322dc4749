// The dialog mechanism of the scripted platform: a procedure run against the
// control model from a script.

#include "platform/scripted/scripted_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.h"

namespace vexlor {
namespace {

constexpr int EDIT_ID = 10;
constexpr int RADIO_A = 11;
constexpr int RADIO_B = 12;
constexpr int RADIO_C = 13;  // starts a second group
constexpr int SLIDER_ID = 14;
constexpr int COMBO_ID = 15;
constexpr int CHART_ID = 16;
constexpr int LABEL_ID = 17;
constexpr int TREE_ID = 18;
constexpr int START_ID = 19;
constexpr int TIMER_ID = 7;

constexpr std::array<dialog_control, 12> controls{{
    {control_kind::EDIT, EDIT_ID, "start", 4, 4, 60, 12, STYLE_NONE},
    {control_kind::RADIO_BUTTON, RADIO_A, "A", 4, 20, 30, 10, STYLE_GROUP_START},
    {control_kind::RADIO_BUTTON, RADIO_B, "B", 40, 20, 30, 10, STYLE_NONE},
    {control_kind::RADIO_BUTTON, RADIO_C, "C", 80, 20, 30, 10, STYLE_GROUP_START},
    {control_kind::TRACK_BAR, SLIDER_ID, "", 4, 34, 100, 12, STYLE_NONE},
    {control_kind::DROP_DOWN_LIST, COMBO_ID, "", 4, 50, 60, 60, STYLE_NONE},
    {control_kind::OWNER_DRAWN, CHART_ID, "", 10, 70, 20, 8, STYLE_NONE},
    {control_kind::STATIC_TEXT, LABEL_ID, "", 40, 70, 60, 8, STYLE_NONE},
    {control_kind::TREE_VIEW, TREE_ID, "", 4, 80, 100, 40, STYLE_NONE},
    {control_kind::BUTTON, START_ID, "Start", 4, 124, 40, 14, STYLE_DISABLED},
    {control_kind::BUTTON, DIALOG_OK, "OK", 50, 124, 40, 14, STYLE_DEFAULT},
    {control_kind::BUTTON, DIALOG_CANCEL, "Cancel", 96, 124, 40, 14, STYLE_NONE},
}};
constexpr dialog_template layout{900, "Test Dialog", 140, 140, controls, true};

// Writes every event into the label, so the test sees their order.
class logging_procedure final : public dialog_procedure {
public:
    std::vector<std::string> events;
    bool ignore_cancel = false;

    void on_init(dialog_context& d) override {
        events.emplace_back("init");
        d.set_range(SLIDER_ID, 0, 255);
        d.set_position(SLIDER_ID, 300);  // clamped
        d.add_item(COMBO_ID, "one");
        d.add_item(COMBO_ID, "two");
        d.select_item(COMBO_ID, 0);
        const int top = d.add_tree_item(TREE_ID, -1, "top");
        d.add_tree_item(TREE_ID, top, "child");
        d.set_checked(RADIO_A, true);
        d.set_checked(RADIO_C, true);
        d.start_timer(TIMER_ID, 95);
    }
    void on_command(dialog_context& d, int id) override {
        events.push_back("command " + std::to_string(id));
        if (id == DIALOG_CANCEL && ignore_cancel) {
            return;
        }
        if (id == RADIO_B) {
            d.repaint(CHART_ID);
        }
        dialog_procedure::on_command(d, id);
    }
    void on_change(dialog_context& d, int id) override {
        events.push_back("change " + std::to_string(id));
        if (id == EDIT_ID) {
            d.set_text(LABEL_ID, d.text(EDIT_ID));
        }
    }
    void on_paint(dialog_context& d, int id, surface& area) override {
        (void)d;
        events.push_back("paint " + std::to_string(id) + " " + std::to_string(area.width) + "x" +
                         std::to_string(area.height));
    }
    void on_timer(dialog_context& d, int timer_id) override {
        events.push_back("timer " + std::to_string(timer_id));
        d.stop_timer(timer_id);
    }
};

TEST(ScriptedDialog, UserActionsReachTheProcedureInOrder) {
    scripted_platform sys;
    sys.queue_dialog(dialog_script(900)
                         .type(EDIT_ID, "typed")
                         .click(RADIO_B)
                         .slide(SLIDER_ID, -5)
                         .select(COMBO_ID, 1)
                         .select(COMBO_ID, 1)  // already selected: no event
                         .tick(TIMER_ID, 2)    // the second tick finds the timer stopped
                         .click(START_ID)      // disabled
                         .select(TREE_ID, 1)
                         .ok()
                         .cancel());  // after the end: not delivered
    logging_procedure p;
    EXPECT_EQ(sys.run_dialog(layout, p), DIALOG_OK);
    // Client area 140x140 units = 210x227 pixels; the chart 20x8 units from
    // (10, 70) spans pixels 15-44 and 113-125.
    EXPECT_EQ(p.events, (std::vector<std::string>{"init", "paint 0 210x227", "paint 16 30x13", "change 10",
                                                  "command 12", "paint 16 30x13", "change 14", "change 15", "timer 7",
                                                  "change 18", "command 1"}));
    ASSERT_EQ(sys.dialogs.size(), 1U);
    const recorded_dialog& d = sys.dialogs[0];
    EXPECT_TRUE(d.answered);
    EXPECT_EQ(d.refused_actions, 2);
    EXPECT_EQ(d.control(SLIDER_ID)->position, 255);
    EXPECT_EQ(d.control(SLIDER_ID, true)->position, 0);
    EXPECT_EQ(d.control(LABEL_ID, true)->text, "typed");
    EXPECT_EQ(d.control(COMBO_ID, true)->text, "two");
    EXPECT_EQ(d.control(TREE_ID)->parents, (std::vector<int>{-1, 0}));
    // Radio groups: B took the tick from A; C, in its own group, kept its own.
    EXPECT_FALSE(d.control(RADIO_A, true)->checked);
    EXPECT_TRUE(d.control(RADIO_B, true)->checked);
    EXPECT_TRUE(d.control(RADIO_C, true)->checked);
    EXPECT_EQ(d.paintings.at(CHART_ID).width, 30);
    EXPECT_EQ(sys.unanswered_dialogs(), 0);
}

TEST(ScriptedDialog, DialogsWithoutTheirScriptAreCancelledAndCounted) {
    scripted_platform sys;
    logging_procedure p;
    EXPECT_EQ(sys.run_dialog(layout, p), DIALOG_CANCEL);  // nothing queued
    EXPECT_EQ(p.events.back(), "command 2");

    sys.queue_dialog(dialog_script(901).ok());  // for another dialog: stays queued
    EXPECT_EQ(sys.run_dialog(layout, p), DIALOG_CANCEL);
    EXPECT_EQ(sys.pending_dialog_scripts(), 1U);

    // A script that runs out without ending the dialog, and a procedure
    // that ignores Cancel: ended with Cancel all the same.
    scripted_platform other;
    logging_procedure stubborn;
    stubborn.ignore_cancel = true;
    other.queue_dialog(dialog_script(900).type(EDIT_ID, "x"));
    EXPECT_EQ(other.run_dialog(layout, stubborn), DIALOG_CANCEL);
    EXPECT_FALSE(other.dialogs[0].answered);
    EXPECT_EQ(other.unanswered_dialogs(), 1);
    EXPECT_EQ(sys.unanswered_dialogs(), 2);
}

}  // namespace
}  // namespace vexlor
