// The services of the Qt platform: boxes, time, folders, sound, help, title,
// busy cursor and text.

#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <thread>

#include "gui_support.h"
#include "platform/qt/desktop_program.h"
#include "platform/qt/qt_dialog.h"

namespace vexlor::testing {
namespace {

// What one message box showed, copied out while the box was still open.
struct seen_box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int font_pixels = 0;
};

// Answers the next message box with `button` and tells what it showed.
void answer_next_box(QMessageBox::StandardButton button, seen_box& seen) {
    // Has to be called before the box is opened, since the timer fires inside the box's own event
    // loop. `seen` is captured by reference, so it must live until the box has been answered.
    QTimer::singleShot(0, [button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Everything is read before the click, because the click ends the box and its owner may
        // destroy it.
        seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                box->font().pixelSize()};
        box->button(button)->click();
    });
}

TEST(qt_platform, message_boxes_show_caption_text_and_icon_and_answer_yes_or_no) {
    window_fixture f;
    seen_box seen;
    answer_next_box(QMessageBox::Ok, seen);
    // The platform takes text in the calculator's 8-bit character set. Byte 0x97 is theta there
    // and has to reach Qt as U+03B8.
    f.sys.message_box("Limit", "Too many keys \x97", box_icon::WARNING);
    EXPECT_EQ(seen.caption, QStringLiteral("Limit"));
    EXPECT_EQ(seen.text, QStringLiteral("Too many keys \u03B8"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, 1);

    answer_next_box(QMessageBox::Yes, seen);
    EXPECT_TRUE(f.sys.ask_yes_no("Note", "Save?", box_icon::QUESTION));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, 2);
    answer_next_box(QMessageBox::No, seen);
    // The answer is No here, so a question that returned true whatever was clicked would pass the
    // check above but fail this one.
    EXPECT_FALSE(f.sys.ask_yes_no("Error", "Again?", box_icon::ERROR));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

TEST(qt_platform, message_boxes_and_questions_scale_their_font_with_the_zoom_as_the_dialogs_do) {
    window_fixture f;
    // Two zoom steps are needed: a font of fixed size could match one of them by chance but not
    // both. The last check of the test pins the scale as linear, so zoom 3 gives exactly three
    // times the pixels of zoom 1.
    for (const int zoom : {1, 3}) {
        f.window.set_zoom(zoom);
        seen_box seen;
        answer_next_box(QMessageBox::Ok, seen);
        f.sys.message_box("Limit", "Too many keys", box_icon::WARNING);
        EXPECT_EQ(seen.font_pixels, dialog_font_pixels(zoom)) << zoom;
        answer_next_box(QMessageBox::No, seen);
        f.sys.ask_yes_no("Note", "Save?", box_icon::QUESTION);
        EXPECT_EQ(seen.font_pixels, dialog_font_pixels(zoom)) << zoom;
    }
    EXPECT_EQ(dialog_font_pixels(3), 3 * dialog_font_pixels(1));
}

TEST(qt_platform, the_tick_count_moves_with_the_clock_and_now_is_local_time) {
    window_fixture f;
    const std::uint32_t first = f.sys.tick_count();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Unsigned subtraction stays right when the counter wraps between the two calls: from
    // 0xFFFFFFF0 to 0x00000010 it gives 32.
    const std::uint32_t elapsed = f.sys.tick_count() - first;  // unsigned, as callers compare
    EXPECT_GE(elapsed, 20U);
    // The upper bound is wide because a loaded machine may sleep far longer than the 20 ms asked
    // for.
    EXPECT_LT(elapsed, 60000U);

    const std::time_t before = std::time(nullptr);
    const local_time t = f.sys.now();
    std::tm expected{};
    localtime_r(&before, &expected);
    // std::tm counts years from 1900 and months from 0, while local_time holds the full year and
    // months from 1. The weekday is the same in both, with Sunday as 0. Hours and smaller units
    // are not compared, as the clock may move on between the two readings.
    EXPECT_EQ(t.year, expected.tm_year + 1900);
    EXPECT_EQ(t.month, expected.tm_mon + 1);
    EXPECT_EQ(t.day_of_week, expected.tm_wday);
    EXPECT_GE(t.millisecond, 0);
    EXPECT_LE(t.millisecond, 999);
}

TEST(qt_platform, the_user_data_folder_is_made_on_first_use) {
    window_fixture f;
    // Checked before the first call to user_data_folder(), which is what creates the folder.
    // Building the platform alone must leave the disk as it was.
    EXPECT_FALSE(std::filesystem::exists(f.folder.path() / "data"));
    EXPECT_EQ(f.sys.user_data_folder(), f.folder.path() / "data");
    EXPECT_TRUE(std::filesystem::is_directory(f.folder.path() / "data"));
    EXPECT_EQ(f.sys.app_data_folder(), f.folder.path() / "app");
}

TEST(qt_platform, settings_go_to_the_settings_file) {
    window_fixture f;
    // A keyword that was never written gives nullopt, which callers can tell apart from a stored
    // empty text.
    EXPECT_EQ(f.sys.read_setting("format"), std::nullopt);
    EXPECT_TRUE(f.sys.write_setting("format", "FIX"));
    EXPECT_EQ(f.sys.read_setting("format"), "FIX");
    EXPECT_TRUE(std::filesystem::is_regular_file(f.folder.path() / "config" / "settings.conf"));
    // Several at once: one file written with all of them.
    const setting_text pairs[] = {{"skin", "1"}, {"brightness", "100"}};
    EXPECT_TRUE(f.sys.write_settings(pairs));
    EXPECT_EQ(f.sys.read_setting("skin"), "1");
    // The batch holds only the skin and the brightness, so this shows that writing several
    // settings keeps those stored earlier.
    EXPECT_EQ(f.sys.read_setting("format"), "FIX");
    EXPECT_EQ(f.sys.settings_store_fault(), "");
}

TEST(qt_platform, sounds_and_help_take_only_plain_files_of_the_app_data_folder) {
    window_fixture f;
    std::filesystem::create_directories(f.folder.path() / "app");
    {
        // A short silent sound; with no audio device it plays quietly nowhere.
        std::ofstream wav(f.folder.path() / "app" / "click.wav", std::ios::binary);
        const unsigned char header[44] = {
            'R', 'I', 'F',  'F',  36 + 8, 0, 0,    0,    'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
            1,   0,   0x40, 0x1F, 0,      0, 0x80, 0x3E, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 8, 0, 0, 0};
        wav.write(reinterpret_cast<const char*>(header), sizeof header);
        // The length is passed explicitly because the data is all nul bytes, and operator<< would
        // stop at the first of them.
        wav.write("\0\0\0\0\0\0\0\0", 8);
    }
    // The stream was closed at the end of the block above, so the whole file is on disk by now.
    // play_sound returns nothing to check; these three calls only have to come back without a
    // crash, for a present file, a missing one and a path that leaves the folder.
    f.sys.play_sound("click.wav");
    f.sys.play_sound("missing.wav");
    f.sys.play_sound("../click.wav");
    EXPECT_FALSE(f.sys.open_help("missing.html"));
    // This path leads back to a file that does exist, so a mere test for existence would not
    // refuse it.
    EXPECT_FALSE(f.sys.open_help("../app/click.wav"));
    EXPECT_FALSE(f.sys.open_help(""));
}

TEST(qt_platform, title_and_busy_cursor_reach_the_window) {
    window_fixture f;
    f.window.start();
    f.sys.set_title("Vexlor (n=3, \x97)");
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Vexlor (n=3, \u03B8)"));
    f.sys.set_busy(true);
    f.sys.set_busy(true);  // not stacked
    // Qt keeps override cursors on a stack, and each one set needs its own restore. If the second
    // set_busy(true) had pushed another, the single set_busy(false) below would leave a wait
    // cursor and the null check would fail.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    f.sys.set_busy(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Qt appends the application's display name, once one is set, to every
// window title the window system shows ("Vexlor (n=0) — Vexlor"). The
// program sets none: the display name only follows the application name.
TEST(qt_platform, the_program_sets_no_display_name_that_qt_would_append_to_the_title) {
    // The name belongs to the one application object that the tests of this process share, so it
    // is saved here and put back once the check is done.
    const QString name = QCoreApplication::applicationName();
    name_application();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("vexlor"));
    // With no display name set, Qt answers with the application name. Changing that name shows
    // which case holds: a display name set by name_application() would stay as it was instead of
    // turning into the probe.
    QCoreApplication::setApplicationName(QStringLiteral("vexlor-probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("vexlor-probe"));
    QCoreApplication::setApplicationName(name);

    window_fixture f;
    f.window.start();
    f.sys.set_title("Vexlor (n=0)");
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Vexlor (n=0)"));
}

TEST(qt_platform, a_title_set_before_the_window_exists_is_kept) {
    temp_folder t;
    qt_platform sys({t.path() / "s.conf", t.path() / "d", t.path() / "a"});
    // No window is attached yet, so the platform has to remember the title and hand it over in
    // attach_window().
    sys.set_title("Early");
    recording_shell shell;
    face_window window(shell, sys);
    sys.attach_window(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Early"));
    // Without a window nothing waits to be polled.
    sys.attach_window(nullptr);
    EXPECT_FALSE(sys.take_cancel_request());
    EXPECT_EQ(sys.take_pending_press(), std::nullopt);
    // These two give no result. They only have to return when there is no window to paint.
    sys.process_pending_paint();
    sys.request_repaint();
}

// The start value 0 is an int, so the sum is built as an int and does not wrap at the width of a
// coverage entry.
int ink_of(const text_mask& m) { return std::accumulate(m.coverage.begin(), m.coverage.end(), 0); }

TEST(qt_platform, text_is_rendered_in_a_16_pixel_serif_face) {
    window_fixture f;
    // QFontInfo tells which font was really matched, whereas QFont would only repeat what was
    // asked for. Either family will do, since Liberation Serif has the same metrics as Times New
    // Roman.
    const QFontInfo face(f.sys.text_face());
    EXPECT_EQ(face.pixelSize(), TEXT_FACE_PIXELS);
    EXPECT_TRUE(face.family() == QStringLiteral("Liberation Serif") ||
                face.family() == QStringLiteral("Times New Roman"))
        << face.family().toStdString();

    const text_mask wide = f.sys.render_text("WWW");
    const text_mask narrow = f.sys.render_text("iii");
    // The mask holds one entry per pixel. The test stops here if that fails, because max_element
    // further down is dereferenced and needs a mask that is not empty.
    ASSERT_EQ(wide.coverage.size(), static_cast<std::size_t>(wide.width * wide.height));
    EXPECT_GE(wide.height, 16);
    EXPECT_LE(wide.height, 20);  // fits the text layout box
    EXPECT_EQ(narrow.height, wide.height);
    // In a fixed-pitch face both texts would be equally wide, as both have three letters.
    EXPECT_GT(wide.width, 2 * narrow.width);  // proportional
    EXPECT_GT(ink_of(wide), ink_of(narrow));
    // At least one pixel must be fully covered, so the scale runs up to 255 and the text is not
    // merely faint.
    EXPECT_EQ(*std::max_element(wide.coverage.begin(), wide.coverage.end()), 255);

    // Spaces still take up width but leave no ink, while the empty text below has neither width
    // nor entries.
    const text_mask blank = f.sys.render_text("   ");
    EXPECT_GT(blank.width, 0);
    EXPECT_EQ(ink_of(blank), 0);
    const text_mask empty = f.sys.render_text("");
    EXPECT_EQ(empty.width, 0);
    EXPECT_TRUE(empty.coverage.empty());
    // Greek letters have glyphs of their own.
    EXPECT_GT(ink_of(f.sys.render_text("\x97")), 0);
}

}  // namespace
}  // namespace vexlor::testing
