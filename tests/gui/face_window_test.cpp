// The main window: the face it shows, the stylus and keys it passes on, the
// zoom, the program steps and the close.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "gui_support.h"

namespace vexlor::testing {
namespace {

QImage grab_of(face_window& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Every window pixel is the face pixel under it, at the window's zoom.
void expect_face_shown(face_window& w, const surface& face) {
    const QImage shot = grab_of(w);
    const int zoom = w.zoom();
    ASSERT_EQ(shot.width(), FACE_WIDTH * zoom);
    ASSERT_EQ(shot.height(), FACE_HEIGHT * zoom);
    int wrong = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const colour c = pixel_at(face, x / zoom, y / zoom);
            if (shot.pixel(x, y) != qRgb(red_of(c), green_of(c), blue_of(c))) {
                ++wrong;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "at zoom " << zoom;
}

TEST(face_window, shows_the_composed_face_pixel_for_pixel_at_every_zoom) {
    window_fixture f;
    f.window.start();
    for (const int zoom : {1, 2, 3}) {
        f.window.set_zoom(zoom);
        f.shell.face = pattern_face(zoom);
        expect_face_shown(f.window, f.shell.face);
    }
}

TEST(face_window, a_face_of_the_wrong_size_shows_white) {
    window_fixture f;
    f.window.start();
    f.window.set_zoom(1);
    f.shell.face = make_surface(10, 10, BLACK);
    expect_face_shown(f.window, make_surface(FACE_WIDTH, FACE_HEIGHT, WHITE));
}

TEST(face_window, stylus_points_are_window_points_divided_by_the_zoom) {
    window_fixture f;
    f.window.start();
    f.window.set_zoom(3);
    post_press(f.window, {30, 61});
    post_move(f.window, {32, 65});
    post_move(f.window, {-4, 1000}, Qt::LeftButton | Qt::RightButton);  // dragged off the face
    post_release(f.window, {35, 66});
    post_mouse(f.window, QEvent::MouseButtonPress, {9, 9}, Qt::RightButton, Qt::RightButton);  // not the stylus
    settle();
    const std::vector<std::string> expected{"start", "down 10,20", "move 10,21 left", "move -2,333 other", "up 11,22"};
    EXPECT_EQ(f.shell.calls, expected);
}

TEST(face_window, keys_reach_the_shell_and_ctrl_digits_set_the_zoom) {
    window_fixture f;
    f.window.start();
    f.window.set_zoom(1);
    post_key(f.window, Qt::Key_7, QStringLiteral("7"));
    post_key(f.window, Qt::Key_Left, QString());
    post_key(f.window, Qt::Key_2, QStringLiteral("2"), Qt::ControlModifier);
    post_key(f.window, Qt::Key_Shift, QString(), Qt::ShiftModifier);  // a lone modifier is no key press
    settle();
    ASSERT_EQ(f.shell.keys.size(), 2U);
    EXPECT_EQ(f.shell.keys[0].character, '7');
    EXPECT_EQ(f.shell.keys[1].key, named_key::LEFT);
    EXPECT_EQ(f.window.zoom(), 2);
    EXPECT_EQ(f.window.width(), 2 * FACE_WIDTH);
}

TEST(face_window, the_zoom_is_remembered_in_the_settings_store) {
    window_fixture f;
    f.window.set_zoom(3);
    EXPECT_EQ(f.sys.read_setting(ZOOM_SETTING), "3");
    f.window.set_zoom(9);  // brought into range, and to what the screen holds
    EXPECT_EQ(f.window.zoom(), 3);
    f.window.set_zoom(-2);
    EXPECT_EQ(f.window.zoom(), 1);
    EXPECT_EQ(f.sys.read_setting(ZOOM_SETTING), "1");

    f.sys.write_setting(ZOOM_SETTING, "3");
    recording_shell other_shell;
    face_window other(other_shell, f.sys);
    other.start();
    EXPECT_EQ(other.zoom(), 3);
    other.close();
}

// The test screen is 1280 by 1024 pixels: 4x (1280 high) does not fit it,
// 3x (960 and a title bar) does.
TEST(face_window, the_zoom_never_makes_the_window_larger_than_the_screen) {
    window_fixture f;
    f.window.start();
    settle();
    const QRect room = f.window.screen()->availableGeometry();
    ASSERT_EQ(room.size(), QSize(1280, 1024));
    EXPECT_EQ(f.window.fitting_zoom(), 3);
    f.window.set_zoom(1);
    f.window.move(900, 700);  // low and right: growing would pass the edges
    settle();
    post_key(f.window, Qt::Key_4, QStringLiteral("4"), Qt::ControlModifier);
    settle();
    EXPECT_EQ(f.window.zoom(), 3);
    EXPECT_EQ(f.window.size(), QSize(3 * FACE_WIDTH, 3 * FACE_HEIGHT));
    EXPECT_TRUE(room.contains(f.window.frameGeometry()))
        << f.window.frameGeometry().x() << "," << f.window.frameGeometry().y();
}

TEST(face_window, a_zoom_remembered_on_a_larger_screen_is_brought_down_to_this_one) {
    window_fixture f;
    f.sys.write_setting(ZOOM_SETTING, "4");
    f.window.start();
    EXPECT_EQ(f.window.zoom(), 3);
}

TEST(face_window, an_unusable_remembered_zoom_gives_the_zoom_that_fits) {
    for (const char* text : {"0", "5", "2x", "", "-1"}) {
        window_fixture f;
        f.sys.write_setting(ZOOM_SETTING, text);
        f.window.start();
        EXPECT_EQ(f.window.zoom(), f.window.fitting_zoom()) << text;
    }
}

TEST(face_window, steps_a_running_program_until_it_no_longer_asks) {
    window_fixture f;
    int left = 50;
    f.shell.on_idle = [&left] { return --left > 0; };
    f.window.start();
    QElapsedTimer clock;
    clock.start();
    while (left > 0 && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(left, 0);
    // Asked for no more steps, the window keeps polling at its idle pace.
    const int steps = f.shell.idle_steps;
    settle(5);
    EXPECT_LE(f.shell.idle_steps, steps + 1);
}

// A box (or dialog) that a press opens deactivates the window and takes the
// release; the window active again is passed on once the press's call has
// returned, never in the middle of it.
TEST(face_window, becoming_active_again_after_a_box_reaches_the_shell_after_the_call) {
    window_fixture f;
    f.window.start();
    f.window.set_zoom(1);
    f.window.activateWindow();
    settle();
    int during_call = -1;
    f.shell.on_down = [&](face_point) {
        const int before = f.shell.activations;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Limit"), QStringLiteral("Full"), QMessageBox::Ok,
                        &f.window);
        QTimer::singleShot(50, &box, [&box] { box.accept(); });
        box.exec();
        f.window.activateWindow();  // the window manager gives the window back its focus
        QCoreApplication::processEvents();
        during_call = f.shell.activations - before;
    };
    const int before = f.shell.activations;
    post_press(f.window, {30, 60});
    settle();
    EXPECT_EQ(during_call, 0);
    EXPECT_EQ(f.shell.activations - before, 1);
    ASSERT_FALSE(f.shell.calls.empty());
    EXPECT_EQ(f.shell.calls.back(), "down 30,60");  // its release went to the box
}

TEST(face_window, the_shell_decides_whether_the_window_closes) {
    window_fixture f;
    f.window.start();
    f.shell.allow_close = false;
    EXPECT_FALSE(f.window.close());
    EXPECT_TRUE(f.window.isVisible());
    f.shell.allow_close = true;
    EXPECT_TRUE(f.window.close());
    f.window.shut_down();
    f.window.shut_down();  // once only
    const std::vector<std::string> expected{"start", "close?", "close?", "shutdown"};
    EXPECT_EQ(f.shell.calls, expected);
}

}  // namespace
}  // namespace vexlor::testing
