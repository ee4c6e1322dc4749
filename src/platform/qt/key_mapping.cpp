/*
 * Translates a Qt key event in two stages: first a table of named keys, then, for the rest, the
 * single character typed, narrowed to the calculator's character set. Modifiers and auto-repeat
 * are filled in before either, so both results carry them.
 */
#include "platform/qt/key_mapping.h"

#include <array>
#include <string>

#include "common/charset.h"

namespace vexlor {

namespace {

struct named_key_row {
    int qt_key;
    named_key key;
    unsigned char character;  // what the key types, if anything
};

// Qt reports Shift+Tab as a key of its own, so it is mapped back to TAB and the shift flag tells
// the two apart. The array size must match the rows, since spare ones would be zero-filled.
constexpr std::array<named_key_row, 28> named_keys{{
    {Qt::Key_Home, named_key::HOME, 0},
    {Qt::Key_End, named_key::END, 0},
    {Qt::Key_Left, named_key::LEFT, 0},
    {Qt::Key_Up, named_key::UP, 0},
    {Qt::Key_Right, named_key::RIGHT, 0},
    {Qt::Key_Down, named_key::DOWN, 0},
    {Qt::Key_PageUp, named_key::PAGE_UP, 0},
    {Qt::Key_PageDown, named_key::PAGE_DOWN, 0},
    {Qt::Key_Insert, named_key::INSERT, 0},
    {Qt::Key_Delete, named_key::DELETE, 0},
    {Qt::Key_Backspace, named_key::BACKSPACE, '\b'},
    {Qt::Key_Return, named_key::ENTER, '\r'},
    {Qt::Key_Enter, named_key::ENTER, '\r'},
    {Qt::Key_Escape, named_key::ESCAPE, 27},
    {Qt::Key_Tab, named_key::TAB, '\t'},
    {Qt::Key_Backtab, named_key::TAB, '\t'},
    {Qt::Key_F1, named_key::F1, 0},
    {Qt::Key_F2, named_key::F2, 0},
    {Qt::Key_F3, named_key::F3, 0},
    {Qt::Key_F4, named_key::F4, 0},
    {Qt::Key_F5, named_key::F5, 0},
    {Qt::Key_F6, named_key::F6, 0},
    {Qt::Key_F7, named_key::F7, 0},
    {Qt::Key_F8, named_key::F8, 0},
    {Qt::Key_F9, named_key::F9, 0},
    {Qt::Key_F10, named_key::F10, 0},
    {Qt::Key_F11, named_key::F11, 0},
    {Qt::Key_F12, named_key::F12, 0},
}};

}  // namespace

std::optional<key_press> key_press_of(const QKeyEvent& event) {
    key_press press;
    const Qt::KeyboardModifiers mods = event.modifiers();
    press.shift = mods.testFlag(Qt::ShiftModifier);
    press.control = mods.testFlag(Qt::ControlModifier);
    press.alt = mods.testFlag(Qt::AltModifier);
    press.auto_repeat = event.isAutoRepeat();
    // The table goes first, so that a key such as Enter arrives under its name and not only as the
    // character in its text.
    for (const named_key_row& row : named_keys) {
        if (row.qt_key == event.key()) {
            press.key = row.key;
            press.character = row.character;
            return press;
        }
    }
    const QString text = event.text();
    // A lone modifier has no text, and a character beyond 16 bits takes two units; both end here.
    if (text.size() != 1) {
        return std::nullopt;
    }
    bool lossless = true;
    const std::string narrowed =
        from_utf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), 1), &lossless);
    // A zero character means "types nothing" in the table above, so it cannot stand for a typed
    // one.
    if (!lossless || narrowed.size() != 1 || narrowed.front() == '\0') {
        return std::nullopt;
    }
    press.character = static_cast<unsigned char>(narrowed.front());
    return press;
}

}  // namespace vexlor
