#pragma once
// Fixed-size 8-bit texts. A text that does not fit its buffer is never cut:
// the destination is left empty and a warning box says so, so that a
// truncated name or number can never be mistaken for the real one.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vexlor {

class platform;

// Copies `source` into `dest` with its terminating zero. When
// source.size() + 1 > dest.size(), `dest` becomes empty, the box
// "Dest length is shorter than source length (%d <= %d)" (the buffer size and
// the source length) captioned "strcpy problem" is shown, and false is
// returned. An empty `dest` span only shows the box.
bool bounded_copy(platform& sys, std::span<char> dest, std::string_view source);

// Appends `source` to the zero-terminated text in `dest`. When the joined text
// and its terminator do not fit, `dest` becomes empty, the same box captioned
// "strcat problem" (the buffer size and the joined length) is shown, and
// false is returned.
bool bounded_append(platform& sys, std::span<char> dest, std::string_view source);

// The text held in a zero-terminated buffer (up to the first zero, or the
// whole buffer when it holds none).
std::string_view text_of(std::span<const char> buffer);

// A buffer of N characters, the terminator included: it holds texts of up to
// N - 1 characters. Always zero-terminated; empty at construction.
template <std::size_t N>
struct bounded_text {
    static_assert(N > 0);
    static constexpr std::size_t capacity = N - 1;
    std::array<char, N> chars{};

    [[nodiscard]] std::string_view view() const { return text_of(chars); }
    [[nodiscard]] bool empty() const { return chars[0] == '\0'; }
    [[nodiscard]] const char* c_str() const { return chars.data(); }
    void clear() { chars.fill('\0'); }
    bool assign(platform& sys, std::string_view source) { return bounded_copy(sys, chars, source); }
    bool append(platform& sys, std::string_view source) { return bounded_append(sys, chars, source); }
    friend bool operator==(const bounded_text& a, const bounded_text& b) { return a.view() == b.view(); }
};

// Most texts of the calculator: 119 characters and the terminator.
using short_text = bounded_text<120>;

}  // namespace vexlor
