// The user constants file: first start, later starts, adding and deleting,
// and files that are not what they should be.

#include "tools/constants/constants_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "core/unit_text_parser.h"
#include "support/failing_writes.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Each test gets a new fixture and with it an empty data folder, so there is no constants file
// until load_constants or write_file makes one.
class constants_file : public ::testing::Test {
protected:
    testing::test_calculator t;

    std::filesystem::path path() { return constants_file_path(t.calc); }
    // Binary mode keeps the \r\n pairs as they are on disk. A file that cannot be opened reads as
    // an empty string.
    std::string file_text() {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Splits at \r\n only, so a bare \n stays inside its line. A last piece without an ending
    // still counts, while an ending at the very end adds no empty line: 44 ended lines give 44
    // entries.
    std::vector<std::string> file_lines() {
        std::vector<std::string> lines;
        const std::string text = file_text();
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(text.substr(start));
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void write_file(std::string_view text) { ASSERT_EQ(replace_file(path(), text), file_result::OK); }
    // The index must lie in 0 to count() - 1. Returning a string gives the caller a copy that
    // later changes of the list cannot touch.
    [[nodiscard]] std::string name(int i) const {
        return std::string(t.calc.units.constants[static_cast<std::size_t>(i)].name.view());
    }
    [[nodiscard]] int count() const { return t.calc.units.constant_count; }
};

TEST_F(constants_file, first_start_writes_the_44_built_in_constants_in_name_order) {
    load_constants(t.calc, false);
    EXPECT_TRUE(t.sys.boxes.empty());
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 44U);
    EXPECT_EQ(lines.front(), "Cons: Astronomical unit, m, 1.4959787066e11");
    // A constant without a unit keeps its empty field, hence the two commas in a row.
    EXPECT_EQ(lines[9], "Cons: e, , 2.718281828459045");
    EXPECT_EQ(lines.back(), "Cons: Stefan-Boltzmann constant, W/(m2 K4), 5.67051e-8");
    ASSERT_EQ(count(), 44);
    for (int i = 1; i < count(); ++i) {
        // Strictly less, so two names that differ only in case would fail here as well as a wrong
        // order.
        EXPECT_LT(compare_ignoring_case(name(i - 1), name(i)), 0) << name(i);
        // The file follows the order of the list in memory, line for line.
        EXPECT_TRUE(lines[static_cast<std::size_t>(i)].starts_with("Cons: " + name(i) + ", "));
    }
    EXPECT_EQ(t.calc.units.property_count, 13);
}

TEST_F(constants_file, a_later_start_reads_the_file_in_place_of_the_built_in_list) {
    // The names are out of order, "ab" is too short to be a constant, and the Alpha line ends in a
    // bare \n. The load has to sort the names, skip the short line and accept both line endings.
    write_file("Cons: zeta, , 1.5\r\nab\r\nCons: Alpha, m, 2\nCons: beta, kg, 3\r\n");
    load_constants(t.calc, false);
    EXPECT_TRUE(t.sys.boxes.empty());
    ASSERT_EQ(count(), 3);  // the short line is left out
    EXPECT_EQ(name(0), "Alpha");
    EXPECT_EQ(name(1), "beta");
    EXPECT_EQ(name(2), "zeta");
    EXPECT_EQ(t.calc.units.unit_count, 124);  // the units stay
}

TEST_F(constants_file, adding_takes_ans_refuses_a_name_in_use_and_rewrites_the_file) {
    load_constants(t.calc, false);
    // add_constant is given only a name and a unit; the value it stores is the last answer.
    t.calc.memory.ans = {1234.5, 0.0};
    t.calc.settings.mark = COMMA_POINT;  // the file always holds a point
    ASSERT_TRUE(add_constant(t.calc, "My length", "m"));
    // Found although the case differs from the name as it was added.
    const int i = find_constant(t.calc, "my LENGTH");
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.calc.units.constants[static_cast<std::size_t>(i)].value.view(), "1234.5");
    // With case ignored, "Mu" comes before "My", so the new name lands right after this one.
    EXPECT_EQ(name(i - 1), "Muon rest mass");  // sorted in
    EXPECT_EQ(file_lines().size(), 45U);
    EXPECT_NE(file_text().find("Cons: My length, m, 1234.5\r\n"), std::string::npos);

    // Both spellings collide with the built-in e, since names in use are compared without case.
    for (const char* taken : {"e", "E"}) {
        t.sys.boxes.clear();
        EXPECT_FALSE(add_constant(t.calc, taken, ""));
        ASSERT_EQ(t.sys.boxes.size(), 1U);
        EXPECT_EQ(t.sys.boxes[0].caption, "Error");
        EXPECT_EQ(t.sys.boxes[0].text, "Constant name in use");
    }
    // The 44 built-in constants and "My length"; the two refused names added nothing.
    EXPECT_EQ(count(), 45);
}

TEST_F(constants_file, the_list_holds_at_most_101_constants) {
    std::string text;
    for (int i = 0; i < 101; ++i) {
        // Starting at 1000 gives every name four digits, c1000 to c1100, so the 101 names are
        // distinct and already in order.
        text += "Cons: c" + std::to_string(1000 + i) + ", , 1\r\n";
    }
    write_file(text);
    load_constants(t.calc, false);
    ASSERT_EQ(count(), 101);
    EXPECT_FALSE(add_constant(t.calc, "one more", ""));
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Limit");
    EXPECT_EQ(t.sys.boxes[0].text, "Reached maximum number of constants");
}

TEST_F(constants_file, deleting_asks_first_and_the_last_one_brings_back_the_built_in_list) {
    write_file("Cons: one, , 1\r\nCons: two, , 2\r\n");
    load_constants(t.calc, false);
    // The answer is queued before the call, because delete_constant asks its question while it
    // runs.
    t.sys.queue_answer(false);
    EXPECT_FALSE(delete_constant(t.calc, "one"));
    // A refused question leaves the list as it was.
    EXPECT_EQ(count(), 2);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Delete Constant?");
    EXPECT_EQ(t.sys.boxes[0].text, "Delete Constant: one?");
    EXPECT_TRUE(t.sys.boxes[0].question);

    t.sys.queue_answer(true);
    EXPECT_TRUE(delete_constant(t.calc, "ONE"));
    ASSERT_EQ(count(), 1);
    // The deletion is written out at once, and the name was matched without regard to case.
    EXPECT_EQ(file_text(), "Cons: two, , 2\r\n");

    t.sys.queue_answer(true);
    EXPECT_TRUE(delete_constant(t.calc, "two"));
    // The count goes from 1 to 44, never resting at an empty list, and the file is rewritten to
    // match.
    EXPECT_EQ(count(), 44);
    EXPECT_EQ(file_lines().size(), 44U);
}

TEST_F(constants_file, a_file_that_is_no_constants_file_is_reported_and_kept) {
    struct bad_file {
        std::string text;
        std::string_view message_start;
    };
    // The first text is one byte over the size limit. The second is small enough but has no line
    // that gives a constant. Its literal is split after \x7f because the E that follows would
    // otherwise be read as a further hex digit.
    const std::vector<bad_file> cases{
        {std::string(CONSTANTS_FILE_LIMIT + 1, 'x'), "The constants file was not read"},
        {"\x7f"
         "ELF binary\r\nnothing of use\r\n",
         "The constants file holds no constant"},
    };
    for (const bad_file& c : cases) {
        // The calculator is shared by the cases, so the box of the case before must go or the
        // count of 1 below would fail.
        t.sys.boxes.clear();
        write_file(c.text);
        load_constants(t.calc, false);
        ASSERT_EQ(t.sys.boxes.size(), 1U);
        EXPECT_EQ(t.sys.boxes[0].caption, "Error");
        EXPECT_TRUE(t.sys.boxes[0].text.starts_with(c.message_start)) << t.sys.boxes[0].text;
        // The built-in list serves in memory while the file on disk stays as it is.
        EXPECT_EQ(count(), 44);
        EXPECT_EQ(file_text(), c.text);  // nothing of the file is lost
    }
}

TEST_F(constants_file, a_constant_added_while_the_file_cannot_be_written_stays_in_the_list) {
    load_constants(t.calc, false);
    // A folder in place of the file: it can be neither read nor replaced.
    std::filesystem::remove(path());
    // The load above wrote a regular file, which has to be removed before a folder can take its
    // name.
    std::filesystem::create_directory(path());
    t.calc.memory.ans = {2.0, 0.0};
    // The result tells whether the list took the constant; the failed write shows only as a
    // message box.
    EXPECT_TRUE(add_constant(t.calc, "two", ""));
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_TRUE(t.sys.boxes[0].text.starts_with("The constants file could not be written"));
    EXPECT_GE(find_constant(t.calc, "two"), 0);
    EXPECT_EQ(count(), 45);
}

// A write of the list failing at any step of the replace, whether a save of
// the list or the rewrite of the built-in list after the last deletion,
// keeps the earlier file, leaves no temporary file and says so.
TEST_F(constants_file, a_write_failing_at_each_step_keeps_the_old_file_and_says_so) {
    write_file("Cons: one, , 1\r\nCons: two, , 2\r\n");
    load_constants(t.calc, false);
    const std::string old_text = file_text();
    // Counts the entries of the file's folder, so a temporary file left behind would show as one
    // more.
    const auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(path().parent_path()),
                             std::filesystem::directory_iterator{});
    };
    const auto files_before = files();
    for (const testing::failing_step& c : testing::failing_replace_steps()) {
        SCOPED_TRACE(c.step);
        // Both ways of writing are tried for each of the six steps, always against the same file,
        // so its text has to survive twelve failed writes.
        for (const bool rewrite : {false, true}) {
            t.sys.boxes.clear();
            if (rewrite) {
                load_constants(t.calc, true, c.steps);
            } else {
                EXPECT_FALSE(save_constants(t.calc, c.steps));
            }
            EXPECT_EQ(file_text(), old_text);
            EXPECT_EQ(files(), files_before);
            ASSERT_EQ(t.sys.boxes.size(), 1U);
            EXPECT_EQ(t.sys.boxes[0].caption, "Error");
            EXPECT_TRUE(t.sys.boxes[0].text.starts_with("The constants file could not be written"))
                << t.sys.boxes[0].text;
        }
    }
}

}  // namespace
}  // namespace vexlor
