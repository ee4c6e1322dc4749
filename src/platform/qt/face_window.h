#pragma once
// The main window of the desktop program: it shows the 240 by 320 face at a
// whole-number zoom with crisp pixels, turns the left mouse button into the
// stylus and the keyboard into key presses for the shell, drives a running
// program from the event loop, and implements the cancel poll of long
// computations on Qt's event queue.
//
// The cancel poll. A long computation runs inside a shell call on this one
// thread and calls the platform now and then. Each poll call lets Qt deliver
// what is waiting (QCoreApplication::processEvents) while the window counts
// a shell call as running; the window then passes nothing to the shell but
// holds the input in order (held_input.h):
// - take_pending_press: delivers the waiting input, then gives the oldest
//   held press; its moves and release are dropped;
// - process_pending_paint: delivers everything but user input (which Qt
//   keeps queued), so paints and exposures are handled; a paint during a
//   shell call shows the face as last composed and is done again, freshly
//   composed, when the call has returned;
// - take_cancel_request: delivers the waiting input, then reports whether
//   the user asked to close the window (the close is carried out after the
//   computation) or pressed Escape since the last look.
// Timers (the program step) and the context menu wait while a shell call
// runs. Once the outermost call returns, the held input is handed
// to the shell one event per pass of the event loop, in order.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/app_shell.h"
#include "platform/platform.h"
#include "platform/qt/first_paint_probe.h"
#include "platform/qt/held_input.h"

namespace vexlor {

inline constexpr int MIN_ZOOM = 1;
inline constexpr int MAX_ZOOM = 4;
// The settings keyword under which the chosen zoom is remembered.
inline constexpr std::string_view ZOOM_SETTING = "window_zoom";
// The idle pass of the event loop when no program step is wanted.
inline constexpr int IDLE_INTERVAL_MS = 30;

class face_window final : public QWidget {
public:
    // `shell` and `sys` outlive the window. `sys` holds the remembered zoom.
    face_window(app_shell& shell, platform& sys);
    face_window(const face_window&) = delete;
    face_window& operator=(const face_window&) = delete;
    ~face_window() override;

    // Runs the shell's start-up, picks the zoom (the remembered one, else the
    // largest that fits the screen, and never more than fits), shows the
    // window and starts the idle stepping.
    void start();
    // Runs the shell's shutdown (once; after the window has closed).
    void shut_down();

    // The zoom, MIN_ZOOM..MAX_ZOOM. Setting it resizes the window and
    // remembers the choice; a value out of range is brought into it, and one
    // whose window would not fit the screen's available area down to the
    // largest that fits.
    [[nodiscard]] int zoom() const { return zoom_; }
    void set_zoom(int zoom);
    // The largest zoom whose window, with its frame, fits the available
    // screen area (MIN_ZOOM when none does).
    [[nodiscard]] int fitting_zoom() const;

    // Raises the window in front of the others (a second start asks it).
    void bring_forward();

    // --- the cancel poll and repaints (for the platform) ---
    bool take_cancel_request();
    std::optional<face_point> take_pending_press();
    void process_pending_paint();
    void request_repaint() { update(); }

    // The face as last composed, at 1x (white before the first paint).
    [[nodiscard]] const QImage& face_image() const { return face_; }
    // True while a shell call runs.
    [[nodiscard]] bool in_shell_call() const { return depth_ > 0; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Becoming the active window again is passed on (app_shell::activated),
    // after the running shell call when one runs (a dialog closing inside it).
    void changeEvent(QEvent* event) override;

private:
    // Counts a shell call for as long as it lives; the outermost one ending
    // starts the hand-over of held input and a pending close or repaint.
    class shell_call {
    public:
        explicit shell_call(face_window& w) : w_(w) { ++w_.depth_; }
        shell_call(const shell_call&) = delete;
        shell_call& operator=(const shell_call&) = delete;
        ~shell_call() { w_.end_shell_call(); }

    private:
        face_window& w_;
    };

    [[nodiscard]] face_point face_point_of(const QPointF& window_point) const;
    void offer(const held_event& e);
    void deliver(const held_event& e);
    void end_shell_call();
    void end_shell_call_followups();
    void hand_over_held();
    void pass_activation();
    void keep_on_screen();
    void step_program();
    void compose();
    void pump(bool with_input);

    app_shell& shell_;
    platform& sys_;
    QImage face_;
    int zoom_ = 1;
    int depth_ = 0;
    int wheel_eighths_ = 0;  // wheel turns not yet a whole notch
    held_input held_;
    QTimer idle_timer_;
    bool hand_over_scheduled_ = false;
    bool repaint_after_call_ = false;
    bool activated_after_call_ = false;
    bool close_after_call_ = false;
    bool cancel_requested_ = false;
    bool started_ = false;
    bool shut_down_ = false;
    first_paint_probe first_paint_ = first_paint_probe_from_environment();
};

}  // namespace vexlor
