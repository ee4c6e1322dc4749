#pragma once
// A deterministic platform for tests and for the batch front end: it records
// every box, title and sound, answers questions from a script, runs a clock
// that moves only when told to, and holds the settings store in memory.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted/scripted_dialog.h"

namespace vexlor {

struct recorded_box {
    std::string caption;
    std::string text;
    box_icon icon = box_icon::WARNING;
    bool question = false;  // asked with Yes/No
    bool answer = false;    // the answer given to a question
};

class scripted_platform final : public platform {
public:
    // `user_folder` and `app_folder` are where the folder queries point; they
    // are created on first use like the real per-user folder.
    explicit scripted_platform(std::filesystem::path user_folder = {}, std::filesystem::path app_folder = {});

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
    // All or none, like a store in one file; counted in `settings_writes`.
    bool write_settings(std::span<const setting_text> settings) override;
    std::string settings_store_fault() override { return settings_fault; }
    std::filesystem::path user_data_folder() override;
    std::filesystem::path app_data_folder() override;
    void play_sound(std::string_view file_name) override;
    bool open_help(std::string_view file_name) override;
    // A stand-in face: every character advances 8 pixels on a 16-pixel line;
    // a space leaves its cell blank, any other character fills columns 1-6
    // and rows 3-12 of its cell with full ink.
    text_mask render_text(std::string_view text) override;
    // The clipboard is the `clipboard` member below.
    void set_clipboard_text(std::string_view utf8) override;
    std::string clipboard_text() override { return clipboard; }
    // The picture is kept in `clipboard_image` below.
    void set_clipboard_image(int width, int height, std::span<const std::uint32_t> pixels) override;
    // Runs the procedure against a model of the controls, driven by the
    // next queued script (see scripted_dialog.h), and records the dialog.
    int run_dialog(const dialog_template& layout, dialog_procedure& procedure) override;
    // Records the text in `program_texts`.
    void program_shows(program_display where, std::string_view text) override {
        program_texts.push_back({where, std::string(text)});
    }

    // --- script: answers ---
    // Queues the answers of the next Yes/No questions, first one first. A
    // question asked with no answer queued is answered No and counted.
    void queue_answer(bool yes) { answers_.push_back(yes); }
    [[nodiscard]] int unanswered_questions() const { return unanswered_; }

    // --- script: dialogs ---
    // Queues the user's actions in the next dialogs, first one first. A
    // dialog opened while no script is queued, or whose template number is
    // not that of the next script (which then stays queued), is cancelled
    // and counted; so is one that the script's actions do not end.
    void queue_dialog(dialog_script script) { dialog_scripts_.push_back(std::move(script)); }
    // A source of scripts from outside the queue (a fuzzer answering every
    // dialog as it comes), asked with the dialog's layout when no queued
    // script fits; it fills `script` and returns true to answer the dialog.
    bool (*dialog_source)(void* context, const dialog_template& layout, dialog_script& script) = nullptr;
    void* dialog_source_context = nullptr;

    // --- script: file dialogs ---
    // The answer of the next file dialog (nothing: the user cancels); with
    // none queued a file dialog is cancelled. Each request is recorded.
    void queue_file_choice(std::optional<std::filesystem::path> choice) { file_choices_.push_back(std::move(choice)); }
    std::optional<std::filesystem::path> choose_file(bool save, std::string_view pattern) override {
        file_requests.push_back({save, std::string(pattern)});
        if (file_choices_.empty()) {
            return std::nullopt;
        }
        std::optional<std::filesystem::path> choice = std::move(file_choices_.front());
        file_choices_.pop_front();
        return choice;
    }
    struct file_request {
        bool save = false;
        std::string pattern;
    };
    std::vector<file_request> file_requests;
    [[nodiscard]] int unanswered_dialogs() const { return unanswered_dialogs_; }
    [[nodiscard]] std::size_t pending_dialog_scripts() const { return dialog_scripts_.size(); }

    // --- script: the clock ---
    void set_ticks(std::uint32_t ticks) { ticks_ = ticks; }
    void advance_ticks(std::uint32_t ms) { ticks_ += ms; }  // wraps like the real counter
    // Every tick_count() reading moves the clock on by `ms` after it is read,
    // so that busy waits on the clock end without sleeping.
    void set_tick_step(std::uint32_t ms) { tick_step_ = ms; }
    [[nodiscard]] std::uint64_t tick_reads() const { return tick_reads_; }
    void set_now(const local_time& t) { now_ = t; }

    // --- script: pending input seen by the cancel poll ---
    void queue_cancel_request() { ++cancel_requests_; }
    // A source of cancel requests from outside the script (the batch front
    // end's interrupt key and time limit), asked when no queued request is
    // waiting; none by default.
    bool (*cancel_source)(void* context) = nullptr;
    void* cancel_source_context = nullptr;
    void queue_press(face_point p) { presses_.push_back(p); }
    void queue_paint() { paint_pending_ = true; }
    [[nodiscard]] std::size_t pending_presses() const { return presses_.size(); }

    // --- what happened ---
    std::vector<recorded_box> boxes;
    std::vector<recorded_dialog> dialogs;     // every dialog run, in order
    std::vector<std::string> titles;          // every title set, in order
    std::vector<std::string> sounds;          // every sound played
    std::vector<std::string> help_opened;     // every help file opened
    std::vector<std::string> texts_rendered;  // every text rendered
    std::vector<bool> busy_changes;           // every set_busy call
    struct program_text {
        program_display where = program_display::OUTPUT;
        std::string text;
    };
    std::vector<program_text> program_texts;  // every text a running program showed
    int repaint_requests = 0;
    int paints_processed = 0;
    bool help_viewer_available = true;
    bool settings_writable = true;
    // What settings_store_fault tells; while it is not empty, every write
    // of the store fails.
    std::string settings_fault;
    int settings_writes = 0;  // write_settings calls that succeeded
    std::map<std::string, std::string, std::less<>> settings;
    std::string clipboard;          // the clipboard's text (UTF-8)
    int clipboard_writes = 0;       // every set_clipboard_text call
    int clipboard_image_width = 0;  // the last picture put on the clipboard
    int clipboard_image_height = 0;
    std::vector<std::uint32_t> clipboard_image;

    [[nodiscard]] std::string last_title() const { return titles.empty() ? std::string{} : titles.back(); }
    [[nodiscard]] bool busy() const { return !busy_changes.empty() && busy_changes.back(); }

private:
    std::filesystem::path user_folder_;
    std::filesystem::path app_folder_;
    std::deque<bool> answers_;
    std::deque<std::optional<std::filesystem::path>> file_choices_;
    int unanswered_ = 0;
    std::deque<dialog_script> dialog_scripts_;
    int unanswered_dialogs_ = 0;
    std::uint32_t ticks_ = 0;
    std::uint32_t tick_step_ = 0;
    std::uint64_t tick_reads_ = 0;
    local_time now_{2026, 1, 1, 12, 0, 0, 0, 4};
    int cancel_requests_ = 0;
    std::deque<face_point> presses_;
    bool paint_pending_ = false;
};

}  // namespace vexlor
