/*
 * Connects Qt's event loop to the shell. Mouse, wheel and key events become held_event values that
 * pass through offer(), which drops, queues or delivers them, while paints, closes, activations
 * and program steps have handlers of their own. Each entry into the shell is wrapped in a
 * shell_call, so depth_ tells every handler whether the shell is already at work and must not be
 * entered again. Whatever was put off is picked up by end_shell_call_followups() through
 * zero-delay timers. start() has to run first, and after shut_down() the program steps end for
 * good.
 */
#include "platform/qt/face_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "graphics/colour.h"
#include "graphics/surface.h"
#include "platform/qt/first_paint_probe.h"
#include "platform/qt/key_mapping.h"

namespace vexlor {

namespace {

// Room kept for the window frame and title bar when fitting the screen,
// while the window manager's frame is not known yet (or is thinner).
constexpr int FRAME_ALLOWANCE = 48;
// Both side borders together. fitting_zoom() uses it as a lower bound under the measured frame.
constexpr int FRAME_ALLOWANCE_WIDTH = 16;

int clamp_zoom(int zoom) { return zoom < MIN_ZOOM ? MIN_ZOOM : (zoom > MAX_ZOOM ? MAX_ZOOM : zoom); }

// Accepts the setting only when the whole text is a number in range: "3" gives 3, while "3x"
// (parsing stops before the end), an empty text and "9" all give nothing. An unusable value is not
// clamped, so start() treats it like a missing one.
std::optional<int> remembered_zoom(platform& sys) {
    const std::optional<std::string> text = sys.read_setting(ZOOM_SETTING);
    if (!text) {
        return std::nullopt;
    }
    int zoom = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, zoom);
    if (ec != std::errc{} || ptr != end || zoom < MIN_ZOOM || zoom > MAX_ZOOM) {
        return std::nullopt;
    }
    return zoom;
}

// The image must be a 32-bit one of the face's size, because its rows are written directly as QRgb
// values. A surface that is absent or of another size turns the image white instead of being read
// out of bounds.
void copy_face(const surface& s, QImage& image) {
    if (s.absent() || s.width != FACE_WIDTH || s.height != FACE_HEIGHT) {
        image.fill(Qt::white);
        return;
    }
    for (int y = 0; y < FACE_HEIGHT; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(FACE_WIDTH);
        for (int x = 0; x < FACE_WIDTH; ++x) {
            const colour c = s.pixels[first + static_cast<std::size_t>(x)];
            row[x] = qRgb(red_of(c), green_of(c), blue_of(c));
        }
    }
}

}  // namespace

// Nothing reaches the shell yet: the window is white at 1x until start(). The timer is
// single-shot, so step_program() has to arm it again after each step. WA_OpaquePaintEvent holds
// because paintEvent() covers the whole window.
face_window::face_window(app_shell& shell, platform& sys)
    : shell_(shell), sys_(sys), face_(FACE_WIDTH, FACE_HEIGHT, QImage::Format_RGB32) {
    face_.fill(Qt::white);
    setWindowTitle(QStringLiteral("Vexlor"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(FACE_WIDTH, FACE_HEIGHT);
    idle_timer_.setSingleShot(true);
    QObject::connect(&idle_timer_, &QTimer::timeout, this, [this] { step_program(); });
}

face_window::~face_window() = default;

void face_window::start() {
    if (started_) {
        return;
    }
    // Set before the shell's start-up, so that a close arriving while that call runs is put off
    // and not simply accepted.
    started_ = true;
    // A zoom remembered on a larger screen is brought down to this one.
    zoom_ = std::min(remembered_zoom(sys_).value_or(MAX_ZOOM), fitting_zoom());
    // zoom_ was assigned directly, not through set_zoom(), so a zoom lowered here for a small
    // screen does not overwrite the remembered one.
    setFixedSize(FACE_WIDTH * zoom_, FACE_HEIGHT * zoom_);
    {
        // The block ends the call before show(), so that the first paint finds depth_ at zero and
        // composes a real face.
        shell_call call(*this);
        shell_.start();
    }
    show();
    // The native window handle is there only once the window has been created, which is why this
    // follows show().
    if (QWindow* handle = windowHandle()) {
        // Moved to a smaller screen: the zoom comes down to what it holds.
        QObject::connect(handle, &QWindow::screenChanged, this, [this] { set_zoom(zoom_); });
    }
    idle_timer_.start(0);
}

void face_window::shut_down() {
    if (!started_ || shut_down_) {
        return;
    }
    // Set ahead of the shell's shutdown, so that follow-ups still waiting in the event loop (an
    // activation, a program step) find it and return.
    shut_down_ = true;
    idle_timer_.stop();
    shell_call call(*this);
    shell_.shutdown();
}

void face_window::set_zoom(int zoom) {
    // Never larger than the screen's available area: the bottom keys would
    // be out of reach.
    zoom = std::min(clamp_zoom(zoom), fitting_zoom());
    // Compared after the limits are applied: where only zoom 2 fits, asking for 4 while at 2
    // changes nothing and writes no setting.
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    setFixedSize(FACE_WIDTH * zoom_, FACE_HEIGHT * zoom_);
    // Has to come after the resize, since it measures the window's new frame.
    keep_on_screen();
    update();
    sys_.write_setting(ZOOM_SETTING, std::to_string(zoom_));
}

// Counts down from MAX_ZOOM to the first zoom that fits both ways. With 768 pixels of available
// height and a frame of 48, zoom 3 needs 3 * 320 + 48 = 1008 and fails, and zoom 2 needs 688 and
// is taken if the width fits too.
int face_window::fitting_zoom() const {
    const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) {
        return MIN_ZOOM;
    }
    const QRect room = where->availableGeometry();
    // The frame around the window once the window manager has put one on.
    const int frame_width = std::max(frameGeometry().width() - width(), FRAME_ALLOWANCE_WIDTH);
    const int frame_height = std::max(frameGeometry().height() - height(), FRAME_ALLOWANCE);
    int zoom = MAX_ZOOM;
    while (zoom > MIN_ZOOM &&
           (FACE_WIDTH * zoom + frame_width > room.width() || FACE_HEIGHT * zoom + frame_height > room.height())) {
        --zoom;
    }
    return zoom;
}

void face_window::keep_on_screen() {
    const QScreen* where = screen();
    if (!isVisible() || where == nullptr) {
        return;
    }
    // A window grown downwards or rightwards past the screen's edge moves
    // back inside it, so that the bottom keys stay in reach.
    const QRect room = where->availableGeometry();
    const QRect outer = frameGeometry();
    // QRect::right() and bottom() are the last pixel inside, hence the + 1. With a room from 0 to
    // 1039 and a window 1008 high at y = 100, the upper limit is 1040 - 1008 = 32, so it moves up
    // to 32. The inner max keeps the limits in the order std::clamp requires when the window is
    // larger than the room; its top left corner then stays visible.
    const int x = std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (x != outer.x() || y != outer.y()) {
        move(x, y);
    }
}

void face_window::bring_forward() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

// Rounds down and not towards zero, so that a drag past the left or top edge stays outside the
// face: at zoom 3, x = -1 gives -1, where a plain cast would give 0, a point on the face.
face_point face_window::face_point_of(const QPointF& window_point) const {
    const double zoom = static_cast<double>(zoom_);
    return {static_cast<int>(std::floor(window_point.x() / zoom)),
            static_cast<int>(std::floor(window_point.y() / zoom))};
}

// --- painting ---

void face_window::compose() {
    // Composing counts as a shell call too, so input arriving during it is held.
    shell_call call(*this);
    copy_face(shell_.compose_face(), face_);
}

void face_window::paintEvent(QPaintEvent* /*event*/) {
    if (depth_ > 0) {
        repaint_after_call_ = true;  // shown as last composed; fresh once the call returns
    } else if (started_) {
        compose();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (zoom_ == 1) {
        painter.drawImage(0, 0, face_);
    } else {
        // The fast transformation repeats pixels without blending, so each face pixel becomes a
        // block of zoom_ by zoom_.
        painter.drawImage(
            0, 0, face_.scaled(FACE_WIDTH * zoom_, FACE_HEIGHT * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    painter.end();
    // Only a paint that composed the face itself counts; one during a shell call showed an older
    // image.
    if (started_ && depth_ == 0) {
        report_first_paint(first_paint_);  // the cold-start probe, when asked for
    }
}

// --- input ---

void face_window::mousePressEvent(QMouseEvent* event) {
    // The second press of a double click arrives here as well, because QWidget's double-click
    // handler forwards to this one.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    offer({held_kind::PRESS, face_point_of(event->position()), false, {}});
}

void face_window::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    // buttons() is the full set held down, so the flag turns false as soon as another button joins
    // the left one.
    offer({held_kind::MOVE, face_point_of(event->position()), event->buttons() == Qt::LeftButton, {}});
}

void face_window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    offer({held_kind::RELEASE, face_point_of(event->position()), false, {}});
}

void face_window::wheelEvent(QWheelEvent* event) {
    // One notch is 120 eighths of a degree; smooth wheels add up to notches.
    wheel_eighths_ += event->angleDelta().y();
    // Division towards zero treats both directions alike: 150 gives one step and leaves 30, -150
    // gives -1 and leaves -30. The remainder stays for the next event.
    const int steps = wheel_eighths_ / 120;
    if (steps == 0) {
        return;
    }
    wheel_eighths_ -= steps * 120;
    held_event e{held_kind::WHEEL, face_point_of(event->position()), false, {}};
    e.wheel_steps = steps;
    offer(e);
}

void face_window::keyPressEvent(QKeyEvent* event) {
    // Digits of the numeric keypad carry the keypad modifier as well and are let through.
    const bool control_only =
        event->modifiers() == Qt::ControlModifier || event->modifiers() == (Qt::ControlModifier | Qt::KeypadModifier);
    if (control_only && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_4) {
        set_zoom(event->key() - Qt::Key_1 + 1);
        return;
    }
    const std::optional<key_press> press = key_press_of(*event);
    if (!press) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Not queued: the Escape becomes a cancel request for the running computation and does not
    // reach the shell as a key afterwards.
    if (depth_ > 0 && press->key == named_key::ESCAPE) {
        cancel_requested_ = true;
        return;
    }
    offer({held_kind::KEY, {}, false, *press});
}

void face_window::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for during a shell call is not opened, then or later.
    if (depth_ > 0) {
        return;
    }
    QMenu menu(this);
    const int fitting = fitting_zoom();
    for (int zoom = MIN_ZOOM; zoom <= MAX_ZOOM; ++zoom) {
        // The part after the tab is only shown as a shortcut; the keys themselves are handled in
        // keyPressEvent().
        QAction* action = menu.addAction(QStringLiteral("Zoom %1\u00D7\tCtrl+%1").arg(zoom));
        action->setCheckable(true);
        action->setChecked(zoom == zoom_);
        action->setEnabled(zoom <= fitting);  // larger than the screen
        QObject::connect(action, &QAction::triggered, this, [this, zoom] { set_zoom(zoom); });
    }
    menu.exec(event->globalPos());
}

// The shell decides whether the window may close, except before start() and after shut_down().
// During a shell call the close is refused for now, and end_shell_call_followups() calls close()
// again later, which comes back here with depth_ at zero and asks the shell.
void face_window::closeEvent(QCloseEvent* event) {
    if (!started_ || shut_down_) {
        event->accept();
        return;
    }
    if (depth_ > 0) {
        // Closing in the middle of a computation: ask it to stop first.
        cancel_requested_ = true;
        close_after_call_ = true;
        event->ignore();
        return;
    }
    bool may_close = false;
    {
        shell_call call(*this);
        may_close = shell_.close_requested();
    }
    if (may_close) {
        idle_timer_.stop();
        event->accept();
    } else {
        event->ignore();
    }
}

void face_window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !started_ || shut_down_) {
        return;
    }
    if (depth_ > 0) {
        activated_after_call_ = true;  // a dialog or box of the call has closed
        return;
    }
    pass_activation();
}

void face_window::pass_activation() {
    activated_after_call_ = false;
    // Checked again because this may run from a timer set before the window was shut down.
    if (!started_ || shut_down_) {
        return;
    }
    shell_call call(*this);
    shell_.activated();
}

// Keeps input in order. An event belonging to a taken press is dropped; one arriving during a
// call, or while older ones still wait, joins the queue; only with nothing ahead of it does it go
// straight to the shell.
void face_window::offer(const held_event& e) {
    if (held_.swallow(e)) {
        return;
    }
    if (depth_ > 0 || !held_.empty()) {
        held_.hold(e);
        if (depth_ == 0) {
            // No call is running whose end would schedule the hand-over, so it is started from
            // here.
            end_shell_call_followups();
        }
        return;
    }
    deliver(e);
}

// The shell_call ending here schedules the next held event, so a queue empties itself one delivery
// at a time.
void face_window::deliver(const held_event& e) {
    shell_call call(*this);
    switch (e.kind) {
        case held_kind::PRESS:
            shell_.stylus_down(e.point);
            break;
        case held_kind::MOVE:
            shell_.stylus_move(e.point, e.left_only);
            break;
        case held_kind::RELEASE:
            shell_.stylus_up(e.point);
            break;
        case held_kind::KEY:
            shell_.key_pressed(e.key);
            break;
        case held_kind::WHEEL:
            shell_.wheel(e.point, e.wheel_steps);
            break;
    }
}

void face_window::end_shell_call() {
    --depth_;
    if (depth_ == 0) {
        end_shell_call_followups();
    }
}

// Picks up what was put off during a call. The work is posted and not done on the spot, because
// this usually runs inside the destructor of a shell_call, with its caller still on the stack.
void face_window::end_shell_call_followups() {
    if (activated_after_call_) {
        activated_after_call_ = false;
        QTimer::singleShot(0, this, [this] {
            // Another call may have begun before the timer fired; the activation is then left for
            // the end of that one.
            if (depth_ == 0) {
                pass_activation();
            } else {
                activated_after_call_ = true;
            }
        });
    }
    if (repaint_after_call_) {
        repaint_after_call_ = false;
        update();
    }
    // Held input goes before a pending close. With three keys held, each delivery ends here again,
    // and only the third, which leaves the queue empty, schedules the close. hand_over_scheduled_
    // keeps it to one waiting timer.
    if (!held_.empty()) {
        if (!hand_over_scheduled_) {
            hand_over_scheduled_ = true;
            QTimer::singleShot(0, this, [this] {
                hand_over_scheduled_ = false;
                hand_over_held();
            });
        }
    } else if (close_after_call_) {
        close_after_call_ = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void face_window::hand_over_held() {
    if (depth_ > 0) {
        return;  // resumed when the running call ends
    }
    const std::optional<held_event> e = held_.next();
    if (e) {
        deliver(*e);
    } else {
        // The cancel poll may have emptied the queue after the hand-over was scheduled; a pending
        // close would otherwise be left waiting.
        end_shell_call_followups();
    }
}

// Runs one program step and arms the timer again on every path but shutdown; a path that forgot to
// would halt the program.
void face_window::step_program() {
    if (shut_down_) {
        return;
    }
    if (depth_ > 0) {
        idle_timer_.start(IDLE_INTERVAL_MS);
        return;
    }
    if (!held_.empty()) {
        idle_timer_.start(0);  // the program waits until the held input is handed over
        return;
    }
    bool again = false;
    {
        shell_call call(*this);
        again = shell_.idle_step();
    }
    // Looked at again, since the shell may have been shut down during the step.
    if (!shut_down_) {
        idle_timer_.start(again ? 0 : IDLE_INTERVAL_MS);
    }
}

// --- the cancel poll ---

void face_window::pump(bool with_input) {
    // Counts as a shell call although the shell is not entered, so that the handlers run by
    // processEvents() hold their input and put off paints even if no other call is running.
    shell_call call(*this);
    QCoreApplication::processEvents(with_input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // A nested pass of the event loop leaves the events posted before it
    // started (repaint requests among them) to the outer pass; deliver them
    // here too.
    if (with_input) {
        QCoreApplication::sendPostedEvents();
    } else {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

bool face_window::take_cancel_request() {
    pump(true);
    // Reading clears the request, so one Escape answers one poll.
    const bool requested = cancel_requested_;
    cancel_requested_ = false;
    return requested;
}

std::optional<face_point> face_window::take_pending_press() {
    // Pumping first puts a press still waiting in Qt's queue into held_, where take_press() can
    // find it.
    pump(true);
    return held_.take_press();
}

void face_window::process_pending_paint() { pump(false); }

}  // namespace vexlor
