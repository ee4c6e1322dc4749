#pragma once
// What the desktop tests share: a shell that records every call and composes
// a face with a distinct colour at every pixel, a window on the Qt platform
// with its own folders, and synthetic input.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "platform/app_shell.h"
#include "platform/qt/face_window.h"
#include "platform/qt/qt_platform.h"
#include "support/test_support.h"

namespace vexlor::testing {

// A face whose neighbouring pixels all differ, so that any shift or blur of
// the shown picture is seen.
inline surface pattern_face(int seed) {
    surface s = make_surface(FACE_WIDTH, FACE_HEIGHT);
    for (int y = 0; y < FACE_HEIGHT; ++y) {
        for (int x = 0; x < FACE_WIDTH; ++x) {
            put_pixel(s, x, y,
                      rgb((x * 7 + y * 3 + seed) & 0xFF, (x * 13 + y * 29) & 0xFF, (y * 5 + x + seed * 3) & 0xFF));
        }
    }
    return s;
}

inline std::string point_text(face_point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

class recording_shell final : public app_shell {
public:
    void start() override { calls.emplace_back("start"); }
    bool close_requested() override {
        calls.emplace_back("close?");
        return allow_close;
    }
    void shutdown() override { calls.emplace_back("shutdown"); }
    void stylus_down(face_point p) override {
        calls.push_back("down " + point_text(p));
        if (on_down) {
            on_down(p);
        }
    }
    void stylus_move(face_point p, bool left_only) override {
        calls.push_back("move " + point_text(p) + (left_only ? " left" : " other"));
    }
    void stylus_up(face_point p) override { calls.push_back("up " + point_text(p)); }
    void activated() override { ++activations; }
    void key_pressed(const key_press& key) override {
        keys.push_back(key);
        calls.push_back("key " + std::to_string(key.character));
    }
    const surface& compose_face() override {
        ++composed;
        return face;
    }
    bool idle_step() override {
        ++idle_steps;
        return on_idle ? on_idle() : false;
    }

    // The calls that reached the shell, except face composition and idle
    // steps.
    std::vector<std::string> calls;
    std::vector<key_press> keys;
    surface face = pattern_face(0);
    int composed = 0;
    int idle_steps = 0;
    int activations = 0;
    bool allow_close = true;
    std::function<void(face_point)> on_down;
    std::function<bool()> on_idle;
};

// A started window on the Qt platform, with its settings and data in a
// temporary folder.
struct window_fixture {
    temp_folder folder;
    qt_platform sys{{folder.path() / "config" / "settings.conf", folder.path() / "data", folder.path() / "app"}};
    recording_shell shell;
    face_window window{shell, sys};

    window_fixture() { sys.attach_window(&window); }
    window_fixture(const window_fixture&) = delete;
    window_fixture& operator=(const window_fixture&) = delete;
    ~window_fixture() {
        window.close();
        window.shut_down();
        sys.attach_window(nullptr);
    }
};

// Lets Qt deliver what is waiting, several times over (a hand-over of held
// input takes one pass per event).
inline void settle(int passes = 20) {
    for (int i = 0; i < passes; ++i) {
        QCoreApplication::processEvents();
    }
}

inline void post_mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QCoreApplication::postEvent(
        &w, new QMouseEvent(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier));
}
inline void post_press(QWidget& w, QPoint at) {
    post_mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
inline void post_move(QWidget& w, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    post_mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void post_release(QWidget& w, QPoint at) {
    post_mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
inline void post_key(QWidget& w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, key, mods, text));
}

}  // namespace vexlor::testing
