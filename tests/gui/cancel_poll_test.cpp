// The cancel poll of a long computation on Qt's event queue: presses are
// taken in order with their moves and releases dropped, everything else waits
// for the computation to end, paints show the face as last composed, and a
// close or Escape asks for a cancel.

#include <gtest/gtest.h>

#include <optional>

#include "gui_support.h"

namespace vexlor::testing {
namespace {

struct poll_fixture : window_fixture {
    poll_fixture() {
        window.start();
        window.set_zoom(2);
        settle();
        shell.calls.clear();
    }
};

TEST(cancel_poll, takes_presses_in_order_and_hands_the_rest_over_afterwards) {
    poll_fixture f;
    std::vector<std::optional<face_point>> taken;
    f.shell.on_down = [&](face_point p) {
        if (p != face_point{5, 5}) {
            return;
        }
        // The computation: the input below arrives while it runs.
        for (int i = 0; i < 3; ++i) {
            taken.push_back(f.sys.take_pending_press());
        }
        EXPECT_TRUE(f.window.in_shell_call());
    };
    post_press(f.window, {10, 10});    // starts the computation
    post_release(f.window, {10, 10});  // its own release waits
    post_press(f.window, {40, 60});
    post_move(f.window, {42, 62});
    post_release(f.window, {42, 62});
    post_key(f.window, Qt::Key_X, QStringLiteral("x"));
    post_press(f.window, {100, 200});
    settle();
    ASSERT_EQ(taken.size(), 3U);
    EXPECT_EQ(taken[0], (face_point{20, 30}));
    EXPECT_EQ(taken[1], (face_point{50, 100}));
    EXPECT_EQ(taken[2], std::nullopt);
    const std::vector<std::string> during{"down 5,5", "up 5,5", "key 120"};
    EXPECT_EQ(f.shell.calls, during);

    // The last taken press was still held down: its drag and release go too,
    // and input after it reaches the shell again.
    post_move(f.window, {104, 204});
    post_release(f.window, {104, 204});
    post_press(f.window, {2, 2});
    settle();
    const std::vector<std::string> after{"down 5,5", "up 5,5", "key 120", "down 1,1"};
    EXPECT_EQ(f.shell.calls, after);
}

TEST(cancel_poll, presses_nobody_took_are_handed_over_with_their_drag) {
    poll_fixture f;
    f.shell.on_down = [&](face_point p) {
        if (p == face_point{5, 5}) {
            f.sys.process_pending_paint();
            EXPECT_FALSE(f.sys.take_cancel_request());
        }
    };
    post_press(f.window, {10, 10});
    post_release(f.window, {10, 10});
    post_press(f.window, {20, 20});
    post_move(f.window, {22, 20});
    post_release(f.window, {22, 20});
    settle();
    const std::vector<std::string> expected{"down 5,5", "up 5,5", "down 10,10", "move 11,10 left", "up 11,10"};
    EXPECT_EQ(f.shell.calls, expected);
}

TEST(cancel_poll, a_paint_during_the_computation_shows_the_last_composed_face) {
    poll_fixture f;
    const surface before = f.shell.face;
    int composed_during = -1;
    f.shell.on_down = [&](face_point) {
        const int composed = f.shell.composed;
        f.shell.face = pattern_face(77);  // what the face would look like now
        f.window.update();
        f.sys.process_pending_paint();
        composed_during = f.shell.composed - composed;
        const QImage shot = f.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const colour c = pixel_at(before, 3, 4);
        EXPECT_EQ(shot.pixel(6, 8), qRgb(red_of(c), green_of(c), blue_of(c)));
    };
    post_press(f.window, {10, 10});
    settle();
    EXPECT_EQ(composed_during, 0);
    // Once the computation returns, the face is composed afresh.
    const QImage shot = f.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const colour c = pixel_at(f.shell.face, 3, 4);
    EXPECT_EQ(shot.pixel(6, 8), qRgb(red_of(c), green_of(c), blue_of(c)));
}

TEST(cancel_poll, a_close_during_the_computation_cancels_it_and_closes_afterwards) {
    poll_fixture f;
    bool canceled = false;
    int steps_during = -1;
    f.shell.on_down = [&](face_point) {
        const int steps = f.shell.idle_steps;
        f.window.close();  // as the window manager's close button does
        for (int i = 0; i < 5 && !canceled; ++i) {
            canceled = f.sys.take_cancel_request();
        }
        EXPECT_FALSE(f.sys.take_cancel_request());  // consumed
        steps_during = f.shell.idle_steps - steps;
        EXPECT_TRUE(f.window.isVisible());
    };
    post_press(f.window, {10, 10});
    settle();
    EXPECT_TRUE(canceled);
    EXPECT_EQ(steps_during, 0);  // no program step inside the computation
    const std::vector<std::string> expected{"down 5,5", "close?"};
    EXPECT_EQ(f.shell.calls, expected);
    EXPECT_FALSE(f.window.isVisible());
}

TEST(cancel_poll, escape_during_the_computation_cancels_it) {
    poll_fixture f;
    bool canceled = false;
    f.shell.on_down = [&](face_point) { canceled = f.sys.take_cancel_request(); };
    post_press(f.window, {10, 10});
    post_key(f.window, Qt::Key_Escape, QStringLiteral("\x1b"));
    settle();
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(f.shell.keys.empty());  // the Escape was the cancel, not a key
    // Outside a computation Escape is an ordinary key.
    post_key(f.window, Qt::Key_Escape, QStringLiteral("\x1b"));
    settle();
    ASSERT_EQ(f.shell.keys.size(), 1U);
    EXPECT_EQ(f.shell.keys[0].key, named_key::ESCAPE);
}

}  // namespace
}  // namespace vexlor::testing
