// Desktop keys as the shell sees them.

#include "platform/qt/key_mapping.h"

#include <gtest/gtest.h>

namespace vexlor::testing {
namespace {

// The table runs key events through key_press_of and compares complete results, so a row also
// fails when a modifier is set that it doesn't list. The flags after the character are shift,
// control and alt, in that order.
TEST(key_mapping, names_keys_and_narrows_characters) {
    struct row {
        int qt_key;
        QString text;
        Qt::KeyboardModifiers mods;
        // An empty value means that the event is no key press for the shell, as with a lone Shift.
        std::optional<key_press> expected;
    };
    // The text of a named key is not treated alike everywhere: Delete loses its character 0x7F and
    // gets 0, while Return and Backspace keep theirs. Backtab arrives without text and becomes Tab
    // with '\t' and shift. Characters beyond ASCII are translated to the set's own codes, so the
    // arrow U+2192 becomes 128, and a text of two characters gives nothing.
    const std::vector<row> rows{
        {Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, key_press{named_key::NONE, 'a'}},
        {Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier, key_press{named_key::NONE, 'A', true}},
        {Qt::Key_Home, QString(), Qt::NoModifier, key_press{named_key::HOME, 0}},
        {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, key_press{named_key::DELETE, 0}},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, key_press{named_key::ENTER, '\r'}},
        {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier, key_press{named_key::ENTER, '\r'}},
        {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, key_press{named_key::BACKSPACE, '\b'}},
        {Qt::Key_Backtab, QString(), Qt::ShiftModifier, key_press{named_key::TAB, '\t', true}},
        {Qt::Key_F12, QString(), Qt::AltModifier, key_press{named_key::F12, 0, false, false, true}},
        {Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier, key_press{named_key::NONE, 3, false, true}},
        // Greek letters and the arrow are characters of the set.
        {0x03B8, QStringLiteral("\u03B8"), Qt::NoModifier, key_press{named_key::NONE, 151}},
        {0x2192, QStringLiteral("\u2192"), Qt::NoModifier, key_press{named_key::NONE, 128}},
        // Not in the set, or no character at all.
        {Qt::Key_unknown, QStringLiteral("\u20AC"), Qt::NoModifier, std::nullopt},
        {Qt::Key_Shift, QString(), Qt::ShiftModifier, std::nullopt},
        {Qt::Key_unknown, QStringLiteral("ab"), Qt::NoModifier, std::nullopt},
    };
    for (const row& r : rows) {
        const QKeyEvent event(QEvent::KeyPress, r.qt_key, r.mods, r.text);
        EXPECT_EQ(key_press_of(event), r.expected) << r.qt_key << " " << r.text.toStdString();
    }
    // The last argument marks the event as an auto-repeat. The table's events leave it at its
    // default, false.
    const QKeyEvent repeat(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
    ASSERT_TRUE(key_press_of(repeat));
    EXPECT_TRUE(key_press_of(repeat)->auto_repeat);
}

}  // namespace
}  // namespace vexlor::testing
