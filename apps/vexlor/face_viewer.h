#pragma once
// The shell the desktop program runs until the calculator's front end takes
// its place: it shows a plain face with the product name, drawn through the
// platform's text face, and marks every tap with a dot.

#include <vector>

#include "graphics/surface.h"
#include "platform/app_shell.h"
#include "platform/platform.h"

namespace vexlor {

inline constexpr colour FACE_VIEWER_BACKGROUND = rgb(0xE8, 0xE8, 0xF0);
inline constexpr colour FACE_VIEWER_DOT = rgb(0x20, 0x40, 0xC0);
inline constexpr int FACE_VIEWER_DOT_SIZE = 5;
// Taps remembered for their dots; the oldest goes first.
inline constexpr std::size_t FACE_VIEWER_MAX_DOTS = 64;

class face_viewer final : public app_shell {
public:
    explicit face_viewer(platform& sys) : sys_(sys) {}

    void start() override;
    bool close_requested() override { return true; }
    void shutdown() override {}
    void stylus_down(face_point p) override;
    void stylus_move(face_point /*p*/, bool /*left_only*/) override {}
    void stylus_up(face_point /*p*/) override {}
    void key_pressed(const key_press& /*key*/) override {}
    const surface& compose_face() override;
    bool idle_step() override { return false; }

    [[nodiscard]] const std::vector<face_point>& dots() const { return dots_; }

private:
    platform& sys_;
    surface face_;
    std::vector<face_point> dots_;
};

}  // namespace vexlor
