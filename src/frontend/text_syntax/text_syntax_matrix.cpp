// Matrix literals: the form the calculator prints a matrix in, "[[1 2][3 4]]"
// (commas accepted), spelled as the keys that build the same matrix.

#include <string>
#include <string_view>
#include <vector>

#include "frontend/text_syntax/text_syntax_internal.h"

namespace vexlor::text_syntax_detail {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The elements of one row: split at the separator outside brackets when the
// row holds one, else at the blanks outside brackets.
bool split_row(std::string_view row, char separator, std::vector<std::string_view>& elements) {
    // A first pass settles what cuts the row before anything is cut. In "max(1,2) 3" the only
    // comma sits at depth 1, so blanks do the cutting and give "max(1,2)" and "3".
    bool has_separator = false;
    int depth = 0;
    for (const char c : row) {
        depth += (c == '(' || c == '{') ? 1 : (c == ')' || c == '}') ? -1 : 0;
        has_separator = has_separator || (depth == 0 && c == separator);
    }
    depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= row.size(); ++i) {
        // The extra step at row.size() closes the last element without reading past the row.
        const char c = i < row.size() ? row[i] : separator;
        const bool cut = depth == 0 && (i == row.size() || (has_separator ? c == separator : blank(c)));
        if (i < row.size()) {
            depth += (c == '(' || c == '{') ? 1 : (c == ')' || c == '}') ? -1 : 0;
        }
        if (!cut) {
            continue;
        }
        const std::string_view e = trimmed(row.substr(start, i - start));
        start = i + 1;
        // With a separator an empty element is an error, so "1,,2" and the trailing comma of
        // "1,2," both fail. With blanks it only means several in a row, so "1  2" still gives two
        // elements.
        if (e.empty()) {
            if (has_separator) {
                return false;
            }
            continue;
        }
        elements.push_back(e);
    }
    return true;
}

bool is_matrix_variable(std::string_view row) {
    const std::string_view r = trimmed(row);
    return r.size() == 1 && r[0] >= 'A' && r[0] <= 'J';
}

}  // namespace

matrix_rewrite rewrite_matrix_literals(std::string_view text, char separator) {
    matrix_rewrite out;
    std::size_t copied = 0;
    std::size_t at = 0;
    // `copied` is the end of the source text already carried into `out`, and `at` is where the
    // search goes on. Text that is passed over stays behind `at` until a later append picks it up.
    while ((at = text.find("[[", at)) != std::string_view::npos) {
        // The rows: "[" elements "]", blanks between them, then "]".
        std::vector<std::string_view> elements;
        std::size_t rows = 0;
        std::size_t columns = 0;
        std::size_t i = at + 1;
        bool literal = false;
        bool only_variable = false;
        while (i < text.size() && text[i] == '[') {
            const std::size_t row_end = text.find(']', i + 1);
            if (row_end == std::string_view::npos) {
                break;
            }
            const std::string_view row = text.substr(i + 1, row_end - i - 1);
            // The row ended at the first "]", so a "[" inside it means nested brackets, and the
            // text is left as it stands.
            if (row.find('[') != std::string_view::npos) {
                break;
            }
            only_variable = rows == 0 && is_matrix_variable(row);
            std::vector<std::string_view> cells;
            if (!split_row(row, separator, cells) || cells.empty()) {
                // The caller must test `problem` first, since `text` may be only partly built
                // here. The offset is the byte of the row's "[".
                out.problem = "an empty matrix element";
                out.problem_at = i;
                return out;
            }
            // Only the flat element list and the row count are written out, so unequal rows could
            // not be told apart afterwards.
            if (rows > 0 && cells.size() != columns) {
                out.problem = "matrix rows of unequal length";
                out.problem_at = i;
                return out;
            }
            columns = cells.size();
            elements.insert(elements.end(), cells.begin(), cells.end());
            ++rows;
            i = row_end + 1;
            while (i < text.size() && blank(text[i])) {
                ++i;
            }
            if (i < text.size() && text[i] == ']') {
                literal = true;
                break;
            }
        }
        // "[[A]]" stays as typed, but "[[A][B]]" is rewritten, because the second row clears
        // `only_variable`.
        if (!literal || (rows == 1 && only_variable)) {
            at += 2;
            continue;
        }
        out.text.append(text.substr(copied, at - copied));
        out.text += "listToMatrix({";
        for (std::size_t e = 0; e < elements.size(); ++e) {
            if (e > 0) {
                out.text += separator;
            }
            out.text.append(elements[e]);
        }
        out.text += '}';
        out.text += separator;
        // The second argument is the number of rows: "[[1 2 3][4 5 6]]" becomes
        // "listToMatrix({1,2,3,4,5,6},2)".
        out.text += std::to_string(rows);
        out.text += ')';
        out.rewritten = true;
        // `i` stands on the closing "]". For "[[1 2][3 4]]" at offset 0 that is 11, so copying
        // resumes at 12.
        copied = i + 1;
        at = copied;
    }
    // Without any rewrite `copied` is still 0, and this copies the whole text unchanged.
    out.text.append(text.substr(copied));
    return out;
}

}  // namespace vexlor::text_syntax_detail
