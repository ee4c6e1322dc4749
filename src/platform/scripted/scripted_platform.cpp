/*
 * Implements the platform calls without a real window, sound device or clipboard. Calls that need
 * input take it from queues filled beforehand, oldest entry first, while calls that show something
 * append to public records or raise counters that the test reads afterwards. Dialogs join both: a
 * queued script or the outside source drives the run, and the finished record is kept. The folder
 * queries do reach the real file system, where they create directories.
 */
#include "platform/scripted/scripted_platform.h"

#include <system_error>
#include <utility>

namespace vexlor {

scripted_platform::scripted_platform(std::filesystem::path user_folder, std::filesystem::path app_folder)
    : user_folder_(std::move(user_folder)), app_folder_(std::move(app_folder)) {}

void scripted_platform::message_box(std::string_view caption, std::string_view text, box_icon icon) {
    boxes.push_back({std::string(caption), std::string(text), icon, false, false});
}

bool scripted_platform::ask_yes_no(std::string_view caption, std::string_view text, box_icon icon) {
    bool yes = false;
    if (answers_.empty()) {
        ++unanswered_;
    } else {
        yes = answers_.front();
        answers_.pop_front();
    }
    boxes.push_back({std::string(caption), std::string(text), icon, true, yes});
    return yes;
}

std::uint32_t scripted_platform::tick_count() {
    ++tick_reads_;
    // The reading is taken before the step: from 100 with a step of 5, successive calls return
    // 100, 105, 110. The unsigned sum wraps round past its top.
    const std::uint32_t reading = ticks_;
    ticks_ += tick_step_;
    return reading;
}

local_time scripted_platform::now() { return now_; }

bool scripted_platform::take_cancel_request() {
    // Each queued request satisfies one poll; the outside source is asked only when the count is
    // back at zero.
    if (cancel_requests_ == 0) {
        return cancel_source != nullptr && cancel_source(cancel_source_context);
    }
    --cancel_requests_;
    return true;
}

std::optional<face_point> scripted_platform::take_pending_press() {
    if (presses_.empty()) {
        return std::nullopt;
    }
    const face_point p = presses_.front();
    presses_.pop_front();
    return p;
}

void scripted_platform::process_pending_paint() {
    // The mark is a flag, not a count: several queue_paint calls before this one give a single
    // processed paint.
    if (paint_pending_) {
        paint_pending_ = false;
        ++paints_processed;
    }
}

void scripted_platform::request_repaint() { ++repaint_requests; }

void scripted_platform::set_title(std::string_view text) { titles.emplace_back(text); }

void scripted_platform::set_busy(bool busy) { busy_changes.push_back(busy); }

std::optional<std::string> scripted_platform::read_setting(std::string_view key) {
    const auto it = settings.find(key);
    if (it == settings.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool scripted_platform::write_setting(std::string_view key, std::string_view text) {
    if (!settings_writable || !settings_fault.empty()) {
        return false;
    }
    settings.insert_or_assign(std::string(key), std::string(text));
    return true;
}

bool scripted_platform::write_settings(std::span<const setting_text> pairs) {
    // Testing before the first insert keeps the batch all or none. When a key occurs twice in the
    // pairs, the later text wins.
    if (!settings_writable || !settings_fault.empty()) {
        return false;
    }
    for (const setting_text& s : pairs) {
        settings.insert_or_assign(std::string(s.key), std::string(s.text));
    }
    ++settings_writes;
    return true;
}

namespace {
std::filesystem::path existing_folder(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        // With the error code overload, a folder that cannot be created raises no
        // filesystem_error; the path is returned either way. An empty path creates nothing.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    return folder;
}
}  // namespace

std::filesystem::path scripted_platform::user_data_folder() { return existing_folder(user_folder_); }

std::filesystem::path scripted_platform::app_data_folder() { return existing_folder(app_folder_); }

void scripted_platform::play_sound(std::string_view file_name) { sounds.emplace_back(file_name); }

bool scripted_platform::open_help(std::string_view file_name) {
    help_opened.emplace_back(file_name);
    return help_viewer_available;
}

text_mask scripted_platform::render_text(std::string_view text) {
    constexpr int advance = 8;
    constexpr int line_height = 16;
    texts_rendered.emplace_back(text);
    text_mask mask;
    mask.width = static_cast<int>(text.size()) * advance;
    mask.height = line_height;
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * line_height, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            continue;
        }
        for (int y = 3; y <= 12; ++y) {
            for (int x = 1; x <= 6; ++x) {
                // Row-major index: for the text "A B" the mask is 24 wide, so the first inked
                // pixel of B (x 1, y 3 in its cell) has column 17 and index 3 * 24 + 17 = 89.
                const std::size_t column = i * advance + static_cast<std::size_t>(x);
                mask.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) + column] = 255;
            }
        }
    }
    return mask;
}

void scripted_platform::set_clipboard_image(int width, int height, std::span<const std::uint32_t> pixels) {
    clipboard_image_width = width;
    clipboard_image_height = height;
    clipboard_image.assign(pixels.begin(), pixels.end());
}

void scripted_platform::set_clipboard_text(std::string_view utf8) {
    clipboard = std::string(utf8);
    ++clipboard_writes;
}

int scripted_platform::run_dialog(const dialog_template& layout, dialog_procedure& procedure) {
    // The script is taken before the dialog runs, so that a dialog opened
    // from inside it finds the next script.
    std::optional<dialog_script> script;
    // Just the front script is considered: a number mismatch leaves it queued and turns to the
    // outside source, even if a later script would fit.
    if (!dialog_scripts_.empty() && dialog_scripts_.front().number == layout.number) {
        script = std::move(dialog_scripts_.front());
        dialog_scripts_.pop_front();
    } else if (dialog_source != nullptr) {
        dialog_script made(layout.number);
        // When the source returns false, `script` stays empty whatever was put in `made`, and the
        // dialog runs unscripted.
        if (dialog_source(dialog_source_context, layout, made)) {
            script = std::move(made);
        }
    }
    recorded_dialog record = run_scripted_dialog(layout, procedure, script ? &*script : nullptr);
    if (!record.answered) {
        ++unanswered_dialogs_;
    }
    // Pushed only after the run, so a dialog opened from inside this one is already recorded and
    // stands before it.
    dialogs.push_back(std::move(record));
    return dialogs.back().result;
}

}  // namespace vexlor
