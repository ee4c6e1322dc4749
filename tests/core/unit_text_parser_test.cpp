/*
 * Feeds small texts to parse_unit_text and checks what ends up in the tables and which message
 * boxes appear. The parser goes line by line, appending properties, units and constants to
 * whatever the tables already hold, and files each unit under the latest property. A faulty line
 * is skipped or reported and reading goes on; only a full table ends it, and only then is the
 * result false. The platform of the test calculator records the boxes, which are compared as a
 * list, so their number and order count too.
 */
#include "core/unit_text_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/unit_table.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Holds just the caption and text of a recorded box, with equality so that whole lists can be
// compared in one expectation.
struct box_text {
    std::string caption;
    std::string text;
    friend bool operator==(const box_text&, const box_text&) = default;
};

// Lets a failed comparison print the boxes in readable form; without it the test library would
// show only raw bytes.
std::ostream& operator<<(std::ostream& out, const box_text& b) { return out << b.caption << ": " << b.text; }

std::vector<box_text> boxes_of(const testing::test_calculator& t) {
    std::vector<box_text> out;
    for (const auto& b : t.sys.boxes) {
        out.push_back({b.caption, b.text});
    }
    return out;
}

// `count` lines made by `line(i)`, each ended by CR LF.
template <typename Make>
std::string lines(int count, Make line) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line(i) + "\r\n";
    }
    return text;
}

// Two-letter names in alphabetical order: "aa", "ab", ... .
std::string ordered_name(int i) { return {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)}; }

// A line has one of three fates besides being accepted. Entries out of order are stored and
// reported. Lines of an unsuitable length, of another kind or with too few commas are dropped
// silently. Lines with a bad number, an overlong text or no property to belong to are dropped with
// a box.
TEST(UnitTextParser, ReportsMalformedLinesAndLeavesThemOut) {
    const std::string long_prop = "Prop: " + std::string(113, 'x');    // 119 characters: read, too long a name
    const std::string longer_prop = "Prop: " + std::string(114, 'x');  // 120 characters: skipped
    // Two commas are the minimum for a unit or a constant; "km, Kilometer" has one and goes
    // unnoticed. A field too many ends up as a bad number instead. A factor of 0 is refused
    // because a conversion divides by the target unit's factor. A short name may have 24
    // characters but not 25, and a constant may be complex.
    const struct {
        std::string_view what;
        std::string text;
        int properties;
        int units;
        int constants;
        // An empty list is a check as well: the line must be dropped, or accepted, without any
        // message.
        std::vector<box_text> boxes;
    } cases[] = {
        {"properties out of order",
         "Prop: Time\r\nProp: Area\r\n",
         2,
         0,
         0,
         {{"Order", "A property is out of alphabetic order: Area"}}},
        {"properties equal but for case",
         "Prop: mass\r\nProp: Mass\r\n",
         2,
         0,
         0,
         {{"Order", "A property is out of alphabetic order: Mass"}}},
        {"units out of order",
         "Prop: P\r\nUnit: km, K, 1.0, 0.0\r\nUnit: Angstrom, A, 1.0, 0.0\r\n",
         1,
         2,
         0,
         {{"Order", "A unit is out of alphabetic order: Angstrom"}}},
        {"units of different properties are not compared",
         "Prop: P\r\nUnit: z, Z, 1, 0\r\nProp: Q\r\nUnit: a, A, 1, 0\r\n",
         2,
         2,
         0,
         {}},
        {"lines shorter than 6 or longer than 119 characters",
         "Prop:\r\nCons:\r\n" + longer_prop + "\r\n",
         0,
         0,
         0,
         {}},
        {"a 119-character line is read",
         long_prop + "\r\n",
         0,
         0,
         0,
         {{"Error", "A text is too long for its field: " + long_prop}}},
        {"other kinds of line", "prop: lower\r\nNote: x, y, 1\r\n", 0, 0, 0, {}},
        {"a unit line without its commas",
         "Prop: P\r\nUnit: km Kilometer 1000\r\nUnit: km, Kilometer\r\n",
         1,
         0,
         0,
         {}},
        {"a constant line without its commas", "Cons: Pi 3.14\r\nCons: Pi, 3.14\r\n", 0, 0, 0, {}},
        {"a unit before any property",
         "Unit: m, Meter, 1.0, 0.0\r\n",
         0,
         0,
         0,
         {{"Error", "A unit comes before any property: Unit: m, Meter, 1.0, 0.0"}}},
        {"a factor that is not a number",
         "Prop: P\r\nUnit: m, Meter, one, 0.0\r\n",
         1,
         0,
         0,
         {{"Error", "A unit factor or offset is not a number: Unit: m, Meter, one, 0.0"}}},
        {"a factor of 0",
         "Prop: P\r\nUnit: m, Meter, 0.0, 0.0\r\n",
         1,
         0,
         0,
         {{"Error", "A unit factor or offset is not a number: Unit: m, Meter, 0.0, 0.0"}}},
        {"an infinite factor",
         "Prop: P\r\nUnit: m, Meter, inf, 0.0\r\n",
         1,
         0,
         0,
         {{"Error", "A unit factor or offset is not a number: Unit: m, Meter, inf, 0.0"}}},
        {"a factor with trailing text",
         "Prop: P\r\nUnit: m, Meter, 1.0x, 0.0\r\n",
         1,
         0,
         0,
         {{"Error", "A unit factor or offset is not a number: Unit: m, Meter, 1.0x, 0.0"}}},
        {"a field too many",
         "Prop: P\r\nUnit: m, Meter, 1.0, 0.0, 5\r\n",
         1,
         0,
         0,
         {{"Error", "A unit factor or offset is not a number: Unit: m, Meter, 1.0, 0.0, 5"}}},
        {"a short name of 25 characters",
         "Prop: P\r\nUnit: " + std::string(25, 'u') + ", U, 1.0, 0.0\r\n",
         1,
         0,
         0,
         {{"Error", "A text is too long for its field: Unit: " + std::string(25, 'u') + ", U, 1.0, 0.0"}}},
        {"a short name of 24 characters",
         "Prop: P\r\nUnit: " + std::string(24, 'u') + ", U, 1.0, 0.0\r\n",
         1,
         1,
         0,
         {}},
        {"a constant unit of 20 characters",
         "Cons: k, " + std::string(20, 'u') + ", 1\r\n",
         0,
         0,
         0,
         {{"Error", "A text is too long for its field: Cons: k, " + std::string(20, 'u') + ", 1"}}},
        {"a constant value that is not a number",
         "Cons: k, m, abc\r\n",
         0,
         0,
         0,
         {{"Error", "A constant value is not a number: Cons: k, m, abc"}}},
        {"an empty constant value",
         "Cons: k, m, \r\n",
         0,
         0,
         0,
         {{"Error", "A constant value is not a number: Cons: k, m, "}}},
        {"a complex constant value", "Cons: k, , 1.5+2i\r\n", 0, 0, 1, {}},
    };
    for (const auto& c : cases) {
        // Both objects are new for each case, since the counts below are totals and the boxes
        // accumulate.
        testing::test_calculator t;
        unit_tables tables;
        // True even for faulty lines, because the return value only tells whether the text was
        // read to its end.
        EXPECT_TRUE(parse_unit_text(t.calc, tables, c.text)) << c.what;
        EXPECT_EQ(tables.property_count, c.properties) << c.what;
        EXPECT_EQ(tables.unit_count, c.units) << c.what;
        EXPECT_EQ(tables.constant_count, c.constants) << c.what;
        EXPECT_EQ(boxes_of(t), c.boxes) << c.what;
    }
}

TEST(UnitTextParser, AFullTableStopsTheReading) {
    // Each text holds one entry more than fits: the limits are 13 properties, 126 units and 101
    // constants. The names must ascend, or "Order" boxes would appear beside the one expected. The
    // two-letter scheme covers this easily, as the 127th name is "ew".
    const std::string many_properties = lines(14, [](int i) { return "Prop: " + ordered_name(i); });
    const std::string many_units =
        "Prop: P\r\n" + lines(127, [](int i) { return "Unit: " + ordered_name(i) + ", U, 1.0, 0.0"; });
    const std::string many_constants = lines(102, [](int i) { return "Cons: " + ordered_name(i) + ", , 1"; });
    const struct {
        std::string_view what;
        std::string text;
        int properties;
        int units;
        int constants;
        std::string_view message;
    } cases[] = {
        {"14 properties", many_properties, 13, 0, 0, "Property array is not large enouph"},
        {"127 units", many_units, 1, 126, 0, "Unit array is not large enouph"},
        {"102 constants", many_constants, 0, 0, 101, "Constant array is not large enouph"},
    };
    for (const auto& c : cases) {
        testing::test_calculator t;
        unit_tables tables;
        // The line after the one that stops the reading is not read.
        EXPECT_FALSE(parse_unit_text(t.calc, tables, c.text + "Cons: after, , 2\r\n")) << c.what;
        EXPECT_EQ(tables.property_count, c.properties) << c.what;
        EXPECT_EQ(tables.unit_count, c.units) << c.what;
        EXPECT_EQ(tables.constant_count, c.constants) << c.what;
        // Exactly one box, so the reading stops at the first entry that does not fit. In the
        // constants case the extra line at the end would otherwise cause a second box.
        EXPECT_EQ(boxes_of(t), (std::vector<box_text>{{"Array size limit", std::string(c.message)}})) << c.what;
        // The 127th unit must not leave traces in the slot behind the last permitted one.
        EXPECT_TRUE(tables.units[126].is_free()) << c.what;
    }
}

TEST(UnitTextParser, ReadsFieldsAndLineEndsLeniently) {
    testing::test_calculator t;
    unit_tables tables;
    // LF alone ends a line; whatever follows a CR on its line is ignored; the
    // last line needs no end; a missing offset means 0.
    const std::string_view text =
        "Prop: Length\n"
        "Unit: ft, Feet, 0.3048\rjunk\r\n"
        "Unit: m, Meter, +1.0, 0\n"
        "Cons: e, , 2.718281828459045";
    // The factor must come out as 0.3048 with the text after the CR ignored, and "+1.0" must be
    // accepted with its sign.
    EXPECT_TRUE(parse_unit_text(t.calc, tables, text));
    EXPECT_TRUE(t.sys.boxes.empty());
    // The counts end the test if they are wrong, so the entries below are known to be filled
    // before they are compared.
    ASSERT_EQ(tables.property_count, 1);
    ASSERT_EQ(tables.unit_count, 2);
    EXPECT_EQ(tables.properties[0].view(), "Length");
    EXPECT_EQ(tables.units[0].short_name.view(), "ft");
    EXPECT_EQ(tables.units[0].long_name.view(), "Feet");
    EXPECT_EQ(tables.units[0].factor, 0.3048);
    EXPECT_EQ(tables.units[0].offset, 0.0);
    // A unit refers to its property by index, and the first property has index 0.
    EXPECT_EQ(tables.units[0].property, 0);
    EXPECT_EQ(tables.units[1].factor, 1.0);
    ASSERT_EQ(tables.constant_count, 1);
    EXPECT_EQ(tables.constants[0].name.view(), "e");
    // The unit field between the two commas holds just a blank, which is not kept.
    EXPECT_EQ(tables.constants[0].unit.view(), "");
    EXPECT_EQ(tables.constants[0].value.view(), "2.718281828459045");
}

// Starts with 13 properties and 124 units, which leaves room for two units and no property.
TEST(UnitTextParser, ASecondTextAddsToTheBuiltInTables) {
    testing::test_calculator t;
    load_builtin_units(t.calc);
    unit_tables& tables = t.calc.units;
    tables.constant_count = 0;  // the user file replaces the constant list
    // Units of the user file join the last property; a new property is the
    // fourteenth and stops the reading.
    EXPECT_FALSE(parse_unit_text(t.calc, tables,
                                 "Cons: Mine, m, 1.25\r\n"
                                 "Unit: tun, Tun, 0.954, 0.0\r\n"
                                 "Unit: cup2, Cup Two, 2.4e-4, 0.0\r\n"
                                 "Prop: Zeta\r\n"));
    // What was read before the stop stays in the tables; nothing is rolled back. The count is 1
    // because the list was emptied beforehand and new entries are added at the count.
    EXPECT_EQ(tables.constant_count, 1);
    EXPECT_EQ(tables.unit_count, 126);
    EXPECT_EQ(tables.units[124].short_name.view(), "tun");
    // Index 12 is "Volume (Fluid)", the last built-in property. Units ahead of any "Prop:" line
    // are accepted here because the tables already hold one.
    EXPECT_EQ(tables.units[124].property, 12);
    // Only cup2 is out of order: "tun" follows the built-in "teaspoon", while "cup2" sorts before
    // "tun" and is stored all the same.
    EXPECT_EQ(boxes_of(t), (std::vector<box_text>{{"Order", "A unit is out of alphabetic order: cup2"},
                                                  {"Array size limit", "Property array is not large enouph"}}));
}

// Only the sign of the result matters. A text that is a prefix of the other sorts first, and "m/s"
// precedes "miles/min" because '/' is below 'i'. Characters must be compared as unsigned: where
// char is signed, 0xE0 is negative and would sort before 'z'.
TEST(UnitTextParser, ComparesIgnoringCase) {
    EXPECT_EQ(compare_ignoring_case("abc", "ABC"), 0);
    EXPECT_LT(compare_ignoring_case("sq.m", "sq.mile"), 0);
    EXPECT_LT(compare_ignoring_case("m/s", "miles/min"), 0);
    EXPECT_GT(compare_ignoring_case("Volume (Fluid)", "volume (dry)"), 0);
    EXPECT_LT(compare_ignoring_case("z", "\xe0"), 0);  // 8-bit characters sort after ASCII
}

}  // namespace
}  // namespace vexlor
