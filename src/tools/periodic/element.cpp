/*
 * Turns a line of the element text into display fields and writes them as table rows. load_element
 * finds the line by walking the text from its start, and read_element_line splits it and adjusts
 * the density and the crystal structure. element_row and element_constant_text only read the
 * finished element_data: the row number picks an entry of the row table, which gives the field to
 * show, or the atomic number is made from the index.
 */
#include "tools/periodic/element.h"

#include <cstddef>
#include <cstdio>

#include "core/calculator.h"
#include "core/errors.h"
#include "tools/periodic/element_text.h"

namespace vexlor {

namespace {

constexpr std::size_t LONG_LINE = 200;
constexpr std::string_view SEPARATOR = ", ";
constexpr std::string_view MISSING = "--";
constexpr std::string_view MISSING_SHOWN = "----";
constexpr std::string_view DENSITY_UNIT = " g/cm\xB3";
constexpr int DENSITY_FIELD = 5;
constexpr int CRYSTAL_FIELD = 8;

// Indexed by the code minus 1. The first three names contain the field separator ", ", so written
// out in the element text they would be split.
constexpr std::array<std::string_view, 8> crystal_names{
    "Cubic, face centered", "Cubic, body centered", "Cubic, simple", "Hexagonal",
    "Rhombohedral",         "Tetragonal",           "Orthohombic",   "Monoclinic"};

// Rows and fields are ordered differently, and `field` links them: row 3, the weight, shows field
// 2. The density has no `unit` here because its field already carries one.
struct row_info {
    std::string_view name;
    int field;  // -1: the atomic number
    std::string_view unit;
};

// The rows in the order shown, each with the field it shows.
constexpr std::array<row_info, ELEMENT_ROW_COUNT> rows{{
    {"Symbol", 1, ""},
    {"Name", 0, ""},
    {"Atomic Number", -1, ""},
    {"Atomic Weight", 2, "g/mole"},
    {"Boiling Point", 3,
     "\xB0"
     "C"},
    {"Melting Point", 4,
     "\xB0"
     "C"},
    {"Density", 5, ""},
    {"Oxidation States", 7, ""},
    {"1st Ionization Potential", 14, "eV"},
    {"Electronegativity", 9, "(Pauling scale)"},
    {"Electron Config.", 6, ""},
    {"Acidity/Basicity", 16, ""},
    {"Crystal Struct.", 8, ""},
    {"Heat of Vaporization", 10, "kJ/mole"},
    {"Heat of Fusion", 11, "kJ/mole"},
    {"Specific Heat Cap.", 13, "J/([g][K])"},
    {"Thermal Conductivity", 12, "W/([m][K])"},
    {"Atomic Radius", 15, "\xC5"},
    {"Electron Affinity", 17, "eV"},
}};

// The rows whose value can be taken into the entry line.
constexpr std::array<bool, ELEMENT_ROW_COUNT> constant_rows{false, false, true, true,  true,  true,  true,
                                                            false, true,  true, false, false, false, true,
                                                            true,  true,  true, true,  true};

// Turns "2^3" into "2,3". It works on fields that are already split, so a comma made here cannot
// act as a separator.
void store_cut(element_field& dest, std::string_view source) {
    dest.clear();
    for (std::size_t i = 0; i < source.size() && i < element_field::capacity; ++i) {
        dest.chars[i] = source[i] == '^' ? ',' : source[i];
    }
}

void append_cut(element_field& dest, std::string_view tail) {
    // Goes on at the present end and cuts the tail when the field is full: after 36 characters
    // only " g/" of the density unit fits.
    std::size_t n = dest.view().size();
    for (std::size_t i = 0; i < tail.size() && n < element_field::capacity; ++i) {
        dest.chars[n++] = tail[i];
    }
}

// Line `index`, or the line before it when it is too long.
std::string_view element_line(calculator& calc, int index) {
    std::string_view text = ELEMENT_TEXT;
    std::string_view previous;
    for (int k = 0; k <= index && !text.empty(); ++k) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline `end` is npos, and npos + 1 would wrap to 0 and leave the last
        // line in the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Removes the CR of a CR LF ending, which would otherwise count towards the length and end
        // up in the last field.
        if (const std::size_t cr = line.find('\r'); cr != std::string_view::npos) {
            line = line.substr(0, cr);
        }
        if (line.size() >= LONG_LINE) {
            warning_box(calc, "load_periodical", "Periodic line is too long");
            line = previous;
        }
        previous = line;
    }
    return previous;
}

}  // namespace

bool load_element(calculator& calc, int index, element_data& out) {
    out = element_data{};
    if (index < 0 || index >= ELEMENT_COUNT) {
        return false;
    }
    read_element_line(element_line(calc, index), index, out);
    return true;
}

void read_element_line(std::string_view line, int index, element_data& out) {
    out = element_data{};
    out.index = index;
    std::string_view rest = line;
    for (int f = 0; f < ELEMENT_FIELD_COUNT; ++f) {
        const std::size_t cut = rest.find(SEPARATOR);
        const std::string_view value = rest.substr(0, cut);
        element_field& field = out.fields[static_cast<std::size_t>(f)];
        if (value == MISSING) {
            store_cut(field, MISSING_SHOWN);
        } else {
            store_cut(field, value);
        }
        // Without a further separator `cut` is npos and substr took the whole rest, so the rest is
        // used up. npos + 2 would wrap to 1 and give the next field the same text less its first
        // character.
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + SEPARATOR.size());
    }
    element_field& density = out.fields[DENSITY_FIELD];
    // A 'g' is taken as a sign of a unit: "7.86" gets one added, "1.43 g/L" stays. The comparison
    // is with the four dashes because the loop has already converted a missing value.
    if (density.view().find('g') == std::string_view::npos && density.view() != MISSING_SHOWN) {
        append_cut(density, DENSITY_UNIT);
    }
    element_field& crystal = out.fields[CRYSTAL_FIELD];
    const std::string_view code = crystal.view();
    // Code "3" gives index 2, "Cubic, simple"; other texts, such as "----", stay. The digit is
    // read before store_cut clears the field that `code` views.
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '8') {
        store_cut(crystal, crystal_names[static_cast<std::size_t>(code[0] - '1')]);
    }
}

short_text element_row(const element_data& e, int row, element_form form) {
    short_text out;
    if (row < 0 || row >= ELEMENT_ROW_COUNT) {
        return out;
    }
    const row_info& r = rows[static_cast<std::size_t>(row)];
    char* const buffer = out.chars.data();
    const std::size_t size = out.chars.size();
    const int name_length = static_cast<int>(r.name.size());
    if (form == ROW_NAME) {
        std::snprintf(buffer, size, "%.*s", name_length, r.name.data());
        return out;
    }
    // Field -1 must not reach the array access below. Index 25 gives "26" as a cell and "Atomic
    // Number: 26" as a line.
    if (r.field < 0) {
        if (form == ROW_CELL) {
            std::snprintf(buffer, size, "%d", e.index + 1);
        } else {
            std::snprintf(buffer, size, "%.*s: %d", name_length, r.name.data(), e.index + 1);
        }
        return out;
    }
    const std::string_view value = e.fields[static_cast<std::size_t>(r.field)].view();
    // Tied to the unit, so a row without one gets no trailing space.
    const std::string_view space = r.unit.empty() ? "" : " ";
    const int value_length = static_cast<int>(value.size());
    const int unit_length = static_cast<int>(r.unit.size());
    if (form == ROW_CELL) {
        std::snprintf(buffer, size, "%.*s%.*s%.*s", value_length, value.data(), static_cast<int>(space.size()),
                      space.data(), unit_length, r.unit.data());
    } else {
        std::snprintf(buffer, size, "%.*s: %.*s%.*s%.*s", name_length, r.name.data(), value_length, value.data(),
                      static_cast<int>(space.size()), space.data(), unit_length, r.unit.data());
    }
    return out;
}

short_text element_constant_text(const element_data& e, int row) {
    short_text out;
    // The flags run parallel to `rows`, so adding or moving a row means changing both tables.
    if (row < 0 || row >= ELEMENT_ROW_COUNT || !constant_rows[static_cast<std::size_t>(row)]) {
        return out;
    }
    const row_info& r = rows[static_cast<std::size_t>(row)];
    if (r.field < 0) {
        std::snprintf(out.chars.data(), out.chars.size(), "%d", e.index + 1);
        return out;
    }
    const std::string_view value = e.fields[static_cast<std::size_t>(r.field)].view();
    // Refuses the "----" of a missing value and a value in parentheses, such as "(145)"; the empty
    // text tells the caller that there is nothing to take.
    if (value.starts_with("--") || value.starts_with("(")) {
        return out;
    }
    std::snprintf(out.chars.data(), out.chars.size(), "%.*s", static_cast<int>(value.size()), value.data());
    return out;
}

}  // namespace vexlor
