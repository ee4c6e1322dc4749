#pragma once
// The services the calculator asks of the system it runs on. The engine and
// the front end see only this interface; src/platform/qt implements it for the
// desktop and src/platform/scripted is the deterministic double the tests use.
//
// All texts crossing this interface are in the calculator's 8-bit character
// set (see common/charset.h); an implementation widens them where it shows
// them. Nothing here throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"

namespace vexlor {

// The icon of a message box.
enum class box_icon : std::uint8_t { WARNING, ERROR, INFORMATION, QUESTION };

// A point on the 240 by 320 face, in face pixels (not window pixels).
// One named text of the start-up settings store.
struct setting_text {
    std::string_view key;
    std::string_view text;
};

struct face_point {
    int x = 0;
    int y = 0;
    friend bool operator==(const face_point&, const face_point&) = default;
};

// A line of text as the text face puts it down, for the drawing code to place
// on a surface: `width` is the advance of the whole text and `height` the
// line height (ascent and descent), both in pixels; `coverage` holds
// width * height values row by row from the top, 0 (no ink) to 255 (full
// ink). The empty text gives width 0.
struct text_mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Local wall-clock time, as the calendar and clock functions read it.
struct local_time {
    int year = 2000;      // four digits
    int month = 1;        // 1-12
    int day = 1;          // 1-31
    int hour = 0;         // 0-23
    int minute = 0;       // 0-59
    int second = 0;       // 0-59
    int millisecond = 0;  // 0-999
    int day_of_week = 6;  // 0 Sunday ... 6 Saturday
};

class platform {
public:
    platform() = default;
    platform(const platform&) = delete;
    platform& operator=(const platform&) = delete;
    virtual ~platform() = default;

    // --- Message boxes (modal; return when the user has answered) ---
    // Shows `text` under the title `caption` with one OK button.
    virtual void message_box(std::string_view caption, std::string_view text, box_icon icon) = 0;
    // Asks a question with Yes and No buttons; true when the answer is Yes.
    virtual bool ask_yes_no(std::string_view caption, std::string_view text, box_icon icon) = 0;

    // --- Time ---
    // Milliseconds since some fixed moment, wrapping from 2^32 - 1 to 0 like a
    // 32-bit system tick counter. Callers compare readings with unsigned
    // subtraction and treat a smaller reading than the last as elapsed time.
    virtual std::uint32_t tick_count() = 0;
    // The local date and time now.
    virtual local_time now() = 0;

    // --- The cancel poll of long computations ---
    // These three let a computation that runs on the user-interface thread
    // stay responsive without returning to the event loop.
    //
    // True when the system asks the program to abandon what it is doing (a
    // cancel request, for instance the window losing its capture); the
    // request is consumed.
    virtual bool take_cancel_request() = 0;
    // The point of the oldest pending stylus press, removed from the queue
    // together with the moves and the release that belong to it; nothing when
    // no press is waiting.
    virtual std::optional<face_point> take_pending_press() = 0;
    // Handles a pending paint request now (the face is shown as last
    // composed); does nothing when none is pending.
    virtual void process_pending_paint() = 0;

    // --- The window ---
    // Asks for the face to be shown again soon (not at once).
    virtual void request_repaint() = 0;
    // Sets the main window's title.
    virtual void set_title(std::string_view text) = 0;
    // Shows (true) or hides (false) the busy cursor.
    virtual void set_busy(bool busy) = 0;

    // --- The start-up settings store ---
    // A persistent store of named texts, kept per user. Keys are plain ASCII
    // words. Reading a key never stored gives nothing.
    virtual std::optional<std::string> read_setting(std::string_view key) = 0;
    // Records `text` under `key`; false when the store could not be written
    // (the old contents are then kept).
    virtual bool write_setting(std::string_view key, std::string_view text) = 0;
    // Records every pair at once: afterwards the store holds all of them or,
    // when false is returned, none (the old contents are kept). A store kept
    // in one file writes it once.
    virtual bool write_settings(std::span<const setting_text> settings) = 0;
    // Empty while the store can be used. When it exists but could not be
    // read whole (no permission, too large, a read error), a short UTF-8
    // description of the store and why; it then holds nothing and refuses
    // every write, so that what it keeps is never lost.
    virtual std::string settings_store_fault() { return {}; }

    // --- Folders ---
    // The per-user folder for the files the calculator writes and reads back
    // (programs, the constants file, the drawing file). It exists when this
    // returns, unless it could not be created; then the path is still given
    // and the caller's file operation reports the failure.
    virtual std::filesystem::path user_data_folder() = 0;
    // The read-only folder of the data shipped with the program (the help
    // file, the click sound).
    virtual std::filesystem::path app_data_folder() = 0;

    // --- Sound and help ---
    // Plays a sound file of the app data folder without waiting for it to
    // end; silent when the file or the audio device is missing.
    virtual void play_sound(std::string_view file_name) = 0;
    // Opens a help file of the app data folder in the system's viewer; false
    // when no viewer could be started.
    virtual bool open_help(std::string_view file_name) = 0;

    // --- Text ---
    // Renders one line of 8-bit text, upright, in the calculator's text face:
    // a proportional serif face 16 pixels high, normal weight. Characters the
    // face lacks are drawn as the face draws unknown characters.
    virtual text_mask render_text(std::string_view text) = 0;

    // --- The clipboard ---
    // Unlike every other text here, clipboard texts are UTF-8: they come from
    // and go to other programs. A platform without a clipboard keeps nothing
    // and reads nothing.
    //
    // Puts `utf8` on the system clipboard as plain text, replacing what it
    // held.
    virtual void set_clipboard_text(std::string_view utf8) { (void)utf8; }
    // The plain text the system clipboard holds now; empty when it holds no
    // text.
    virtual std::string clipboard_text() { return {}; }

    // --- File dialogs ---
    // Asks the user for a file to open (`save` false) or to save to, showing
    // the files whose names match `pattern` (such as "*.state"). The chosen
    // path, in the file system's own encoding; nothing when the user
    // cancels. A platform without file dialogs always answers nothing.
    virtual std::optional<std::filesystem::path> choose_file(bool save, std::string_view pattern) {
        (void)save;
        (void)pattern;
        return std::nullopt;
    }

    // --- Dialogs ---
    // Runs the modal dialog built from `layout`, driven by `procedure` (see
    // dialog.h), and returns once the procedure has ended it: the result the
    // procedure gave (DIALOG_OK, DIALOG_CANCEL or a command id of its own).
    // A platform that shows no dialogs answers every one with DIALOG_CANCEL
    // without calling the procedure.
    virtual int run_dialog(const dialog_template& layout, dialog_procedure& procedure) {
        (void)layout;
        (void)procedure;
        return DIALOG_CANCEL;
    }

protected:
    platform(platform&&) = default;
    platform& operator=(platform&&) = default;
};

}  // namespace vexlor
