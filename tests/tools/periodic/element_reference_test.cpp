// The element text against an independent reference table (see
// element_reference.h): weights, densities, melting and boiling points,
// electronegativities and first ionization potentials, at stated
// tolerances. The differences that are known and kept are listed with their
// reason; any other difference fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "periodic/element_reference.h"
#include "support/test_support.h"
#include "tools/periodic/element.h"

namespace vexlor {
namespace {

// The values run from 0 without gaps because they index field_names and the test loops from WEIGHT
// to IONIZATION. A further field needs a name there, a case in compare() and a loop that reaches
// it.
enum checked_field : int { WEIGHT, DENSITY, MELTING, BOILING, ELECTRONEGATIVITY, IONIZATION };

constexpr std::array<const char*, 6> field_names{"atomic weight", "density",           "melting point",
                                                 "boiling point", "electronegativity", "ionization potential"};

constexpr double KELVIN_OFFSET = 273.15;
// Divides the reference's kJ/mol into eV: 380 / 96.485 = 3.94.
constexpr double KJ_PER_MOLE_PER_EV = 96.485;

// Kept differences. The lines of Hydrogen, Iron, Arsenic, Krypton and
// Meitnerium are fixed texts of the calculator; the others are values on
// which the reference sources disagree.
struct known_difference {
    int atomic_number;
    checked_field field;
    const char* reason;
};
// Each entry has to be a real difference: the test fails if one of these pairs comes within its
// tolerance. The size in the type must be kept in step with the entries.
constexpr std::array<known_difference, 7> known_differences{{
    {6, BOILING, "carbon sublimes; 3825 is the common handbook figure, the reference gives 4000 K"},
    {36, DENSITY, "a fixed text: krypton's line carries 1.784 g/l (the reference: 3.749)"},
    {85, IONIZATION, "an estimate, 9.3 eV; the reference's 9.54 eV predates the measured 9.32"},
    {87, IONIZATION, "the measured 4.073 eV; the reference gives 380 kJ/mol (3.94 eV)"},
    {90, IONIZATION, "the measured 6.307 eV; the reference gives 587 kJ/mol (6.08 eV)"},
    {95, DENSITY, "13.67 g/cm3 of the double-hexagonal metal; the reference gives 12"},
    {97, DENSITY, "14.78 g/cm3 of the metal; the reference gives 13.25"},
}};

// Element and field must both match, so carbon's melting point is still held to its tolerance.
bool is_known(int z, checked_field f) {
    return std::any_of(known_differences.begin(), known_differences.end(),
                       [&](const known_difference& d) { return d.atomic_number == z && d.field == f; });
}

// The number a text begins with ("817 (triple point)" gives 817); nothing
// for "--", "----" and the like.
std::optional<double> leading_number(std::string_view text) {
    double value = 0.0;
    // from_chars ignores the locale and skips no leading blanks, so the number must start at the
    // first character and use a point.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc{} || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

struct reference_row {
    int z = 0;
    std::array<std::string, 9> cells;  // number, symbol, mass, solid density, gas density, mp, bp, EN, IE
};

// Cuts the table into lines at \n and each line into nine cells at ", ". The last line may lack
// its \n, since a search that finds nothing takes the rest of the text.
std::vector<reference_row> reference_rows() {
    std::vector<reference_row> rows;
    std::string_view text = testing::ELEMENT_REFERENCE;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        reference_row row;
        for (std::string& cell : row.cells) {
            const std::size_t cut = line.find(", ");
            cell = std::string(line.substr(0, cut));
            // Once no separator is left the line becomes empty, so a short row fills its remaining
            // cells with empty strings, which later read as no number.
            line.remove_prefix(cut == std::string_view::npos ? line.size() : cut + 2);
        }
        // The first cell must begin with a number. The optional is read unchecked, so a blank line
        // inside the table would be undefined behaviour.
        row.z = static_cast<int>(*leading_number(row.cells[0]));
        rows.push_back(row);
    }
    return rows;
}

// A side is empty when its text begins with no number; the tolerance counts only when both sides
// are set.
struct comparison {
    std::optional<double> ours;
    std::optional<double> reference;
    double tolerance = 0.0;
};

// Picks the calculator's field and the reference's cell for one quantity, converts the reference
// to the calculator's unit and sets the largest absolute difference allowed.
comparison compare(const element_data& e, const reference_row& r, checked_field f) {
    const auto field = [&](int i) { return e.fields[static_cast<std::size_t>(i)].view(); };
    const auto cell = [&](int i) { return leading_number(r.cells[static_cast<std::size_t>(i)]); };
    comparison c;
    switch (f) {
        case WEIGHT:
            // The usual tolerance is a thousandth of the weight, so 55.847 allows about 0.056.
            c.ours = leading_number(field(2));
            c.reference = cell(2);
            // A mass number of the longest-lived isotope is a whole number
            // that sources choose differently.
            c.tolerance = field(2).find("most stable") != std::string_view::npos ? 3.0 : 1e-3 * c.ours.value_or(0);
            break;
        case DENSITY: {
            // The unit inside the calculator's text chooses the column: g/l is compared with the
            // gas density, anything else with the solid one.
            const bool gas = field(5).find("(g/l)") != std::string_view::npos;
            c.ours = leading_number(field(5));
            c.reference = cell(gas ? 4 : 3);
            c.tolerance = 0.05 * c.ours.value_or(0);
            break;
        }
        case MELTING:
        case BOILING:
            // The calculator holds the boiling point before the melting point, the reference the
            // other way round.
            c.ours = leading_number(field(f == MELTING ? 4 : 3));
            c.reference = cell(f == MELTING ? 5 : 6);
            if (c.reference) {
                // Taken from the kelvin value, before the shift to Celsius. For carbon's 4000 K
                // that is max(10, 80) = 80; the shifted value 3726.85 lies 98.15 from 3825, which
                // is why carbon is on the list of kept differences.
                c.tolerance = std::max(10.0, 0.02 * *c.reference);
                *c.reference -= KELVIN_OFFSET;
            }
            break;
        case ELECTRONEGATIVITY:
            c.ours = leading_number(field(9));
            c.reference = cell(7);
            // The extra 1e-9 lets a difference of 0.1 pass when binary rounding puts it slightly
            // above.
            c.tolerance = 0.1 + 1e-9;
            break;
        case IONIZATION:
            c.ours = leading_number(field(14));
            c.reference = cell(8);
            if (c.reference) {
                *c.reference /= KJ_PER_MOLE_PER_EV;
            }
            c.tolerance = 0.05;
            break;
    }
    return c;
}

TEST(element_reference, every_element_agrees_with_the_reference_table) {
    testing::test_calculator t;
    const std::vector<reference_row> rows = reference_rows();
    ASSERT_EQ(rows.size(), 109U);
    int compared = 0;
    for (const reference_row& r : rows) {
        element_data e;
        // The reference counts elements from 1, load_element from 0.
        ASSERT_TRUE(load_element(t.calc, r.z - 1, e));
        EXPECT_EQ(e.fields[1].view(), r.cells[1]) << "symbol of " << r.z;
        for (int f = WEIGHT; f <= IONIZATION; ++f) {
            const auto field = static_cast<checked_field>(f);
            const comparison c = compare(e, r, field);
            // A value missing on either side is skipped and not counted.
            if (!c.ours || !c.reference) {
                continue;
            }
            ++compared;
            const bool agrees = std::fabs(*c.ours - *c.reference) <= c.tolerance;
            if (is_known(r.z, field)) {
                // Turned round for kept differences, so an entry that has become needless is
                // noticed and can be removed.
                EXPECT_FALSE(agrees) << "a kept difference that is none: " << r.z << " "
                                     << field_names[static_cast<std::size_t>(f)];
                continue;
            }
            EXPECT_TRUE(agrees) << r.cells[1] << " (" << r.z << ") " << field_names[static_cast<std::size_t>(f)]
                                << ": ours " << *c.ours << ", reference " << *c.reference << ", tolerance "
                                << c.tolerance;
        }
    }
    // 109 elements with six fields give at most 654 pairs. The lower bound catches a parsing fault
    // that leaves most values empty, which would otherwise pass by comparing next to nothing.
    EXPECT_GT(compared, 450);
}

}  // namespace
}  // namespace vexlor
