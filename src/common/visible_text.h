#pragma once
// Showing outside text back to the user. A line read from a file or pasted
// from the clipboard may hold control bytes (a terminal escape), malformed
// UTF-8 or megabytes of data; a message that quotes it shows such bytes as
// "\xNN" and only a short excerpt of it.

#include <cstddef>
#include <string>
#include <string_view>

namespace vexlor {

// The characters of outside text a message quotes at most.
inline constexpr std::size_t EXCERPT_CHARACTERS = 40;

// `utf8` with every byte that is not part of a printable character written
// as "\xNN" (two upper-case hexadecimal digits): the C0 controls, DEL, the
// C1 controls U+0080-U+009F and every byte of a malformed or overlong
// sequence. At most `max_characters` characters are kept (an escaped byte
// counts as one); a longer text is cut there and "…" appended.
std::string visible_utf8(std::string_view utf8, std::size_t max_characters = EXCERPT_CHARACTERS);

// The same for a text of the calculator's 8-bit set (common/charset.h), in
// that set, whole: the bytes that widen to a control character (0-31, 127
// and 129-143) are written as "\xNN", except the line break, which a
// message may hold.
std::string visible_8bit(std::string_view text);

}  // namespace vexlor
