// The embedded picture set: every picture the code and the faces ask for is
// there, in every skin it needs and of the kind it is loaded as; every
// picture decodes with the program's own decoder; and drawing the set again
// gives the same bytes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/entry/key_pictures.h"
#include "expression/tables/key_codes.h"
#include "expression/tables/names.h"
#include "expression/tables/operator_table.h"
#include "frontend/render/indicators.h"
#include "graphics/gif_decoder.h"
#include "picture_names.h"
#include "picture_set.h"
#include "pictures/picture_set.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts from its own registry, filled
// here before the body runs. Lookups go by kind and name together: a name embedded only as a
// bitmap is missing as a GIF.
class picture_set_test : public ::testing::Test {
protected:
    resource_registry registry;
    void SetUp() override { register_picture_set(registry); }

    bool has_gif(std::string_view name) const { return find_resource(registry, resource_kind::GIF, name).has_value(); }
    bool has_bitmap(std::string_view name) const {
        return find_resource(registry, resource_kind::BITMAP, name).has_value();
    }
};

// The bitmap a one-character entry-line picture is drawn with (the
// display's character mapping); any longer name is the bitmap's own name.
std::string entry_bitmap(std::string_view name) {
    // An empty name takes this way out too, so name[0] below is read only when there is exactly
    // one character.
    if (name.size() != 1) {
        return std::string(name);
    }
    const char c = name[0];
    // Digits have entry-line bitmaps of their own: '7' becomes "7_dig", not the display glyph that
    // glyph_name would give.
    if (c >= '0' && c <= '9') {
        return std::string(1, c) + "_dig";
    }
    // Case matters from here on: 'E' is a hexadecimal digit and gives "hex_E", while 'e' reaches
    // the switch and gives "Exp". In the same way 'B' gives "hex_B" but 'b' gives "base_bin".
    if (c >= 'A' && c <= 'F') {
        return std::string("hex_") + c;
    }
    switch (c) {
        case ',':
            return "U_ASCII_44";
        case '-':
            return "neg";
        case '.':
            return "decimal";
        case '_':
            return "underline";
        case 'b':
            return "base_bin";
        case 'd':
            return "base_dec";
        case 'e':
            return "Exp";
        case 'h':
            return "base_hex";
        case 'o':
            return "base_oct";
        // The cast keeps a character above 127 from turning into a negative code where char is
        // signed.
        default:
            return std::string(glyph_name(static_cast<unsigned char>(c)));
    }
}

TEST_F(picture_set_test, every_listed_picture_is_embedded_with_its_kind_and_skins) {
    const std::vector<picturegen::expected_picture> expected = picturegen::expected_pictures();
    for (const picturegen::expected_picture& e : expected) {
        // The two conditions each exclude one kind instead of asking for one, so an entry of kind
        // BOTH passes both and has to be found as a GIF and as a bitmap.
        if (e.kind != picturegen::picture_kind::BITMAP) {
            EXPECT_TRUE(has_gif(e.name)) << e.name;
        }
        if (e.kind != picturegen::picture_kind::GIF) {
            EXPECT_TRUE(has_bitmap(e.name)) << e.name;
        }
    }
    // Nothing beyond the list, and nothing listed twice.
    std::set<std::string> names;
    for (const picturegen::expected_picture& e : expected) {
        // insert reports false for a name already in the set, which is how a duplicate shows. The
        // filled set then serves the reverse check below.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    // A picture of both kinds is embedded twice under one name, so the table is compared with the
    // list by name and not by size.
    for (const resource_entry& r : picture_resources()) {
        EXPECT_EQ(names.count(std::string(r.name)), 1U) << r.name;
    }
    // The pictures that exist per skin, as the faces ask for them.
    for (const std::string_view plain :
         {"background_gif", "calculator_gif", "base_calculator_gif", "stat_calculator_gif", "prog_calculator_gif",
          "PROGRAM_BACKGROUND_GIF", "PLOT_BACKGROUND_GIF", "plot_calculator_function_gif", "plot_calculator_3d_gif",
          "LIST_BACKGROUND_GIF", "list_gif", "MATRIX_BACKGROUND_GIF", "matrix_gif", "comma_button_gif",
          "stats_button_gif", "list_button_gif", "matrix_button_gif"}) {
        for (const std::string_view suffix : {"_0", "_1", "_2"}) {
            EXPECT_TRUE(has_gif(std::string(plain) + std::string(suffix))) << plain << suffix;
        }
        // The bare name must be absent, so a face that forgets the skin suffix gets no picture
        // instead of one that ignores the skin.
        EXPECT_FALSE(has_gif(plain)) << plain;
    }
}

TEST_F(picture_set_test, every_picture_decodes_with_our_decoder) {
    testing::test_calculator t;
    for (const resource_entry& r : picture_resources()) {
        const std::span<const std::uint8_t> b = r.bytes;
        // A GIF starts with a 6-byte signature and a 7-byte screen descriptor, 13 bytes together.
        // The size reads below index bytes 6 to 9, so a shorter entry has to end the test here.
        ASSERT_GE(b.size(), 13U) << r.name;
        // GIF stores sizes low byte first: the bytes 0x2C, 0x01 give 0x2C | 0x100 = 300. The
        // target is then made exactly as large as the picture claims to be.
        const int width = b[6] | (b[7] << 8);
        const int height = b[8] | (b[9] << 8);
        ASSERT_LE(width, GIF_STRIP_WIDTH) << r.name;
        surface target = make_surface(width, height, BLACK);
        const picture_env env{t.sys, registry, picture_look{}};
        // Each kind is tested by the route it is used through: a GIF is drawn onto a surface, a
        // bitmap is loaded into one of its own, whose size must agree with the header.
        if (r.kind == resource_kind::GIF) {
            EXPECT_EQ(draw_picture(env, target, r.name, 0, 0, false, false), GIF_DRAWN) << r.name;
        } else {
            const std::optional<surface> bitmap = load_bitmap(env, r.name);
            ASSERT_TRUE(bitmap.has_value()) << r.name;
            EXPECT_EQ(bitmap->width, width) << r.name;
            EXPECT_EQ(bitmap->height, height) << r.name;
        }
    }
    // The decoder was given t.sys, where message boxes are recorded, so a complaint shows up here
    // even if the result looked right.
    EXPECT_TRUE(t.sys.boxes.empty());
}

TEST_F(picture_set_test, glyphs_and_label_colours_follow_the_conventions) {
    testing::test_calculator t;
    const picture_env env{t.sys, registry, picture_look{}};
    // Display glyphs are one display row high; the narrow binary digits and
    // their blank let 32 bits and their blanks fit the 202-pixel line.
    for (int c = 1; c < 256; ++c) {
        // Codes without a glyph are passed over, so the height rule binds just those the generator
        // says it draws.
        if (!picturegen::has_glyph(c)) {
            continue;
        }
        const std::optional<surface> g = load_bitmap(env, glyph_name(static_cast<unsigned char>(c)));
        ASSERT_TRUE(g.has_value()) << c;
        EXPECT_EQ(g->height, 18) << c;
    }
    const int narrow = load_bitmap(env, "U_ASCII_30")->width;
    // Equal widths let 32 * narrow stand for any mix of the two digits.
    EXPECT_EQ(load_bitmap(env, "U_ASCII_31")->width, narrow);
    const int blank = load_bitmap(env, "U_ASCII_29")->width;
    const int b = load_bitmap(env, "base_bin")->width;
    // The worst line is 32 digits, eight blanks between groups, one more blank and the base mark.
    // With digits 5 pixels wide, for example, the digits take 160 and leave 42 for nine blanks and
    // the mark; at 7 pixels they would take 224 and fail alone.
    EXPECT_LE(32 * narrow + 8 * blank + blank + b, 202);
    // The key labels are stored in the label green: the dark skin turns
    // them white, the others black.
    for (const int skin : {SKIN_COLORFUL, SKIN_DARK, SKIN_LIGHT}) {
        // The background is neither black nor white, so pixels the label leaves untouched can be
        // told from those it paints.
        surface s = make_surface(36, 18, rgb(1, 2, 3));
        const picture_env look{t.sys, registry, picture_look{skin, 128}};
        ASSERT_EQ(draw_picture(look, s, "run_button_gif", 0, 0, true, true), GIF_DRAWN);
        std::set<colour> seen(s.pixels.begin(), s.pixels.end());
        // The set holds each distinct colour once, and it must be exactly these two. A leftover
        // pixel of the stored green or a blended shade would add a third, and a label covering the
        // whole surface would lose the background.
        EXPECT_EQ(seen, (std::set<colour>{rgb(1, 2, 3), skin == SKIN_DARK ? WHITE : BLACK})) << skin;
    }
}

TEST_F(picture_set_test, every_entry_line_picture_of_every_key_exists) {
    for (const decimal_mark mark : {DECIMAL_POINT, COMMA_POINT}) {
        // The unit list is empty, so the sweep also takes conversion codes that have no unit names
        // to show; a conversion with names is checked separately below.
        const key_text_context ctx{mark, {}};
        // All 65536 codes are tried, including those no key sends. The counter is an int so that
        // it can pass 0xFFFF and end the loop.
        for (int code = 0; code <= 0xFFFF; ++code) {
            const std::array<key_code, 1> keys{static_cast<key_code>(code)};
            const key_pictures p = entry_pictures(keys, 0, ctx);
            for (const std::string_view name : p.view()) {
                // A fatal check, so that one missing picture shared by many codes gives a single
                // report instead of thousands.
                ASSERT_TRUE(has_bitmap(entry_bitmap(name))) << "key " << code << ": " << name;
            }
        }
    }
    // A custom call shows its name glyph by glyph, and a conversion the
    // arrow between two unit names.
    const std::array<std::string_view, 2> units{"km", "mi"};
    const key_text_context ctx{DECIMAL_POINT, units};
    // Both unit indexes are packed into the code, one added directly and the other times 128:
    // units 0 and 1 give KEY_CONVERSION + 128.
    const std::array<key_code, 1> conversion{static_cast<key_code>(KEY_CONVERSION + 0 + 128 * 1)};
    const key_pictures converted = entry_pictures(conversion, 0, ctx);
    // "km" and "mi" take four glyphs by themselves, so a count above four proves that something is
    // drawn between them.
    EXPECT_GT(converted.count, 4);
    for (const std::string_view name : converted.view()) {
        EXPECT_TRUE(has_bitmap(entry_bitmap(name))) << name;
    }
    for (int op = 0; op < OPCODE_COUNT; ++op) {
        const operator_entry& row = operator_row(op);
        // A row's name is either text, spelled with one glyph per character, or the name of a
        // single picture. An operator with an empty name shows nothing and is skipped.
        if (row.name_as_text != 0) {
            for (const char c : row.name) {
                EXPECT_TRUE(has_bitmap(glyph_name(static_cast<unsigned char>(c)))) << op;
            }
        } else if (!row.name.empty()) {
            EXPECT_TRUE(has_bitmap(entry_bitmap(row.name))) << op << " " << row.name;
        }
    }
    for (int i = 0; i < STATS_NAME_COUNT; ++i) {
        EXPECT_TRUE(has_bitmap(stats_picture_name(i))) << i;
    }
    // Every character of every name an expression can show.
    const auto glyphs_of = [&](std::string_view text) {
        // Names use the plain display glyphs, not the entry-line mapping: a '7' within a name
        // needs its glyph, not "7_dig".
        for (const char c : text) {
            EXPECT_TRUE(has_bitmap(glyph_name(static_cast<unsigned char>(c)))) << text;
        }
    };
    for (int i = 0; i < MEMORY_NAME_COUNT; ++i) {
        glyphs_of(memory_name(i));
    }
    for (int i = 0; i < SETTING_NAME_COUNT; ++i) {
        glyphs_of(setting_name(i));
    }
    // The last stored function is included, unlike the loops above, which stop before a count.
    for (int i = STORED_FUNCTION_FIRST; i <= STORED_FUNCTION_LAST; ++i) {
        glyphs_of(stored_function_name(i));
    }
}

TEST_F(picture_set_test, every_indicator_picture_exists_in_every_state) {
    testing::test_calculator t;
    calculator& calc = t.calc;
    // Four variants cover the values of each setting without trying every combination. Variant 1
    // has a running program, blue and caps; variant 2 has both locks, orange and hyp.
    for (int variant = 0; variant < 4; ++variant) {
        keypad_context ctx;
        ctx.program_running = variant % 2 == 1;
        ctx.lock_x = variant % 2 == 0;
        ctx.lock_y = variant >= 2;
        calc.keypad.shifts.blue = variant % 2 == 1;
        calc.keypad.shifts.orange = variant == 2;
        calc.keypad.shifts.hyp = variant >= 2;
        calc.keypad.alpha.active = true;
        calc.keypad.alpha.caps = variant % 2 == 1;
        calc.settings.stats_var = static_cast<stats_vars>(variant % 2);
        calc.settings.regression = static_cast<regression_model>(variant);
        calc.settings.base = static_cast<number_base>(variant);
        // Settings cast from a remainder start over: variant 3 gives angle and word size the value
        // 0 again, while base and regression reach 3.
        calc.settings.angle = static_cast<angle_unit>(variant % 3);
        calc.settings.bits = static_cast<word_size>(variant % 3);
        calc.settings.plot.cursor = static_cast<plot_cursor>(variant);
        calc.settings.plot.type = variant >= 2 ? PLOT_3D : PLOT_FUNCTION;
        // The error stays set in the calculator all variants share, so it is raised in the last
        // one and the first three are drawn without it.
        if (variant == 3) {
            raise_error(calc, 1);
        }
        // The faces are walked as integers, so BASE_MODE and LIST_MODE must stay the first and
        // last of the range; a face added outside them would go untested.
        for (int face = BASE_MODE; face <= LIST_MODE; ++face) {
            calc.settings.face = static_cast<calc_face>(face);
            for (int type = 0; type < INDICATOR_COUNT; ++type) {
                const indicator_drawing d = indicator_pictures(calc, type, ctx);
                EXPECT_FALSE(d.value_out_of_range) << face << " " << type;
                for (int i = 0; i < d.count; ++i) {
                    const picture_placement& p = d.pictures[static_cast<std::size_t>(i)];
                    // A per-skin name is only a stem and exists solely with a suffix; any other
                    // name is looked up as it stands.
                    if (p.per_skin) {
                        for (const std::string_view suffix : {"_0", "_1", "_2"}) {
                            EXPECT_TRUE(has_gif(std::string(p.name) + std::string(suffix))) << p.name;
                        }
                    } else {
                        EXPECT_TRUE(has_gif(p.name)) << p.name;
                    }
                }
            }
        }
    }
}

TEST(picture_generator, draws_the_same_bytes_as_the_build_embedded) {
    const picturegen::picture_set again = picturegen::generate_picture_set();
    // The message is evaluated only when the check fails, and then there is at least one problem,
    // so front() is valid.
    ASSERT_TRUE(again.problems.empty()) << again.problems.front();
    // Index into the embedded table, advanced in step with the generated pictures, so the order of
    // the two must agree as well as the bytes.
    std::size_t next = 0;
    const std::span<const resource_entry> embedded = picture_resources();
    for (const picturegen::encoded_picture& p : again.pictures) {
        // The embedded table lists a picture of both kinds twice, in a row.
        ASSERT_LT(next, embedded.size());
        const resource_entry& e = embedded[next];
        EXPECT_EQ(e.name, p.name);
        // With both ends given, std::equal also fails on different lengths. The cast is needed
        // because a byte 0xFF held in a signed char is -1 and would never equal 255.
        EXPECT_TRUE(std::equal(e.bytes.begin(), e.bytes.end(), p.bytes.begin(), p.bytes.end(),
                               [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
            << p.name;
        // For kinds BOTH, GIF, GIF the compared entries are 0, 2 and 3, and next ends at 4.
        next += p.kind == picturegen::picture_kind::BOTH ? 2 : 1;
    }
    // Embedded entries left over after the last generated picture would make next fall short of
    // the size.
    EXPECT_EQ(next, embedded.size());
    // And once more: nothing depends on state left by the first run.
    const picturegen::picture_set third = picturegen::generate_picture_set();
    ASSERT_EQ(third.pictures.size(), again.pictures.size());
    for (std::size_t i = 0; i < third.pictures.size(); ++i) {
        EXPECT_EQ(third.pictures[i].bytes, again.pictures[i].bytes) << third.pictures[i].name;
    }
}

}  // namespace
}  // namespace vexlor
