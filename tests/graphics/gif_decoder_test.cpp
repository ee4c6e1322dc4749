/*
 * Checks how GIF pictures are decoded onto a surface, from small pictures built in memory so that
 * the expected pixels are known. The tests register the bytes as a resource and draw them by name,
 * or hand them straight to the decoder, then compare the surface as rows of letters. Clipping,
 * strips, transparency and palette changes come first, then hand-written LZW codes and damaged
 * data. Refusals are checked twice, by the returned code and by the message box on the scripted
 * platform, so tests that loop over refusals clear the boxes between cases.
 */
#include "graphics/gif_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics_test_support.h"
#include "platform/scripted/scripted_platform.h"

namespace vexlor {
namespace {

using testing::bytes;
using testing::header_fields;
using testing::picture_of;

const colour RED = rgb(255, 0, 0);
const colour BLUE = rgb(0, 0, 255);
const colour GREY = rgb(100, 100, 100);
// The patterns below return indices into this list, so its order matters: 0 is red, 1 blue, 2
// magenta and 3 label green.
const std::vector<colour> palette4{RED, BLUE, TRANSPARENT_MAGENTA, LABEL_GREEN};
// The letter for each colour when a surface is turned into text; white is the dot because a new
// surface starts out white.
const std::map<colour, char> legend{
    {WHITE, '.'}, {BLACK, '#'}, {RED, 'r'}, {BLUE, 'b'}, {GREY, 'g'}, {TRANSPARENT_MAGENTA, 'm'}, {LABEL_GREEN, 'G'}};

class GifDecoder : public ::testing::Test {
protected:
    scripted_platform sys;
    resource_registry resources;
    // Works on the two members above rather than on copies: pictures registered later are found
    // through it and its boxes appear in sys. It must therefore be declared after them.
    picture_env env{sys, resources, picture_look{}};
    std::vector<bytes> kept;  // the registry refers to these

    void add(std::string_view name, bytes data, resource_kind kind = resource_kind::GIF) {
        // When this list grows, the inner vectors are moved and their heap buffers stay where they
        // are, so views of bytes added earlier remain valid.
        kept.push_back(std::move(data));
        register_resource(resources, kind, name, kept.back());
    }
    // Exactly one box, so a failure that is reported twice does not pass either.
    [[nodiscard]] bool only_gif_box() const {
        return sys.boxes.size() == 1 && sys.boxes[0].caption == "Gif" && sys.boxes[0].text == "Gif load error";
    }
};

// A w by h picture of the four-colour palette whose pixel (x, y) is
// pattern(x, y).
template <class F>
bytes four_colour_gif(int w, int h, F pattern) {
    std::vector<std::uint8_t> indices;
    // Row by row from the top, the order in which a GIF that is not interlaced stores its pixels.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            indices.push_back(static_cast<std::uint8_t>(pattern(x, y)));
        }
    }
    return testing::literal_gif(w, h, palette4, indices);
}

// Writes the header just as given, faults included, and puts ordinary image data behind it. A
// refusal then comes from the header and not from the pixels.
bytes with_image_data(const header_fields& f, std::span<const std::uint8_t> indices) {
    bytes out = testing::gif_head(f, palette4);
    testing::append(out, testing::literal_image_data(indices, 2, 2));
    out.push_back(';');
    return out;
}

TEST_F(GifDecoder, DrawsAtThePointAndClipsToTheTarget) {
    // A chessboard that starts with red at the top left, so a picture shifted by one pixel shows
    // up in the text.
    add("pic", four_colour_gif(3, 2, [](int x, int y) { return (x + y) % 2; }));
    surface s = make_surface(5, 4);
    EXPECT_EQ(draw_picture(env, s, "pic", 1, 1, false, false), GIF_DRAWN);
    EXPECT_EQ(picture_of(s, legend), (std::vector<std::string>{".....", ".rbr.", ".brb.", "....."}));
    // Only the top right pixel of the picture, (2, 0), lands on the target, at (0, 3). It is red
    // because 2 + 0 is even.
    EXPECT_EQ(draw_picture(env, s, "pic", -2, 3, false, false), GIF_DRAWN);
    // Here only (0, 1) is left, at (4, 0), and it is blue because 0 + 1 is odd.
    EXPECT_EQ(draw_picture(env, s, "pic", 4, -1, false, false), GIF_DRAWN);
    EXPECT_EQ(picture_of(s, legend), (std::vector<std::string>{"....b", ".rbr.", ".brb.", "r...."}));
    EXPECT_TRUE(sys.boxes.empty());
}

TEST_F(GifDecoder, HeaderRefusalsShowTheGifBoxAndDrawNothing) {
    const std::vector<std::uint8_t> pixels(4, 1);
    struct refusal {
        const char* what;
        header_fields fields;
        int code;
    };
    header_fields base;
    base.width = 2;
    base.height = 2;
    // Copies the valid header and spoils the copy, so one case cannot leak into the next.
    auto with = [&](auto change) {
        header_fields f = base;
        change(f);
        return f;
    };
    const refusal cases[] = {
        {"GIF89a without extensions", with([](header_fields& f) { f.signature = "GIF89a"; }), GIF_IS_89A},
        {"GIF89a is named before other faults", with([](header_fields& f) {
             f.signature = "GIF89a";
             f.global_palette = false;
         }),
         GIF_IS_89A},
        {"no global palette", with([](header_fields& f) { f.global_palette = false; }), GIF_NO_GLOBAL_PALETTE},
        {"local palette", with([](header_fields& f) { f.local_palette = true; }), GIF_LOCAL_PALETTE},
        {"interlaced", with([](header_fields& f) { f.interlaced = true; }), GIF_INTERLACED},
        {"another signature", with([](header_fields& f) { f.signature = "GIF88a"; }), GIF_BAD_HEADER},
        {"an aspect byte", with([](header_fields& f) { f.aspect = 49; }), GIF_BAD_HEADER},
        {"wider than the strip", with([](header_fields& f) { f.width = 241; }), GIF_TOO_WIDE},
    };
    for (const refusal& c : cases) {
        // The platform is shared by the cases, and the check below wants exactly one box.
        sys.boxes.clear();
        surface s = make_surface(3, 3);
        EXPECT_EQ(draw_gif_data(env, s, with_image_data(c.fields, pixels), 0, 0, false, false), c.code) << c.what;
        EXPECT_TRUE(only_gif_box()) << c.what;
        EXPECT_EQ(picture_of(s, legend), (std::vector<std::string>{"...", "...", "..."})) << c.what;
    }
    sys.boxes.clear();
    const bytes whole = four_colour_gif(2, 2, [](int, int) { return 0; });
    surface s = make_surface(3, 3);
    // The header takes 13 bytes and the palette 12, so 20 bytes end inside the palette. That still
    // counts as a bad header, not as bad data.
    EXPECT_EQ(draw_gif_data(env, s, std::span(whole).first(20), 0, 0, false, false), GIF_BAD_HEADER);
    EXPECT_TRUE(only_gif_box());
}

TEST_F(GifDecoder, AMissingResourceIsNamedInTheBox) {
    surface s = make_surface(2, 2);
    EXPECT_EQ(draw_picture(env, s, "calculator_gif_9", 0, 0, true, true), GIF_NOT_FOUND);
    ASSERT_EQ(sys.boxes.size(), 1U);
    EXPECT_EQ(sys.boxes[0].caption, "Resource Error");
    EXPECT_EQ(sys.boxes[0].text, "GIF resource not found: 'calculator_gif_9'");
}

TEST_F(GifDecoder, ATallPictureIsDrawnInStripsOfTwentyRows) {
    const auto row_colour = [](int, int y) { return y % 2; };
    add("tall", four_colour_gif(3, 35, row_colour));
    surface s = make_surface(5, 40);
    EXPECT_EQ(draw_picture(env, s, "tall", 1, 2, false, false), GIF_DRAWN);
    for (int y = 0; y < 40; ++y) {
        // The picture starts at row 2 and is 35 rows high, so it covers rows 2 to 36. Its even
        // rows are red, which makes row 2 red and row 3 blue.
        const char expected = y < 2 || y >= 37 ? '.' : ((y - 2) % 2 == 0 ? 'r' : 'b');
        EXPECT_EQ(picture_of(s, legend)[static_cast<std::size_t>(y)],
                  std::string(1, '.') + std::string(3, expected) + ".")
            << y;
    }
    // Data that end after 25 rows: the first strip was copied when it was
    // full, the 5 rows of the second never are.
    const bytes whole = four_colour_gif(3, 35, row_colour);
    // Cuts the image data at about 25/35 of its length. The exact spot is not critical: a cut
    // anywhere after row 20 and before the last row leaves one full strip and one unfinished
    // strip.
    const std::size_t header_size = testing::gif_head(header_fields{.width = 3, .height = 35}, palette4).size();
    const bytes cut(whole.begin(),
                    whole.begin() + static_cast<std::ptrdiff_t>(header_size + (whole.size() - header_size) * 25 / 35));
    surface t = make_surface(3, 35);
    EXPECT_EQ(draw_gif_data(env, t, cut, 0, 0, false, false), GIF_BAD_DATA);
    EXPECT_TRUE(only_gif_box());
    for (int y = 0; y < 35; ++y) {
        // White below row 20 and only there: the first strip stays on the target although the call
        // reports bad data.
        EXPECT_EQ(pixel_at(t, 1, y) == WHITE, y >= 20) << y;
    }
}

TEST_F(GifDecoder, TransparencyKeepsWhatIsUnderMagentaInEveryStrip) {
    add("magenta", four_colour_gif(4, 30, [](int, int) { return 2; }));
    surface s = make_surface(6, 33, GREY);
    // A step of 7 in rows of 6 moves the blue dot one column to the right with each row.
    // Background put back one row or column off would therefore differ from the copy taken below.
    for (int i = 0; i < 6 * 33; i += 7) {
        s.pixels[static_cast<std::size_t>(i)] = BLUE;
    }
    const surface before = s;
    // The first flag keeps the target where the picture is magenta; the second adjusts the palette
    // to the look.
    EXPECT_EQ(draw_picture(env, s, "magenta", 1, 1, true, true), GIF_DRAWN);
    EXPECT_EQ(s.pixels, before.pixels);

    // A frame of red round magenta, 25 rows high so that the second strip is
    // refilled from the target too.
    add("frame", four_colour_gif(3, 25, [](int x, int y) { return x == 1 && y > 0 && y < 24 ? 2 : 0; }));
    // Row 20 of the picture, the first of the second strip, lands on target row 21. Blue in the
    // middle of that row shows that the strip was filled from the target again and not left with
    // the first strip's pixels.
    surface t = make_surface(5, 27, BLUE);
    EXPECT_EQ(draw_picture(env, t, "frame", 1, 1, true, false), GIF_DRAWN);
    const auto rows = picture_of(t, legend);
    EXPECT_EQ(rows[0], "bbbbb");
    EXPECT_EQ(rows[1], "brrrb");
    for (int y = 2; y < 25; ++y) {
        EXPECT_EQ(rows[static_cast<std::size_t>(y)], "brbrb") << y;
    }
    EXPECT_EQ(rows[25], "brrrb");
    EXPECT_EQ(rows[26], "bbbbb");

    // Without transparency, adjusted magenta is white.
    surface u = make_surface(3, 1, BLUE);
    // Red, magenta, red on a blue target: blue in the middle would mean that transparency was
    // applied after all.
    add("line", four_colour_gif(3, 1, [](int x, int) { return x == 1 ? 2 : 0; }));
    EXPECT_EQ(draw_picture(env, u, "line", 0, 0, false, true), GIF_DRAWN);
    EXPECT_EQ(picture_of(u, legend)[0], "r.r");
}

TEST_F(GifDecoder, TheSkinAndBrightnessRecolourThePalette) {
    add("label", four_colour_gif(2, 1, [](int x, int) { return x == 0 ? 3 : 0; }));
    surface s = make_surface(2, 1);
    // The look is read when a picture is drawn, so changing it here needs no new registration. The
    // dark skin turns label green white, and brightness 128 leaves red as it is.
    env.look = {SKIN_DARK, 128};
    draw_picture(env, s, "label", 0, 0, true, true);
    EXPECT_EQ(picture_of(s, legend)[0], ".r");
    // The light skin turns the label black, and brightness 0 takes red from 255 down to 191, about
    // three quarters.
    env.look = {SKIN_LIGHT, 0};
    draw_picture(env, s, "label", 0, 0, true, true);
    EXPECT_EQ(pixel_at(s, 0, 0), BLACK);
    EXPECT_EQ(pixel_at(s, 1, 0), rgb(191, 0, 0));
    // With the second flag off the look is ignored and the stored colours come out.
    draw_picture(env, s, "label", 0, 0, true, false);
    EXPECT_EQ(picture_of(s, legend)[0], "Gr");
}

// Image data written code by code: {code, width} pairs after the code size.
bytes coded_gif(int w, int h, const std::vector<std::pair<int, int>>& codes, bool close = true) {
    bytes out = testing::gif_head(header_fields{.width = w, .height = h}, palette4);
    // A code size of 2 makes 4 the clear code, 5 the end code and 6 the first table code, with
    // codes starting at 3 bits. The lists of codes below rely on these numbers.
    out.push_back(2);
    testing::append(out, testing::pack_codes(codes, close));
    out.push_back(';');
    return out;
}

TEST_F(GifDecoder, LzwCodesDefinedByTheirOwnUse) {
    // clear, 0, then 6 = "0" + "0" (the code being defined), then 7 = "00" + "0";
    // the table then reaches 8 entries and the end code takes 4 bits.
    surface s = make_surface(6, 1);
    // The three codes after the clear stand for 1, 2 and 3 pixels, together the 6 of the row.
    EXPECT_EQ(draw_gif_data(env, s, coded_gif(6, 1, {{4, 3}, {0, 3}, {6, 3}, {7, 3}, {5, 4}}), 0, 0, false, false),
              GIF_DRAWN);
    EXPECT_EQ(picture_of(s, legend)[0], "rrrrrr");
    // The zero-length sub-block ends the data even without the end code.
    surface t = make_surface(3, 1);
    EXPECT_EQ(draw_gif_data(env, t, coded_gif(3, 1, {{4, 3}, {1, 3}, {0, 3}, {1, 3}}), 0, 0, false, false), GIF_DRAWN);
    EXPECT_EQ(picture_of(t, legend)[0], "brb");
    // Once the last row is complete the rest of the data is not looked at.
    surface u = make_surface(2, 1);
    // Codes 1 and 0 complete the two pixels. The 7 after them and the missing closing sub-block
    // would matter only if decoding went on.
    EXPECT_EQ(draw_gif_data(env, u, coded_gif(2, 1, {{4, 3}, {1, 3}, {0, 3}, {7, 3}}, false), 0, 0, false, false),
              GIF_DRAWN);
    EXPECT_EQ(picture_of(u, legend)[0], "br");
    EXPECT_TRUE(sys.boxes.empty());
}

TEST_F(GifDecoder, CodesThatNameNothingAreRefused) {
    const std::vector<std::vector<std::pair<int, int>>> bad{
        {{4, 3}, {0, 3}, {7, 3}, {5, 3}},  // 7 is beyond the next code (6)
        {{4, 3}, {6, 3}, {5, 3}},          // a table code with no string before it
        {{4, 3}, {0, 3}},                  // no end code and the data cut (no closing sub-block)
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        sys.boxes.clear();
        surface s = make_surface(4, 1);
        // Only the last list is written without its closing sub-block. The boxes are cleared in
        // each round because one refusal must give one box.
        EXPECT_EQ(draw_gif_data(env, s, coded_gif(4, 1, bad[i], i != 2), 0, 0, false, false), GIF_BAD_DATA) << i;
        EXPECT_TRUE(only_gif_box()) << i;
    }
    bytes wrong_size = testing::gif_head(header_fields{.width = 1, .height = 1}, palette4);
    wrong_size.push_back(12);  // a code size beyond 8 bits
    surface s = make_surface(1, 1);
    EXPECT_EQ(draw_gif_data(env, s, wrong_size, 0, 0, false, false), GIF_BAD_DATA);
}

// The first code after the clear adds no entry, so the table is full after 4091 codes. The
// remaining 1909 of the 6000 must be read at 12 bits without adding anything.
TEST_F(GifDecoder, CodesGrowToTwelveBitsAndAFullTableGoesOnWithoutAClear) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 3);
    const int w = 200;
    const int h = 30;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h));
    for (std::uint8_t& i : indices) {
        i = static_cast<std::uint8_t>(pick(random));
    }
    // One clear at the start only: 6000 codes fill the table (4090 entries)
    // and run on at 12 bits.
    bytes data = testing::gif_head(header_fields{.width = w, .height = h}, palette4);
    // The 0 asks for no clear codes beyond the opening one.
    testing::append(data, testing::literal_image_data(indices, 2, 0));
    data.push_back(';');
    surface s = make_surface(w, h);
    ASSERT_EQ(draw_gif_data(env, s, data, 0, 0, false, false), GIF_DRAWN);
    // The picture fills the surface exactly, so pixel and index have the same position in both
    // lists.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        ASSERT_EQ(s.pixels[i], palette4[indices[i]]) << i;
    }
}

TEST_F(GifDecoder, BitmapsAreDecodedAsStoredIntoTheirOwnSurface) {
    // Magenta and label green are the two colours a drawing could replace. Both must come through
    // unchanged, even with the dark skin set.
    add("LED_ON", four_colour_gif(3, 2, [](int x, int) { return x == 1 ? 3 : 2; }), resource_kind::BITMAP);
    env.look = {SKIN_DARK, 0};
    const std::optional<surface> led = load_bitmap(env, "LED_ON");
    ASSERT_TRUE(led.has_value());
    EXPECT_EQ(picture_of(*led, legend), (std::vector<std::string>{"mGm", "mGm"}));
    // A missing bitmap gives an empty result and a box of its own, with another caption than a
    // missing GIF.
    EXPECT_FALSE(load_bitmap(env, "LED_OFF").has_value());
    ASSERT_EQ(sys.boxes.size(), 1U);
    EXPECT_EQ(sys.boxes[0].caption, "Bitmap Error");
    EXPECT_EQ(sys.boxes[0].text, "Bitmap not found: 'LED_OFF'");
    surface s = make_surface(3, 2);
    EXPECT_EQ(draw_picture(env, s, "LED_ON", 0, 0, false, false), GIF_NOT_FOUND);  // not a GIF resource
}

TEST_F(GifDecoder, MalformedPicturesAreRefusedWithoutHarm) {
    // Run under the sanitizer build: every cut and a few thousand random
    // changes of valid pictures, drawn at awkward places.
    std::mt19937 random(5);
    const bytes small = four_colour_gif(5, 4, [](int x, int y) { return (x * y) % 4; });
    // 240 is the greatest width that is not refused, and 45 rows take two full strips and one of 5
    // rows.
    const bytes big = four_colour_gif(240, 45, [](int x, int y) { return (x / 3 + y) % 4; });
    surface s = make_surface(17, 13);
    // Runs from no bytes at all up to and including the whole picture, at a place that hangs over
    // the left and bottom edges.
    for (std::size_t n = 0; n <= small.size(); ++n) {
        const int r = draw_gif_data(env, s, std::span(small).first(n), -2, 3, n % 2 == 0, true);
        // A damaged picture may still decode, so any result between the first and the last code is
        // accepted; what counts is that the call returns one.
        EXPECT_TRUE(r >= GIF_DRAWN && r <= GIF_BAD_DATA);
    }
    std::uniform_int_distribution<int> byte_value(0, 255);
    // Up to 300 pixels either way from a 17 by 13 target, so a picture may be cut at any edge or
    // miss the target altogether.
    std::uniform_int_distribution<int> place(-300, 300);
    for (int round = 0; round < 3000; ++round) {
        bytes m = round % 4 == 0 ? big : small;
        const int changes = 1 + round % 6;
        for (int c = 0; c < changes; ++c) {
            std::uniform_int_distribution<std::size_t> at(0, m.size() - 1);
            m[at(random)] = static_cast<std::uint8_t>(byte_value(random));
        }
        // Every fifth round also drops the second half, which combines changed bytes with an early
        // end.
        if (round % 5 == 0) {
            m.resize(m.size() / 2);
        }
        const int r = draw_gif_data(env, s, m, place(random), place(random), round % 2 == 0, round % 3 == 0);
        EXPECT_TRUE(r >= GIF_DRAWN && r <= GIF_BAD_DATA);
        // The same bytes again by the other route: the first third is already buffered and the
        // rest is handed over on request.
        std::vector<std::uint8_t> buffered(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(m.size() / 3));
        std::size_t from = buffered.size();
        const gif_file_source file{buffered, [&](std::span<std::uint8_t> block) {
                                       // Gives what is left if that is less than a block, and 0
                                       // once the data are used up. The position never passes the
                                       // end, so the subtraction cannot wrap.
                                       const std::size_t n = std::min(block.size(), m.size() - from);
                                       std::copy_n(m.begin() + static_cast<std::ptrdiff_t>(from), n, block.begin());
                                       from += n;
                                       return n;
                                   }};
        const int f = draw_gif_from_file(sys, s, file, place(random), place(random), round % 2 == 1, false);
        EXPECT_TRUE(f >= GIF_DRAWN && f <= GIF_BAD_DATA);
    }
    surface absent;
    // A surface without pixels clips everything away, which still counts as drawn.
    EXPECT_EQ(draw_gif_data(env, absent, small, 0, 0, true, true), GIF_DRAWN);
    // Drawing may change pixels but never the size of the target.
    EXPECT_EQ(s.pixels.size(), 17U * 13U);
}

}  // namespace
}  // namespace vexlor
