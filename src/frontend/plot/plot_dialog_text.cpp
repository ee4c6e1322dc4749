/*
 * Converts between the text in the plot dialogs and the calculator's values, taking the decimal
 * mark and the result format from the settings at each call. Text from a field is trimmed, has its
 * comma turned into a point where the mark is the comma, and must pass a strict check before
 * strtod sees it. In the other direction a value goes through the result formatter, and a stored
 * function is spelled out key by key.
 */
#include "frontend/plot/plot_dialog_text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/calculator.h"
#include "expression/tables/key_text.h"
#include "format/format_number.h"
#include "plot/render/custom_function.h"

namespace vexlor {

namespace {

constexpr std::size_t UNIT_NAME_COUNT = 128;  // a conversion key carries 7-bit unit indexes

// Sign, digits with at most one decimal mark (at least one digit), and an
// optional exponent with its own sign and digits.
bool is_decimal_number(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    int digits = 0;
    bool mark = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            ++digits;
        } else if (c == '.' && !mark) {
            mark = true;
        } else {
            // A second mark ends the mantissa too: "1.2.3" stops at index 3, and the final length
            // test then refuses it.
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        int exponent_digits = 0;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0; ++i) {
            ++exponent_digits;
        }
        // Refuses "1e" and "1e+", which strtod would read as 1, ignoring the rest.
        if (exponent_digits == 0) {
            return false;
        }
    }
    return i == s.size();
}

}  // namespace

short_text plot_number_text(calculator& calc, double value) {
    if (is_undefined(value)) {
        short_text t;
        t.assign(calc.system(), "Error");
        return t;
    }
    return format_number(calc.settings, value, calc.settings.format, calc.settings.decimal_digits, false);
}

std::optional<double> read_plot_number(const calculator& calc, std::string_view text) {
    std::string s(text);
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    while (!s.empty() && s.front() == ' ') {
        s.erase(s.begin());
    }
    if (calc.settings.mark == COMMA_POINT) {
        // A point still counts in comma mode, but "1,234.5" turns into "1.234.5" and fails for its
        // second mark.
        for (char& c : s) {
            if (c == ',') {
                c = '.';
            }
        }
    }
    if (!is_decimal_number(s)) {
        return std::nullopt;
    }
    const double v = std::strtod(s.c_str(), nullptr);
    if (is_undefined(v)) {
        return std::nullopt;
    }
    return v;
}

std::string function_text(const calculator& calc, const stored_function& f) {
    // The views borrow the names held in calc.units; slots beyond the unit list stay empty.
    std::array<std::string_view, UNIT_NAME_COUNT> unit_names{};
    for (std::size_t i = 0; i < unit_names.size() && i < calc.units.units.size(); ++i) {
        unit_names[i] = calc.units.units[i].short_name.view();
    }
    const key_text_context ctx{calc.settings.mark, unit_names};
    const std::span<const key_code> keys(f.keys.data(), static_cast<std::size_t>(f.count));
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        text += key_text(keys, i, ctx).view();
    }
    return text;
}

}  // namespace vexlor
