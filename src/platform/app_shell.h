#pragma once
// What the desktop window asks of the calculator side. The window turns the
// window system's input into these calls and shows the face they compose;
// the front end implements this interface, the desktop platform
// (src/platform/qt) calls it. It is the upward half of the platform: the
// calculator calls the window through `platform`, the window calls the
// calculator through `app_shell`.
//
// Everything happens on the one user-interface thread, and the window never
// calls into the shell while another shell call is still running (a nested
// event loop inside a call, such as a message box or the cancel poll of a
// long computation, only queues what the user does; see below). Nothing here
// throws.

#include <cstdint>

#include "platform/platform.h"

namespace vexlor {

// The face buffer, defined by the drawing layer (graphics/surface.h). Only
// named here so that this interface stays free of the drawing code; the
// front end, which implements the shell, and the window, which shows the
// face, both include the definition.
struct surface;

// The width and height of the face, in face pixels.
inline constexpr int FACE_WIDTH = 240;
inline constexpr int FACE_HEIGHT = 320;

// Keys of the desktop keyboard that have a name rather than a character.
enum class named_key : std::uint8_t {
    NONE,  // the press is a character (see key_press::character)
    HOME,
    END,
    LEFT,
    UP,
    RIGHT,
    DOWN,
    PAGE_UP,
    PAGE_DOWN,
    INSERT,
    DELETE,
    BACKSPACE,
    ENTER,  // Return and the keypad's Enter
    ESCAPE,
    TAB,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// One press of a key of the desktop keyboard. A named key gives its name (and
// a character too where it types one: Enter "\r", Backspace "\b", Tab "\t",
// Escape 27); a character key gives NONE and the character, already narrowed
// to the calculator's 8-bit character set. A press that neither names a key
// nor types a character of the set is not passed on.
struct key_press {
    named_key key = named_key::NONE;
    unsigned char character = 0;  // 0: the key types no character
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool auto_repeat = false;  // a repeat of a key held down
    friend bool operator==(const key_press&, const key_press&) = default;
};

class app_shell {
public:
    app_shell() = default;
    app_shell(const app_shell&) = delete;
    app_shell& operator=(const app_shell&) = delete;
    virtual ~app_shell() = default;

    // --- Lifecycle ---
    // Called once, after the window exists and before it is first shown: the
    // start-up sequence of the calculator (settings, title, ...).
    virtual void start() = 0;
    // The user asks to close the window (the close button, the window
    // manager, or the session ending). True lets the window close; false
    // keeps it open. Never called while another shell call runs: a close
    // asked for during a computation is first a cancel request
    // (platform::take_cancel_request) and is asked here once the
    // computation has returned.
    virtual bool close_requested() = 0;
    // Called once, after the window has closed and the event loop has ended,
    // while the platform still works (its settings store and folders): the
    // shutdown sequence (saving what must survive).
    virtual void shutdown() = 0;

    // --- The stylus (the left mouse button) ---
    // Points are face pixels: window coordinates divided by the zoom, rounded
    // down. A drag may leave the face, so points may lie outside 0..239 and
    // 0..319; the shell clips what it needs.
    virtual void stylus_down(face_point p) = 0;
    // The pointer moved while a button is held. `left_only` is true when the
    // left button, and no other, is held.
    virtual void stylus_move(face_point p, bool left_only) = 0;
    virtual void stylus_up(face_point p) = 0;

    // --- The mouse wheel ---
    // `steps` notches turned with the pointer at `p`: positive away from the
    // user. A shell without a use for the wheel ignores it.
    virtual void wheel(face_point p, int steps) {
        (void)p;
        (void)steps;
    }

    // --- Activation ---
    // The window has become the active window again: a dialog or a box over
    // it has closed, or the user has come back to it. A press whose release
    // went elsewhere ends here for the shell. Nothing by default.
    virtual void activated() {}

    // --- The keyboard ---
    virtual void key_pressed(const key_press& key) = 0;

    // --- The face ---
    // Renders the face as the calculator stands and returns it: a surface of
    // FACE_WIDTH by FACE_HEIGHT pixels, owned by the shell, that stays valid
    // and unchanged until the next call into the shell. The window copies it
    // at once. A surface of another size, or an absent one, shows as a white
    // face. Called whenever the window paints outside every other shell call;
    // a paint during one (the cancel poll handling a paint, a message box
    // over the window) shows the face as last composed and is repeated once
    // the call has returned.
    virtual const surface& compose_face() = 0;

    // --- The running program ---
    // Runs one step of a running program. True when the shell wants the next
    // step as soon as no event is waiting (a program runs and does not wait
    // for input); false when it is content to be called again in 30 ms
    // (nothing runs, or the program waits).
    virtual bool idle_step() = 0;

protected:
    app_shell(app_shell&&) = default;
    app_shell& operator=(app_shell&&) = default;
};

}  // namespace vexlor
