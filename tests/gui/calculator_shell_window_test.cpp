// The calculator's shell in the real window: taps and keys reach the
// calculator, and the window shows exactly the face it composed.

#include "frontend/shell/calculator_shell.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "frontend/keypad/calc_buttons.h"
#include "gui_support.h"
#include "pictures/picture_set.h"

namespace vexlor::testing {
namespace {

QPoint window_point(int button, int zoom) {
    const button_rect& r = calc_buttons[static_cast<std::size_t>(button)];
    // Halving comes before the zoom, so the point falls on a whole face pixel: edges 10 and 21 at
    // zoom 2 give 15 * 2 = 30.
    return {(r.x0 + r.x1) / 2 * zoom, (r.y0 + r.y1) / 2 * zoom};
}

TEST(calculator_shell_window, taps_and_keys_compute_and_the_window_shows_the_composed_face) {
    temp_folder t;
    resource_registry pictures;
    register_picture_set(pictures);
    qt_platform sys({t.path() / "settings.conf", t.path() / "data", t.path() / "app"});
    calculator_shell shell(sys, pictures);
    face_window window(shell, sys);
    sys.attach_window(&window);
    window.start();
    // The zoom must match the 2 passed to window_point and the division by 2 in the pixel
    // comparison below.
    window.set_zoom(2);
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Vexlor")));

    for (const int button : {34, 36, 35, 42}) {  // 2 + 3 =
        post_press(window, window_point(button, 2));
        // The release comes at the same point as the press, so the tap ends on the button it began
        // on.
        post_release(window, window_point(button, 2));
        settle();
    }
    EXPECT_EQ(shell.calc().entry.result.text.view(), "5");
    post_key(window, Qt::Key_Escape, QString(QChar(27)));
    post_key(window, Qt::Key_7, QStringLiteral("7"));
    settle();
    // A count of 1 shows that Escape dropped the earlier sum and only the 7 was entered.
    ASSERT_EQ(shell.calc().entry.line.count, 1);

    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const surface face = shell.compose_face();
    int wrong = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // Each face pixel covers a 2 by 2 block of the window: (6, 7) and (7, 6) both compare
            // with (3, 3).
            const colour c = pixel_at(face, x / 2, y / 2);
            wrong += shot.pixel(x, y) != qRgb(red_of(c), green_of(c), blue_of(c)) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    window.close();
    // The window is declared after the platform and so destroyed first; detaching it keeps the
    // platform from holding a dangling pointer.
    sys.attach_window(nullptr);
}

}  // namespace
}  // namespace vexlor::testing
