/*
 * Builds result texts from real parts, each made by format_part for display or by entry_part for
 * insertion. format_value picks the polar or rectangular layout, which formats absolute values and
 * writes the signs itself. Errors travel through the calculator: a part that fails raises one and
 * returns its message, so the layouts test for a pending error before joining parts.
 * format_entry_text keeps the signs inside the parts and shortens nothing.
 */
#include "format/format_value.h"

#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "format/format_integer.h"
#include "format/format_number.h"
#include "format/fp_protection.h"
#include "format/text_builder.h"
#include "format/to_polar.h"
#include "format/word_value.h"

namespace vexlor {

namespace {

// An answer note replaces the number.
bool note_shown(bool always_number, answer_kind shown) { return !always_number && shown != answer_kind::SCALAR; }

void add_imaginary_unit(text_builder& b, bool glyph) { b.add(glyph ? CHAR_GLYPH_I : 'i'); }

void add_polar_prefix(text_builder& b, bool glyph) {
    if (glyph) {
        b.add(CHAR_GLYPH_POLAR);
    } else {
        b.add("e^");
    }
}

short_text polar_text(calculator& calc, calc_value v, bool glyph, bool always_number, answer_kind shown) {
    if (note_shown(always_number, shown)) {
        // An answer note needs no conversion. The 0.0 is not read, since format_part returns the
        // note, or a pending error's message, before it looks at the number.
        return format_part(calc, 0.0, glyph, always_number, shown);
    }
    const polar_form p = to_polar(calc, v);
    const short_text r = format_part(calc, p.modulus, glyph, always_number, shown);
    const short_text t = format_part(calc, std::fabs(p.angle), glyph, always_number, shown);
    // After a fault r or t may hold an error message, so the message is returned alone rather than
    // joined into the polar form.
    if (error_pending(calc)) {
        return calc.errors.message;
    }
    if (p.angle == 0.0) {
        return r;
    }
    text_builder b;
    if (p.modulus != 1.0) {
        b.add(r.view());
    }
    add_polar_prefix(b, glyph);
    b.add('(');
    if (p.angle < 0.0) {
        b.add('-');
    }
    // The test is on the value, not on its text: an angle just below 1 that prints as 1 still
    // gives e^(1i).
    if (std::fabs(p.angle) != 1.0) {
        b.add(t.view());
    }
    add_imaginary_unit(b, glyph);
    b.add(')');
    return b.done();
}

short_text rectangular_text(calculator& calc, calc_value v, bool glyph, bool always_number, answer_kind shown) {
    const short_text a = format_part(calc, v.re, glyph, always_number, shown);
    if (note_shown(always_number, shown) || v.im == 0.0) {
        return a;
    }
    const short_text b_text = format_part(calc, std::fabs(v.im), glyph, always_number, shown);
    if (error_pending(calc)) {
        return calc.errors.message;
    }
    text_builder b;
    // The sign is written here because b_text holds the absolute value: 1 and -2.5 give 1-2.5i,
    // while 0 and -2.5 give -2.5i.
    if (v.re != 0.0) {
        b.add(a.view());
        b.add(v.im < 0.0 ? '-' : '+');
    } else if (v.im < 0.0) {
        b.add('-');
    }
    if (std::fabs(v.im) != 1.0) {
        b.add(b_text.view());
    }
    add_imaginary_unit(b, glyph);
    return b.done();
}

// One part of an entry text.
short_text entry_part(calculator& calc, double x, int format, int digits) {
    if (calc.settings.face == BASE_MODE) {
        return format_integer(calc, clamp_to_int32(x), calc.settings.base, false);
    }
    return format_number(calc.settings, x, format, digits, false);
}

}  // namespace

short_text format_part(calculator& calc, double x, bool glyph, bool always_number, answer_kind shown) {
    // A pending error comes before the answer note, so a failed evaluation shows its message even
    // when the answer kind is a matrix or list.
    if (error_pending(calc)) {
        return calc.errors.message;
    }
    if (note_shown(always_number, shown)) {
        return make_text(shown == answer_kind::MATRIX ? "Result in Matrix Answer" : "Result in List Answer");
    }
    const settings_state& s = calc.settings;
    if (s.face == BASE_MODE) {
        return format_integer(calc, clamp_to_int32(x), s.base, glyph);
    }
    // A NaN is what an invalid operation leaves behind; it is reported as one
    // rather than shown as digits.
    if (std::isnan(x)) {
        raise_error(calc, ERR_DOMAIN);
        return calc.errors.message;
    }
    // Flags left by earlier work are set aside here, so that only a fault raised while formatting
    // discards the text.
    const fp_protection guard = begin_fp_protection();
    const short_text t = format_number(s, x, s.format, s.decimal_digits, glyph);
    if (end_fp_protection(calc, guard)) {
        return calc.errors.message;
    }
    return t;
}

short_text format_value(calculator& calc, calc_value v, bool glyph, bool always_number, answer_kind shown) {
    if (calc.settings.complex == ST_COMPLEX_P) {
        return polar_text(calc, v, glyph, always_number, shown);
    }
    // Real-only and rectangular formats both show complex values in
    // rectangular form.
    return rectangular_text(calc, v, glyph, always_number, shown);
}

short_text format_entry_text(calculator& calc, calc_value v, int format, int digits) {
    // entry_part does not go through format_part, so outside Base-n mode a pending error still
    // leaves the digits of the real part; in Base-n mode format_integer returns an empty text.
    if (v.im == 0.0 || error_pending(calc)) {
        return entry_part(calc, v.re, format, digits);
    }
    text_builder b;
    if (calc.settings.complex == ST_COMPLEX_P) {
        const polar_form p = to_polar(calc, v);
        if (error_pending(calc)) {
            return entry_part(calc, v.re, format, digits);
        }
        b.add(entry_part(calc, p.modulus, format, digits).view());
        b.add("e^(");
        b.add(entry_part(calc, p.angle, format, digits).view());
        b.add("i)");
        return b.done();
    }
    if (v.re != 0.0) {
        b.add(entry_part(calc, v.re, format, digits).view());
        // The plus is written whatever the sign, because a negative imaginary part brings its own
        // minus.
        b.add('+');
    }
    b.add(entry_part(calc, v.im, format, digits).view());
    b.add('i');
    return b.done();
}

}  // namespace vexlor
