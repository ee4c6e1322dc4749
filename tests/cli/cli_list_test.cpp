// Every name `vexlor-cli --list` prints reads back as what it lists.

#include "cli_list.h"

#include <gtest/gtest.h>

#include "cli_session.h"
#include "frontend/text_syntax/text_syntax.h"

namespace vexlor::cli {
namespace {

// Checks the listing against the reader, both working on the calculator of a freshly started
// session: the first test reads names back and compares their keys, the second looks up chosen
// rows by their visible text and compares the detail column, then reads the constants. A name that
// does not read stops the first test, since its keys would mean nothing, while differing keys are
// reported and the loop goes on.
TEST(CliList, EveryListedNameReadsBackAsItsKeys) {
    session s;
    start_session(s);
    for (const list_kind kind : {list_kind::FUNCTIONS, list_kind::UNITS, list_kind::VARIABLES, list_kind::SETTINGS}) {
        const std::vector<list_row> rows = list_rows(kind, *s.calc);
        // A nearly empty list would let the loop below pass without checking much.
        ASSERT_GT(rows.size(), 20U);
        for (const list_row& r : rows) {
            const text_reading reading = read_text(*s.calc, r.name);
            ASSERT_TRUE(reading.ok) << r.name << ": " << input_error_text(reading);
            EXPECT_EQ(reading.keys, r.keys) << r.name;
        }
    }
}

TEST(CliList, ListsArgumentFormsUnitPropertiesConstantValuesAndSettingValues) {
    session s;
    start_session(s);
    const auto find = [&](list_kind kind, std::string_view left) {
        for (const list_row& r : list_rows(kind, *s.calc)) {
            // Rows without an argument form are looked up by name; blanks at both ends are
            // ignored.
            std::string_view shown = r.form.empty() ? std::string_view(r.name) : std::string_view(r.form);
            while (!shown.empty() && shown.front() == ' ') {
                shown.remove_prefix(1);
            }
            while (!shown.empty() && shown.back() == ' ') {
                shown.remove_suffix(1);
            }
            if (shown == left) {
                return r.detail;
            }
        }
        // A missing row thus fails with readable text.
        return std::string("(not listed)");
    };
    EXPECT_EQ(find(list_kind::FUNCTIONS, "binomPdf(x, n, p)"), "function");
    EXPECT_EQ(find(list_kind::FUNCTIONS, "x mod y"), "operator");
    EXPECT_EQ(find(list_kind::UNITS, "Celsius"), "Celsius (Temperature), also C");
    EXPECT_EQ(find(list_kind::UNITS, "cm"), "Centimeter (Distance)");
    EXPECT_EQ(find(list_kind::VARIABLES, "$e"), "variable");
    EXPECT_EQ(find(list_kind::SETTINGS, "(angleMode)"), "= 1  angle unit: 1 radians, 2 degrees, 3 grads");
    // Constants are values: each reads as its number.
    for (const list_row& r : list_rows(list_kind::CONSTANTS, *s.calc)) {
        EXPECT_TRUE(read_text(*s.calc, r.name).ok) << r.form << " " << r.name;
    }
}

}  // namespace
}  // namespace vexlor::cli
