/*
 * Builds the window titles of the statistics, list and matrix views and puts the statistics form
 * on the window. Each text function formats into a zeroed local buffer and returns it by value
 * through to_text, so nothing is kept between calls. update_window_title decides whether the title
 * changes now and who writes it: an installed refresh function goes before the statistics text.
 */
#include "stats/stats_title.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/calculator.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

// `%.*s` takes its precision as an int, and a string_view need not end in a NUL, so every format
// passes this width with the name.
constexpr int NAME_WIDTH = static_cast<int>(PRODUCT_NAME.size());

short_text to_text(const std::array<char, 120>& buffer) {
    short_text t;
    // The formats below stay far inside the buffer, so the copy always fits.
    const std::string_view v = text_of(buffer);
    std::copy(v.begin(), v.end(), t.chars.begin());
    return t;
}

// 0 gives 'A' and 9 gives 'J'. The answer's number 10 would give 'K', so the callers test for the
// answer first.
char letter(int variable) { return static_cast<char>('A' + variable); }

}  // namespace

short_text stats_title_text(const calculator& calc) {
    std::array<char, 120> b{};
    const int n = calc.stats.n;
    if (calc.settings.stats_var == STATS_DOUBLE_VAR) {
        std::snprintf(b.data(), b.size(), "%.*s (n=%d, %c)", NAME_WIDTH, PRODUCT_NAME.data(), n,
                      calc.stats.next_is_x ? 'x' : 'y');
    } else {
        std::snprintf(b.data(), b.size(), "%.*s (n=%d)", NAME_WIDTH, PRODUCT_NAME.data(), n);
    }
    return to_text(b);
}

// Variable 1, row 0 and column 2 give "(B[1,3])" after the name; row and col are not used when the
// matrix is undefined.
short_text matrix_title_text(int variable, bool defined, int row, int col) {
    std::array<char, 120> b{};
    const bool answer = variable == TITLE_ANSWER_VARIABLE;
    if (answer && defined) {
        std::snprintf(b.data(), b.size(), "%.*s (M Ans[%d,%d])", NAME_WIDTH, PRODUCT_NAME.data(), row + 1, col + 1);
    } else if (answer) {
        std::snprintf(b.data(), b.size(), "%.*s (M Ans[Undefined])", NAME_WIDTH, PRODUCT_NAME.data());
    } else if (defined) {
        std::snprintf(b.data(), b.size(), "%.*s (%c[%d,%d])", NAME_WIDTH, PRODUCT_NAME.data(), letter(variable),
                      row + 1, col + 1);
    } else {
        std::snprintf(b.data(), b.size(), "%.*s (%c[Undefined])", NAME_WIDTH, PRODUCT_NAME.data(), letter(variable));
    }
    return to_text(b);
}

short_text list_title_text(int variable, bool defined, int row) {
    std::array<char, 120> b{};
    const bool answer = variable == TITLE_ANSWER_VARIABLE;
    if (answer && defined) {
        std::snprintf(b.data(), b.size(), "%.*s (L Ans{%d})", NAME_WIDTH, PRODUCT_NAME.data(), row + 1);
    } else if (answer) {
        std::snprintf(b.data(), b.size(), "%.*s (L Ans{Undefined})", NAME_WIDTH, PRODUCT_NAME.data());
    } else if (defined) {
        std::snprintf(b.data(), b.size(), "%.*s (%c{%d})", NAME_WIDTH, PRODUCT_NAME.data(), letter(variable), row + 1);
    } else {
        std::snprintf(b.data(), b.size(), "%.*s (%c{Undefined})", NAME_WIDTH, PRODUCT_NAME.data(), letter(variable));
    }
    return to_text(b);
}

void update_window_title(calculator& calc) {
    // Nothing here remembers a skipped update, so the title keeps its old text until a later call.
    if (calc.errors.program_running) {
        return;
    }
    if (calc.stats.refresh_title != nullptr) {
        calc.stats.refresh_title(calc);
        return;
    }
    calc.system().set_title(stats_title_text(calc).view());
}

}  // namespace vexlor
