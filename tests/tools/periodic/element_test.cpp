// The element text, its parsing and its rows.

#include "tools/periodic/element.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "tools/periodic/element_text.h"

namespace vexlor {
namespace {

// Indices into the table, one less than the atomic number: iron, number 26, is 25.
constexpr int IRON = 25;
constexpr int ARSENIC = 32;
constexpr int KRYPTON = 35;
constexpr int MEITNERIUM = 108;

class element_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // load the test goes on with whatever the element then holds.
    element_data load(int index) {
        element_data e;
        EXPECT_TRUE(load_element(t.calc, index, e));
        return e;
    }
};

TEST_F(element_test, the_text_holds_109_lines_of_18_fields) {
    std::string_view text = ELEMENT_TEXT;
    int lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        // The last line needs its \r\n too. Without this stop, npos + 2 would wrap round to 1 and
        // the loop would go on one character at a time.
        ASSERT_NE(end, std::string_view::npos);
        const std::string_view line = text.substr(0, end);
        EXPECT_LT(line.size(), 200U);
        EXPECT_TRUE(line.ends_with(", ")) << line;
        int fields = 0;
        // Every field is followed by a separator, the last one included, so the number of
        // separators is the number of fields.
        for (std::size_t at = line.find(", "); at != std::string_view::npos; at = line.find(", ", at + 2)) {
            ++fields;
        }
        EXPECT_EQ(fields, ELEMENT_FIELD_COUNT) << line;
        text.remove_prefix(end + 2);
        ++lines;
    }
    EXPECT_EQ(lines, ELEMENT_COUNT);
    EXPECT_EQ(load(0).fields[0].view(), "Hydrogen");
    EXPECT_EQ(load(90).fields[0].view(), "Proctactinium");
    EXPECT_EQ(load(MEITNERIUM).fields[1].view(), "Mt");
}

TEST_F(element_test, iron_shows_its_rows_in_the_three_forms) {
    const element_data iron = load(IRON);
    struct row_case {
        int row;
        const char* name;
        const char* cell;
    };
    // Rows are not fields: row 0 is the symbol and row 1 the name, while the fields hold the name
    // first. The signs such as \xB0 are single bytes, and that literal is split because the C
    // after it would be read as a hex digit.
    const row_case cases[] = {
        {0, "Symbol", "Fe"},
        {1, "Name", "Iron"},
        {2, "Atomic Number", "26"},
        {3, "Atomic Weight", "55.847 g/mole"},
        {4, "Boiling Point",
         "2861 \xB0"
         "C"},
        {6, "Density", "7.874 g/cm\xB3"},
        {7, "Oxidation States", "3, 2"},
        {9, "Electronegativity", "1.83 (Pauling scale)"},
        {10, "Electron Config.", "[Ar]3d6,4s2"},
        {12, "Crystal Struct.", "Cubic, body centered"},
        {16, "Thermal Conductivity", "80.2 W/([m][K])"},
        {17, "Atomic Radius", "1.26 \xC5"},
    };
    for (const row_case& c : cases) {
        EXPECT_EQ(element_row(iron, c.row, ROW_NAME).view(), c.name);
        EXPECT_EQ(element_row(iron, c.row, ROW_CELL).view(), c.cell) << c.name;
        EXPECT_EQ(element_row(iron, c.row, ROW_LINE).view(), std::string(c.name) + ": " + c.cell);
    }
}

TEST_F(element_test, gases_keep_their_unit_and_missing_values_show_dashes) {
    const element_data krypton = load(KRYPTON);
    // The text brings its own unit, so the g/cm\xB3 that iron shows is not added.
    EXPECT_EQ(element_row(krypton, ELEMENT_DENSITY_ROW, ROW_CELL).view(), "1.784 (g/l)");
    // This row adds its suffix even to a missing value, unlike the density and crystal rows of
    // Meitnerium below, which show the dashes alone.
    EXPECT_EQ(element_row(krypton, 9, ROW_CELL).view(), "---- (Pauling scale)");
    // A remark in the text stays between the number and the unit.
    EXPECT_EQ(element_row(krypton, 5, ROW_CELL).view(),
              "-157.36 (triple point) \xB0"
              "C");
    EXPECT_EQ(element_row(krypton, 7, ROW_CELL).view(), "0,2");
    const element_data mt = load(MEITNERIUM);
    EXPECT_EQ(element_row(mt, ELEMENT_DENSITY_ROW, ROW_CELL).view(), "----");
    EXPECT_EQ(element_row(mt, 12, ROW_CELL).view(), "----");
    EXPECT_EQ(element_row(mt, ELEMENT_WEIGHT_ROW, ROW_CELL).view(), "268 (most stable) g/mole");
}

TEST_F(element_test, only_number_rows_with_a_value_can_be_taken_as_a_constant) {
    const element_data iron = load(IRON);
    const element_data krypton = load(KRYPTON);
    const element_data arsenic = load(ARSENIC);
    struct taken_case {
        const element_data* e;
        int row;
        const char* text;  // "" cannot be taken
    };
    // Empty results come from rows of text, from a missing value (krypton, row 9) and from row 18,
    // one past the last. The weight comes without its unit, but the density keeps it and arsenic's
    // boiling point keeps its remark.
    const taken_case cases[] = {
        {&iron, 2, "26"},
        {&iron, 3, "55.847"},
        {&iron, 6, "7.874 g/cm\xB3"},
        {&iron, 0, ""},
        {&iron, 7, ""},
        {&iron, 12, ""},
        {&krypton, 9, ""},
        {&krypton, 18, ""},
        {&krypton, 6, "1.784 (g/l)"},
        {&arsenic, 4, "614 (subl. point)"},
    };
    for (const taken_case& c : cases) {
        EXPECT_EQ(element_constant_text(*c.e, c.row).view(), c.text) << c.e->index << " " << c.row;
    }
}

TEST_F(element_test, an_index_outside_the_table_loads_nothing) {
    element_data e;
    // Valid indices run from 0 to 108, so 109 is the first one past the end.
    EXPECT_FALSE(load_element(t.calc, 109, e));
    EXPECT_FALSE(load_element(t.calc, -1, e));
    // The element still has the index of one never loaded. No message appears either, so the
    // returned false is the caller's only sign.
    EXPECT_EQ(e.index, -1);
    EXPECT_TRUE(t.sys.boxes.empty());
}

}  // namespace
}  // namespace vexlor
