#pragma once
// The calculator behind the desktop window: one calculator with its face,
// started as a first start, taking the window's taps and keys and composing
// its face for the window to show.

#include "core/calculator.h"
#include "frontend/keypad/keypad_context.h"
#include "graphics/resources.h"
#include "graphics/surface.h"
#include "platform/app_shell.h"
#include "platform/platform.h"

namespace vexlor {

class calculator_shell final : public app_shell {
public:
    // `pictures` are the faces, keys and glyphs to draw with; they outlive
    // the shell.
    calculator_shell(platform& sys, const resource_registry& pictures);

    // The first start: the engine started, the pictures and the key
    // dispatcher installed, the entry line cleared, the window title set.
    void start() override;
    bool close_requested() override { return true; }
    // The program in the editor (in the PROG face) and the start-up
    // settings are saved.
    void shutdown() override;

    // Stylus-down: offered to the entry line (unless the alpha keyboard is
    // up), then decoded as a tap on a button; a key code it yields goes into
    // the entry line.
    void stylus_down(face_point p) override;
    // In the PLOT face the stylus first goes to the cursor modes: a tap the
    // trace cursor takes goes no further.
    // Drags act only in the PLOT face, and only with the left button alone:
    // trace, box zoom and pan feedback, rotation.
    void stylus_move(face_point p, bool left_only) override;
    // Stylus-up: the pressed button is shown as it was; in the PLOT face a
    // box zoom, pan or rotation is applied.
    void stylus_up(face_point p) override;

    // The window active again: the pressed button is shown as it was (its
    // release may have gone to a dialog or a box).
    void activated() override;

    // The PLOT face zooms about the pointer, a notch a zoom step.
    void wheel(face_point p, int steps) override;

    // The keyboard map of calculator_shell_keys.h: each key taps its buttons;
    // Ctrl+C and Ctrl+V copy and paste (shell_clipboard.h; in the LIST and
    // MATRIX faces the variable being edited, editors/editor_keyboard.h).
    // In the PLOT face Ctrl+C copies the plot area as a picture and Ctrl+S
    // saves it as a PNG.
    void key_pressed(const key_press& key) override;

    const surface& compose_face() override;

    // One statement of the running program, unless it waits for input or
    // after a pause; the busy cursor shows while it runs.
    bool idle_step() override;

    [[nodiscard]] calculator& calc() { return calc_; }
    [[nodiscard]] const calculator& calc() const { return calc_; }

    // What the keypad and the display read of the program run and the plot.
    [[nodiscard]] keypad_context context() const;

private:
    calculator calc_;
    const resource_registry& pictures_;
    surface face_;
    bool busy_shown_ = false;
};

}  // namespace vexlor
