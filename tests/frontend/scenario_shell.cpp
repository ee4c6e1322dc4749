/*
 * Drives a calculator_shell through stylus, wheel and key calls and composes the face after each
 * action, so frames_ grows into a picture history of the test. Checks read the calculator, the
 * scripted platform or the last frame. A mismatch goes through fail(), which writes that history
 * as PNG files and names the folder in the message. State changed directly through calc() reaches
 * the pixel checks only after another frame().
 */
#include "scenario_shell.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "graphics/png_writer.h"
#include "pictures/picture_set.h"

namespace vexlor::testing {

namespace {

std::string hex(std::uint32_t v) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << v;
    return out.str();
}

// Returns its argument so the pictures can be registered inside the constructor's initializer
// list, before shell_ is built with the registry. pictures_ is declared ahead of shell_, so it
// already exists by then.
resource_registry& registered(resource_registry& r) {
    register_picture_set(r);
    return r;
}

}  // namespace

std::uint32_t region_checksum(const surface& s, int x, int y, int w, int h) {
    std::uint32_t sum = 2166136261U;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            const colour c = pixel_at(s, col, row);
            // Mixes in the three low bytes of the colour, lowest first; the top byte has no
            // effect. Neither position nor size is hashed, so an empty region returns the starting
            // value.
            for (int b = 0; b < 3; ++b) {
                sum ^= (c >> (8U * static_cast<unsigned>(b))) & 0xFFU;
                sum *= 16777619U;
            }
        }
    }
    return sum;
}

shell_scenario::shell_scenario(calc_face face) : shell_(sys_, registered(pictures_)) {
    shell_.start();
    // Set after start(), which takes the face from the stored settings and would replace an
    // earlier choice.
    calc().settings.face = face;
    // Gives last_frame() something to return before the first action, since back() on an empty
    // vector is undefined.
    frame();
}

shell_scenario::~shell_scenario() = default;

const surface& shell_scenario::frame() {
    frames_.push_back(shell_.compose_face());
    // The reference points into the vector, so the next frame() may invalidate it.
    return frames_.back();
}

void shell_scenario::tap(face_point p) {
    shell_.stylus_down(p);
    frame();  // the pressed look
    shell_.stylus_up(p);
    frame();
}

void shell_scenario::press(int calc_button) { tap(calc_key_point(calc_button)); }

void shell_scenario::hold(face_point p) {
    shell_.stylus_down(p);
    frame();
}

void shell_scenario::activate() {
    shell_.activated();
    frame();
}

void shell_scenario::wheel(face_point p, int steps) {
    shell_.wheel(p, steps);
    frame();
}

void shell_scenario::drag(face_point from, face_point to, int steps) {
    shell_.stylus_down(from);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last move land exactly on `to`. From x = 10 to 30
        // in 4 steps the moves are at 15, 20, 25 and 30. With steps of 0 the loop makes no move
        // and never divides.
        shell_.stylus_move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, true);
    }
    frame();  // the drag shown
    shell_.stylus_up(to);
    frame();
}

void shell_scenario::press(std::initializer_list<int> calc_buttons) {
    for (const int b : calc_buttons) {
        press(b);
    }
}

void shell_scenario::key(const key_press& k) {
    shell_.key_pressed(k);
    frame();
}

void shell_scenario::key(named_key k) { key(key_press{k, 0, false, false, false, false}); }

void shell_scenario::type(std::string_view characters) {
    for (const char c : characters) {
        // One key per byte, so a multi-byte UTF-8 character would arrive as several keys. The cast
        // keeps bytes above 0x7F in the range 128 to 255 where char is signed.
        key(key_press{named_key::NONE, static_cast<unsigned char>(c), false, false, false, false});
    }
}

std::filesystem::path shell_scenario::frames_folder() {
    const char* root = std::getenv("VEXLOR_SCENARIO_FRAMES");
    // An empty variable counts as unset, and both fall back to the current folder.
    const std::filesystem::path base =
        root != nullptr && *root != '\0' ? std::filesystem::path(root) : std::filesystem::current_path();
    // Null when no test is running, in which case the folder is called "scenario".
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : std::string("scenario");
    return base / "scenario_frames" / name;
}

void shell_scenario::write_frames(const std::filesystem::path& folder) const {
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a folder that cannot be made
    // does not end the test with an exception.
    std::filesystem::create_directories(folder, ec);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const std::string bytes = encode_png(frames_[i]);
        std::ostringstream file;
        // Pads to two digits so that names sort in order: 7 gives frame_07.png and 12 gives
        // frame_12.png.
        file << "frame_" << (i < 10 ? "0" : "") << i << ".png";
        // Binary mode stops Windows from expanding newline bytes inside the PNG data, and trunc
        // replaces the frame of an earlier run.
        std::ofstream out(folder / file.str(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

::testing::AssertionResult shell_scenario::fail(const std::string& what) {
    const std::filesystem::path folder = frames_folder();
    write_frames(folder);
    return ::testing::AssertionFailure() << what << " (" << frames_.size() << " frames written to " << folder.string()
                                         << ")";
}

::testing::AssertionResult shell_scenario::entry_keys_are(const std::vector<int>& keys) {
    std::vector<int> actual;
    for (const key_code k : calc().entry.line.view()) {
        actual.push_back(k);
    }
    // Order and count must match as well as the codes.
    if (actual == keys) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    out << "entry keys are";
    for (const int k : actual) {
        out << ' ' << k;
    }
    return fail(out.str());
}

::testing::AssertionResult shell_scenario::result_is(std::string_view text) {
    const std::string_view actual = calc().entry.result.text.view();
    // The conditional evaluates fail() only on a mismatch, so a passing check writes no files.
    return actual == text ? ::testing::AssertionSuccess() : fail("result line is \"" + std::string(actual) + "\"");
}

::testing::AssertionResult shell_scenario::face_is(calc_face face) {
    const calc_face actual = calc().settings.face;
    return actual == face ? ::testing::AssertionSuccess() : fail("face is " + std::to_string(static_cast<int>(actual)));
}

::testing::AssertionResult shell_scenario::title_is(std::string_view title) {
    const std::string actual = sys().last_title();
    return actual == title ? ::testing::AssertionSuccess() : fail("title is \"" + actual + "\"");
}

::testing::AssertionResult shell_scenario::boxes_are(const std::vector<shown_box>& boxes) {
    std::vector<shown_box> actual;
    // The whole record is compared, not just boxes from the last action, so a box shown earlier
    // must be in the expected list too.
    for (const recorded_box& b : sys().boxes) {
        actual.emplace_back(b.caption, b.text);
    }
    if (actual == boxes) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    out << "boxes shown:";
    for (const shown_box& b : actual) {
        out << " [" << b.first << ": " << b.second << ']';
    }
    return fail(out.str());
}

::testing::AssertionResult shell_scenario::pixel_is(int x, int y, colour c) {
    const colour actual = pixel_at(last_frame(), x, y);
    return actual == c ? ::testing::AssertionSuccess()
                       : fail("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + hex(actual) +
                              ", not " + hex(c));
}

::testing::AssertionResult shell_scenario::region_checksum_is(int x, int y, int w, int h, std::uint32_t expected) {
    const std::uint32_t actual = region_checksum(last_frame(), x, y, w, h);
    return actual == expected ? ::testing::AssertionSuccess()
                              : fail("region checksum is " + hex(actual) + ", not " + hex(expected));
}

}  // namespace vexlor::testing
