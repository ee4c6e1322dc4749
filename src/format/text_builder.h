#pragma once
// Builds a result text piece by piece into a short_text. The formats of this
// folder stay far below the 119-character limit; should a piece ever not
// fit, the whole text becomes empty rather than cut, like every bounded text
// of the calculator (no box: the formatters run without a platform at hand).

#include <cstddef>
#include <string_view>

#include "common/bounded_text.h"

namespace vexlor {

struct text_builder {
    short_text text;
    std::size_t length = 0;
    bool overflowed = false;

    void add(char c) {
        if (overflowed) {
            return;
        }
        if (length >= short_text::capacity) {
            overflowed = true;
            text.clear();
            return;
        }
        text.chars[length++] = c;
        text.chars[length] = '\0';
    }

    void add(std::string_view piece) {
        for (const char c : piece) {
            add(c);
        }
    }

    [[nodiscard]] short_text done() const { return text; }
};

// A short_text holding `piece` (empty when it would not fit).
inline short_text make_text(std::string_view piece) {
    text_builder b;
    b.add(piece);
    return b.done();
}

}  // namespace vexlor
