// The suggestion given with an unknown name: the known name of two or more
// letters nearest to it, by the edits (insert, delete, replace, exchange
// two neighbours) that turn one into the other, ignoring case.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/text_syntax/text_syntax.h"
#include "frontend/text_syntax/text_syntax_internal.h"

namespace vexlor {

using namespace text_syntax_detail;

namespace {

std::size_t edit_distance(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<std::size_t> prev2(m + 1), prev(m + 1), cur(m + 1);
    for (std::size_t j = 0; j <= m; ++j) {
        prev[j] = j;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        cur[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const bool same = lower_ascii(a[i - 1]) == lower_ascii(b[j - 1]);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && lower_ascii(a[i - 1]) == lower_ascii(b[j - 2]) &&
                lower_ascii(a[i - 2]) == lower_ascii(b[j - 1])) {
                cur[j] = std::min(cur[j], prev2[j - 2] + 1);
            }
        }
        prev2 = prev;
        prev = cur;
    }
    return prev[m];
}

// The letters a name is typed with ("sin(" sin, " xMean " xMean,
// "(angleMode)" angleMode) and how to show it ("sqRt " as "sqRt(").
struct candidate {
    std::string word;
    std::string shown;
};

candidate candidate_of(const text_name& n) {
    candidate c;
    std::string_view core = n.core;
    std::size_t at = 0;
    while (at < core.size() && !is_ascii_letter(core[at])) {
        ++at;
    }
    std::size_t end = at;
    while (end < core.size() && is_ascii_letter(core[end])) {
        ++end;
    }
    c.word = std::string(core.substr(at, end - at));
    c.shown = std::string(core);
    if (n.text.size() > 1 && n.text.back() == ' ' && n.text.front() != ' ') {
        c.shown += "(";  // a prefix function: "sqRt "
    }
    return c;
}

}  // namespace

std::string suggest_name(const text_vocabulary& v, std::string_view word) {
    if (word.size() < 2) {
        return {};
    }
    // Short words are easily near anything: only a difference of case.
    const std::size_t allowed = word.size() <= 3 ? 0 : word.size() <= 5 ? 1 : 2;
    std::size_t best = allowed + 1;
    std::string shown;
    const auto consider = [&](const text_name& n, const text_name& as_written) {
        if (n.role == ROLE_WRITTEN_ONLY || n.role == ROLE_MINUS) {
            return;
        }
        const candidate c = candidate_of(n);
        if (c.word.size() < 2) {
            return;
        }
        const std::size_t d = edit_distance(word, c.word);
        if (d < best) {
            best = d;
            shown = candidate_of(as_written).shown;
        }
    };
    for (const text_name& n : v.names) {
        if (n.role == ROLE_PLAIN) {
            consider(n, n);
        }
    }
    // An alias is shown as the name it stands for.
    for (const text_name& f : v.folded) {
        if (f.role != ROLE_CONVENIENCE) {
            continue;
        }
        const auto target =
            std::find_if(v.names.begin(), v.names.end(), [&](const text_name& n) { return n.key == f.key; });
        if (target != v.names.end()) {
            consider(f, *target);
        }
    }
    return best <= allowed ? shown : std::string();
}

}  // namespace vexlor
