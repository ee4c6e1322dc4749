#pragma once
// One element of the periodic table as it is shown: its 18 data fields read
// from the element text (tools/periodic/element_text.h) when it is shown, and
// its 19 rows ("Symbol", "Name", "Atomic Number", ...) in three forms.

#include <array>
#include <string_view>

#include "common/bounded_text.h"

namespace vexlor {

struct calculator;

inline constexpr int ELEMENT_FIELD_COUNT = 18;
inline constexpr int ELEMENT_ROW_COUNT = 19;
inline constexpr int ELEMENT_ATOMIC_NUMBER_ROW = 2;
inline constexpr int ELEMENT_WEIGHT_ROW = 3;
inline constexpr int ELEMENT_DENSITY_ROW = 6;

// A field holds up to 39 characters.
using element_field = bounded_text<40>;

struct element_data {
    int index = -1;  // 0-108: atomic number - 1
    std::array<element_field, ELEMENT_FIELD_COUNT> fields{};
};

// Reads line `index` (0-108) of the element text into `out`: each field cut
// to 39 characters, "^" shown as ",", a missing value "--" as "----",
// " g/cm³" appended to a density that carries no unit of its own, and a
// crystal structure code 1-8 replaced by its name. A line of 200 characters
// or more is reported ("Periodic line is too long", captioned
// "load_periodical") and the previous line is used instead. An index
// outside 0-108 leaves `out` empty and gives false.
bool load_element(calculator& calc, int index, element_data& out);

// Reads one line of the element text (18 fields separated by ", ") into
// `out` as load_element does, for the element of index `index`; a line with
// fewer fields leaves the rest empty, a longer one has its tail ignored.
void read_element_line(std::string_view line, int index, element_data& out);

// How a row is written.
enum element_form : int {
    ROW_NAME = 0,  // the row's name: "Atomic Weight"
    ROW_CELL = 1,  // a table cell: value, a space and the unit ("55.847 g/mole")
    ROW_LINE = 2,  // an information line: "Atomic Weight: 55.847 g/mole"
};

// Row `row` (0-18) of the element in `form`; the atomic number row is the
// line number + 1.
short_text element_row(const element_data& e, int row, element_form form);

// The row's value as the text "Select Constant" takes: the atomic number for
// row 2, the value for rows 3, 4, 5, 6, 8, 9, 13-18 unless it begins with
// "--" or "(", otherwise nothing (empty).
short_text element_constant_text(const element_data& e, int row);

}  // namespace vexlor
