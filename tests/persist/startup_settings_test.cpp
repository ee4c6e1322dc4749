/*
 * Takes the startup settings through a text store, from calculator to keyword and text and back.
 * The tests run load_startup_settings or save_startup_settings on a test_calculator, which carries
 * both the store and the message boxes shown. Loads are mostly compared as a whole through
 * view_of, so a text that disturbs a neighbouring setting also fails. FIRST_START is the shared
 * baseline, and set_all_away_from_defaults gives the opposite start, so a load that skips a
 * setting cannot pass by luck. Copying the store into a second calculator plays the part of the
 * next start.
 */
#include "persist/startup_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "support/test_support.h"

namespace vexlor {
namespace {

using store = std::map<std::string, std::string, std::less<>>;

// The fifteen settings as plain numbers, to compare in one go.
struct startup_view {
    // The order of the members counts: view_of and FIRST_START fill them by position, and as all
    // are int, two swapped values would still compile.
    int decimal_digits, format, mark, angle, face, bits, base, stats_var, regression, key_click;
    int display_colour, brightness, skin, dynamic_mode, complex;
    // Defaulted, so a member added later joins the comparison by itself.
    friend bool operator==(const startup_view&, const startup_view&) = default;
};

// Collects from settings, display.settings and keypad. The key click becomes 1 or 0 and the colour
// an int, so that one type of member pointer can reach any field in the table of read cases.
startup_view view_of(const calculator& c) {
    return {c.settings.decimal_digits,
            c.settings.format,
            c.settings.mark,
            c.settings.angle,
            c.settings.face,
            c.settings.bits,
            c.settings.base,
            c.settings.stats_var,
            c.settings.regression,
            c.settings.key_click ? 1 : 0,
            static_cast<int>(c.display.settings.display_colour),
            c.display.settings.brightness,
            c.display.settings.skin,
            c.keypad.dynamic_mode,
            c.settings.complex};
}

// Listed in member order. 16777215 is 0xFFFFFF, all three colour bytes full. The angle starts as
// RADIAN, which is not the DEGREE that an unknown angle text falls back to.
constexpr startup_view FIRST_START{
    4,        NORM, DECIMAL_POINT, RADIAN, COMP_MODE, BITS_16,    U_DEC,  STATS_SINGLE_VAR,
    R_LINEAR, 0,    16777215,      128,    0,         STATS_MODE, ST_REAL};

// Every setting away from its default, each to a choice with a text.
void set_all_away_from_defaults(calculator& c) {
    c.settings.decimal_digits = 10;
    c.settings.format = ENGINEERING;
    c.settings.mark = COMMA_POINT;
    c.settings.angle = GRADIAN;
    c.settings.face = MATRIX_MODE;
    c.settings.bits = BITS_32;
    c.settings.base = U_HEX;
    c.settings.stats_var = STATS_DOUBLE_VAR;
    c.settings.regression = R_POWER;
    c.settings.key_click = true;
    // Three different bytes, so swapped channels would show: red is the lowest byte, and the
    // stored number is 0x563412.
    c.display.settings.display_colour = rgb(0x12, 0x34, 0x56);
    c.display.settings.brightness = 40;
    c.display.settings.skin = 2;
    c.keypad.dynamic_mode = LIST_MODE;
    c.settings.complex = ST_COMPLEX_P;
}

TEST(StartupSettings, AnEmptyStoreGivesTheFirstStartSettings) {
    testing::test_calculator t;
    set_all_away_from_defaults(t.calc);
    // Cleared beforehand, so the check after the load proves that the default face does not ask
    // for a new plot.
    t.calc.settings.plot.replot_needed = false;
    load_startup_settings(t.calc);
    EXPECT_EQ(view_of(t.calc), FIRST_START);
    EXPECT_FALSE(t.calc.settings.plot.replot_needed);
    EXPECT_TRUE(t.sys.boxes.empty());
    // A load only reads: the defaults it falls back to must not appear in the store.
    EXPECT_TRUE(t.sys.settings.empty());
}

TEST(StartupSettings, SaveWritesEveryKeywordAndTheNextStartReadsThemBack) {
    testing::test_calculator t;
    // A save must leave keywords that are not its own in place, so this entry is expected again
    // below.
    t.sys.settings["window_zoom"] = "3";  // another user of the store
    set_all_away_from_defaults(t.calc);
    save_startup_settings(t.calc);
    // Comparing the whole map catches a missing keyword and an extra one alike. The keywords must
    // match letter for letter, point_and_seperator included, or an existing store would lose that
    // setting.
    const store expected{
        {"precision", "10"},
        {"format", "ENGINEERING"},
        {"point_and_seperator", "COMMA_POINT"},
        {"angle_unit", "GRADIAN"},
        {"display_mode", "MATRIX_MODE"},
        {"base_bits", "BITS_32"},
        {"base_unit", "U_HEX"},
        {"stats_var", "STATS_DOUBLE_VAR"},
        {"regress_type", "R_POWER"},
        {"button_click", "ON"},
        {"display_color", std::to_string(0x563412)},
        {"brightness", "40"},
        {"skin", "2"},
        {"dynamic_mode", "LIST_MODE"},
        {"scaler_type", "ST_COMPLEX_P"},
        {"window_zoom", "3"},
    };
    EXPECT_EQ(t.sys.settings, expected);

    // Only the store is handed over, so the settings compared here cannot have survived in memory.
    testing::test_calculator next;
    next.sys.settings = t.sys.settings;
    load_startup_settings(next.calc);
    EXPECT_EQ(view_of(next.calc), view_of(t.calc));

    // The defaults themselves come back too (the texts of the first start).
    testing::test_calculator fresh;
    save_startup_settings(fresh.calc);
    EXPECT_EQ(fresh.sys.settings.at("format"), "NORM");
    EXPECT_EQ(fresh.sys.settings.at("angle_unit"), "RADIAN");
    EXPECT_EQ(fresh.sys.settings.at("button_click"), "OFF");
    EXPECT_EQ(fresh.sys.settings.at("display_color"), "16777215");
    testing::test_calculator again;
    again.sys.settings = fresh.sys.settings;
    // Moved away first, so the load has to bring each setting back instead of finding it already
    // there.
    set_all_away_from_defaults(again.calc);
    load_startup_settings(again.calc);
    EXPECT_EQ(view_of(again.calc), FIRST_START);
}

// One stored text and the one field it decides. The text is an owning string because some rows
// build theirs, such as a run of 120 characters.
struct read_case {
    std::string_view keyword;
    std::string text;
    // Selects the member of startup_view that the row is about; the others must stay as in
    // FIRST_START.
    int startup_view::*field;
    int expected;
};

TEST(StartupSettings, StoredTextsReadByTheirRules) {
    using v = startup_view;
    // Numbers must be numeric to the end, so "7x" gives 4 and not 7, and choices match by exact
    // case, so "fix" gives NORM. The length 8 in the FIX row counts three letters, the zero byte
    // and "junk"; without it the string would end at the zero. For the angle, 119 characters fit
    // and are an unknown text, giving DEGREE, while 120 count as empty and give RADIAN.
    const read_case cases[] = {
        {"precision", "10", &v::decimal_digits, 10},
        {"precision", "0", &v::decimal_digits, 0},
        {"precision", "11", &v::decimal_digits, 4},
        {"precision", "-1", &v::decimal_digits, 4},
        {"precision", "7x", &v::decimal_digits, 4},
        {"precision", "abc", &v::decimal_digits, 4},
        {"format", "FIX", &v::format, FIX},
        {"format", "fix", &v::format, NORM},
        {"format", "SCIENTIFIC", &v::format, SCIENTIFIC},
        {"format", "ENGINEERING", &v::format, ENGINEERING},
        {"format", std::string("FIX\0junk", 8), &v::format, FIX},  // read up to the zero byte
        {"point_and_seperator", "COMMA_POINT", &v::mark, COMMA_POINT},
        {"point_and_seperator", "comma", &v::mark, DECIMAL_POINT},
        {"angle_unit", "", &v::angle, RADIAN},  // empty: the default
        {"angle_unit", "RADIAN", &v::angle, RADIAN},
        {"angle_unit", "GRADIAN", &v::angle, GRADIAN},
        {"angle_unit", "radians", &v::angle, DEGREE},  // unknown: the fallback
        {"angle_unit", std::string(119, 'x'), &v::angle, DEGREE},
        {"angle_unit", std::string(120, 'x'), &v::angle, RADIAN},  // does not fit: empty
        {"display_mode", "BASE_MODE", &v::face, BASE_MODE},
        {"display_mode", "STATS_MODE", &v::face, STATS_MODE},
        {"display_mode", "LIST_MODE", &v::face, LIST_MODE},
        {"display_mode", "PROG_MODE", &v::face, COMP_MODE},
        {"display_mode", "PERIODIC_MODE", &v::face, COMP_MODE},
        {"base_bits", "BITS_8", &v::bits, BITS_8},
        {"base_bits", "BITS_32", &v::bits, BITS_32},
        {"base_bits", "BITS_64", &v::bits, BITS_16},
        {"base_unit", "U_BIN", &v::base, U_BIN},
        {"base_unit", "U_OCT", &v::base, U_OCT},
        {"base_unit", "hex", &v::base, U_DEC},
        {"stats_var", "STATS_DOUBLE_VAR", &v::stats_var, STATS_DOUBLE_VAR},
        {"regress_type", "R_LOGARITHMIC", &v::regression, R_LOGARITHMIC},
        {"regress_type", "R_EXPON", &v::regression, R_EXPON},
        {"regress_type", "R_QUADRATIC", &v::regression, R_LINEAR},
        {"button_click", "ON", &v::key_click, 1},
        {"button_click", "on", &v::key_click, 0},
        {"display_color", "255", &v::display_colour, 255},
        {"display_color", "-1", &v::display_colour, -1},  // no range check
        {"display_color", "red", &v::display_colour, 16777215},
        {"display_color", "99999999999", &v::display_colour, 16777215},
        // Out of range: the brightness to the nearer end, the skin and the
        // precision to the default.
        {"brightness", "300", &v::brightness, 255},
        {"brightness", "255", &v::brightness, 255},
        {"brightness", "0", &v::brightness, 0},
        {"brightness", "-2147483648", &v::brightness, 0},
        {"skin", "7", &v::skin, 0},
        {"skin", "2", &v::skin, 2},
        {"skin", "2147483647", &v::skin, 0},
        {"skin", "-1", &v::skin, 0},
        {"dynamic_mode", "BASE_MODE", &v::dynamic_mode, BASE_MODE},
        {"dynamic_mode", "MATRIX_MODE", &v::dynamic_mode, MATRIX_MODE},
        {"dynamic_mode", "COMP_MODE", &v::dynamic_mode, STATS_MODE},
        {"scaler_type", "ST_COMPLEX_R", &v::complex, ST_COMPLEX_R},
        {"scaler_type", "ST_COMPLEX_P", &v::complex, ST_COMPLEX_P},
        {"scaler_type", "COMPLEX", &v::complex, ST_REAL},
    };
    for (const read_case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " = \"" + c.text + "\"");
        testing::test_calculator t;
        t.sys.settings[std::string(c.keyword)] = c.text;
        load_startup_settings(t.calc);
        startup_view expected = FIRST_START;
        // For brightness "300" this changes 128 to 255 and leaves the other fourteen members at
        // the baseline, so a side effect on any of them fails the row.
        expected.*c.field = c.expected;
        EXPECT_EQ(view_of(t.calc), expected);
    }
}

// The writing side of the fallbacks. A value may lack a text because it is not kept between
// starts, like PROG_MODE, or because it is a bare number cast to the type. PLOT_MODE is in the
// table as the contrast: it keeps its own text.
TEST(StartupSettings, ValuesWithoutATextWriteTheFallback) {
    struct write_case {
        // Lambdas without captures convert to this plain pointer, so each row carries its own
        // change.
        void (*set)(calculator& c);
        std::string_view keyword;
        std::string_view text;
    };
    const write_case cases[] = {
        {[](calculator& c) { c.settings.face = PROG_MODE; }, "display_mode", "COMP_MODE"},
        {[](calculator& c) { c.settings.face = PERIODIC_MODE; }, "display_mode", "COMP_MODE"},
        {[](calculator& c) { c.settings.face = PLOT_MODE; }, "display_mode", "PLOT_MODE"},
        {[](calculator& c) { c.keypad.dynamic_mode = COMP_MODE; }, "dynamic_mode", "STATS_MODE"},
        {[](calculator& c) { c.settings.angle = static_cast<angle_unit>(3); }, "angle_unit", "DEGREE"},
        {[](calculator& c) { c.settings.format = static_cast<number_format>(4); }, "format", "NORM"},
        {[](calculator& c) { c.settings.bits = static_cast<word_size>(3); }, "base_bits", "BITS_16"},
        {[](calculator& c) { c.settings.base = static_cast<number_base>(4); }, "base_unit", "U_DEC"},
        {[](calculator& c) { c.settings.regression = static_cast<regression_model>(4); }, "regress_type", "R_LINEAR"},
        {[](calculator& c) { c.settings.complex = static_cast<complex_format>(3); }, "scaler_type", "ST_REAL"},
    };
    for (const write_case& c : cases) {
        SCOPED_TRACE(c.keyword);
        testing::test_calculator t;
        c.set(t.calc);
        save_startup_settings(t.calc);
        EXPECT_EQ(t.sys.settings.at(std::string(c.keyword)), c.text);
    }

    // Leaving the program editor: the next start shows COMP.
    testing::test_calculator t;
    t.calc.settings.face = PROG_MODE;
    save_startup_settings(t.calc);
    testing::test_calculator next;
    next.sys.settings = t.sys.settings;
    load_startup_settings(next.calc);
    EXPECT_EQ(next.calc.settings.face, COMP_MODE);
}

TEST(StartupSettings, APlotFaceFromTheStoreIsDrawnAfresh) {
    for (const std::string_view face : {"PLOT_MODE", "COMP_MODE"}) {
        SCOPED_TRACE(face);
        testing::test_calculator t;
        // Starts false, so a true value afterwards can only come from the load.
        t.calc.settings.plot.replot_needed = false;
        t.sys.settings["display_mode"] = std::string(face);
        load_startup_settings(t.calc);
        // The COMP_MODE round shows that a stored face alone does not raise the flag; it has to be
        // the plot face.
        EXPECT_EQ(t.calc.settings.plot.replot_needed, face == "PLOT_MODE");
    }
    testing::test_calculator t;
    t.sys.settings["display_mode"] = "PLOT_MODE";
    load_startup_settings(t.calc);
    EXPECT_EQ(t.calc.settings.face, PLOT_MODE);
}

TEST(StartupSettings, AStoreThatCannotBeWrittenKeepsItsTextsAndSaysSoOnce) {
    testing::test_calculator t;
    t.sys.settings["format"] = "FIX";
    t.sys.settings_writable = false;
    // Differs from the stored FIX, so a write that slipped through would be seen in the comparison
    // below.
    t.calc.settings.format = SCIENTIFIC;
    save_startup_settings(t.calc);
    EXPECT_EQ(t.sys.settings, (store{{"format", "FIX"}}));
    // ASSERT stops the test here if there is no box, because the next lines index the first one.
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, STARTUP_SETTINGS_CAPTION);
    EXPECT_EQ(t.sys.boxes[0].text, STARTUP_UNSAVED_TEXT);
}

// One save is one write of the whole store, never fifteen, and numbers out
// of range are written as they would read.
TEST(StartupSettings, ASaveIsOneWriteOfValidTexts) {
    testing::test_calculator t;
    // Set directly in the calculator, past the reader's checks. The save brings 1000 down to the
    // upper end 255, while -5 and 12 are replaced by the defaults 0 and 4.
    t.calc.display.settings.brightness = 1000;
    t.calc.display.settings.skin = -5;
    t.calc.settings.decimal_digits = 12;
    save_startup_settings(t.calc);
    EXPECT_EQ(t.sys.settings_writes, 1);
    // The store began empty, so its size is the number of keywords written.
    EXPECT_EQ(t.sys.settings.size(), static_cast<std::size_t>(STARTUP_SETTING_COUNT));
    EXPECT_EQ(t.sys.settings.at("brightness"), "255");
    EXPECT_EQ(t.sys.settings.at("skin"), "0");
    EXPECT_EQ(t.sys.settings.at("precision"), "4");
}

// A store that exists but cannot be read is neither used nor written over:
// one box at the start, the defaults, and the store untouched at the end.
TEST(StartupSettings, AStoreThatCannotBeReadIsNeverWrittenOver) {
    testing::test_calculator t;
    t.sys.settings["format"] = "FIX";
    // The store still holds FIX behind the fault, so a load that used it anyway would not match
    // FIRST_START.
    t.sys.settings_fault = "/home/u/.config/vexlor/settings.conf: file could not be opened";
    load_startup_settings(t.calc);
    EXPECT_EQ(view_of(t.calc), FIRST_START);
    ASSERT_EQ(t.sys.boxes.size(), 1U);
    EXPECT_EQ(t.sys.boxes[0].caption, STARTUP_SETTINGS_CAPTION);
    EXPECT_EQ(t.sys.boxes[0].text,
              std::string(STARTUP_UNREADABLE_TEXT) + "/home/u/.config/vexlor/settings.conf: file could not be opened");
    t.calc.settings.format = SCIENTIFIC;
    save_startup_settings(t.calc);
    EXPECT_EQ(t.sys.settings, (store{{"format", "FIX"}}));
    // Still the one box from the load: the save leaves the store alone without a second message.
    EXPECT_EQ(t.sys.boxes.size(), 1U);
}

}  // namespace
}  // namespace vexlor
