// Every built-in program runs to its end on scripted inputs, and its
// published outputs match values computed here independently.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "core/drawing_canvas.h"
#include "graphics/png_writer.h"
#include "program/run/program_output.h"
#include "program_fixture.h"

namespace vexlor::testing {
namespace {

constexpr double PI = std::numbers::pi;
// Multiplying by this turns degrees into radians; dividing by it turns a radian result into the
// degrees the programs publish.
constexpr double DEG = PI / 180.0;

// The variable is an index into calc.memory.values. As im defaults to 0, each real expectation
// also demands a vanishing imaginary part.
struct expected_value {
    int variable;
    double re;
    double im = 0.0;
};

// The inputs are fed to the program in order. With no values listed, a case just has to finish
// without an error. The -1 defaults mean no menu is answered and the outputs are not counted,
// whereas a menu choice of 0 picks the first item.
struct builtin_case {
    std::string_view name;
    std::vector<std::string_view> inputs;
    std::vector<expected_value> values;
    int menu_choice = -1;   // the menu item chosen, if the program shows a menu
    int output_count = -1;  // the number of outputs, when checked
};

// Variable numbers.
constexpr int A = 10, B = 11, C = 12, D = 13, F = 15, G = 16, I = 18, L = 21, M = 22, N = 23, P = 25, R = 27, S = 28,
              T = 29, V = 31, Z = 35;
// Capitals start at 10 and small letters at 36, so A and a are different variables; r is 36 + 17 =
// 53. The triangle cases depend on this, with angles in A to C and sides in a to c.
constexpr int a = 36, b = 37, c = 38, r = 53, x = 59, y = 60, z = 61;

class builtin_run_test : public program_test {
protected:
    // Loads a built-in program, runs it on the inputs and compares the variables it leaves in
    // memory. A failed ASSERT_GT returns from this helper alone, so a caller looping over cases
    // goes on to the next one.
    void run_builtin(const builtin_case& k) {
        calc.program.current.builtin = true;
        ASSERT_GT(load_program(calc, k.name), 0) << k.name;
        // The menu appears while the program runs, so its answer has to be queued before run is
        // called.
        if (k.menu_choice >= 0) {
            sys.queue_dialog(
                std::move(dialog_script(PROGRAM_MENU_DIALOG).select(PROGRAM_MENU_LIST_ID, k.menu_choice).ok()));
        }
        const std::vector<std::string> out = run(k.inputs);
        EXPECT_FALSE(error_pending(calc)) << k.name << ": " << message();
        if (k.output_count >= 0) {
            EXPECT_EQ(static_cast<int>(out.size()), k.output_count) << k.name;
        }
        for (const expected_value& e : k.values) {
            const calc_value v = calc.memory.values[static_cast<std::size_t>(e.variable)];
            // The tolerance is relative for large values and absolute below 1: 10000 may be off by
            // 0.01, and 0 by 1e-6.
            EXPECT_NEAR(v.re, e.re, 1e-6 * std::max(1.0, std::abs(e.re))) << k.name << " variable " << e.variable;
            EXPECT_NEAR(v.im, e.im, 1e-6 * std::max(1.0, std::abs(e.im))) << k.name << " variable " << e.variable;
        }
    }
};

TEST_F(builtin_run_test, programs_compute_what_their_descriptions_say) {
    // 2x+3y=8, x-y=-1 -> x=1, y=2
    const double pmt_i = 6.0 / 1200;
    // The level payment for 10000 at 6 percent a year over 36 months: a monthly rate of 0.005
    // gives about 304.22.
    const double pmt = 10000 * pmt_i / (1 - std::pow(1 + pmt_i, -36.0));
    const double la = 3, lb = 4, lc = 5;
    // Simpson's rule for sin on [0, pi] with 5 intervals made 6.
    double simpson_sin_6 = 0;
    for (int k = 0; k <= 6; ++k) {
        // The seven points get the weights 1, 4, 2, 4, 2, 4, 1.
        const double w = (k == 0 || k == 6) ? 1 : (k % 2 == 1 ? 4 : 2);
        simpson_sin_6 += w * std::sin(k * PI / 6);
    }
    // Multiplies by a third of the step pi / 6. The result is about 2.00086, far enough from the
    // exact 2 for the tolerance to tell whether 6 intervals were used.
    simpson_sin_6 *= PI / 6 / 3;
    // The law of cosines for sides 5 and 7 with 40 degrees between them, about 4.514.
    const double s_sas = std::sqrt(5.0 * 5 + 7 * 7 - 2 * 5 * 7 * std::cos(40 * DEG));
    // After the values come the menu choice and the output count, so a case that checks the count
    // without a menu writes -1 first. The factors of 360 are 2, 2, 2, 3, 3, 5, hence 6 outputs.
    // The delta case divides by the sum 60, as in 20 * 30 / 60 = 10, and its partner with menu
    // item 1 goes back. The two impedance rows list no values because a separate test checks them.
    const builtin_case cases[] = {
        {"2 by 2 Matrix", {"2", "3", "8", "1", "-1", "-1"}, {{x, 1}, {y, 2}}},
        // x+y+z=6, 2x-y+z=3, x+2y-z=2 -> 1, 2, 3
        {"3 by 3 Matrix", {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"}, {{x, 1}, {y, 2}, {z, 3}}},
        {"Amortization", {"10000", "6", "36"}, {{M, pmt}}},
        {"Amortization", {"1200", "0", "12"}, {{M, 100}}},
        {"Coulomb's Law", {"1e-6", "2e-6", "0.1"}, {{F, 8.9875517923e9 * 2e-12 / 0.01}}},
        {"Cycle of Pendulum", {"1"}, {{T, 2 * PI * std::sqrt(1 / 9.80665)}}},
        {"Delta to Y, Y to Delta", {"10", "20", "30"}, {{x, 600.0 / 60}, {y, 300.0 / 60}, {z, 200.0 / 60}}, 0},
        {"Delta to Y, Y to Delta", {"10", "5", "10/3"}, {{x, 10}, {y, 20}, {z, 30}}, 1},
        {"Future Value", {"1000", "5", "10"}, {{F, 1000 * std::pow(1.05, 10)}}},
        {"Gamma Function", {"4.5"}, {{G, std::tgamma(4.5)}}},
        {"Gamma Function", {"0.3"}, {{G, std::tgamma(0.3)}}},
        {"Greatest Common Divisor", {"84", "36"}, {{B, 12}}},
        {"Greatest Common Divisor", {"17", "0"}, {{B, 17}}},
        {"Heron's Formula", {"3", "4", "5"}, {{A, 6}}},
        {"LCR Parallel Impedance", {"100", "0.01", "1e-5", "500"}, {}},
        {"LCR Series Impedance", {"100", "0.01", "1e-5", "500"}, {}},
        {"Least Common Multiple", {"4", "6"}, {{L, 12}}},
        {"Least Common Multiple", {"21", "-6"}, {{L, 42}}},
        {"Log of Random Base", {"8", "2"}, {{L, 3}}},
        {"Parallel Resistance", {"3", "10", "20", "20"}, {{R, 5}}},
        {"Polar to Rectangular", {"2", "30"}, {{x, 2 * std::cos(30 * DEG)}, {y, 1}}},
        {"Present Value", {"1000", "5", "10"}, {{P, 1000 / std::pow(1.05, 10)}}},
        {"Prime Factors", {"360"}, {}, -1, 6},
        {"Prime Factors", {"97"}, {{D, 97}}, -1, 1},
        {"Prime Factors", {"1001"}, {}, -1, 3},
        {"Quadratic Equation", {"1", "-3", "2"}, {{x, 2}, {y, 1}}},
        {"Quadratic Equation", {"1", "2", "5"}, {{x, -1, 2}, {y, -1, -2}}},
        {"Rectangular to Polar", {"1", "1"}, {{r, std::sqrt(2.0)}, {T, 45}}},
        {"Resonate Frequency", {"0.01", "1e-6"}, {{F, 1 / (2 * PI * std::sqrt(1e-8))}}},
        {"Root Finder", {"x^(2)-2", "1", "20"}, {{x, std::sqrt(2.0)}}},
        {"Simpson's Rule", {"x^(2)", "0", "3", "6"}, {{I, 9}}},
        {"Simpson's Rule", {"sin(x)", "0", "(pi)", "5"}, {{I, simpson_sin_6}}},
        {"Triangle Solutions",
         {"3", "4", "5"},
         {{a, la}, {b, lb}, {c, lc}, {A, std::atan2(3.0, 4.0) / DEG}, {C, 90}},
         4},
        {"Triangle Solutions", {"5", "40", "7"}, {{a, s_sas}}, 0},
        {"Triangle Solutions", {"30", "10", "60"}, {{a, 5}, {C, 90}}, 1},
        {"Triangle Solutions", {"30", "60", "5"}, {{b, 5 * std::sqrt(3.0)}, {c, 10}}, 3},
        {"Triangle Solutions", {"5", "5", "60"}, {{B, 60}, {c, 5}}, 2},
        {"Volume of Cylinder", {"2", "3"}, {{V, PI * 12}}},
    };
    // The cases share one calculator and run in table order, so variables left by one program are
    // still in memory when the next starts.
    for (const builtin_case& k : cases) {
        run_builtin(k);
    }
}

TEST_F(builtin_run_test, impedances_match_the_complex_formulas) {
    const double w = 2 * PI * 500;
    // Series: R + j(wL - 1/(wC)); parallel: 1/(1/R + 1/(jwL) + jwC).
    const double xs = w * 0.01 - 1 / (w * 1e-5);
    // The frequency is close to resonance: 31.416 - 31.831 leaves a reactance of about -0.415, so
    // the magnitude is just above the 100 of the resistor.
    const double series = std::hypot(100.0, xs);
    const double bp = w * 1e-5 - 1 / (w * 0.01);
    // The parallel circuit is added up as admittances: 0.01 is 1 / 100 for the resistor and bp the
    // part from coil and capacitor. The reciprocal of the magnitude is the impedance, about 99.91.
    const double parallel = 1 / std::hypot(0.01, bp);
    run_builtin(
        {"LCR Series Impedance", {"100", "0.01", "1e-5", "500"}, {{Z, series}, {P, std::atan(xs / 100) / DEG}}});
    // An impedance has the opposite angle to its admittance, hence the minus sign. The factor 100
    // divides bp by the conductance 0.01.
    run_builtin(
        {"LCR Parallel Impedance", {"100", "0.01", "1e-5", "500"}, {{Z, parallel}, {P, -std::atan(100 * bp) / DEG}}});
}

TEST_F(builtin_run_test, prime_factors_are_listed_smallest_first) {
    calc.program.current.builtin = true;
    load_program(calc, "Prime Factors");
    // Comparing the whole list checks the order and that repeated factors are published once per
    // occurrence.
    EXPECT_EQ(run({"360"}), (std::vector<std::string>{"D=2", "D=2", "D=2", "D=3", "D=3", "D=5"}));
    // The flag is set again before each load, as the program is loaded afresh for the second run.
    calc.program.current.builtin = true;
    load_program(calc, "Prime Factors");
    EXPECT_EQ(run({"1001"}), (std::vector<std::string>{"D=7", "D=11", "D=13"}));
}

TEST_F(builtin_run_test, matrix_programs_leave_their_result_in_the_answer) {
    // Symmetric Matrix: square, symmetric, integers -9..9.
    calc.program.current.builtin = true;
    load_program(calc, "Symmetric Matrix");
    run({"4"});
    ASSERT_FALSE(error_pending(calc)) << message();
    const matrix_var& m = calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER];
    ASSERT_EQ(m.rows(), 4);
    ASSERT_EQ(m.cols(), 4);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(m.at(i, j), m.at(j, i));
            // A value equal to its own rounding is an integer.
            EXPECT_EQ(m.at(i, j), std::round(m.at(i, j)));
            EXPECT_LE(std::abs(m.at(i, j)), 9);
        }
    }
    // Fuction Matrix calls Select Matrix from the built-in programs and
    // comes back to apply f(x) to [B].
    run_builtin({"Symmetric Matrix", {"2"}, {}});  // any matrix into the answer
    clear_entry_line(calc);
    // Typed as on the entry line, this fills a 2 by 3 matrix with 2 and stores it in [B],
    // replacing nothing that the program is later asked to produce.
    for (const key_code k : keys_of("initMatrix(2,3,2) > [B]")) {
        insert_key(calc, k, true);
    }
    execute_entry(calc);
    calc.program.current.builtin = true;
    load_program(calc, "Fuction Matrix");
    // Item 1 is [B], the same index as in matrix_vars below. Select Matrix asks for it in the
    // middle of the run.
    sys.queue_dialog(std::move(dialog_script(PROGRAM_MENU_DIALOG).select(PROGRAM_MENU_LIST_ID, 1).ok()));
    run({"x^(2)+1"});
    ASSERT_FALSE(error_pending(calc)) << message();
    // The called program must hand control back, so the caller is the current one again at the
    // end.
    EXPECT_EQ(calc.program.current.name.view(), "Fuction Matrix");
    const matrix_var& f = calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER];
    ASSERT_EQ(f.rows(), 2);
    ASSERT_EQ(f.cols(), 3);
    // Each element of [B] is 2, and 2^2 + 1 = 5.
    EXPECT_EQ(f.at(1, 2), 5);
    EXPECT_EQ(calc.listmatrix.matrices.matrix_vars[1].at(0, 0), 2);  // [B] itself unchanged
}

// The canvas as the plot area shows it: FNV-1a over the RGB bytes.
std::uint32_t canvas_checksum(const surface& s) {
    std::uint32_t sum = 2166136261U;
    for (const colour px : s.pixels) {
        // The lowest byte of the colour goes first, and bits above the 24 colour bits are left
        // out. Another byte order would change every stored checksum.
        for (unsigned byte = 0; byte < 3; ++byte) {
            sum ^= (px >> (8U * byte)) & 0xFFU;
            // The unsigned product wraps modulo 2^32, which the hash relies on.
            sum *= 16777619U;
        }
    }
    return sum;
}

TEST_F(builtin_run_test, drawing_examples_draw) {
    // Each example sets a view of one unit per pixel (x 0-225 and y 0-179,
    // y upwards) and shows the canvas alone on the PLOT face; the pictures
    // were looked at once (VEXLOR_PLOT_PICTURES) and are kept as checksums.
    struct drawing_case {
        std::string_view name;
        long long steps;  // examples 2 and 3 run until stopped: at least this many statements
        std::uint32_t checksum;
        colour sample;  // a pixel the picture must have (white: none checked)
        int x;
        int y;
    };
    const drawing_case cases[] = {
        {"Draw Example 1", 1000, 0x3DBDA3A0U, rgb(0, 0, 255), 60, 120},  // the left wall
        {"Draw Example 2", 600, 0x1BB314BCU, WHITE, 0, 0},
        {"Draw Example 3", 400, 0x74AC3C17U, WHITE, 0, 0},
    };
    for (const drawing_case& k : cases) {
        calc.program.current.builtin = true;
        ASSERT_GT(load_program(calc, k.name), 0);
        // The program is started here and then stepped one statement at a time, because a run to
        // the end would not return for the examples that loop until stopped.
        ASSERT_TRUE(start_user_program(calc));
        // Stop at the first updateDraw() after `steps` statements, when a
        // whole picture has been drawn and shown.
        for (long long step = 0; step < 20 * k.steps; ++step) {
            // Cleared before each statement, so that finding it set afterwards means this very
            // statement asked for the picture to be shown. The bound of 20 times steps ends the
            // loop if that does not happen, after 12000 statements for the second example.
            calc.settings.plot.replot_needed = false;
            if (!run_until_blocked(calc, 1) || (step >= k.steps && calc.settings.plot.replot_needed)) {
                break;
            }
        }
        EXPECT_FALSE(error_pending(calc)) << k.name << ": " << message();
        // An example left by the loop above may still be running, so it is stopped before its
        // canvas is examined.
        stop_program(calc);
        EXPECT_EQ(calc.settings.face, PLOT_MODE) << k.name;
        EXPECT_FALSE(calc.settings.plot.plots_on) << k.name;
        EXPECT_TRUE(has_drawing(calc)) << k.name;
        const surface& canvas = calc.drawing.image;
        const char* folder = std::getenv("VEXLOR_PLOT_PICTURES");
        // Pictures are written just when the variable names a folder. The folder has to exist
        // already, since opening a file stream does not create directories.
        if (folder != nullptr && *folder != '\0') {
            std::ofstream(std::filesystem::path(folder) / (std::string(k.name) + ".png"), std::ios::binary)
                << encode_png(canvas);
        }
        // On a mismatch the message shows the new checksum in hexadecimal, the form used in the
        // table.
        EXPECT_EQ(canvas_checksum(canvas), k.checksum) << k.name << std::hex << " " << canvas_checksum(canvas);
        if (k.sample != WHITE) {
            EXPECT_EQ(pixel_at(canvas, k.x, k.y), k.sample) << k.name;
        }
    }
}

}  // namespace
}  // namespace vexlor::testing
