// The program text format, program files and their names, the program
// cache and the custom-function header.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "program/format/program_names.h"
#include "program/format/statement_table.h"
#include "program_fixture.h"
#include "support/failing_writes.h"

namespace vexlor::testing {
namespace {

// Tests how programs are written to and read from disk, and how their names map to files. Tests
// prepare a file either through the saving code or by hand with write_file, then load it and look
// at the returned value, at the current program record in calc and at the message boxes collected
// in sys. A successful load returns the number of statements; a failed one returns -1. Saving and
// loading share that one current record, so a test that compares before and after must copy it
// first.
class program_format_test : public program_test {
protected:
    // Writes `text` (lines joined with CR LF) as program `name`'s file.
    void write_file(std::string_view name, std::initializer_list<std::string_view> lines) {
        std::string text;
        for (const std::string_view l : lines) {
            text += l;
            text += "\r\n";
        }
        // Binary mode keeps the CR LF pairs exactly as built, since text mode would expand the LF
        // again on Windows. The stream is a temporary, so the file is flushed and closed at the
        // end of this statement, before a load can read it.
        std::ofstream(program_path(calc, name), std::ios::binary) << text;
    }
    int load(std::string_view name) {
        // load_program picks between built-in and user programs by this flag of the current
        // record, so it has to be cleared before the call, whatever an earlier load left there.
        calc.program.current.builtin = false;
        return load_program(calc, name);
    }
};

TEST_F(program_format_test, statement_table_rows) {
    EXPECT_EQ(statement_row(ST_IF).keyword, "if");
    EXPECT_TRUE(statement_row(ST_IF).carry_compare && statement_row(ST_IF).carry_operand_b);
    EXPECT_EQ(statement_row(ST_EXPRESS).keyword, "<express>");
    EXPECT_TRUE(statement_row(ST_OUT).carry_pause);
    EXPECT_TRUE(statement_row(ST_IN_F).carry_function);
    // 20 is a gap in the statement codes: the lookup still returns a usable row, with
    // NO_STATEMENT_KIND and an empty keyword, so callers can test for it.
    EXPECT_EQ(statement_row(20).code, NO_STATEMENT_KIND);
    EXPECT_TRUE(statement_row(20).keyword.empty());
    EXPECT_EQ(statement_row(ST_DESCRIPTION).keyword, "Program Description");
}

TEST_F(program_format_test, save_writes_only_set_fields_and_reads_back) {
    set_program("Round Trip", {st(ST_DESCRIPTION), st(ST_IN).a(VAR_A).text("First"), expr("A+1 > B"),
                               st(ST_IF).cmp(CMP_GE).a(VAR_A + 1).b(1), st(ST_END),
                               st(ST_OUT).a(VAR_B + 1).pause().text("Sum"), st(ST_IN_F).fn(2)});
    calc.program.current.description.assign(sys, "Line one~~Line two");
    ASSERT_TRUE(save_program(calc));
    std::string text;
    ASSERT_EQ(read_whole_file(program_path(calc, "Round Trip"), text, 100000), file_result::OK);
    EXPECT_TRUE(
        text.starts_with("N: Round Trip\r\nV: 2.6A\r\nI: 59\r\nZ: Line one~~Line two\r\nI: 9\r\nT: First\r\n0: 10\r\n"))
        << text;
    // Fields left at zero get no line at all, so the reader has to supply zero for whatever is
    // absent.
    EXPECT_EQ(text.find("C: 0"), std::string::npos);
    EXPECT_EQ(text.find("P: 0"), std::string::npos);
    // One code per key, each followed by a comma: A, plus, 1 and the store into B, which is a
    // single key.
    EXPECT_NE(text.find("E: 810,36,33,911,\r\n"), std::string::npos) << text;

    // This must be a copy: the load below overwrites the current record, and a reference would
    // compare the loaded program with itself.
    const program_record saved = calc.program.current;
    ASSERT_EQ(load("Round Trip"), 7);
    const program_record& p = calc.program.current;
    EXPECT_EQ(p.description.view(), "Line one~~Line two");
    for (int i = 0; i < saved.count; ++i) {
        const program_statement& a = saved.statements[static_cast<std::size_t>(i)];
        const program_statement& b = p.statements[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.code, b.code);
        EXPECT_EQ(a.text.view(), b.text.view());
        EXPECT_EQ(a.key_count, b.key_count);
        EXPECT_EQ(a.keys, b.keys);
        EXPECT_EQ(a.compare, b.compare);
        EXPECT_EQ(a.operand_a, b.operand_a);
        EXPECT_EQ(a.operand_b, b.operand_b);
        EXPECT_EQ(a.function_index, b.function_index);
        EXPECT_EQ(a.pause, b.pause);
    }
}

// A save failing at any step of the replace keeps the earlier program file,
// leaves no temporary file in the programs folder and says so.
TEST_F(program_format_test, a_save_failing_at_each_step_keeps_the_old_file_and_says_so) {
    save_as("Kept", {expr("1 > A")});
    std::string old_text;
    ASSERT_EQ(read_whole_file(program_path(calc, "Kept"), old_text, 100000), file_result::OK);
    // Changes only the record in memory; the file still holds the first version, which is what
    // old_text is compared with.
    set_program("Kept", {expr("2 > B"), st(ST_OUT).a(VAR_B + 1)});
    for (const failing_step& c : failing_replace_steps()) {
        SCOPED_TRACE(c.step);
        sys.boxes.clear();
        EXPECT_FALSE(save_program(calc, c.steps));
        std::string text;
        ASSERT_EQ(read_whole_file(program_path(calc, "Kept"), text, 100000), file_result::OK);
        EXPECT_EQ(text, old_text);
        // Exactly one directory entry may remain, the old program file; a leftover temporary file
        // would make it two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programs_folder(calc)),
                                std::filesystem::directory_iterator{}),
                  1);
        ASSERT_EQ(sys.boxes.size(), 1U);
        EXPECT_EQ(sys.boxes[0].text, "The program file could not be written; the earlier one is kept.");
    }
}

TEST_F(program_format_test, revisions_and_statement_codes) {
    struct row {
        std::string_view version;
        std::string_view code;
        int result;
        std::string_view box;
    };
    // Equal and older revisions load, newer ones are refused. A statement code can also be refused
    // by itself: 68 fails even under 2.6A, with a box that starts "This program" instead of "The
    // program". Code 20 has no row in the statement table and still loads as one statement.
    const row rows[] = {
        {"2.6A", "12", 1, ""},
        {"2.5", "12", 1, ""},
        {"1.1", "12", 1, ""},
        {"2.7", "12", -1, "The program requires a more recent revision of Vexlor in order to load."},
        {"3.0", "12", -1, "The program requires a more recent revision of Vexlor in order to load."},
        {"2.6A", "68", -1, "This program requires a more recent revision of Vexlor in order to load."},
        {"2.6A", "20", 1, ""},
    };
    for (const row& r : rows) {
        sys.boxes.clear();
        // The strings built here are temporaries seen through string_view; they live until the
        // call returns, which is long enough because write_file copies them into its own text.
        write_file("P", {"N: P", std::string("V: ").append(r.version), std::string("I: ").append(r.code)});
        EXPECT_EQ(load("P"), r.result) << r.version << " " << r.code;
        if (r.box.empty()) {
            EXPECT_TRUE(sys.boxes.empty());
        } else {
            ASSERT_EQ(sys.boxes.size(), 1U);
            EXPECT_EQ(sys.boxes[0].caption, "Program Error");
            EXPECT_EQ(sys.boxes[0].text, r.box);
            EXPECT_EQ(calc.program.current.count, 0);
        }
    }
}

TEST_F(program_format_test, the_hundredth_statement_fails_the_load) {
    std::string text = "N: Big\r\nV: 2.6A\r\n";
    for (int i = 0; i < 99; ++i) {
        text += "I: 7\r\n";
    }
    std::ofstream(program_path(calc, "Big"), std::ios::binary) << text;
    EXPECT_EQ(load("Big"), 99);
    // Opening the file again truncates it, so it now holds the same 99 statements plus one. The
    // extra statement is not dropped: the whole load fails and the program is left empty.
    std::ofstream(program_path(calc, "Big"), std::ios::binary) << text << "I: 7\r\n";
    EXPECT_EQ(load("Big"), -1);
    EXPECT_EQ(calc.program.current.count, 0);
}

TEST_F(program_format_test, expression_lines) {
    std::string hundred_twenty;
    for (int i = 0; i < 120; ++i) {
        hundred_twenty += std::to_string(33 + i % 3) + ",";
    }
    // A key counts only once its comma is read, so "33,34,35" gives two keys and the 35 is lost.
    // The second expression has 120 complete keys and is cut to 100 without failing the load.
    write_file("E", {"N: E", "V: 2.6A", "I: 11", "E: 33,34,35", "I: 11", "E: " + hundred_twenty});
    ASSERT_EQ(load("E"), 2);
    EXPECT_EQ(calc.program.current.statements[0].key_count, 2);
    EXPECT_EQ(calc.program.current.statements[0].keys[1], 34);
    EXPECT_EQ(calc.program.current.statements[1].key_count, 100);
}

TEST_F(program_format_test, malformed_lines_empty_the_program) {
    // An unknown letter, two lines without the space after the colon, and a line too short for a
    // prefix. Each follows a valid statement, so a count of 0 shows that statements already read
    // are discarded too. No box appears, unlike for a refused revision.
    for (const std::string_view bad : {"Q: 1", "T:x", "I:5", "x"}) {
        write_file("M", {"N: M", "V: 2.6A", "I: 12", bad, "I: 12"});
        EXPECT_EQ(load("M"), -1) << bad;
        EXPECT_EQ(calc.program.current.count, 0);
        EXPECT_TRUE(sys.boxes.empty());
    }
    // An empty line ends the program there; the lines before it load.
    write_file("M", {"N: M", "V: 2.6A", "I: 12", "", "I: 12"});
    EXPECT_EQ(load("M"), 1);
    EXPECT_EQ(load("Missing"), -1);
}

TEST_F(program_format_test, descriptions_for_display) {
    // A stored "~~" stands for a line break, so a typed tilde is stored as the character 7 to keep
    // the two apart. Here "~~" becomes CR LF and the final 7 becomes "~"; the next line goes the
    // opposite way.
    EXPECT_EQ(description_for_display("a~~b\x07"), "a\r\nb~");
    EXPECT_EQ(description_for_storage("a\r\nb~"), "a~~b\x07");
}

TEST_F(program_format_test, every_name_stays_in_the_programs_folder) {
    const std::string awkward[] = {
        "../x",      "..", "a/b\\c", ".", "%41", "with space", "Heron's Formula", std::string("\x80\x97\xff", 3),
        "name.prgm", "~$", ""};
    for (const std::string& name : awkward) {
        const std::string file = program_file_name(name, PROGRAM_EXTENSION);
        EXPECT_EQ(file.find('/'), std::string::npos) << name;
        EXPECT_EQ(file.find('\\'), std::string::npos) << name;
        // The first dot must be the one that starts the five characters of ".prgm", so no dot of
        // the name itself survives in the file name. That also rules out "." and ".." as path
        // parts.
        EXPECT_EQ(file.find('.'), file.size() - 5) << name;
        if (name.empty()) {
            continue;  // no program has the empty name
        }
        // The mapping must be reversible, as the program list is rebuilt from file names: the name
        // "%41" has to come back as those three characters, not as "A".
        EXPECT_EQ(program_name_of_file(file, PROGRAM_EXTENSION), name) << name;
        save_as(name, {st(ST_STOP)});
        EXPECT_EQ(program_path(calc, name).parent_path(), programs_folder(calc));
        EXPECT_EQ(load(name), 1) << name;
    }
    // Leaves out the last entry, the empty name, which was never saved. The sort compares bytes as
    // unsigned values, so the name starting with 0x80 comes last, and the listing must use the
    // same order.
    std::vector<std::string> expected(std::begin(awkward), std::end(awkward) - 1);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(custom_program_names(calc), expected);
    // File names the mapping never makes are no programs.
    for (const std::string_view other : {"a.txt", "%4.prgm", "%41.prgm", "a.b.prgm", ".prgm"}) {
        EXPECT_FALSE(program_name_of_file(other, PROGRAM_EXTENSION).has_value()) << other;
    }
}

TEST_F(program_format_test, custom_function_headers) {
    std::array<int, CUSTOM_ARGUMENT_LIMIT> kinds{};
    std::string description;
    // Each character of the T line is one argument, its variable number plus 14; the reader
    // subtracts 14 again and returns the number of arguments.
    write_file("F2", {"N: F2", "V: 2.6A", "I: 17", std::string("T: ") + char(VAR_X + 14) + char(VAR_Y + 14), "I: 59",
                      "Z: adds", "I: 11"});
    EXPECT_EQ(read_custom_function_header(calc, "F2", kinds, &description), 2);
    EXPECT_EQ(kinds[0], VAR_X);
    EXPECT_EQ(kinds[1], VAR_Y);
    EXPECT_EQ(description, "adds");
    write_file("F0", {"N: F0", "V: 2.6A", "I: 17", "I: 12"});
    // A function header without a T line means no arguments and returns 0, which differs from the
    // -1 for a program that does not start with one or does not exist. The description pointer may
    // be null.
    EXPECT_EQ(read_custom_function_header(calc, "F0", kinds, nullptr), 0);
    write_file("In", {"N: In", "V: 2.6A", "I: 9"});
    EXPECT_EQ(read_custom_function_header(calc, "In", kinds, nullptr), -1);
    EXPECT_EQ(read_custom_function_header(calc, "Missing", kinds, nullptr), -1);
}

TEST_F(program_format_test, delete_asks_first_and_refuses_built_in_programs) {
    save_as("Gone", {st(ST_STOP)});
    sys.queue_answer(false);
    EXPECT_FALSE(delete_program(calc, "Gone", false));
    EXPECT_TRUE(program_exists(calc, "Gone"));
    sys.queue_answer(true);
    EXPECT_TRUE(delete_program(calc, "Gone", false));
    EXPECT_FALSE(program_exists(calc, "Gone"));
    EXPECT_EQ(sys.boxes.back().text, "Delete program: Gone?");
    // No answer is queued here: a built-in program is refused with a message, not a question.
    EXPECT_FALSE(delete_program(calc, "Heron's Formula", true));
    EXPECT_EQ(sys.boxes.back().text, "A built-in program can't be deleted");
}

TEST_F(program_format_test, built_in_names_match_exactly) {
    calc.program.current.builtin = true;
    EXPECT_GT(load_program(calc, "Greatest Common Divisor"), 0);
    // Set again so that the two loads differ only in the case of the name.
    calc.program.current.builtin = true;
    EXPECT_LT(load_program(calc, "greatest common divisor"), 1);
}

TEST_F(program_format_test, the_cache_serves_a_running_program_without_the_file) {
    save_as("Callee", {expr("7 > A"), st(ST_RETURN_CALL)});
    save_as("Main", {st(ST_CALL).text("Callee"), st(ST_OUT).a(VAR_A + 1)});
    start_user_program(calc);
    // This run calls Callee, which places it in the cache; the later load depends on that.
    EXPECT_FALSE(run_until_blocked(calc));
    // While a run goes on, a second call is served from the cache.
    start_run(calc, true);
    std::filesystem::remove(program_path(calc, "Callee"));
    calc.program.current.builtin = false;
    // The file is already gone, so the two statements can only come from the cache.
    EXPECT_EQ(load_program(calc, "Callee"), 2);
    end_run(calc, false);
    // A program over the cache's limits is still loaded, just not kept.
    std::string text = "N: Long\r\nV: 2.6A\r\n";
    // 20 statements of 100 keys each stay within the limits for a program and for an expression,
    // so the load succeeds; only the total size is too much for the cache.
    for (int i = 0; i < 20; ++i) {
        text += "I: 11\r\nE: ";
        for (int k = 0; k < 100; ++k) {
            text += "33,";
        }
        text += "\r\n";
    }
    std::ofstream(program_path(calc, "Long"), std::ios::binary) << text;
    calc.program.current.builtin = false;
    EXPECT_EQ(load_program(calc, "Long"), 20);
    bool kept = false;
    for (const program_cache_slot& s : calc.program.cache.slots) {
        // A slot with a line count of 0 is taken as empty, whatever name it still holds.
        kept = kept || (s.line_count > 0 && s.name.view() == "Long");
    }
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace vexlor::testing
