#pragma once
// The platform the benchmarks run on: the scripted platform for everything
// but the clock, which is the real monotonic clock (the evaluator reads it
// once per operation, so a clock that stands still would flatter it), and a
// counter of expression passes that a counting dispatcher raises.

#include <cstdint>
#include <filesystem>

#include "platform/platform.h"
#include "platform/scripted/scripted_platform.h"

namespace vexlor::bench {

class bench_platform final : public platform {
public:
    explicit bench_platform(const std::filesystem::path& folder);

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
    std::filesystem::path user_data_folder() override;
    std::filesystem::path app_data_folder() override;
    void play_sound(std::string_view file_name) override;
    bool open_help(std::string_view file_name) override;
    text_mask render_text(std::string_view text) override;
    int run_dialog(const dialog_template& layout, dialog_procedure& procedure) override;

    // The boxes shown so far (a benchmark that shows one has gone wrong).
    [[nodiscard]] std::size_t box_count() const { return inner_.boxes.size(); }
    [[nodiscard]] std::string last_box() const;

    // Raised by count_passes (bench_support.h) for every dispatch of a
    // numerical-calculus operation: one per pass over its expression.
    std::uint64_t calculus_passes = 0;

private:
    scripted_platform inner_;
};

}  // namespace vexlor::bench
