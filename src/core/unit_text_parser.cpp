#include "core/unit_text_parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <system_error>

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {

constexpr std::size_t MIN_LINE_LENGTH = 6;
constexpr std::size_t MAX_LINE_LENGTH = 119;
constexpr std::string_view FIELD_SEPARATOR = ", ";

constexpr std::string_view PROPERTY_KEY = "Prop: ";
constexpr std::string_view UNIT_KEY = "Unit: ";
constexpr std::string_view CONSTANT_KEY = "Cons: ";

// What reading one line means for the rest of the text.
enum class line_outcome { GO_ON, STOP };

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Shows `text` with the line it is about, e.g. "A unit is out of alphabetic
// order: %s"; the line is at most 119 characters, so the box text always fits.
void line_box(calculator& calc, std::string_view caption, std::string_view text, std::string_view subject) {
    std::array<char, 200> message{};
    std::snprintf(message.data(), message.size(), "%.*s%.*s", static_cast<int>(text.size()), text.data(),
                  static_cast<int>(subject.size()), subject.data());
    warning_box(calc, caption, text_of(message));
}

// The text up to the next separator, which is consumed; false when there is
// no separator left.
bool take_field(std::string_view& rest, std::string_view& field) {
    const std::size_t cut = rest.find(FIELD_SEPARATOR);
    if (cut == std::string_view::npos) {
        return false;
    }
    field = rest.substr(0, cut);
    rest.remove_prefix(cut + FIELD_SEPARATOR.size());
    return true;
}

// Copies a field into its buffer. Lengths are checked by the caller first, so
// the copy cannot fail; it only has to keep the terminator.
template <std::size_t N>
void store_text(bounded_text<N>& dest, std::string_view source) {
    dest.clear();
    for (std::size_t i = 0; i < source.size() && i < bounded_text<N>::capacity; ++i) {
        dest.chars[i] = source[i];
    }
}

template <typename Text>
bool fits(std::string_view source) {
    return source.size() <= Text::capacity;
}

// A decimal number in the whole field (blanks around it allowed, as is a
// leading plus sign); it must be finite. The reading does not depend on the
// process locale.
bool read_decimal(std::string_view field, double& value) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    while (!field.empty() && field.back() == ' ') {
        field.remove_suffix(1);
    }
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') {
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return false;
    }
    const char* const end = field.data() + field.size();
    const auto [stop, status] = std::from_chars(field.data(), end, value, std::chars_format::general);
    return status == std::errc{} && stop == end && std::isfinite(value);
}

// A value text can be typed into the entry line key by key: it holds a digit
// and only the characters of a written number (real or complex, in any of
// the calculator's forms).
bool is_value_text(std::string_view text) {
    constexpr std::string_view NUMBER_CHARACTERS = " ()+,.-0123456789Ee^bdhoi\x19";
    bool digit = false;
    for (const char c : text) {
        if (NUMBER_CHARACTERS.find(c) == std::string_view::npos) {
            return false;
        }
        digit = digit || (c >= '0' && c <= '9');
    }
    return digit;
}

line_outcome read_property(calculator& calc, unit_tables& tables, std::string_view line) {
    const std::string_view name = line.substr(PROPERTY_KEY.size());
    if (tables.property_count >= MAX_PROPERTIES) {
        warning_box(calc, "Array size limit", "Property array is not large enouph");
        return line_outcome::STOP;
    }
    if (!fits<property_name>(name)) {
        line_box(calc, "Error", "A text is too long for its field: ", line);
        return line_outcome::GO_ON;
    }
    const auto index = static_cast<std::size_t>(tables.property_count);
    if (index > 0 && compare_ignoring_case(tables.properties[index - 1].view(), name) >= 0) {
        line_box(calc, "Order", "A property is out of alphabetic order: ", name);
    }
    store_text(tables.properties[index], name);
    ++tables.property_count;
    ++tables.revision;
    return line_outcome::GO_ON;
}

line_outcome read_unit(calculator& calc, unit_tables& tables, std::string_view line) {
    std::string_view rest = line.substr(UNIT_KEY.size());
    std::string_view short_name;
    std::string_view long_name;
    std::string_view factor_text;
    if (!take_field(rest, short_name) || !take_field(rest, long_name)) {
        return line_outcome::GO_ON;
    }
    // The offset is the last field; a line that ends after the factor means
    // an offset of 0.
    std::string_view offset_text;
    if (!take_field(rest, factor_text)) {
        factor_text = rest;
        offset_text = "0";
    } else {
        offset_text = rest;
    }
    if (tables.unit_count >= MAX_UNITS) {
        warning_box(calc, "Array size limit", "Unit array is not large enouph");
        return line_outcome::STOP;
    }
    if (!fits<unit_short_name>(short_name) || !fits<unit_long_name>(long_name)) {
        line_box(calc, "Error", "A text is too long for its field: ", line);
        return line_outcome::GO_ON;
    }
    if (tables.property_count == 0) {
        line_box(calc, "Error", "A unit comes before any property: ", line);
        return line_outcome::GO_ON;
    }
    double factor = 0.0;
    double offset = 0.0;
    // A factor of 0 would make every conversion into the unit a division by
    // zero.
    if (!read_decimal(factor_text, factor) || factor == 0.0 || !read_decimal(offset_text, offset)) {
        line_box(calc, "Error", "A unit factor or offset is not a number: ", line);
        return line_outcome::GO_ON;
    }
    const int property = tables.property_count - 1;
    const auto index = static_cast<std::size_t>(tables.unit_count);
    if (index > 0) {
        const unit_entry& previous = tables.units[index - 1];
        if (previous.property == property && compare_ignoring_case(previous.short_name.view(), short_name) >= 0) {
            line_box(calc, "Order", "A unit is out of alphabetic order: ", short_name);
        }
    }
    unit_entry& unit = tables.units[index];
    store_text(unit.short_name, short_name);
    store_text(unit.long_name, long_name);
    unit.factor = factor;
    unit.offset = offset;
    unit.property = property;
    ++tables.unit_count;
    ++tables.revision;
    return line_outcome::GO_ON;
}

line_outcome read_constant(calculator& calc, unit_tables& tables, std::string_view line) {
    std::string_view rest = line.substr(CONSTANT_KEY.size());
    std::string_view name;
    std::string_view unit;
    if (!take_field(rest, name) || !take_field(rest, unit)) {
        return line_outcome::GO_ON;
    }
    const std::string_view value = rest;
    if (tables.constant_count >= MAX_CONSTANTS) {
        warning_box(calc, "Array size limit", "Constant array is not large enouph");
        return line_outcome::STOP;
    }
    if (!fits<constant_name>(name) || !fits<constant_unit>(unit) || !fits<constant_value>(value)) {
        line_box(calc, "Error", "A text is too long for its field: ", line);
        return line_outcome::GO_ON;
    }
    if (!is_value_text(value)) {
        line_box(calc, "Error", "A constant value is not a number: ", line);
        return line_outcome::GO_ON;
    }
    constant_entry& entry = tables.constants[static_cast<std::size_t>(tables.constant_count)];
    store_text(entry.name, name);
    store_text(entry.unit, unit);
    store_text(entry.value, value);
    ++tables.constant_count;
    return line_outcome::GO_ON;
}

line_outcome read_line(calculator& calc, unit_tables& tables, std::string_view line) {
    if (line.size() < MIN_LINE_LENGTH || line.size() > MAX_LINE_LENGTH) {
        return line_outcome::GO_ON;
    }
    if (line.starts_with(PROPERTY_KEY)) {
        return read_property(calc, tables, line);
    }
    if (line.starts_with(UNIT_KEY)) {
        return read_unit(calc, tables, line);
    }
    if (line.starts_with(CONSTANT_KEY)) {
        return read_constant(calc, tables, line);
    }
    return line_outcome::GO_ON;
}

}  // namespace

int compare_ignoring_case(std::string_view a, std::string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned characters, so the 8-bit letters sort after ASCII.
        const auto ca = static_cast<unsigned char>(lower_ascii(a[i]));
        const auto cb = static_cast<unsigned char>(lower_ascii(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool parse_unit_text(calculator& calc, unit_tables& tables, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t cr = line.find('\r');
        if (cr != std::string_view::npos) {
            line = line.substr(0, cr);
        }
        if (read_line(calc, tables, line) == line_outcome::STOP) {
            return false;
        }
    }
    return true;
}

}  // namespace vexlor
