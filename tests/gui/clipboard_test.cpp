// Ctrl+C and Ctrl+V in the real window: the result line reaches the
// desktop clipboard, and the clipboard's text reaches the entry line.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/memory.h"
#include "frontend/shell/calculator_shell.h"
#include "gui_support.h"
#include "pictures/picture_set.h"

namespace vexlor::testing {
namespace {

TEST(clipboard_window, ctrl_c_copies_the_result_and_ctrl_v_pastes_into_the_entry_line) {
    temp_folder t;
    resource_registry pictures;
    register_picture_set(pictures);
    qt_platform sys({t.path() / "settings.conf", t.path() / "data", t.path() / "app"});
    calculator_shell shell(sys, pictures);
    face_window window(shell, sys);
    sys.attach_window(&window);
    window.start();

    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Nothing computed yet: the clipboard keeps its text. The window system
    // gives Ctrl+C the control character as its text.
    post_key(window, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

    post_key(window, Qt::Key_1, QStringLiteral("1"));
    post_key(window, Qt::Key_Slash, QStringLiteral("/"));
    post_key(window, Qt::Key_8, QStringLiteral("8"));
    post_key(window, Qt::Key_Return, QStringLiteral("\r"));
    post_key(window, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0.125"));

    // A Greek letter and the store arrow come back through UTF-8.
    QGuiApplication::clipboard()->setText(QStringLiteral("6×7 → \u03B1\nignored"));
    post_key(window, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    post_key(window, Qt::Key_Return, QStringLiteral("\r"));
    settle();
    EXPECT_EQ(shell.calc().entry.result.text.view(), "42");
    EXPECT_EQ(memory_recall(shell.calc(), 62).re, 42.0);  // α
    window.close();
    sys.attach_window(nullptr);
}

}  // namespace
}  // namespace vexlor::testing
