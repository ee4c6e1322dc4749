// The test catalog and the variable catalog with their help texts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "frontend/catalog/catalog_tables.h"

namespace vexlor {

namespace {

// Shortens the table rows. Example and result may be left out and are then empty, which the HTML
// reference takes as a help text without an example. The views point to string literals, so they
// stay valid for the whole run.
constexpr help_text h(key_code key, std::string_view text, std::string_view example = {},
                      std::string_view result = {}) {
    return help_text{key, text, example, result};
}

// clang-format off
constexpr std::array<test_entry, TEST_ENTRY_COUNT> tests{{
    {"value1 = value2", h(393, "Equal to. Returns 1 if the two values are equal, or 0 otherwise. Two lists or two matrices are equal when they have the same size and equal elements.", "2+2=4", "1")},
    {"value1 <> value2", h(392, "Not equal to. Returns 1 if the two values differ, or 0 otherwise. Lists and matrices are compared as a whole.", "2<>3", "1")},
    {"value1 < value2", h(389, "Less than. Returns 1 if value1 is less than value2, or 0 otherwise. Complex values are compared by their real parts.", "2<3", "1")},
    {"value1 <= value2", h(388, "Less than or equal to. Returns 1 if value1 is less than or equal to value2, or 0 otherwise.", "3<=3", "1")},
    {"value1 > value2", h(391, "Greater than. Returns 1 if value1 is greater than value2, or 0 otherwise.", "2>3", "0")},
    {"value1 >= value2", h(390, "Greater than or equal to. Returns 1 if value1 is greater than or equal to value2, or 0 otherwise.", "3>=2", "1")},
    {"value1 AND value2", h(395, "Logical and. Returns 1 if neither value is zero, or 0 otherwise. Neither value can be a matrix.", "1 AND 0", "0")},
    {"value1 OR value2", h(397, "Logical or. Returns 1 if at least one value is not zero, or 0 otherwise. Neither value can be a matrix.", "1 OR 0", "1")},
    {"value1 XOR value2", h(396, "Returns 1 if only one value is zero, or 0 otherwise. Neither value can be a matrix.", "1 XOR 1", "0")},
    {"NOT(value)", h(394, "Logical not. Returns 1 if the value is zero, or 0 otherwise.", "NOT(0)", "1")},
}};

// The position is the group number that the rows of the variable table give as their first
// argument, so reordering the names means renumbering those rows. The last name belongs to
// ALPHABETICAL_GROUP, which no row uses: its content is derived.
constexpr std::array<std::string_view, VARIABLE_GROUP_COUNT> group_names{{
    "Setup/Mode Variable",
    "Plot Setup Variable",
    "Plot Function Variable: f(x)",
    "Plot Parametric Variable: X(t), Y(t)",
    "Plot Polar Variable: R(theta)",
    "Program Function Variable: f()",
    "Miscellaneous Variable",
    "Catalog of Variable",
}};

// Like h, but for a variable: it also records the group whose list the variable appears in. The
// key ends up inside the help text, which is where the dialogs look it up.
constexpr variable_entry v(int group, std::string_view name, key_code key, std::string_view text,
                           std::string_view example = {}, std::string_view result = {}) {
    return variable_entry{group, name, help_text{key, text, example, result}};
}

// Row order is what the user sees within a group, and it need not follow the keys: the parametric
// group lists X1 to X3 before Y1 to Y3, while their keys alternate between X and Y. Rows can be
// moved without touching the orders below, which are computed from this table. Row numbers and
// group starts are stored in 8 bits, so the table must not grow past 255 rows.
constexpr std::array<variable_entry, VARIABLE_ENTRY_COUNT> variables{{
    v(0, "angleMode", 1400, "Angle unit of the trigonometric functions: 1 radians, 2 degrees, 3 gradians. Storing another value gives Domain Error."),
    v(0, "baseBits", 1401, "Word size of Base-n mode: 1 for 8 bits, 2 for 16 bits, 3 for 32 bits."),
    v(0, "baseType", 1402, "Number base of Base-n mode: 1 binary, 2 octal, 3 decimal, 4 hexadecimal."),
    v(0, "calcMode", 1403, "The calculator face: 1 COMP, 2 PLOT, 3 STATS, 4 MATRIX, 5 BASE-n, 6 LIST (the PROG face and the periodic table read 1). Storing a value switches the face."),
    v(0, "complexFormat", 1404, "Form of complex results: 1 real only (a complex result is an error), 2 rectangular a+bi, 3 polar."),
    v(0, "decimalDigits", 1405, "Number of decimal digits of the Fixed, Scientific and Engineering formats, 0 to 10."),
    v(0, "decimalMark", 1406, "Decimal mark of results: 1 point, 2 comma."),
    v(0, "keyClick", 1407, "Key click: 1 off, 2 on."),
    v(0, "numberFormat", 1408, "Format of results: 1 Float, 2 Fixed, 3 Scientific, 4 Engineering."),
    v(0, "statsRegress", 1409, "Regression of the statistics: 1 linear, 2 logarithmic, 3 exponential, 4 power."),
    v(0, "statsVar", 1410, "Kind of statistics: 1 one variable, 2 two variables."),
    v(1, "connectDots", 1413, "Whether the plots join their points by lines: 1 off, 2 on."),
    v(1, "displayGrid", 1414, "Whether the plot shows its grid: 1 off, 2 on."),
    v(1, "enablePlots", 1411, "Whether the plot functions are drawn (2) or only the drawing is shown (1)."),
    v(1, "plotCursor", 1415, "Cursor mode of the PLOT face: 1 trace, 2 box zoom, 3 pan, 4 rotate (3D plots)."),
    v(1, "plotType", 1416, "Plot type: 1 function, 2 polar, 3 parametric, 4 3D."),
    v(1, "plotType3D", 1428, "Kind of 3D plot: 1 cartesian, 2 cylindrical, 3 spherical."),
    v(1, "tMax", 1417, "Largest parameter value of parametric plots (shared with thetaMax)."),
    v(1, "tMin", 1418, "Smallest parameter value of parametric plots (shared with thetaMin)."),
    v(1, "tStep", 1419, "Step of the parameter of parametric plots (shared with thetaStep)."),
    v(1, "thetaMax", 1420, "Largest angle of polar plots (shared with tMax)."),
    v(1, "thetaMin", 1421, "Smallest angle of polar plots (shared with tMin)."),
    v(1, "thetaStep", 1422, "Step of the angle of polar plots (shared with tStep)."),
    v(1, "xMax", 1423, "Right edge of the plot window."),
    v(1, "xMin", 1424, "Left edge of the plot window."),
    v(1, "yMax", 1425, "Top edge of the plot window."),
    v(1, "yMin", 1426, "Bottom edge of the plot window."),
    v(1, "zScale", 1427, "Scale of the z axis of 3D plots."),
    v(2, "f1(x)", 1600, "Function plot expression 1 in x. Reading it inserts the expression; storing an expression into it defines the plot function."),
    v(2, "f2(x)", 1601, "Function plot expression 2 in x."),
    v(2, "f3(x)", 1602, "Function plot expression 3 in x."),
    v(2, "f4(x)", 1603, "Function plot expression 4 in x."),
    v(2, "f5(x)", 1604, "Function plot expression 5 in x."),
    v(2, "f6(x)", 1605, "Function plot expression 6 in x."),
    v(3, "X1(t)", 1612, "x expression of parametric plot 1 in t."),
    v(3, "X2(t)", 1614, "x expression of parametric plot 2 in t."),
    v(3, "X3(t)", 1616, "x expression of parametric plot 3 in t."),
    v(3, "Y1(t)", 1613, "y expression of parametric plot 1 in t."),
    v(3, "Y2(t)", 1615, "y expression of parametric plot 2 in t."),
    v(3, "Y3(t)", 1617, "y expression of parametric plot 3 in t."),
    v(4, "R1(theta)", 1606, "Polar plot expression 1: the radius as a function of theta."),
    v(4, "R2(theta)", 1607, "Polar plot expression 2 in theta."),
    v(4, "R3(theta)", 1608, "Polar plot expression 3 in theta."),
    v(4, "R4(theta)", 1609, "Polar plot expression 4 in theta."),
    v(4, "R5(theta)", 1610, "Polar plot expression 5 in theta."),
    v(4, "R6(theta)", 1611, "Polar plot expression 6 in theta."),
    v(5, "f1()", 1618, "f1() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f2()", 1619, "f2() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f3()", 1620, "f3() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f4()", 1621, "f4() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f5()", 1622, "f5() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f6()", 1623, "f6() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f7()", 1624, "f7() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f8()", 1625, "f8() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(5, "f9()", 1626, "f9() " "program function expression. Use this variable to read from or write to the program function expression. The program function expressions are used by the f() and In f() instructions in PROG mode."),
    v(6, "plotButton", 1429, "The last cursor-pad button pressed in the PLOT face (1 Home, 2 left, 3 right, 4 up, 5 down), or 0 when none; reading it resets it to 0. Read only, for programs that react to the cursor pad."),
    v(6, "tickCount", 1412, "Milliseconds of the system clock; while a program runs, the milliseconds since it started. Read only."),
}};
// clang-format on

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Orders names without regard to ASCII case. The first differing character decides, so "thetaMax"
// comes before "tMax" because h precedes m. When one name is the beginning of the other, the
// shorter comes first, as with "plotType" and "plotType3D". Equal names give false in both
// directions, which the sort below needs in order to stop.
constexpr bool name_less(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return lower(a[i]) < lower(b[i]);
        }
    }
    return a.size() < b.size();
}

// Holds row numbers of the variable table and no copies of its entries. Group g occupies `rows`
// from start[g] up to, but not including, start[g + 1], so no separate lengths are stored.
struct group_orders {
    std::array<std::uint8_t, VARIABLE_ENTRY_COUNT> rows{};       // the seven groups, one after the other
    std::array<std::uint8_t, VARIABLE_GROUP_COUNT + 1> start{};  // where each group starts in `rows`
    std::array<std::uint8_t, VARIABLE_ENTRY_COUNT> sorted{};     // the eighth group: all, by name
};

// Computes both orders from the variable table. For the groups it scans the whole table once per
// group, which keeps the table order inside a group even if its rows are not adjacent.
constexpr group_orders make_orders() {
    group_orders o;
    int at = 0;
    for (int g = 0; g < ALPHABETICAL_GROUP; ++g) {
        // Recorded before the group's rows are appended. A group without rows would get the same
        // start as the next one and thus an empty range.
        o.start[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(at);
        for (std::size_t i = 0; i < variables.size(); ++i) {
            if (variables[i].group == g) {
                // The position advances across groups and is not reset, which is what packs the
                // groups one after the other.
                o.rows[static_cast<std::size_t>(at++)] = static_cast<std::uint8_t>(i);
            }
        }
    }
    // Closes the last real group and at the same time holds the number of rows placed, which the
    // static_assert below compares with the table size.
    o.start[ALPHABETICAL_GROUP] = static_cast<std::uint8_t>(at);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        // Starts as the plain table order; the sort then moves these row numbers and leaves the
        // table itself alone.
        o.sorted[i] = static_cast<std::uint8_t>(i);
    }
    // Insertion sort: stable, so equal names keep table order.
    for (std::size_t i = 1; i < o.sorted.size(); ++i) {
        // The first i entries are already sorted, and the new one moves down until its left
        // neighbour is not greater. The test j > 0 must come first: at j = 0 the index j - 1 would
        // wrap around, as it is unsigned.
        for (std::size_t j = i; j > 0 && name_less(variables[o.sorted[j]].name, variables[o.sorted[j - 1]].name); --j) {
            const std::uint8_t t = o.sorted[j];
            o.sorted[j] = o.sorted[j - 1];
            o.sorted[j - 1] = t;
        }
    }
    return o;
}

// Evaluated at compile time, so the orders exist before any code runs and an index out of range in
// make_orders would stop the build.
constexpr group_orders orders = make_orders();
// A row whose group is not between 0 and 6 matches no pass of make_orders, so the total falls
// short and the build fails. Without this check the variable would be missing from its type's list
// and still appear in the alphabetical one.
static_assert(orders.start[ALPHABETICAL_GROUP] == VARIABLE_ENTRY_COUNT, "every variable is in one of the seven groups");

}  // namespace

// The span refers to a constant table with static lifetime, so callers may keep it. The keys are
// not in ascending order here, so a test has to be searched by key, as the test dialog does.
std::span<const test_entry> test_entries() { return tests; }

// A number outside the groups gives an empty name instead of reading past the array.
std::string_view variable_group_name(int group) {
    if (group < 0 || group >= VARIABLE_GROUP_COUNT) {
        return {};
    }
    return group_names[static_cast<std::size_t>(group)];
}

// The index into this span is the common currency of the variable catalog: variable_group_order
// returns such indices and variable_list_text expects one.
std::span<const variable_entry> variable_entries() { return variables; }

// Returns table rows in display order, to be looked up in variable_entries(). The alphabetical
// group has an array of its own and is answered first; an unknown group gives an empty span, so
// callers that loop over it do nothing.
std::span<const std::uint8_t> variable_group_order(int group) {
    if (group == ALPHABETICAL_GROUP) {
        return orders.sorted;
    }
    if (group < 0 || group >= ALPHABETICAL_GROUP) {
        return {};
    }
    // With the present table, group 1 runs from 11 to 28, which is 17 rows after the 11 of group
    // 0. Group 6 ends at the closing mark that make_orders stored, so its range is 55 to 57.
    const std::size_t from = orders.start[static_cast<std::size_t>(group)];
    const std::size_t to = group + 1 == ALPHABETICAL_GROUP ? orders.start[ALPHABETICAL_GROUP]
                                                           : orders.start[static_cast<std::size_t>(group) + 1];
    // The second argument of subspan is a length and not an end position, hence the subtraction.
    return std::span<const std::uint8_t>(orders.rows).subspan(from, to - from);
}

}  // namespace vexlor
