// The start-up check of the operator and argument tables: silent on the
// built-in tables, one "Opps" box per fault on faulty ones.

#include "expression/tables/operator_table_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vexlor {
namespace {

// Runs the table check on damaged copies of the built-in tables and compares the texts of the
// boxes it shows, in order. Each test changes the rows or descriptors of its fixture and then
// calls run. GoogleTest builds a new fixture for each test, so no damage carries over to the next.
constexpr std::string_view COUNT_WRONG = "Function Argument Count is Incorrect";
constexpr std::string_view NOT_FOUND = "Function argument for function op-code could not be found";
constexpr std::string_view KIND_WRONG =
    "A short function needs an argument count of 1 and a function needs an argument count > 1";

struct check_fixture : ::testing::Test {
    testing::test_calculator t;
    std::vector<operator_entry> rows{operator_table.begin(), operator_table.end()};
    std::vector<argument_descriptor> descriptors{argument_descriptors.begin(), argument_descriptors.end()};

    // The returned count is compared with all recorded boxes, so a test must not have caused a box
    // before it calls this.
    std::vector<std::string> run() {
        const int shown = check_operator_tables(t.calc, rows, descriptors);
        std::vector<std::string> texts;
        for (const recorded_box& b : t.sys.boxes) {
            EXPECT_EQ(b.caption, "Opps");
            EXPECT_EQ(b.icon, box_icon::WARNING);
            texts.push_back(b.text);
        }
        EXPECT_EQ(shown, static_cast<int>(texts.size()));
        return texts;
    }
    // Finds the index through the built-in table, so changed rows do not matter. The opcode must
    // have a descriptor: a negative index would become a huge one in the cast.
    argument_descriptor& descriptor(int opcode) {
        return descriptors[static_cast<std::size_t>(
            operator_table[static_cast<std::size_t>(opcode)].argument_descriptor)];
    }
};

TEST_F(check_fixture, BuiltInTablesPassSilently) {
    EXPECT_EQ(prepare_operator_tables(t.calc), 0);
    EXPECT_TRUE(t.sys.boxes.empty());
    EXPECT_TRUE(run().empty());
}

TEST_F(check_fixture, CountThatDisagreesWithTheTypes) {
    descriptor(52).count = 3;  // nPr( keeps two types
    EXPECT_EQ(run(), std::vector<std::string>{std::string(COUNT_WRONG)});
}

TEST_F(check_fixture, DescriptorOfAMissingOpcode) {
    descriptors.front().opcode = 300;
    // The row that lost its descriptor now disagrees with its field as well.
    EXPECT_EQ(run(), (std::vector<std::string>{std::string(NOT_FOUND), "Operator argument descriptor is wrong"}));
}

TEST_F(check_fixture, OneArgumentAndMultiArgumentCounts) {
    argument_descriptor& sin = descriptor(7);
    sin.count = 2;
    // The types are changed along with the count, so the two still agree and only the rule for the
    // kind is broken.
    sin.types[1] = ARG_REAL;
    argument_descriptor& fmod = descriptor(4);
    fmod.count = 1;
    fmod.types[1] = ARG_NONE;
    // Kinds other than 3 and 4 are not held to a count.
    argument_descriptor& fn_int = descriptor(149);
    fn_int.count = 1;
    fn_int.types = {ARG_REAL, ARG_NONE, ARG_NONE, ARG_NONE, ARG_NONE, ARG_NONE};
    EXPECT_EQ(run(), (std::vector<std::string>{std::string(KIND_WRONG), std::string(KIND_WRONG)}));
}

TEST_F(check_fixture, RowsOutOfOrderOrWithAWrongDescriptorField) {
    // Two rows are out of place, but a single message about the order is expected.
    std::swap(rows[10], rows[11]);
    rows[20].argument_descriptor = 0;
    EXPECT_EQ(run(),
              (std::vector<std::string>{"Operator table is out of order", "Operator argument descriptor is wrong"}));
}

}  // namespace
}  // namespace vexlor
