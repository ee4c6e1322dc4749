/*
 * Passes nearly every platform call on to a scripted platform held inside, and answers the tick
 * count itself from the steady clock. Boxes shown during a run stay in the inner platform's list,
 * from which the newest can be read back as one line of text.
 */
#include "bench/bench_platform.h"

#include <chrono>

namespace vexlor::bench {

// Both data folders lie under the one folder given, so its owner can remove them together.
bench_platform::bench_platform(const std::filesystem::path& folder) : inner_(folder / "user", folder / "app") {}

void bench_platform::message_box(std::string_view caption, std::string_view text, box_icon icon) {
    inner_.message_box(caption, text, icon);
}
bool bench_platform::ask_yes_no(std::string_view caption, std::string_view text, box_icon icon) {
    return inner_.ask_yes_no(caption, text, icon);
}
// The steady clock's epoch is unspecified, so only the difference between two readings means
// anything.
std::uint32_t bench_platform::tick_count() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The counter wraps at 32 bits like the system tick counter.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
local_time bench_platform::now() { return inner_.now(); }
bool bench_platform::take_cancel_request() { return inner_.take_cancel_request(); }
std::optional<face_point> bench_platform::take_pending_press() { return inner_.take_pending_press(); }
void bench_platform::process_pending_paint() { inner_.process_pending_paint(); }
void bench_platform::request_repaint() { inner_.request_repaint(); }
void bench_platform::set_title(std::string_view text) { inner_.set_title(text); }
void bench_platform::set_busy(bool busy) { inner_.set_busy(busy); }
std::optional<std::string> bench_platform::read_setting(std::string_view key) { return inner_.read_setting(key); }
bool bench_platform::write_setting(std::string_view key, std::string_view text) {
    return inner_.write_setting(key, text);
}
bool bench_platform::write_settings(std::span<const setting_text> settings) { return inner_.write_settings(settings); }
std::filesystem::path bench_platform::user_data_folder() { return inner_.user_data_folder(); }
std::filesystem::path bench_platform::app_data_folder() { return inner_.app_data_folder(); }
void bench_platform::play_sound(std::string_view file_name) { inner_.play_sound(file_name); }
bool bench_platform::open_help(std::string_view file_name) { return inner_.open_help(file_name); }
text_mask bench_platform::render_text(std::string_view text) { return inner_.render_text(text); }
int bench_platform::run_dialog(const dialog_template& layout, dialog_procedure& procedure) {
    return inner_.run_dialog(layout, procedure);
}

std::string bench_platform::last_box() const {
    if (inner_.boxes.empty()) {
        return {};
    }
    // The empty case has to be gone by here, because back() needs at least one element.
    const recorded_box& b = inner_.boxes.back();
    return b.caption + ": " + b.text;
}

}  // namespace vexlor::bench
