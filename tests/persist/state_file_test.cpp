// State files: the number text, the line order of the writer, the reader's
// rules, and a round trip of a calculator filled to its limits.

#include "persist/state_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/drawing_canvas.h"
#include "graphics/gif_writer.h"
#include "persist/engine_start.h"
#include "persist/state_number.h"
#include "support/failing_writes.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// Turns every item on. A value-initialised state_items{} is the opposite, with every item off, and
// then only the general lines are written.
state_items all_items() {
    state_items items;
    items.fill(true);
    return items;
}

// Splits at CR LF and drops the pair, so "a\r\n\r\nb\r\n" gives "a", an empty line and "b". The
// text must end with \r\n, because the step to the next line relies on finding one.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// In these cases one digit stands before the point and at least one after it, and the exponent
// appears only when it is not zero: 100 is 1.0e2, but 1.5 has none.
TEST(state_number, texts_of_the_format) {
    const std::vector<std::pair<double, std::string>> cases{
        {0.0, "0.0"},           {100.0, "1.0e2"},   {0.5, "5.0e-1"}, {1.5, "1.5"}, {123456.789, "1.23456789e5"},
        {-2.5e-12, "-2.5e-12"}, {1e100, "1.0e100"}, {-1.0, "-1.0"},
    };
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(state_number_text(x), text) << x;
    }
    // Every double reads back exactly.
    std::mt19937_64 gen(7);
    // Mantissa and exponent are drawn apart to spread the values over some 600 powers of ten; one
    // uniform range would give almost only large numbers. The fixed seed makes a failure
    // repeatable.
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double x = mantissa(gen) * std::pow(10.0, exponent(gen));
        // Exact equality is meant here: the text must carry enough digits to give back the same
        // double, not a near one.
        EXPECT_EQ(read_state_number(state_number_text(x)), x) << state_number_text(x);
    }
    EXPECT_EQ(read_state_number(state_number_text(1.0 / 3.0)), 1.0 / 3.0);
}

// SetUp starts only t. A test that loads into a second calculator u calls start_engine on it
// itself.
class state_file_test : public ::testing::Test {
protected:
    testing::test_calculator t;
    void SetUp() override { start_engine(t.calc); }
};

TEST_F(state_file_test, a_file_without_items_holds_only_the_general_lines) {
    // Not zero, so a variable that got into the file without its item would show up below.
    t.calc.memory.values[10] = {5, 0};
    const std::vector<std::string> lines = lines_of(build_state_text(t.calc, state_items{}));
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0], "V: 2.6A");
    EXPECT_EQ(lines[1], "S: ");
    EXPECT_EQ(lines.back().substr(0, 3), "Z: ");
    for (const std::string& l : lines) {
        // An empty line fails as well, since l[0] of an empty string is the zero character.
        EXPECT_TRUE(l[0] == 'V' || l[0] == 'S' || l[0] == 'O' || l[0] == 'Z') << l;
    }
    // Loading it elsewhere leaves the variables alone.
    testing::test_calculator u;
    start_engine(u.calc);
    // This value must survive the load, and the 5 in values[10] of the other calculator must not
    // arrive.
    u.calc.memory.values[11] = {7, 1};
    load_state_text(u.calc, build_state_text(t.calc, state_items{}));
    EXPECT_EQ(u.calc.memory.values[11].re, 7);
    EXPECT_EQ(u.calc.memory.values[10].re, 0);
}

TEST_F(state_file_test, a_zero_variable_is_not_written_and_is_cleared_by_its_item) {
    // The parts have separate lines, R: for the real and I: for the imaginary one, and a part that
    // is zero gets none.
    t.calc.memory.values[3] = {0, 2};
    state_items items{};
    items[0] = true;
    const std::string text = build_state_text(t.calc, items);
    // Item 0 is announced as A: 1, ahead of its values. Reading that line clears the variables,
    // which is how zeros travel although they are not written; placed after the values, it would
    // wipe them.
    EXPECT_NE(text.find("A: 1:0\r\nI: 3:2.0\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("R: 3:"), std::string::npos);
    testing::test_calculator u;
    start_engine(u.calc);
    u.calc.memory.values[4] = {9, 0};
    load_state_text(u.calc, text);
    EXPECT_EQ(u.calc.memory.values[4].re, 0);  // A: 1 cleared it
    EXPECT_EQ(u.calc.memory.values[3].im, 2);
}

TEST_F(state_file_test, revision_blank_line_and_field_rules) {
    const std::string later = "V: 2.7\r\nO: 15:7\r\n";
    // 2.7 is later than the writer's own 2.6A, so the load ends at the first line and the O: 15:7
    // after it never changes the precision from 4.
    const state_load_result refused = load_state_text(t.calc, later);
    EXPECT_TRUE(refused.refused_revision);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes.back().caption, "Error");
    EXPECT_EQ(t.sys.boxes.back().text, "The state file requires a more recent revision of Vexlor in order to load.");
    EXPECT_EQ(t.calc.settings.decimal_digits, 4);
    // What came before a refused revision line stays, made consistent.
    load_state_text(t.calc, "V: 2.6A\r\nO: 26:6\r\nV: 6.6A\r\n");
    // The cursor may stand at the end of the keys but not beyond it, even when the load broke off
    // halfway.
    EXPECT_LE(t.calc.entry.line.cursor, t.calc.entry.line.count);

    // The letter alone does not refuse a file: 2.6B is read. The blank line then ends the load, so
    // the precision becomes 7 while the result is neither refused nor complete.
    const state_load_result blank = load_state_text(t.calc, "V: 2.6B\r\nO: 15:7\r\n\r\nO: 16:2\r\n");
    EXPECT_FALSE(blank.refused_revision);
    EXPECT_FALSE(blank.complete);
    EXPECT_EQ(t.calc.settings.decimal_digits, 7);
    EXPECT_EQ(t.calc.settings.format, NORM);  // after the blank line: not read

    // Integer fields read at most four characters; above 1000 is 0, out of
    // range the default.
    load_state_text(t.calc, "V: 2.6A\r\nO: 15:12345\rO: 16:9\rO: 18:-1\rO: 99:1\rQ: junk\rR: 5000:1.0\r");
    EXPECT_EQ(t.calc.settings.decimal_digits, 0);
    EXPECT_EQ(t.calc.settings.format, NORM);
    EXPECT_EQ(t.calc.settings.angle, RADIAN);

    // A line over 1008 characters ends the load.
    const std::string long_line = "V: 2.6A\r\nS: " + std::string(1010, 'x') + "\r\nO: 15:3\r\n";
    // The S: line has 3 + 1010 = 1013 characters. The load stops there, so O: 15:3 is not reached
    // and the precision stays 0 from the load before.
    EXPECT_FALSE(load_state_text(t.calc, long_line).complete);
    EXPECT_EQ(t.calc.settings.decimal_digits, 0);
}

TEST_F(state_file_test, prog_face_loads_as_comp_and_the_extension_rule) {
    t.calc.settings.face = PROG_MODE;
    EXPECT_EQ(load_state_text(t.calc, build_state_text(t.calc, state_items{})).face, COMP_MODE);
    t.calc.settings.face = PLOT_MODE;
    EXPECT_EQ(load_state_text(t.calc, build_state_text(t.calc, state_items{})).face, PLOT_MODE);
    // The ending is added only to the bare name. A name that already contains it is kept, even
    // with .bak behind it.
    EXPECT_EQ(state_file_name("/tmp/a"), "/tmp/a.state");
    EXPECT_EQ(state_file_name("/tmp/a.state"), "/tmp/a.state");
    EXPECT_EQ(state_file_name("/tmp/a.state.bak"), "/tmp/a.state.bak");
}

// Fills every item to its limits.
void fill(calculator& calc) {
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> v(-1e6, 1e6);
    for (int i = 0; i < NAMED_VARIABLE_COUNT; ++i) {
        // Every third variable gets an imaginary part and the others a zero one, so both written
        // and left-out parts take the round trip.
        calc.memory.values[static_cast<std::size_t>(i)] = {v(gen), i % 3 == 0 ? v(gen) : 0.0};
    }
    calc.settings.stats_var = STATS_DOUBLE_VAR;
    calc.settings.regression = R_POWER;
    for (std::size_t i = 0; i < STATS_MAX_POINTS; ++i) {
        calc.stats.x[i] = v(gen);
        calc.stats.y[i] = v(gen);
    }
    calc.stats.n = STATS_MAX_POINTS;
    for (list_var& l : calc.listmatrix.lists.list_vars) {
        l.defined = true;
        // An index, not a count, hence the minus one; the same holds for last_row and last_col of
        // the matrices below.
        l.last_row = LIST_MAX_ROWS - 1;
        for (int j = 0; j < LIST_MAX_ROWS; ++j) {
            l.elements[static_cast<std::size_t>(j)] = {v(gen), v(gen)};
        }
    }
    for (matrix_var& m : calc.listmatrix.matrices.matrix_vars) {
        m.defined = true;
        m.last_row = MATRIX_MAX_SIZE - 1;
        m.last_col = MATRIX_MAX_SIZE - 1;
        for (int r = 0; r < MATRIX_MAX_SIZE; ++r) {
            for (int c = 0; c < MATRIX_MAX_SIZE; ++c) {
                m.at(r, c) = v(gen);
            }
        }
    }
    for (std::size_t n = 0; n < calc.functions.plot.size(); ++n) {
        stored_function& f = calc.functions.plot[n];
        // Gives lengths of 2, 16, 30 and so on up to 86 keys, then starts again, so neighbouring
        // functions differ in length.
        f.count = static_cast<int>(n % 7) * 14 + 2;
        for (int k = 0; k < f.count; ++k) {
            // Codes run from 20 to 39 and start one further for each function, so keys loaded into
            // a neighbour's slot would not match.
            f.keys[static_cast<std::size_t>(k)] = static_cast<key_code>(20 + (k + static_cast<int>(n)) % 20);
        }
    }
    for (stored_function& f : calc.functions.program) {
        f.count = 100;
        f.keys.fill(36);
    }
    calc.entry.history.count = HISTORY_LIMIT;
    for (entry_keys& e : calc.entry.history.entries) {
        e.count = 100;
        e.keys.fill(29);
        // The first key differs from the rest, so an entry read one key out of place is noticed.
        e.keys[0] = 33;
    }
    calc.entry.line.count = 3;
    calc.entry.line.keys[0] = 23;
    calc.entry.line.keys[1] = 36;
    calc.entry.line.keys[2] = 28;
    // Between the second and third key: a load that simply put the cursor at the end would give 3.
    calc.entry.line.cursor = 2;
    plot_settings& p = calc.settings.plot;
    p.type = PLOT_3D;
    p.type_3d = PLOT_3D_SPHERICAL;
    p.cursor = CURSOR_PAN;
    p.grid = false;
    p.x_min = -3.25;
    p.x_max = 7.5;
    p.y_min = -1e-3;
    // Two thirds has no finite decimal form, so it comes back equal only if enough digits are
    // written.
    p.y_max = 2.0 / 3.0;
    p.t = {0.5, 4.0, 0.01};
    p.v = {-1, 1, 0.1};
    p.z_scale = 2.5;
    p.view_angle_h = 0.3;
    p.view_angle_v = -0.7;
    // Four different numbers, so a mix-up of their order shows.
    p.trace_function = {1, 2, 4, 3};
    // Lives in calc.plot and not in settings.plot, so comparing the plot settings does not cover
    // it and the test checks it separately.
    calc.plot.lock_x = true;
    calc.settings.decimal_digits = 7;
    calc.settings.format = ENGINEERING;
    calc.settings.angle = GRADIAN;
    calc.settings.complex = ST_COMPLEX_P;
    calc.memory.ans = {1.0 / 7.0, -2.0 / 9.0};
    calc.listmatrix.lists.editor_current = 4;
    calc.listmatrix.matrices.editor_current = 9;
}

TEST_F(state_file_test, every_item_of_a_full_calculator_loads_back_identical) {
    fill(t.calc);
    const std::string text = build_state_text(t.calc, all_items());
    testing::test_calculator u;
    start_engine(u.calc);
    const state_load_result r = load_state_text(u.calc, text);
    EXPECT_TRUE(r.complete);
    // The reader used the text to its last byte, so no line ended the load early.
    EXPECT_EQ(r.stopped_at_byte, text.size());
    const calculator& a = t.calc;
    const calculator& b = u.calc;
    for (int i = 0; i < NAMED_VARIABLE_COUNT; ++i) {
        EXPECT_EQ(a.memory.values[static_cast<std::size_t>(i)], b.memory.values[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(b.stats.n, STATS_MAX_POINTS);
    EXPECT_EQ(a.stats.x, b.stats.x);
    EXPECT_EQ(a.stats.y, b.stats.y);
    for (std::size_t n = 0; n < LIST_VAR_COUNT; ++n) {
        const list_var& la = a.listmatrix.lists.list_vars[n];
        const list_var& lb = b.listmatrix.lists.list_vars[n];
        EXPECT_TRUE(lb.defined);
        EXPECT_EQ(la.last_row, lb.last_row);
        EXPECT_EQ(la.elements, lb.elements) << n;
    }
    for (std::size_t n = 0; n < MATRIX_VAR_COUNT; ++n) {
        const matrix_var& ma = a.listmatrix.matrices.matrix_vars[n];
        const matrix_var& mb = b.listmatrix.matrices.matrix_vars[n];
        EXPECT_EQ(mb.rows(), 30);
        EXPECT_EQ(mb.cols(), 30);
        EXPECT_EQ(ma.elements, mb.elements) << n;
    }
    for (std::size_t n = 0; n < a.functions.plot.size(); ++n) {
        EXPECT_EQ(a.functions.plot[n].count, b.functions.plot[n].count) << n;
        // Compares up to the count only; the keys behind it are not part of the function.
        EXPECT_TRUE(std::equal(a.functions.plot[n].keys.begin(),
                               a.functions.plot[n].keys.begin() + a.functions.plot[n].count,
                               b.functions.plot[n].keys.begin()));
    }
    for (std::size_t n = 0; n < a.functions.program.size(); ++n) {
        EXPECT_EQ(a.functions.program[n].count, b.functions.program[n].count);
    }
    EXPECT_EQ(b.entry.history.count, HISTORY_LIMIT);
    for (std::size_t i = 0; i < HISTORY_LIMIT; ++i) {
        EXPECT_EQ(a.entry.history.entries[i].count, b.entry.history.entries[i].count);
        EXPECT_TRUE(std::ranges::equal(a.entry.history.entries[i].view(), b.entry.history.entries[i].view()));
    }
    EXPECT_TRUE(std::ranges::equal(a.entry.line.view(), b.entry.line.view()));
    EXPECT_EQ(b.entry.line.cursor, 2);
    plot_settings pa = a.settings.plot;
    plot_settings pb = b.settings.plot;
    // The flag is a request to redraw and not saved content, so it may differ after a load. It is
    // levelled in these copies, which leaves the calculators themselves unchanged.
    pa.replot_needed = pb.replot_needed = false;
    EXPECT_TRUE(b.plot.lock_x);
    EXPECT_EQ(pa, pb);
    EXPECT_EQ(a.settings.decimal_digits, b.settings.decimal_digits);
    EXPECT_EQ(a.settings.format, b.settings.format);
    EXPECT_EQ(a.settings.angle, b.settings.angle);
    EXPECT_EQ(a.settings.complex, b.settings.complex);
    EXPECT_EQ(a.settings.stats_var, b.settings.stats_var);
    EXPECT_EQ(a.settings.regression, b.settings.regression);
    EXPECT_EQ(a.memory.ans, b.memory.ans);
    EXPECT_EQ(b.listmatrix.lists.editor_current, 4);
    EXPECT_EQ(b.listmatrix.matrices.editor_current, 9);

    // A file cut at any byte loads what precedes the cut and never breaks.
    const std::string small = text.substr(0, 4000) + text.substr(text.size() - 3000);
    // Steps of 7 from 0 to 7000 give 1001 loads, with cuts at varying places within lines. Nothing
    // is compared: getting through them all is the test.
    for (std::size_t cut = 0; cut <= small.size(); cut += 7) {
        // A new calculator for each cut, so that nothing left by an earlier one can hide a
        // problem.
        testing::test_calculator c;
        load_state_text(c.calc, std::string_view(small).substr(0, cut));
    }
}

TEST_F(state_file_test, the_canvas_travels_after_a_g_line_and_not_after_clr_draw) {
    const std::array<double, 4> line{-5, -5, 5, 5};
    canvas_draw(t.calc, 236, line);
    const std::string text = build_state_text(t.calc, all_items());
    const std::size_t g = text.find("\r\nG: \r\n");
    ASSERT_NE(g, std::string::npos);
    // The searched text is 7 characters long, two line ends around "G: ", so the image bytes start
    // at g + 7 with the GIF signature.
    EXPECT_EQ(text.substr(g + 7, 6), "GIF87a");
    testing::test_calculator u;
    start_engine(u.calc);
    const state_load_result r = load_state_text(u.calc, text);
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(has_drawing(u.calc));
    // The pixels must be identical, so the way through the GIF may not lose anything.
    EXPECT_EQ(u.calc.drawing.image.pixels, t.calc.drawing.image.pixels);

    canvas_clear(t.calc);
    EXPECT_EQ(build_state_text(t.calc, all_items()).find("G: "), std::string::npos);
    // u still holds the drawing from the first load, so this load has to remove it and not merely
    // bring none.
    load_state_text(u.calc, build_state_text(t.calc, all_items()));
    EXPECT_FALSE(has_drawing(u.calc));  // A: 6 cleared it
}

TEST_F(state_file_test, writes_replace_the_file_and_a_failed_write_keeps_the_old) {
    const std::filesystem::path path = t.folder.path() / "saved.state";
    ASSERT_TRUE(write_state_file(t.calc, path, all_items()));
    // Changed after the write, so the precision tells which save a file holds: 4 for the first, 9
    // for a later one.
    t.calc.settings.decimal_digits = 9;
    // The folder does not exist, so there is nowhere to write, and the failure must come back as
    // the return value.
    EXPECT_FALSE(write_state_file(t.calc, t.folder.path() / "missing" / "x.state", all_items()));
    testing::test_calculator u;
    start_engine(u.calc);
    EXPECT_TRUE(load_state_file(u.calc, path).read);
    EXPECT_EQ(u.calc.settings.decimal_digits, 4);
    // A file that is not there is reported through the result, in the same way.
    EXPECT_FALSE(load_state_file(u.calc, t.folder.path() / "absent.state").read);
}

// A save that fails at any step of the replace keeps the earlier state file
// and drawing file as they were, leaves no temporary file, and says so: one
// box for each file that could not be written.
TEST_F(state_file_test, a_save_failing_at_each_step_keeps_the_old_files_and_says_so) {
    const std::filesystem::path path = t.folder.path() / "saved.state";
    const std::filesystem::path drawing = drawing_file_path(t.sys);
    // Without a drawing the save would write no drawing file, and there would be no earlier one to
    // protect.
    canvas_draw(t.calc, 236, std::array<double, 4>{-5, -5, 5, 5});
    (void)build_state_text(t.calc, all_items());
    EXPECT_FALSE(std::filesystem::exists(drawing));  // only a save writes it
    ASSERT_TRUE(write_state_file(t.calc, path, all_items()));
    std::string old_state;
    std::string old_drawing;
    ASSERT_EQ(read_whole_file(path, old_state, 1 << 20), file_result::OK);
    ASSERT_EQ(read_whole_file(drawing, old_drawing, 1 << 20), file_result::OK);
    // Counts the entries of a folder, which is how a temporary file left behind is found without
    // knowing its name.
    const auto files = [](const std::filesystem::path& folder) {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{});
    };
    // Taken after the successful save, so both finished files are already included.
    const auto state_files = files(t.folder.path());
    const auto data_files = files(drawing.parent_path());
    t.calc.settings.decimal_digits = 9;
    // The other diagonal, and a new precision above: both files would now get new contents, so a
    // replacement that went through could not pass as the old file.
    canvas_draw(t.calc, 236, std::array<double, 4>{-5, 5, 5, -5});
    for (const testing::failing_step& c : testing::failing_replace_steps()) {
        SCOPED_TRACE(c.step);
        // Cleared in each round, so the two boxes counted below belong to this save alone.
        t.sys.boxes.clear();
        // The steps passed in stand for those of the file replacement, with one made to fail in
        // each round.
        EXPECT_FALSE(write_state_file(t.calc, path, all_items(), c.steps));
        std::string text;
        ASSERT_EQ(read_whole_file(path, text, 1 << 20), file_result::OK);
        EXPECT_EQ(text, old_state);
        ASSERT_EQ(read_whole_file(drawing, text, 1 << 20), file_result::OK);
        EXPECT_EQ(text, old_drawing);
        EXPECT_EQ(files(t.folder.path()), state_files);
        EXPECT_EQ(files(drawing.parent_path()), data_files);
        ASSERT_EQ(t.sys.boxes.size(), 2U);
        // The drawing is tried first, and its failure does not keep the state file from being
        // tried and reported as well.
        EXPECT_EQ(t.sys.boxes[0].text, "The drawing file could not be written; the earlier one is kept.");
        EXPECT_EQ(t.sys.boxes[1].text, "The state file could not be written; an earlier file of that name is kept.");
    }
    // Without a drawing only the state file is written and told.
    canvas_clear(t.calc);
    t.sys.boxes.clear();
    // One failing step is enough here, as the loop above has been through them all; what matters
    // is that only one box appears.
    EXPECT_FALSE(write_state_file(t.calc, path, all_items(), testing::failing_replace_steps()[1].steps));
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, "Error");
}

}  // namespace
}  // namespace vexlor
