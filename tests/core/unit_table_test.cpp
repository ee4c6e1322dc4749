/*
 * Checks the built-in unit and constant tables and the conversions made with them. The fixture
 * loads the tables into a calculator before each test, and the tests then look at entries by
 * position or convert between two positions. Units of all properties share one array in which each
 * property owns a contiguous block, so an index alone identifies both the unit and its property.
 * The expected positions depend on the order of the built-in text: an entry inserted there shifts
 * all that follow.
 */
#include "core/unit_table.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/errors.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Global unit indexes of the built-in table used below.
constexpr int UNIT_SQ_M = 5;
// Counted over the whole array, not within a property: the distances start at 8, so 16 is the
// ninth of them.
constexpr int UNIT_KM = 16;
constexpr int UNIT_M = 19;
constexpr int UNIT_MILE = 22;
constexpr int UNIT_EV = 35;
constexpr int UNIT_KG = 48;
constexpr int UNIT_CELSIUS = 82;
constexpr int UNIT_FAHRENHEIT = 83;
constexpr int UNIT_KELVIN = 84;
// The last filled slot, since 124 units are loaded; 124 is the first free one.
constexpr int UNIT_TEASPOON = 123;

class builtin_units : public ::testing::Test {
protected:
    void SetUp() override { load_builtin_units(t.calc); }
    testing::test_calculator t;
    const unit_tables& tables() const { return t.calc.units; }
    // Takes an int like the rest of the tests and converts it for the array. It has no range
    // check, so callers must stay within 0 and UNIT_SLOTS - 1.
    const unit_entry& unit(int i) const { return tables().units[static_cast<std::size_t>(i)]; }
};

TEST_F(builtin_units, HoldsThirteenPropertiesWithTheirUnitsInTextOrder) {
    // Problems in a unit text are reported in message boxes, so an empty list means that the
    // built-in text loaded without complaint.
    EXPECT_TRUE(t.sys.boxes.empty());
    ASSERT_EQ(tables().property_count, 13);
    ASSERT_EQ(tables().unit_count, 124);

    // The blocks leave no gaps: each first unit is the previous first unit plus its count, as in 8
    // + 20 = 28, and the last block ends at 116 + 8 = 124.
    const struct {
        std::string_view name;
        int first_unit;
        int unit_count;
    } properties[] = {
        {"Area", 0, 8},
        {"Distance", 8, 20},
        {"Electric Charge", 28, 4},
        {"Energy", 32, 10},
        {"Force", 42, 3},
        {"Mass", 45, 12},
        {"Power", 57, 11},
        {"Pressure", 68, 14},
        {"Temperature", 82, 3},
        {"Time", 85, 4},
        {"Velocity", 89, 19},
        {"Volume (Dry)", 108, 8},
        {"Volume (Fluid)", 116, 8},
    };
    for (int p = 0; p < 13; ++p) {
        const auto& expected = properties[p];
        EXPECT_EQ(tables().properties[static_cast<std::size_t>(p)].view(), expected.name);
        for (int u = expected.first_unit; u < expected.first_unit + expected.unit_count; ++u) {
            EXPECT_EQ(unit(u).property, p) << "unit " << u;
        }
    }
    // The slots behind the last unit must be marked free, since that is how a conversion can tell
    // them from units.
    for (int u = 124; u < UNIT_SLOTS; ++u) {
        EXPECT_TRUE(unit(u).is_free()) << u;
    }
}

TEST_F(builtin_units, UnitsKeepTheirTextsFactorsAndOffsets) {
    // A factor turns an amount into the property's base unit, so square meter and kelvin have 1
    // and a mile has 1609.344. An offset is absolute zero on the unit's own scale: -273.15 for
    // Celsius. Names must match to the letter.
    const struct {
        int index;
        std::string_view short_name;
        std::string_view long_name;
        double factor;
        double offset;
    } cases[] = {
        {0, "acre", "acre", 4046.8564224, 0.0},
        {UNIT_SQ_M, "sq.m", "Square Meter", 1.0, 0.0},
        {8, "Angstrom", "Angstrom", 1.e-10, 0.0},
        {18, "light year", "Light Year", 9.46055e15, 0.0},
        {UNIT_MILE, "mile", "Mile", 1609.344, 0.0},
        {23, "mile(Naut)", "Nautical Mile", 1852.0, 0.0},
        {UNIT_EV, "eV", "Eloectron Volt", 1.602176462e-19, 0.0},
        {58, "Btu/s", "British Thermal Unit per Second", 1055.055852, 0.0},
        {UNIT_CELSIUS, "C", "Celsius", 1.0, -273.15},
        {UNIT_FAHRENHEIT, "F", "Fahrenheit", 0.5555555555555555, -459.67},
        {UNIT_KELVIN, "K", "Kelvin", 1.0, 0.0},
        {85, "day", "Day", 86400.0, 0.0},
        {UNIT_TEASPOON, "teaspoon", "Teaspoon", 4.92892e-6, 0.0},
    };
    for (const auto& c : cases) {
        const unit_entry& u = unit(c.index);
        EXPECT_EQ(u.short_name.view(), c.short_name) << c.index;
        EXPECT_EQ(u.long_name.view(), c.long_name) << c.index;
        EXPECT_EQ(u.factor, c.factor) << c.index;
        EXPECT_EQ(u.offset, c.offset) << c.index;
    }
}

// Constants keep their value as text, so the digits survive as written. Entries 9 and 27 differ in
// their last digit although both texts give the same double.
TEST_F(builtin_units, ConstantsKeepTheirTextsAndReadAsNumbers) {
    ASSERT_EQ(tables().constant_count, 44);
    const struct {
        int index;
        std::string_view name;
        std::string_view unit;
        std::string_view value;
    } cases[] = {
        {0, "Astronomical unit", "m", "1.4959787066e11"},
        {2, "Avogadro's number", "/mol", "6.0221367e23"},
        {9, "e", "", "2.718281828459045"},
        {13, "Electron radius (classical)", "m", "2.81794092e-15"},
        {24, "Molar Gas constant", "J/(mol K)", "8.314472"},
        {27, "Natural logarithm base", "", "2.7182818284590452"},
        {34, "Pi", "", "3.141592653589793"},
        {35, "Planck's constant", "J s", "6.6260775e-34"},
        {43, "Stefan-Boltzmann constant", "W/(m2 K4)", "5.67051e-8"},
    };
    for (const auto& c : cases) {
        const constant_entry& k = tables().constants[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(k.name.view(), c.name) << c.index;
        EXPECT_EQ(k.unit.view(), c.unit) << c.index;
        EXPECT_EQ(k.value.view(), c.value) << c.index;
    }
    for (int i = 0; i < 44; ++i) {
        const std::string_view text = tables().constants[static_cast<std::size_t>(i)].value.view();
        double value = 0.0;
        const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops quietly at the first character it cannot use, so the end pointer must
        // be compared as well; otherwise "1.5abc" would pass as 1.5.
        EXPECT_TRUE(status == std::errc{} && end == text.data() + text.size()) << text;
        EXPECT_TRUE(std::isfinite(value) && value > 0.0) << text;
    }
}

TEST_F(builtin_units, LoadingAgainReplacesTheTables) {
    t.calc.units.constant_count = 0;
    // Slot 130 lies beyond the 124 built-in units, so rewriting those alone would leave this entry
    // behind. The load has to clear the whole table first.
    t.calc.units.units[130].property = 3;
    load_builtin_units(t.calc);
    EXPECT_EQ(tables().property_count, 13);
    EXPECT_EQ(tables().unit_count, 124);
    EXPECT_EQ(tables().constant_count, 44);
    EXPECT_TRUE(unit(130).is_free());
}

// The expected values follow (x - from offset) * from factor / to factor + to offset. For 32 F: 32
// + 459.67 = 491.67, times 5/9 is 273.15, and adding Celsius's -273.15 gives 0. An imaginary part
// is only scaled, as 2+3i km becoming 2000+3000i m shows.
TEST_F(builtin_units, ConvertsWithTheStoredFactorsAndOffsets) {
    const struct {
        calc_value x;
        int from;
        int to;
        calc_value expected;
    } cases[] = {
        {{100.0, 0.0}, UNIT_FAHRENHEIT, UNIT_CELSIUS, {37.77777777777777, 0.0}},
        {{32.0, 0.0}, UNIT_FAHRENHEIT, UNIT_CELSIUS, {0.0, 0.0}},
        {{0.0, 0.0}, UNIT_CELSIUS, UNIT_KELVIN, {273.15, 0.0}},
        {{1.0, 0.0}, UNIT_MILE, UNIT_KM, {1.609344, 0.0}},
        {{2.0, 3.0}, UNIT_KM, UNIT_M, {2000.0, 3000.0}},
        // Only the real part is shifted by the offsets.
        {{0.0, 9.0}, UNIT_CELSIUS, UNIT_FAHRENHEIT, {32.0, 9.0 / 0.5555555555555555}},
        {{5.0, 0.0}, UNIT_KM, UNIT_KM, {5.0, 0.0}},
    };
    for (const auto& c : cases) {
        const calc_value y = convert_units(t.calc, c.x, c.from, c.to);
        // Allows a difference of a few units in the last place; the checks after the loop are
        // exact.
        EXPECT_DOUBLE_EQ(y.re, c.expected.re) << c.from << " -> " << c.to;
        EXPECT_DOUBLE_EQ(y.im, c.expected.im) << c.from << " -> " << c.to;
    }
    EXPECT_FALSE(error_pending(t.calc));

    // The exact figures in double arithmetic, and a real temperature stays real.
    const calc_value body = convert_units(t.calc, real_value(100.0), UNIT_FAHRENHEIT, UNIT_CELSIUS);
    // No tolerance here, so even regrouping the multiplication and division in the conversion
    // could make this fail.
    EXPECT_EQ(body.re, 37.77777777777777);
    EXPECT_EQ(body.im, 0.0);
    EXPECT_EQ(convert_units(t.calc, real_value(1.0), UNIT_MILE, UNIT_KM).re, 1.609344);
}

TEST_F(builtin_units, RefusesPairsThatNameNoUnitOrTwoProperties) {
    // UNIT_SLOTS is one past the end of the array, so both indexes must be checked before either
    // entry is looked up.
    const struct {
        int from;
        int to;
    } cases[] = {
        {UNIT_KM, UNIT_KG},    // two properties
        {124, UNIT_TEASPOON},  // a free slot
        {UNIT_TEASPOON, 127},  // the highest index a conversion key can carry
        {-1, UNIT_KM},        {UNIT_KM, UNIT_SLOTS},
    };
    for (const auto& c : cases) {
        // Keeps an error from the previous pair from satisfying the check for this one.
        clear_error(t.calc);
        const calc_value y = convert_units(t.calc, real_value(7.0), c.from, c.to);
        EXPECT_TRUE(error_pending(t.calc)) << c.from << " -> " << c.to;
        EXPECT_EQ(t.calc.errors.last_kind, ERR_DOMAIN);
        // The result is zero rather than the 7 passed in, so a refused conversion cannot be
        // mistaken for an unchanged amount.
        EXPECT_EQ(y, calc_value{});
    }
}

}  // namespace
}  // namespace vexlor
