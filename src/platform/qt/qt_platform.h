#pragma once
// The platform interface on the Linux desktop, with Qt 6 Widgets: message
// boxes, the tick count and local time, the cancel poll on Qt's event queue
// (through the main window, face_window.h), the window title, repaints and
// the busy cursor, the settings file of the user's configuration folder, the
// user's data folder, the shipped data folder, event sounds, the desktop's
// browser for the help file, text in the installed serif face, and the
// clipboard.
//
// Construct it after the QApplication (its text face needs one) and attach
// the main window once it exists; until then the window services (title,
// repaint, cancel poll) only remember or do nothing.

#include <QFont>
#include <QString>
#include <filesystem>

#include "platform/platform.h"
#include "platform/qt/event_sound.h"
#include "platform/qt/settings_file.h"

class QMessageBox;

namespace vexlor {

class face_window;

// The family asked for the text face, then the metric-compatible ones tried
// in order (Debian's fonts-liberation2 installs the first fallback).
inline constexpr std::string_view TEXT_FACE_FAMILY = "Times New Roman";
inline constexpr std::string_view TEXT_FACE_FALLBACK = "Liberation Serif";
inline constexpr int TEXT_FACE_PIXELS = 16;

struct qt_platform_folders {
    std::filesystem::path settings_file;
    std::filesystem::path user_data;
    std::filesystem::path app_data;
};

class qt_platform final : public platform {
public:
    explicit qt_platform(qt_platform_folders folders);
    ~qt_platform() override;

    // The window the window services act on; nullptr detaches it.
    void attach_window(face_window* window);

    // --- platform ---
    void message_box(std::string_view caption, std::string_view text, box_icon icon) override;
    bool ask_yes_no(std::string_view caption, std::string_view text, box_icon icon) override;
    std::uint32_t tick_count() override;
    local_time now() override;
    bool take_cancel_request() override;
    std::optional<face_point> take_pending_press() override;
    void process_pending_paint() override;
    void request_repaint() override;
    void set_title(std::string_view text) override;
    void set_busy(bool busy) override;
    std::optional<std::string> read_setting(std::string_view key) override;
    bool write_setting(std::string_view key, std::string_view text) override;
    bool write_settings(std::span<const setting_text> settings) override;
    std::string settings_store_fault() override;
    std::filesystem::path user_data_folder() override;
    std::filesystem::path app_data_folder() override;
    void play_sound(std::string_view file_name) override;
    bool open_help(std::string_view file_name) override;
    text_mask render_text(std::string_view text) override;
    // The application's clipboard (QGuiApplication::clipboard()).
    void set_clipboard_text(std::string_view utf8) override;
    std::string clipboard_text() override;
    void set_clipboard_image(int width, int height, std::span<const std::uint32_t> pixels) override;
    // QFileDialog over the face window.
    std::optional<std::filesystem::path> choose_file(bool save, std::string_view pattern) override;
    // A modal qt_dialog (qt_dialog.h) over the main window, at its zoom.
    int run_dialog(const dialog_template& layout, dialog_procedure& procedure) override;

    [[nodiscard]] const QFont& text_face() const { return text_face_; }

private:
    // The path of a file of the app data folder; nothing when the name is
    // not a plain file name or the file is missing.
    std::optional<std::filesystem::path> shipped_file(std::string_view file_name) const;
    // Plain text and the zoomed dialog font for a box over the window.
    void prepare_box(QMessageBox& box) const;

    qt_platform_folders folders_;
    settings_file settings_;
    event_sound sound_;
    QFont text_face_;
    face_window* window_ = nullptr;
    QString title_;
    bool busy_ = false;
};

// The 8-bit calculator text as Qt text.
QString to_qstring(std::string_view text);

}  // namespace vexlor
