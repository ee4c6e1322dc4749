/*
 * Carries out the program's platform requests with Qt: message boxes, time, settings, sound, help,
 * text masks, the clipboard, file choosers and modal dialogs. The main window is attached
 * separately and may be null, so calls that need it do nothing, report nothing pending or fall
 * back to zoom 1. The title and the busy state are kept here, which lets a window attached later
 * receive the title. Sound and help both find their files through shipped_file. Most text arrives
 * in the program's 8-bit set and passes through to_qstring, while clipboard text is UTF-8.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QUrl>
#include <chrono>
#include <system_error>

#include "common/charset.h"
#include "common/visible_text.h"
#include "platform/qt/face_window.h"
#include "platform/qt/qt_dialog.h"

namespace vexlor {

namespace {

QMessageBox::Icon icon_of(box_icon icon) {
    switch (icon) {
        case box_icon::WARNING:
            return QMessageBox::Warning;
        case box_icon::ERROR:
            return QMessageBox::Critical;
        case box_icon::INFORMATION:
            return QMessageBox::Information;
        case box_icon::QUESTION:
            return QMessageBox::Question;
    }
    // Reached only by a value outside the enumeration; without it the function would end with no
    // result.
    return QMessageBox::Warning;
}

QFont make_text_face() {
    QFont face;
    // Families are tried in order, so the second is used when the first is not installed, and the
    // serif hint guides Qt when neither is.
    face.setFamilies({QString::fromUtf8(TEXT_FACE_FAMILY.data(), static_cast<qsizetype>(TEXT_FACE_FAMILY.size())),
                      QString::fromUtf8(TEXT_FACE_FALLBACK.data(), static_cast<qsizetype>(TEXT_FACE_FALLBACK.size()))});
    face.setStyleHint(QFont::Serif);
    // A size in pixels, unlike one in points, does not depend on the screen's resolution.
    face.setPixelSize(TEXT_FACE_PIXELS);
    face.setWeight(QFont::Normal);
    face.setStyle(QFont::StyleNormal);
    face.setKerning(false);
    return face;
}

}  // namespace

// Also used by the dialog controls. The length is passed on, so a zero character does not end the
// text, and fromUtf16 copies, so the local buffer may go afterwards.
QString to_qstring(std::string_view text) {
    const std::u16string wide = to_utf16(text);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

// Members are built in the order of their declaration, so folders_ must stand before settings_,
// which reads its path from it. The parameter itself has been moved from by then.
qt_platform::qt_platform(qt_platform_folders folders)
    : folders_(std::move(folders)), settings_(folders_.settings_file), text_face_(make_text_face()) {}

qt_platform::~qt_platform() {
    // Override cursors form a stack in the application, not in this object, so a wait cursor still
    // set has to be taken off here.
    if (busy_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void qt_platform::attach_window(face_window* window) {
    window_ = window;
    // A title set before there was a window is applied now.
    if (window_ != nullptr && !title_.isEmpty()) {
        window_->setWindowTitle(title_);
    }
}

// --- message boxes ---

// A box's text may quote outside input (a pasted line, a name from a file):
// control characters are shown as "\xNN" and nothing is read as markup.
// Its font grows with the window's zoom, as the dialogs' does.
void qt_platform::prepare_box(QMessageBox& box) const {
    box.setTextFormat(Qt::PlainText);
    QFont font = box.font();
    font.setPixelSize(dialog_font_pixels(window_ != nullptr ? window_->zoom() : 1));
    box.setFont(font);
}

void qt_platform::message_box(std::string_view caption, std::string_view text, box_icon icon) {
    QMessageBox box(icon_of(icon), to_qstring(visible_8bit(caption)), to_qstring(visible_8bit(text)), QMessageBox::Ok,
                    window_);
    prepare_box(box);
    box.exec();
}

bool qt_platform::ask_yes_no(std::string_view caption, std::string_view text, box_icon icon) {
    QMessageBox box(icon_of(icon), to_qstring(visible_8bit(caption)), to_qstring(visible_8bit(text)),
                    QMessageBox::Yes | QMessageBox::No, window_);
    prepare_box(box);
    // Enter therefore answers Yes. Escape or closing the box counts as No, and any result other
    // than Yes returns false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// --- time ---

std::uint32_t qt_platform::tick_count() {
    // The steady clock never runs backwards when the system time is changed. Only differences
    // between two ticks mean anything, and unsigned subtraction keeps them right across the wrap:
    // from 4294967290 to 5 is 11 ms.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));  // wraps like a 32-bit counter
}

local_time qt_platform::now() {
    // The clock is read once, so date and time belong to the same instant even around midnight.
    const QDateTime at = QDateTime::currentDateTime();
    const QDate date = at.date();
    const QTime time = at.time();
    local_time t;
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = time.hour();
    t.minute = time.minute();
    t.second = time.second();
    t.millisecond = time.msec();
    // The remainder turns Sunday into 0 and leaves Monday to Saturday as 1 to 6.
    t.day_of_week = date.dayOfWeek() % 7;  // Qt counts Monday 1 ... Sunday 7
    return t;
}

// --- the cancel poll ---

bool qt_platform::take_cancel_request() { return window_ != nullptr && window_->take_cancel_request(); }

std::optional<face_point> qt_platform::take_pending_press() {
    return window_ != nullptr ? window_->take_pending_press() : std::nullopt;
}

void qt_platform::process_pending_paint() {
    if (window_ != nullptr) {
        window_->process_pending_paint();
    }
}

// --- the window ---

void qt_platform::request_repaint() {
    if (window_ != nullptr) {
        window_->request_repaint();
    }
}

void qt_platform::set_title(std::string_view text) {
    title_ = to_qstring(text);
    if (window_ != nullptr) {
        window_->setWindowTitle(title_);
    }
}

void qt_platform::set_busy(bool busy) {
    // Calls are not counted: two calls with true set one cursor, and a single call with false
    // removes it. Without this test the cursor stack would get out of step with busy_.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

// --- settings and folders ---

std::optional<std::string> qt_platform::read_setting(std::string_view key) { return settings_.read(key); }

bool qt_platform::write_setting(std::string_view key, std::string_view text) { return settings_.write(key, text); }

bool qt_platform::write_settings(std::span<const setting_text> settings) {
    setting_map changes;
    for (const setting_text& s : settings) {
        // When a key occurs twice, the later text wins. The changes are gathered first and handed
        // to the store in one call.
        changes.insert_or_assign(std::string(s.key), std::string(s.text));
    }
    return settings_.write_all(changes);
}

std::string qt_platform::settings_store_fault() { return settings_.fault(); }

std::filesystem::path qt_platform::user_data_folder() {
    std::error_code ec;
    // The error code form does not throw for a folder that cannot be created; the path is returned
    // either way.
    std::filesystem::create_directories(folders_.user_data, ec);
    return folders_.user_data;
}

std::filesystem::path qt_platform::app_data_folder() { return folders_.app_data; }

std::optional<std::filesystem::path> qt_platform::shipped_file(std::string_view file_name) const {
    const std::filesystem::path name(file_name);
    // Accepts a bare file name only. A name such as "a/b" differs from its last part "b" and is
    // refused, as is an absolute path, which would otherwise replace the data folder in the join
    // below. "." and ".." equal their own last part, so they need their own tests.
    if (file_name.empty() || name != name.filename() || file_name == "." || file_name == "..") {
        return std::nullopt;
    }
    std::filesystem::path file = folders_.app_data / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

// --- sound and help ---

void qt_platform::play_sound(std::string_view file_name) {
    // A sound that is not found is skipped silently.
    if (const std::optional<std::filesystem::path> file = shipped_file(file_name)) {
        sound_.play(*file);
    }
}

bool qt_platform::open_help(std::string_view file_name) {
    const std::optional<std::filesystem::path> file = shipped_file(file_name);
    if (!file) {
        return false;
    }
    // True means the desktop accepted the request, not that the help is already on screen.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string())));
}

// --- text ---

text_mask qt_platform::render_text(std::string_view text) {
    const QFontMetrics metrics(text_face_);
    text_mask mask;
    // The height is set before the width is examined, so an empty text still reports the line
    // height, with width 0 and no coverage.
    mask.height = metrics.ascent() + metrics.descent();
    const QString line = to_qstring(text);
    mask.width = text.empty() ? 0 : metrics.horizontalAdvance(line);
    if (mask.width <= 0 || mask.height <= 0) {
        mask.width = 0;
        return mask;
    }
    QImage ink(mask.width, mask.height, QImage::Format_Grayscale8);
    // White text on black makes each grey value the coverage of that pixel, from 0 for none to 255
    // for full.
    ink.fill(0);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(text_face_);
        painter.setPen(Qt::white);
        // drawText takes the baseline, so the ascent puts the top of the line at row 0.
        painter.drawText(0, metrics.ascent(), line);
    }
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    for (int y = 0; y < mask.height; ++y) {
        const uchar* row = ink.constScanLine(y);
        // Rows of a QImage are padded to a multiple of 4 bytes while the mask is packed, so they
        // are copied one by one: at width 5, a row takes 8 bytes and 5 are copied.
        std::copy(row, row + mask.width, mask.coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask.width);
    }
    return mask;
}

// --- the clipboard ---

void qt_platform::set_clipboard_text(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string qt_platform::clipboard_text() { return QGuiApplication::clipboard()->text().toStdString(); }

void qt_platform::set_clipboard_image(int width, int height, std::span<const std::uint32_t> pixels) {
    // The size test guards the indexing below; an image whose pixel count does not match leaves
    // the clipboard as it was.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c =
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            // Input pixels hold red in the lowest byte, the reverse of qRgb's layout: 0x00FF8040
            // gives red 0x40, green 0x80 and blue 0xFF.
            image.setPixel(x, y,
                           qRgb(static_cast<int>(c & 0xFFU), static_cast<int>((c >> 8) & 0xFFU),
                                static_cast<int>((c >> 16) & 0xFFU)));
        }
    }
    QGuiApplication::clipboard()->setImage(image);
}

// --- file dialogs ---

std::optional<std::filesystem::path> qt_platform::choose_file(bool save, std::string_view pattern) {
    const QString filter = QString::fromLatin1(pattern.data(), static_cast<qsizetype>(pattern.size()));
    const QString chosen = save ? QFileDialog::getSaveFileName(window_, QString(), QString(), filter)
                                : QFileDialog::getOpenFileName(window_, QString(), QString(), filter);
    // Qt returns an empty name when the user cancels.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // encodeName converts the name to the encoding the file system uses, so the path holds the
    // bytes that file calls expect.
    const QByteArray local = QFile::encodeName(chosen);
    return std::filesystem::path(std::string(local.constData(), static_cast<std::size_t>(local.size())));
}

// --- dialogs ---

int qt_platform::run_dialog(const dialog_template& layout, dialog_procedure& procedure) {
    // The zoom is read once, when the dialog is built. The dialog keeps references to layout and
    // procedure, which is sound because run returns before either goes out of use.
    qt_dialog dialog(layout, procedure, window_ != nullptr ? window_->zoom() : 1, window_);
    return dialog.run();
}

}  // namespace vexlor
