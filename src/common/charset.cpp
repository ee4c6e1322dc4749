/*
 * Converts between one-byte characters of the set and Unicode text in UTF-8 or UTF-16. Going out,
 * each byte is widened to a code point and then encoded. Coming in, code points are decoded and
 * narrowed, and whatever has no place in the set becomes a question mark. Both readers carry on to
 * the end of the text after a loss and report it through the optional flag.
 */
#include "common/charset.h"

namespace vexlor {

// The ranges are tested in rising order, so each code point gets its shortest form, as from_utf8
// demands. For example, 0x20AC takes the three-byte branch and gives E2 82 AC.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string to_utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Every character of the set lies in the basic plane.
        out.push_back(static_cast<char16_t>(widen_char(static_cast<unsigned char>(c))));
    }
    return out;
}

std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed.
        append_utf8(out, widen_char(static_cast<unsigned char>(c)));
    }
    return out;
}

namespace {

// ok is only ever cleared here, so one loss is remembered through the rest of the text.
void put_narrowed(std::string& out, char32_t cp, bool& ok) {
    if (const auto c = narrow_char(cp)) {
        out.push_back(static_cast<char>(*c));
    } else {
        out.push_back('?');
        ok = false;
    }
}

}  // namespace

std::string from_utf16(std::u16string_view text, bool* lossless) {
    std::string out;
    out.reserve(text.size());
    bool ok = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // A high surrogate at the very end fails the bounds test and falls to the next branch as a
        // lone one. Either way one mark is written.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // A pair: never a character of the set.
            ++i;
            out.push_back('?');
            ok = false;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            out.push_back('?');
            ok = false;
        } else {
            put_narrowed(out, unit, ok);
        }
    }
    if (lossless != nullptr) {
        *lossless = ok;
    }
    return out;
}

std::string from_utf8(std::string_view text, bool* lossless) {
    std::string out;
    out.reserve(text.size());
    bool ok = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length. C0 AF decodes to 0x2F, below 0x80, and
        // is rejected as overlong.
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1FU;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0FU;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07U;
            least = 0x10000;
        }
        // length is still 0 for a stray continuation byte or a lead from F8 up. The bounds test
        // keeps the loop from reading past a sequence cut off at the end.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = (cp << 6) | (next & 0x3FU);
            }
        }
        if (valid && length > 1 && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
            valid = false;  // overlong form, beyond Unicode, or a surrogate
        }
        // Only one byte is skipped, so a good character after a broken sequence survives: E2 82 41
        // gives two question marks, then 41 is read on its own.
        if (!valid) {
            out.push_back('?');
            ok = false;
            ++i;  // resynchronise on the next byte
            continue;
        }
        put_narrowed(out, cp, ok);
        i += length;
    }
    if (lossless != nullptr) {
        *lossless = ok;
    }
    return out;
}

}  // namespace vexlor
