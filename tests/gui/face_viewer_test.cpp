// The desktop program's shell in the real window: taps leave dots where they
// land, and the window shows exactly the face the shell composed.

#ifdef VEXLOR_FACE_VIEWER

#include "face_viewer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "gui_support.h"

namespace vexlor::testing {
namespace {

TEST(face_viewer, a_tap_in_the_window_leaves_a_dot_and_the_window_shows_the_composed_face) {
    temp_folder t;
    qt_platform sys({t.path() / "settings.conf", t.path() / "data", t.path() / "app"});
    face_viewer shell(sys);
    face_window window(shell, sys);
    sys.attach_window(&window);
    window.start();
    window.set_zoom(2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vexlor"));
    post_press(window, {101, 201});
    post_release(window, {101, 201});
    settle();
    ASSERT_EQ(shell.dots().size(), 1U);
    EXPECT_EQ(shell.dots()[0], (face_point{50, 100}));

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const surface face = shell.compose_face();
    int wrong = 0;
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const colour c = pixel_at(face, x / 2, y / 2);
            wrong += shot.pixel(x, y) != qRgb(red_of(c), green_of(c), blue_of(c)) ? 1 : 0;
            ink += c != FACE_VIEWER_BACKGROUND && c != FACE_VIEWER_DOT ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(ink, 0);  // the name is written
    EXPECT_EQ(pixel_at(face, 50, 100), FACE_VIEWER_DOT);
    window.close();
    sys.attach_window(nullptr);
}

}  // namespace
}  // namespace vexlor::testing

#endif
