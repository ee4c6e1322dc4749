// Reading a text into key codes. The text is cut into names, numbers, stores
// and conversions; where several cuts are possible, the one chosen at each
// place is the first by preference (longer first) that still lets the rest
// of the text be read. A text exactly in the written form is read without
// dropping anything; any other text is read again with blanks as separators.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/visible_text.h"
#include "core/calculator.h"
#include "expression/entry/entry_line.h"
#include "expression/tables/key_codes.h"
#include "expression/tables/key_text.h"
#include "expression/tables/operator_table.h"
#include "frontend/text_syntax/text_syntax.h"
#include "frontend/text_syntax/text_syntax_internal.h"

namespace vexlor {

using namespace text_syntax_detail;

namespace {

constexpr key_code KEY_MINUS = 37;
constexpr key_code KEY_BASE_NEG = 540;

enum class reading_pass : std::uint8_t {
    WRITTEN,  // every character belongs to a written name
    FREE,     // blanks separate; names may be given without their blanks
};

enum class piece_kind : std::uint8_t { NAME, NUMBER, STORE, CONVERSION, BLANK, CUSTOM };

// One way to read the text from a place on.
struct piece {
    std::size_t length = 0;
    // 0 ordinary, 1 a name matched without regard to case, 2 a conversion
    // between units of two properties, 3 a dropped blank
    int tier = 0;
    int rank = 0;  // among equal tiers and lengths, lower first
    piece_kind kind = piece_kind::NAME;
    key_code key = 0;  // NAME, STORE: the key; CONVERSION: the conversion key
    bool convenience = false;
    bool minus = false;  // NAME: the sign "-"
};

bool before(const piece& a, const piece& b) {
    if (a.tier != b.tier) {
        return a.tier < b.tier;
    }
    if (a.length != b.length) {
        return a.length > b.length;
    }
    return a.rank < b.rank;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_letter(char c) { return c >= 'A' && c <= 'F'; }
bool is_suffix(char c) { return c == 'd' || c == 'h' || c == 'b' || c == 'o'; }

bool starts_with_at(std::string_view text, std::size_t at, std::string_view s) {
    return text.size() - at >= s.size() && text.compare(at, s.size(), s) == 0;
}

class reader {
public:
    reader(const text_vocabulary& v, std::string_view text) : v_(v), text_(text) {
        point_ = v.context.mark == COMMA_POINT ? ',' : '.';
        last_arrow_ = text.rfind('>');
        last_arrow_lead_ = text.rfind('\xE2');
    }

    // All ways of reading on from `at`, each handed to `out` (in no order:
    // `before` ranks them).
    template <typename Sink>
    void pieces_at(std::size_t at, reading_pass pass, Sink&& out) const {
        const auto first = static_cast<unsigned char>(text_[at]);
        const auto& bucket = pass == reading_pass::WRITTEN ? v_.by_text[first] : v_.by_core[first];
        const auto take = [&](const text_name_probe& probe) {
            const std::uint16_t i = probe.index;
            const text_name& n = v_.names[i];
            const std::string& s = pass == reading_pass::WRITTEN ? n.text : n.core;
            if (!starts_with_at(text_, at, s) || (n.role == ROLE_WORD && !stands_apart(at, s.size()))) {
                return;
            }
            // A one-letter name written between blanks is never the blank
            // that keeps two letters apart.
            if (n.role == ROLE_WRITTEN_ONLY && at > 0 && is_ascii_letter(text_[at - 1])) {
                return;
            }
            piece p;
            p.length = s.size();
            p.rank = i;
            p.key = n.key;
            p.convenience = n.role == ROLE_CONVENIENCE || n.role == ROLE_WORD || s.size() != n.text.size();
            p.minus = n.role == ROLE_MINUS;
            out(p);
        };
        // The first byte matches by the bucket; the names of one byte come
        // first, then the others by their second byte (the order of names
        // does not matter: each has its own rank).
        auto it = bucket.begin();
        for (; it != bucket.end() && it->single; ++it) {
            take(*it);
        }
        if (at + 1 < text_.size()) {
            const auto second = static_cast<unsigned char>(text_[at + 1]);
            it = std::lower_bound(it, bucket.end(), second, [](const text_name_probe& p, unsigned char c) {
                return static_cast<unsigned char>(p.second) < c;
            });
            for (; it != bucket.end() && static_cast<unsigned char>(it->second) == second; ++it) {
                take(*it);
            }
        }
        if (pass == reading_pass::FREE) {
            add_folded(at, out);
        }
        add_numbers(at, out);
        add_custom_call(at, out);
        add_stores(at, pass, out);
        add_conversions(at, pass, out);
        const bool separator = pass == reading_pass::WRITTEN && text_[at] == ' ' && at > 0 &&
                               is_ascii_letter(text_[at - 1]) && at + 1 < text_.size() &&
                               (is_ascii_letter(text_[at + 1]) || text_[at + 1] == ' ');
        if ((pass == reading_pass::FREE && is_blank(text_[at])) || separator) {
            piece p;
            p.length = 1;
            p.tier = 3;
            p.kind = piece_kind::BLANK;
            p.convenience = !separator;
            out(p);
        }
    }

    static bool hex_or_suffix(char c) { return is_hex_letter(c) || is_suffix(c); }

    // Whether a piece may end at `end`: never between two letters, except
    // in the Base-n face between two of the digits A-F and the suffixes.
    [[nodiscard]] bool may_end_at(std::size_t end) const {
        if (end == 0 || end >= text_.size() || !is_ascii_letter(text_[end - 1]) || !is_ascii_letter(text_[end])) {
            return true;
        }
        return v_.context.base_n && hex_or_suffix(text_[end - 1]) && hex_or_suffix(text_[end]);
    }

    [[nodiscard]] bool base_n() const { return v_.context.base_n; }

    // The keys of a number piece.
    void number_keys(std::size_t at, std::size_t length, std::vector<key_code>& keys) const {
        for (std::size_t i = at; i < at + length; ++i) {
            keys.push_back(number_char_key(text_[i]));
        }
    }

    // The keys of a custom call piece.
    void custom_keys(std::size_t at, const piece& p, std::vector<key_code>& keys) const {
        keys.push_back(p.key);
        const std::size_t name_end = at + p.length - (p.key == KEY_FUNC2 ? 2 : 1);
        for (std::size_t i = at + 1; i < name_end; ++i) {
            keys.push_back(name_char_key(static_cast<unsigned char>(text_[i])));
        }
    }

private:
    key_code number_char_key(char c) const {
        constexpr std::array<key_code, 10> digit_keys{KEY_DIGIT_0, KEY_DIGIT_1, KEY_DIGIT_2, KEY_DIGIT_3, KEY_DIGIT_4,
                                                      KEY_DIGIT_5, KEY_DIGIT_6, KEY_DIGIT_7, KEY_DIGIT_8, KEY_DIGIT_9};
        if (is_digit(c)) {
            return digit_keys[static_cast<std::size_t>(c - '0')];
        }
        if (c == point_) {
            return KEY_DECIMAL_POINT;
        }
        if (is_hex_letter(c)) {  // also the "E" of an exponent
            return static_cast<key_code>(KEY_HEX_A + (c - 'A'));
        }
        switch (c) {
            case 'e':
                return KEY_EXPONENT;
            case '-':
                return KEY_NEG;  // the sign of an exponent
            case 'd':
                return KEY_SUFFIX_D;
            case 'h':
                return KEY_SUFFIX_H;
            case 'b':
                return KEY_SUFFIX_B;
            default:
                return KEY_SUFFIX_O;
        }
    }

    // Whether the letters at `at` stand apart from other letters.
    [[nodiscard]] bool stands_apart(std::size_t at, std::size_t length) const {
        const auto letter = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (static_cast<unsigned char>(c) & 0x80) != 0;
        };
        return (at == 0 || !letter(text_[at - 1])) && (at + length >= text_.size() || !letter(text_[at + length]));
    }

    bool mantissa_char(char c) const { return is_digit(c) || c == point_ || (v_.context.base_n && is_hex_letter(c)); }

    // A number starts with a digit or the decimal mark (in the Base-n face
    // also with A-F) and runs over those characters; then an exponent ("e"
    // or "E", an optional "-", digits) outside the Base-n face, or one base
    // suffix in it. Every shorter run of mantissa characters is a reading
    // too. The "E" of an exponent is the number character E, which the
    // calculator writes as "E" and reads as part of the decimal number, so
    // the results it prints (1.5E-5) read back as numbers.
    template <typename Sink>
    void add_numbers(std::size_t at, Sink& out) const {
        std::size_t end = at;
        while (end < text_.size() && mantissa_char(text_[end])) {
            ++end;
        }
        if (end == at) {
            return;
        }
        std::size_t full = end;
        if (v_.context.base_n) {
            if (end < text_.size() && is_suffix(text_[end])) {
                full = end + 1;
            }
        } else if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t d = end + 1;
            if (d < text_.size() && text_[d] == '-') {
                ++d;
            }
            if (d < text_.size() && is_digit(text_[d])) {
                while (d < text_.size() && is_digit(text_[d])) {
                    ++d;
                }
                full = d;
            }
        }
        // Hexadecimal digits come before the letter variables A-F of equal
        // length.
        const int rank = -1;
        for (std::size_t len = full - at; len > 0; --len) {
            if (at + len > end && len != full - at) {
                continue;
            }
            piece p;
            p.length = len;
            p.rank = rank;
            p.kind = piece_kind::NUMBER;
            out(p);
        }
    }

    // " > " and a target; "->" and "→" the same. In the free reading blanks
    // may follow the marker.
    template <typename Sink>
    void add_stores(std::size_t at, reading_pass pass, Sink& out) const {
        constexpr std::array<std::string_view, 3> markers{" > ", "->", "\u2192"};
        // Each marker holds a ">" or the first byte of the arrow.
        if ((last_arrow_ == std::string_view::npos || last_arrow_ < at) &&
            (last_arrow_lead_ == std::string_view::npos || last_arrow_lead_ < at)) {
            return;
        }
        for (std::size_t m = 0; m < markers.size(); ++m) {
            if (!starts_with_at(text_, at, markers[m])) {
                continue;
            }
            std::size_t name_at = at + markers[m].size();
            if (pass == reading_pass::FREE) {
                while (name_at < text_.size() && is_blank(text_[name_at])) {
                    ++name_at;
                }
            }
            if (name_at >= text_.size()) {
                continue;
            }
            for (const std::uint16_t i : v_.targets_by_text[static_cast<unsigned char>(text_[name_at])]) {
                const text_name& t = v_.targets[i];
                if (starts_with_at(text_, name_at, t.text)) {
                    piece p;
                    p.length = name_at + t.text.size() - at;
                    p.rank = static_cast<int>(i);
                    p.kind = piece_kind::STORE;
                    p.key = t.key;
                    p.convenience = m != 0 || name_at != at + markers[m].size();
                    out(p);
                }
            }
        }
    }

    // "$name(" and "$name()": a call of the custom function of that name
    // (the variables "$e" and "$i" are not calls).
    template <typename Sink>
    void add_custom_call(std::size_t at, Sink& out) const {
        if (text_[at] != '$') {
            return;
        }
        std::size_t end = at + 1;
        while (end < text_.size() && end - at - 1 < CUSTOM_NAME_LIMIT &&
               (is_ascii_letter(text_[end]) || is_digit(text_[end]) || text_[end] == '_')) {
            ++end;
        }
        const std::string_view name = text_.substr(at + 1, end - at - 1);
        if (name == "e" || name == "i" || end >= text_.size() || text_[end] != '(') {
            return;
        }
        piece p;
        p.kind = piece_kind::CUSTOM;
        p.key = KEY_FUNC1;
        p.length = end + 1 - at;
        out(p);
        if (end + 1 < text_.size() && text_[end + 1] == ')') {
            p.key = KEY_FUNC2;
            p.length = end + 2 - at;
            out(p);
        }
    }

    // The names of two or more letters in any case, and the aliases.
    template <typename Sink>
    void add_folded(std::size_t at, Sink& out) const {
        const auto first = static_cast<unsigned char>(lower_ascii(text_[at]));
        for (const std::uint16_t i : v_.by_folded[first]) {
            const text_name& n = v_.folded[i];
            if (text_.size() - at < n.core.size() || !equal_ignoring_case(text_.substr(at, n.core.size()), n.core) ||
                (n.role == ROLE_WORD && !stands_apart(at, n.core.size()))) {
                continue;
            }
            piece p;
            p.length = n.core.size();
            p.tier = 1;
            p.rank = i;
            p.key = n.key;
            p.convenience = true;
            p.minus = false;
            out(p);
        }
    }

    // The unit spellings that match at `at`, grouped by their length: the
    // units each length may mean. In the written form only the short and
    // long names as written count.
    struct spelled {
        std::size_t length = 0;
        unit_candidates units;
        bool exact = true;    // no alias, no shared short name and no long name in another case
        bool shared = false;  // a short name several units share
    };
    int spellings_at(std::size_t at, reading_pass pass, std::array<spelled, 8>& found) const {
        int count = 0;
        if (at >= text_.size()) {
            return 0;
        }
        for (const std::uint16_t i : v_.spellings_by_text[static_cast<unsigned char>(text_[at])]) {
            const unit_spelling& s = v_.spellings[i];
            if (text_.size() - at < s.text.size()) {
                continue;
            }
            const std::string_view here = text_.substr(at, s.text.size());
            const bool exact = here == s.text;
            if (!exact && !(s.kind == SPELLING_LONG && equal_ignoring_case(here, s.text))) {
                continue;
            }
            const bool as_written = exact && (s.kind == SPELLING_SHORT || s.kind == SPELLING_LONG);
            if (pass == reading_pass::WRITTEN && !as_written && !(exact && s.kind == SPELLING_SHARED)) {
                continue;
            }
            int k = 0;
            while (k < count && found[static_cast<std::size_t>(k)].length != s.text.size()) {
                ++k;
            }
            if (k == count) {
                if (count == static_cast<int>(found.size())) {
                    continue;
                }
                found[static_cast<std::size_t>(count)] = spelled{};
                found[static_cast<std::size_t>(count)].length = s.text.size();
                ++count;
            }
            found[static_cast<std::size_t>(k)].units.add(s.unit);
            found[static_cast<std::size_t>(k)].exact = found[static_cast<std::size_t>(k)].exact && as_written;
            found[static_cast<std::size_t>(k)].shared =
                found[static_cast<std::size_t>(k)].shared || s.kind == SPELLING_SHARED;
        }
        return count;
    }

    // A unit, ">" and a unit, without blanks. A conversion between units of
    // one property comes before the names; one between two properties, or
    // from or to a free unit slot (written with an empty name), only where
    // nothing else reads. A name several units share means the units of
    // the property both sides share.
    template <typename Sink>
    void add_conversions(std::size_t at, reading_pass pass, Sink& out) const {
        // Every conversion holds its ">" at `at` or after it.
        if (v_.context.units == nullptr || last_arrow_ == std::string_view::npos || last_arrow_ < at) {
            return;
        }
        std::array<spelled, 8> from{};
        int from_count = spellings_at(at, pass, from);
        if (text_[at] == '>' && v_.free_unit >= 0 && from_count < static_cast<int>(from.size())) {
            spelled f;
            f.units.add(v_.free_unit);
            from[static_cast<std::size_t>(from_count++)] = f;
        }
        for (int a = 0; a < from_count; ++a) {
            const spelled& f = from[static_cast<std::size_t>(a)];
            const std::size_t arrow = at + f.length;
            if (arrow >= text_.size() || text_[arrow] != '>') {
                continue;
            }
            std::array<spelled, 8> to{};
            int to_count = spellings_at(arrow + 1, pass, to);
            if (v_.free_unit >= 0 && to_count < static_cast<int>(to.size())) {
                spelled t;
                t.units.add(v_.free_unit);
                to[static_cast<std::size_t>(to_count++)] = t;
            }
            for (int b = 0; b < to_count; ++b) {
                const spelled& t = to[static_cast<std::size_t>(b)];
                const unit_pair pair = choose_units(f.units, t.units, v_);
                // A shared short name ("C") is never written; as typed it
                // names a conversion of one property ("100C>F").
                if (pass == reading_pass::WRITTEN && (f.shared || t.shared) && !pair.same_property) {
                    continue;
                }
                piece p;
                p.length = arrow + 1 + t.length - at;
                p.tier = pair.same_property ? 0 : 2;
                p.rank = 1 << 20;
                p.kind = piece_kind::CONVERSION;
                p.key = conversion_key(pair.from, pair.to);
                p.convenience = !f.exact || !t.exact;
                out(p);
            }
        }
    }

    const text_vocabulary& v_;
    std::string_view text_;
    char point_ = '.';
    std::size_t last_arrow_ = std::string_view::npos;       // the last ">" of the text
    std::size_t last_arrow_lead_ = std::string_view::npos;  // its last byte 0xE2 (the first of "\u2192")
};

// Whether a key ends an operand, so that a "-" after it is the minus.
bool ends_operand(key_code key) {
    const token_info t = decode_key_code(key);
    switch (t.kind) {
        case TOK_CHAR:
        case TOK_STATS:
        case TOK_CONVERSION:
        case TOK_RECALL_SETTING:
        case TOK_STORE_SETTING:
            return true;
        case TOK_ITEM:
            return key != KEY_START_PAREN && key != KEY_START_BRACK_1 && key != KEY_START_BRACK_2 &&
                   key != KEY_START_PAREN_HIDDEN;
        case TOK_OPERATOR: {
            const operator_kind kind = operator_row(t.opcode).kind;
            return kind == OPK_POSTFIX || kind == OPK_NO_ARG || kind == OPK_CUSTOM_NO_ARG;
        }
        case TOK_UNKNOWN:
            return false;
    }
    return false;
}

// Code points before byte `at`, plus 1.
std::size_t column_of(std::string_view text, std::size_t at) {
    std::size_t column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

// The byte offset of the first malformed UTF-8 sequence, or the size.
std::size_t first_bad_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        if (c < 0x80) {
            n = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
        } else {
            return i;
        }
        if (i + n > text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return i;
            }
        }
        i += n;
    }
    return text.size();
}

// The bytes from `at` to `end` (at least one), but no more than the longest
// excerpt shown needs: enough characters to show that it was cut.
std::string unread_excerpt(std::string_view text, std::size_t at, std::size_t end) {
    constexpr std::size_t MAX_BYTES = 4 * (EXCERPT_CHARACTERS + 1);
    return std::string(text.substr(at, std::min(std::max<std::size_t>(end - at, 1), MAX_BYTES)));
}

text_reading failure_at(std::string_view text, std::size_t at) {
    text_reading r;
    r.error_column = column_of(text, at);
    std::size_t end = at;
    while (end < text.size() && !is_blank(text[end])) {
        ++end;
    }
    r.unread = unread_excerpt(text, at, end);
    return r;
}

// Reads the whole text in one pass, or says where it cannot be read.
bool read_pass(const reader& rd, std::string_view text, reading_pass pass, text_reading& out, std::size_t& stuck_at) {
    const std::size_t n = text.size();
    // readable[i]: the text from i on can be read; chosen[i] then the piece
    // read there, the first by preference after which the rest reads.
    std::vector<char> readable(n + 1, 0);
    std::vector<piece> chosen(n);
    readable[n] = 1;
    for (std::size_t at = n; at-- > 0;) {
        bool found = false;
        piece best;
        rd.pieces_at(at, pass, [&](const piece& p) {
            if (readable[at + p.length] != 0 && rd.may_end_at(at + p.length) && (!found || before(p, best))) {
                best = p;
                found = true;
            }
        });
        if (found) {
            readable[at] = 1;
            chosen[at] = best;
        }
    }
    if (readable[0] == 0) {
        // The furthest place any reading from the start gets to.
        // A string rather than a vector: its storage is never null, which
        // keeps GCC's null-dereference analysis quiet at -O2.
        std::string reached(n + 1, '\0');
        reached[0] = 1;
        stuck_at = 0;
        for (std::size_t at = 0; at < n; ++at) {
            if (reached[at] == 0) {
                continue;
            }
            stuck_at = at;
            rd.pieces_at(at, pass, [&](const piece& p) {
                if (rd.may_end_at(at + p.length)) {
                    reached[at + p.length] = 1;
                }
            });
        }
        return false;
    }
    out = {};
    out.ok = true;
    out.written_form = pass == reading_pass::WRITTEN;
    // Every piece but a blank gives at most one key per byte.
    out.keys.reserve(std::min(n, TEXT_SYNTAX_KEY_LIMIT + 1));
    std::size_t at = 0;
    while (at < n) {
        const piece& p = chosen[at];
        out.convenience = out.convenience || p.convenience;
        switch (p.kind) {
            case piece_kind::NUMBER:
                rd.number_keys(at, p.length, out.keys);
                break;
            case piece_kind::NAME:
                if (p.minus) {
                    const bool after_operand = !out.keys.empty() && ends_operand(out.keys.back());
                    out.keys.push_back(after_operand ? KEY_MINUS : rd.base_n() ? KEY_BASE_NEG : KEY_NEG);
                } else {
                    out.keys.push_back(p.key);
                }
                break;
            case piece_kind::STORE:
            case piece_kind::CONVERSION:
                out.keys.push_back(p.key);
                break;
            case piece_kind::CUSTOM:
                rd.custom_keys(at, p, out.keys);
                break;
            case piece_kind::BLANK:
                break;
        }
        at += p.length;
        // More keys than a text may give: the error points at the first
        // piece beyond.
        if (out.keys.size() > TEXT_SYNTAX_KEY_LIMIT) {
            stuck_at = at - p.length;
            out = {};
            return false;
        }
    }
    return true;
}

// The reading of a text without matrix literals.
text_reading read_plain(const text_vocabulary& vocabulary, std::string_view utf8) {
    const reader rd(vocabulary, utf8);
    text_reading out;
    std::size_t stuck_at = 0;
    if (read_pass(rd, utf8, reading_pass::WRITTEN, out, stuck_at) ||
        read_pass(rd, utf8, reading_pass::FREE, out, stuck_at)) {
        return out;
    }
    // Stuck in a run of letters: that run is a name nobody knows.
    if (stuck_at < utf8.size() && is_ascii_letter(utf8[stuck_at])) {
        std::size_t begin = stuck_at;
        while (begin > 0 && is_ascii_letter(utf8[begin - 1])) {
            --begin;
        }
        std::size_t end = stuck_at;
        while (end < utf8.size() && is_ascii_letter(utf8[end])) {
            ++end;
        }
        if (end - begin >= 2) {
            text_reading r;
            r.unknown_name = true;
            r.error_column = column_of(utf8, begin);
            r.unread = std::string(utf8.substr(begin, end - begin));
            r.suggestion = suggest_name(vocabulary, r.unread);
            return r;
        }
    }
    return failure_at(utf8, stuck_at);
}

}  // namespace

text_reading read_text(const text_vocabulary& vocabulary, std::string_view utf8) {
    if (utf8.size() > TEXT_SYNTAX_LIMIT) {
        return failure_at(utf8, TEXT_SYNTAX_LIMIT);
    }
    if (const std::size_t bad = first_bad_utf8(utf8); bad != utf8.size()) {
        return failure_at(utf8, bad);
    }
    if (utf8.find("[[") == std::string_view::npos) {
        return read_plain(vocabulary, utf8);
    }
    const matrix_rewrite m = rewrite_matrix_literals(utf8, vocabulary.context.mark == COMMA_POINT ? '.' : ',');
    if (!m.problem.empty()) {
        text_reading r = failure_at(utf8, m.problem_at);
        r.problem = m.problem + " at column " + std::to_string(r.error_column);
        return r;
    }
    if (!m.rewritten) {
        return read_plain(vocabulary, utf8);
    }
    text_reading r = read_plain(vocabulary, m.text);
    if (r.ok) {
        r.written_form = false;
        r.convenience = true;
        if (r.keys.size() > static_cast<std::size_t>(ENTRY_KEY_LIMIT)) {
            text_reading f;
            f.problem = "the matrix takes " + std::to_string(r.keys.size()) + " keys, more than the " +
                        std::to_string(ENTRY_KEY_LIMIT) + " of the entry line";
            return f;
        }
    }
    return r;
}

text_reading read_text(const calculator& calc, std::string_view utf8) {
    return read_text(build_text_vocabulary(text_syntax_context_of(calc)), utf8);
}

text_reading read_text(text_vocabulary_cache& cache, const calculator& calc, std::string_view utf8) {
    return read_text(cached_vocabulary(cache, text_syntax_context_of(calc)), utf8);
}

std::string input_error_text(const text_reading& reading) {
    if (!reading.problem.empty()) {
        return "Input Error: " + reading.problem;
    }
    if (reading.unknown_name) {
        std::string s =
            "Input Error: unknown name \"" + reading.unread + "\" at column " + std::to_string(reading.error_column);
        if (!reading.suggestion.empty()) {
            s += ", did you mean \"" + reading.suggestion + "\"?";
        }
        return s;
    }
    return "Input Error: \"" + visible_utf8(reading.unread) + "\" at column " + std::to_string(reading.error_column);
}

}  // namespace vexlor
