#pragma once
// Whole-calculator scenarios: the calculator shell of the desktop program
// with the real picture set, on the scripted platform, driven by taps at
// screen points (or at named buttons) and by desktop keys. After every
// action the face is composed, as the window would paint it, and kept as a
// frame. The checks compare the entry line's keys, the result text, the
// face, the window title, the boxes shown and the rendered face (pixels at
// chosen points, or a region's checksum that a person has looked at once);
// when a check fails, every frame seen is written as a PNG to
// scenario_frames/<suite>.<test>/ under the current folder (the test's
// working folder) or under $VEXLOR_SCENARIO_FRAMES.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/shell/calculator_shell.h"
#include "graphics/resources.h"
#include "scenario_harness.h"
#include "support/test_support.h"

namespace vexlor::testing {

// A box as the platform showed it.
using shown_box = std::pair<std::string, std::string>;  // caption, text

// FNV-1a over the pixels of the w by h region at (x, y), row by row.
std::uint32_t region_checksum(const surface& s, int x, int y, int w, int h);

class shell_scenario {
public:
    explicit shell_scenario(calc_face face = COMP_MODE);
    shell_scenario(const shell_scenario&) = delete;
    shell_scenario& operator=(const shell_scenario&) = delete;
    ~shell_scenario();

    // --- Driving ---
    void tap(face_point p);       // stylus down and up at p
    void press(int calc_button);  // a tap at the centre of a calc_buttons row (calc_key names)
    void press(std::initializer_list<int> calc_buttons);
    // Stylus down at p and no stylus-up after it: the release went to a
    // dialog or a box the press opened, as a modal window takes it.
    void hold(face_point p);
    void hold(int calc_button) { hold(calc_key_point(calc_button)); }
    // The window becomes the active window again.
    void activate();
    // Stylus down at `from`, `steps` moves along the line to `to` (left
    // button), a frame of the drag, stylus up at `to`.
    void drag(face_point from, face_point to, int steps);
    // The mouse wheel turned by `steps` notches with the pointer at p.
    void wheel(face_point p, int steps);
    void key(const key_press& k);            // a desktop key
    void type(std::string_view characters);  // character keys, one by one
    void key(named_key k);
    // One pass of the idle loop (a program step when a program runs).
    bool idle() { return shell_.idle_step(); }
    // What the window does when it closes.
    void close() { shell_.shutdown(); }
    // Composes the face again and keeps it (after a change made directly).
    const surface& frame();

    [[nodiscard]] calculator& calc() { return shell_.calc(); }
    [[nodiscard]] scripted_platform& sys() { return sys_; }
    [[nodiscard]] const surface& last_frame() const { return frames_.back(); }

    // --- Checks (a failure writes the frames) ---
    ::testing::AssertionResult entry_keys_are(const std::vector<int>& keys);
    ::testing::AssertionResult result_is(std::string_view text);
    ::testing::AssertionResult face_is(calc_face face);
    ::testing::AssertionResult title_is(std::string_view title);
    ::testing::AssertionResult boxes_are(const std::vector<shown_box>& boxes);
    ::testing::AssertionResult no_boxes() { return boxes_are({}); }
    ::testing::AssertionResult pixel_is(int x, int y, colour c);
    ::testing::AssertionResult region_checksum_is(int x, int y, int w, int h, std::uint32_t expected);

    // Writes every frame seen to `folder` (frame_00.png, ...); the folder
    // the frames of this test go to on a failure.
    void write_frames(const std::filesystem::path& folder) const;
    [[nodiscard]] static std::filesystem::path frames_folder();

private:
    ::testing::AssertionResult fail(const std::string& what);

    temp_folder folder_;
    scripted_platform sys_{folder_.path() / "user", folder_.path() / "app"};
    resource_registry pictures_;
    calculator_shell shell_;
    std::vector<surface> frames_;
};

}  // namespace vexlor::testing
