// The catalog tables and their help texts: every example in a help text is
// evaluated and must give the result the text states.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/entry_edit.h"
#include "expression/entry/entry_execute.h"
#include "frontend/catalog/catalog_tables.h"
#include "frontend/text_syntax/plain_result_text.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Checks the catalog tables for their sizes, order and key codes, then runs the examples of the
// help texts through the text reader and the calculator. The counts are written out, so adding or
// removing an entry means changing them here. The table tests guard what the dialogs rely on, such
// as grouped categories and a help text for each function. The example test ties the help texts to
// real results, so a changed result format or a changed function shows up as a text that is no
// longer true.
TEST(catalog_tables, the_function_catalog_holds_its_categories_in_order) {
    constexpr std::array<int, FUNCTION_CATEGORY_COUNT> sizes{23, 8, 8, 20, 9, 13, 27, 26, 25, 16, 8, 9, 0};
    std::array<int, FUNCTION_CATEGORY_COUNT> counted{};
    // Categories may repeat but never go down, which keeps the entries of one category next to
    // each other.
    int previous = 0;
    std::set<key_code> keys;
    std::vector<key_code> twice;
    for (const function_entry& e : function_entries()) {
        EXPECT_GE(static_cast<int>(e.category), previous) << e.signature;  // category by category
        previous = e.category;
        ++counted[e.category];
        // insert() reports false for a key already seen, so the vector collects the second
        // appearance of a key and the set keeps one of each.
        if (!keys.insert(e.key).second) {
            twice.push_back(e.key);
        }
        EXPECT_NE(find_function_help(e.key), nullptr) << e.signature;
    }
    // The last size is 0 because custom functions come from saved programs and have no entries in
    // this table.
    EXPECT_EQ(counted, sizes);
    EXPECT_EQ(function_entries().size(), 192U);
    // Seq, drawListY, drawListXY, listToMatrix and matrixToList stand in two categories.
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(twice, (std::vector<key_code>{447, 448, 461, 462, 481}));
    // 192 entries less 5 repeated keys leave 187 different functions, and so 187 help texts.
    EXPECT_EQ(function_helps().size(), keys.size());  // one paragraph per function, none unused
    EXPECT_EQ(function_category_name(0), "General Math Function");
    EXPECT_EQ(function_category_name(2), "Probability Function");
    EXPECT_EQ(function_category_name(12), "Custom Function");
}

TEST(catalog_tables, the_settled_signatures) {
    // Returns the first match, or an empty view for an unknown key, so a missing function shows as
    // a failed comparison.
    const auto signature_of = [](key_code key) {
        for (const function_entry& e : function_entries()) {
            if (e.key == key) {
                return e.signature;
            }
        }
        return std::string_view{};
    };
    EXPECT_EQ(signature_of(359), "binomCdf(x, n, p)");
    EXPECT_EQ(signature_of(369), "exponCdf(lower, upper, lambda)");
    EXPECT_EQ(signature_of(168), "Ceiling(z)");
}

TEST(catalog_tables, the_variable_groups_and_the_alphabetical_catalog) {
    EXPECT_EQ(variable_entries().size(), 57U);
    // The seven groups add up to the whole table: 11 + 17 + 6 + 6 + 6 + 9 + 2 = 57.
    constexpr std::array<std::size_t, 7> sizes{11, 17, 6, 6, 6, 9, 2};
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(variable_group_order(g).size(), sizes[static_cast<std::size_t>(g)]) << g;
    }
    const auto all = variable_group_order(ALPHABETICAL_GROUP);
    // ASSERT because front() is used on this order further down and needs at least one element.
    ASSERT_EQ(all.size(), 57U);
    std::vector<std::string> names;
    for (const std::uint8_t i : all) {
        // The order holds positions in variable_entries(), not key codes. They are 8-bit, so the
        // table must stay within 256 entries.
        std::string n(variable_entries()[i].name);
        std::transform(n.begin(), n.end(), n.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.push_back(n);
    }
    // Compares lower-case copies, since a plain comparison would put all capitals before the small
    // letters.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(variable_entries()[all.front()].name, "angleMode");
    EXPECT_EQ(variable_group_name(ALPHABETICAL_GROUP), "Catalog of Variable");
    // The store codes: +100 for the setup variables, +50 for the functions,
    // none for the two read-only ones.
    EXPECT_EQ(variable_store_key(1400), 1500);
    // The last code of a range is checked as well as the first: 1427 + 100 = 1527, and below 1626
    // + 50 = 1676.
    EXPECT_EQ(variable_store_key(1427), 1527);
    EXPECT_EQ(variable_store_key(1600), 1650);
    EXPECT_EQ(variable_store_key(1626), 1676);
    // 0 means there is no store code. The variable catalog inserts nothing when such a variable is
    // chosen for writing.
    EXPECT_EQ(variable_store_key(1412), 0);
    EXPECT_EQ(variable_store_key(1429), 0);
    EXPECT_EQ(test_entries().size(), 10U);
    EXPECT_EQ(describe(test_entries()[0].help),
              "Equal to. Returns 1 if the two values are equal, or 0 otherwise. Two lists or two matrices are equal "
              "when they have the same size and equal elements. Example: 2+2=4 gives 1.");
}

// Every help text with its example, from the three catalogs.
std::vector<help_text> every_help() {
    // Copies the help texts, so the result can be walked as a temporary in a range-based for loop.
    std::vector<help_text> all(function_helps().begin(), function_helps().end());
    for (const test_entry& t : test_entries()) {
        all.push_back(t.help);
    }
    for (const variable_entry& v : variable_entries()) {
        all.push_back(v.help);
    }
    return all;
}

TEST(catalog_help, every_example_gives_the_result_its_text_states) {
    int examples = 0;
    for (const help_text& h : every_help()) {
        EXPECT_FALSE(h.text.empty()) << h.key;
        // Example and result come as a pair: one without the other could not be checked.
        EXPECT_EQ(h.example.empty(), h.result.empty()) << h.key;
        if (h.example.empty()) {
            continue;
        }
        ++examples;
        // A fresh calculator with rectangular complex results for each.
        testing::test_calculator t;
        start_engine(t.calc);
        // Set after start_engine, so this setting holds whatever the start put there.
        t.calc.settings.complex = ST_COMPLEX_R;
        const text_reading r = read_text(t.calc, h.example);
        // An example that cannot be read or inserted ends the whole test, while a wrong result
        // below is noted and the next example still runs.
        ASSERT_TRUE(r.ok) << h.example << ": " << input_error_text(r);
        for (const key_code k : r.keys) {
            ASSERT_TRUE(insert_key(t.calc, k, true)) << h.example;
        }
        execute_entry(t.calc);
        EXPECT_FALSE(error_pending(t.calc)) << h.example << ": " << plain_result_text(t.calc);
        EXPECT_EQ(plain_result_text(t.calc), h.result) << h.example << " (key " << h.key << ")";
    }
    // A text that lost both example and result would pass the pair check and be skipped, so the
    // number of examples run needs a lower bound.
    EXPECT_GT(examples, 130);  // no example went missing
}

}  // namespace
}  // namespace vexlor
