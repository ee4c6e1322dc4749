#include "platform/scripted/scripted_platform.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vexlor {
namespace {

TEST(ScriptedPlatform, AnswersQuestionsFromTheScriptAndCountsTheRest) {
    scripted_platform sys;
    sys.queue_answer(true);
    EXPECT_TRUE(sys.ask_yes_no("Delete", "Delete it?", box_icon::QUESTION));
    // With the queue empty the answer is No, and the question is counted.
    EXPECT_FALSE(sys.ask_yes_no("Delete", "And this?", box_icon::QUESTION));
    EXPECT_EQ(sys.unanswered_questions(), 1);
    ASSERT_EQ(sys.boxes.size(), 2U);
    EXPECT_TRUE(sys.boxes[0].question);
    EXPECT_TRUE(sys.boxes[0].answer);
}

TEST(ScriptedPlatform, TheClockMovesOnlyWhenToldAndWraps) {
    scripted_platform sys;
    sys.set_ticks(0xFFFFFFF0U);
    EXPECT_EQ(sys.tick_count(), 0xFFFFFFF0U);
    sys.advance_ticks(0x20);
    // The 32-bit count wraps: 0xFFFFFFF0 + 0x20 leaves 0x10.
    EXPECT_EQ(sys.tick_count(), 0x10U);
    sys.set_tick_step(5);
    // The step is added after a read, so this one still gives 0x10 and the next 0x15.
    EXPECT_EQ(sys.tick_count(), 0x10U);
    EXPECT_EQ(sys.tick_count(), 0x15U);
    EXPECT_EQ(sys.tick_reads(), 4U);
}

TEST(ScriptedPlatform, PendingInputIsTakenOnce) {
    scripted_platform sys;
    EXPECT_FALSE(sys.take_cancel_request());
    EXPECT_FALSE(sys.take_pending_press().has_value());
    sys.queue_cancel_request();
    sys.queue_press({10, 20});
    sys.queue_press({30, 40});
    sys.queue_paint();
    EXPECT_TRUE(sys.take_cancel_request());
    EXPECT_FALSE(sys.take_cancel_request());
    // Presses come out in the order queued.
    EXPECT_EQ(sys.take_pending_press(), (face_point{10, 20}));
    EXPECT_EQ(sys.pending_presses(), 1U);
    sys.process_pending_paint();
    sys.process_pending_paint();
    EXPECT_EQ(sys.paints_processed, 1);
}

TEST(ScriptedPlatform, SettingsFoldersAndRecords) {
    testing::temp_folder dir;
    scripted_platform sys(dir.path() / "user", dir.path() / "app");
    EXPECT_FALSE(sys.read_setting("angle").has_value());
    EXPECT_TRUE(sys.write_setting("angle", "degree"));
    EXPECT_EQ(sys.read_setting("angle"), "degree");
    sys.settings_writable = false;
    EXPECT_FALSE(sys.write_setting("angle", "radian"));
    // A refused write leaves the stored value alone.
    EXPECT_EQ(sys.read_setting("angle"), "degree");

    EXPECT_TRUE(std::filesystem::is_directory(sys.user_data_folder()));
    EXPECT_EQ(sys.user_data_folder(), dir.path() / "user");

    sys.set_title("Vexlor");
    sys.set_busy(true);
    EXPECT_EQ(sys.last_title(), "Vexlor");
    EXPECT_TRUE(sys.busy());
    sys.help_viewer_available = false;
    EXPECT_FALSE(sys.open_help("vexlor.html"));
    // The attempt is recorded even though the viewer failed to open.
    EXPECT_EQ(sys.help_opened.size(), 1U);
}

}  // namespace
}  // namespace vexlor
