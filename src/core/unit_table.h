#pragma once
// The tables of unit conversions and scientific constants, one member of the
// calculator. Properties and units are read from the built-in text at
// start-up and live until exit; the constant list is replaced by the user
// constants file and changed by adding and deleting constants.
//
// A unit's index is global over all properties, in the order the text lists
// them, and fits in 7 bits: a conversion key code carries the source and
// target unit as two such indexes.

#include <array>
#include <cstdint>

#include "common/bounded_text.h"
#include "core/value.h"

namespace vexlor {

struct calculator;

inline constexpr int MAX_PROPERTIES = 13;
inline constexpr int UNIT_SLOTS = 133;
inline constexpr int MAX_UNITS = 126;  // accepted units; the other slots stay free
inline constexpr int MAX_CONSTANTS = 101;

// Field sizes, each holding the longest text plus the terminator.
using property_name = bounded_text<40>;    // 39 characters
using unit_short_name = bounded_text<25>;  // 24
using unit_long_name = bounded_text<40>;   // 39
using constant_name = bounded_text<40>;    // 39
using constant_unit = bounded_text<20>;    // 19
using constant_value = bounded_text<40>;   // 39, the decimal form with a point

inline constexpr int FREE_UNIT_SLOT = -1;

struct unit_entry {
    unit_short_name short_name;
    unit_long_name long_name;
    // The unit in the property's base unit: base = factor * (x - offset).
    double factor = 0.0;
    double offset = 0.0;
    int property = FREE_UNIT_SLOT;  // index into the properties, or FREE_UNIT_SLOT

    [[nodiscard]] bool is_free() const { return property == FREE_UNIT_SLOT; }
};

struct constant_entry {
    constant_name name;
    constant_unit unit;  // empty for a constant without a unit
    constant_value value;
};

struct unit_tables {
    std::array<property_name, MAX_PROPERTIES> properties{};
    int property_count = 0;
    std::array<unit_entry, UNIT_SLOTS> units{};
    int unit_count = 0;
    std::array<constant_entry, MAX_CONSTANTS> constants{};
    int constant_count = 0;
    // Counts every change of the properties or units (clearing the tables
    // included), so that what is built from them can tell it is stale.
    std::uint32_t revision = 0;
};

// Empties every table: no properties, every unit slot free, no constants.
void clear_unit_tables(unit_tables& tables);

// Fills the tables from the built-in text, replacing what they held. Any
// order or size message is shown through the calculator's platform; the
// built-in text produces none.
void load_builtin_units(calculator& calc);

// Converts `value` from unit `from` to unit `to`: the real part a becomes
// (a - o1) * f1 / f2 + o2 with the units' factors f1, f2 and offsets o1, o2;
// the imaginary part is scaled by f1 / f2 only, so a real value stays real.
// A unit index outside the slots, a free slot, or two units of different
// properties raise ERR_DOMAIN and give 0. Overflow is left to the caller's
// floating-point protection.
calc_value convert_units(calculator& calc, calc_value value, int from, int to);

}  // namespace vexlor
