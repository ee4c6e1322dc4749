/*
 * Checks the GIF files written for the canvas and the general encoder for pictures with a palette.
 * Written bytes are examined in two ways: a small reader in this test takes the codes apart to
 * check block lengths, clears and code widths, and the real decoder draws the picture so that its
 * pixels can be compared. Canvas pictures come back with fewer bits per channel, so they are
 * compared after the same cut, while palette pictures must come back exactly. The remaining tests
 * cover failed writes and input the encoder refuses.
 */
#include "graphics/gif_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "common/file_io.h"
#include "graphics/gif_decoder.h"
#include "graphics_test_support.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using testing::bytes;

// Characters are converted modulo 256, so bytes above 127 keep their value even where char is
// signed.
bytes bytes_of(std::string_view s) { return bytes(s.begin(), s.end()); }

// The image data of a written picture, taken apart: the codes as a decoder
// reads them, with the table size at each code.
struct code_trace {
    int min_code_size = 0;
    std::vector<int> codes;
    std::vector<int> next_at;  // the next free table code when each code was read
    // The greatest code width in bits that was needed; GIF allows no more than 12.
    int widest = 0;
    std::size_t longest_block = 0;
    std::size_t end_offset = 0;  // just after the closing sub-block
};

// Expects data_offset at the code size byte and well-formed data after it, since the sub-blocks
// are followed until one of length zero. They are joined first, because a code may begin in one
// sub-block and end in the next.
code_trace trace_codes(const bytes& gif, std::size_t data_offset) {
    code_trace t;
    t.min_code_size = gif[data_offset];
    bytes data;
    std::size_t at = data_offset + 1;
    while (gif[at] != 0) {
        const std::size_t n = gif[at];
        t.longest_block = std::max(t.longest_block, n);
        data.insert(data.end(), gif.begin() + static_cast<std::ptrdiff_t>(at + 1),
                    gif.begin() + static_cast<std::ptrdiff_t>(at + 1 + n));
        at += 1 + n;
    }
    t.end_offset = at + 1;
    // With a code size of 8 this gives 256 for clear, 257 for end and 258 as the first table code,
    // read at 9 bits.
    const int clear = 1 << t.min_code_size;
    int width = t.min_code_size + 1;
    int next = clear + 2;
    bool first = true;
    std::size_t bit = 0;
    // Stops when the bits left are too few for another code, as with the padding of the last byte.
    while (bit + static_cast<std::size_t>(width) <= data.size() * 8) {
        int code = 0;
        for (int b = 0; b < width; ++b, ++bit) {
            // The lowest bit comes first. The 9-bit code 256 is thus a zero byte followed by a 1
            // in the lowest bit of the next byte.
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << b;
        }
        t.codes.push_back(code);
        // Noted before this code changes the table, so both lists share their positions and a
        // clear shows how full the table was when it came.
        t.next_at.push_back(next);
        t.widest = std::max(t.widest, width);
        if (code == clear) {
            width = t.min_code_size + 1;
            next = clear + 2;
            first = true;
            continue;
        }
        if (code == clear + 1) {
            break;
        }
        // The first code after a clear has no predecessor to extend and adds no entry; a table of
        // 4096 takes no more.
        if (!first && next < 4096) {
            ++next;
            // Codes widen as soon as the next entry would not fit: when it reaches 512, reading
            // goes from 9 to 10 bits. At 12 bits the width stays.
            if (next == (1 << width) && width < 12) {
                ++width;
            }
        }
        first = false;
    }
    return t;
}

surface random_canvas(unsigned seed, int w, int h) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    surface s = make_surface(w, h);
    for (colour& c : s.pixels) {
        c = rgb(channel(random), channel(random), channel(random));
    }
    return s;
}

// What is left of a colour after 5 bits of red, 6 of green and 5 of blue: white becomes 248, 252,
// 248.
colour cut_to_565(colour c) { return rgb(red_of(c) & 0xF8, green_of(c) & 0xFC, blue_of(c) & 0xF8); }

// Draws a canvas image as the state reader does: the first `buffered` bytes
// come from its buffer, the rest from the file in blocks.
int draw_from_file(scripted_platform& sys, surface& target, const bytes& image, std::size_t buffered,
                   std::vector<std::size_t>* block_sizes = nullptr) {
    // Reading resumes right behind the buffered bytes, so buffered must not exceed the size of the
    // image. The callback changes this variable by reference, which works because drawing is over
    // before the function returns.
    std::size_t from = buffered;
    const gif_file_source file{std::span(image).first(buffered), [&](std::span<std::uint8_t> block) {
                                   if (block_sizes != nullptr) {
                                       // Notes the size asked for, not the number of bytes given,
                                       // which is smaller at the end of the image.
                                       block_sizes->push_back(block.size());
                                   }
                                   const std::size_t n = std::min(block.size(), image.size() - from);
                                   std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), n, block.begin());
                                   from += n;
                                   return n;
                               }};
    return draw_gif_from_file(sys, target, file, 0, 0, false, false);
}

TEST(CanvasGif, AWhiteCanvasWritesAValidDrawingFileAndReportsNoDrawing) {
    testing::test_calculator t;
    const surface canvas = make_surface(226, 180);
    const canvas_gif_written result = write_canvas_gif(t.sys, canvas, 226, 180);
    EXPECT_EQ(result.drawing, 0);
    EXPECT_EQ(result.written, file_result::OK);
    EXPECT_EQ(drawing_file_path(t.sys), t.sys.user_data_folder() / "drawing.dat");
    EXPECT_FALSE(std::filesystem::exists("drawing.dat"));  // not in the current folder

    std::string text;
    ASSERT_EQ(read_whole_file(drawing_file_path(t.sys), text, 1 << 20), file_result::OK);
    const bytes gif = bytes_of(text);
    // The width is 0x01C4 = 452, twice 226: a canvas pixel has 16 bits and takes two one-byte
    // indices. The height, 0xB4 = 180, is not doubled.
    const bytes head{'G', 'I', 'F', '8', '7', 'a', 0xC4, 0x01, 0xB4, 0x00, 0xF7, 0, 0};
    // 13 bytes of header, 768 of palette and 10 of image descriptor, which puts the image data at
    // offset 791.
    ASSERT_GT(gif.size(), 13U + 768U + 10U);
    EXPECT_EQ(bytes(gif.begin(), gif.begin() + 13), head);
    for (int i = 0; i < 256; ++i) {
        for (int k = 0; k < 3; ++k) {
            // Entry i is the grey (i, i, i), so an index is simply the byte it stands for.
            ASSERT_EQ(gif[static_cast<std::size_t>(13 + 3 * i + k)], i);
        }
    }
    const bytes descriptor{',', 0, 0, 0, 0, 0xC4, 0x01, 0xB4, 0x00, 0};
    EXPECT_EQ(bytes(gif.begin() + 781, gif.begin() + 791), descriptor);
    const code_trace codes = trace_codes(gif, 791);
    EXPECT_EQ(codes.min_code_size, 8);
    EXPECT_EQ(codes.codes.front(), 256);  // a clear code first
    EXPECT_EQ(codes.codes.back(), 257);   // the end code last
    EXPECT_LE(codes.longest_block, 255U);
    // One byte follows the closing sub-block, the final semicolon, and nothing after it.
    EXPECT_EQ(codes.end_offset + 1, gif.size());
    EXPECT_EQ(gif.back(), ';');

    // It decodes to the canvas as the 16-bit pixels can hold it.
    surface back = make_surface(226, 180, BLACK);
    EXPECT_EQ(draw_from_file(t.sys, back, gif, 0), GIF_DRAWN);
    for (const colour c : back.pixels) {
        ASSERT_EQ(c, rgb(248, 252, 248));
    }
    EXPECT_TRUE(t.sys.boxes.empty());
}

TEST(CanvasGif, AnyPixelThatIsNotWhiteIsADrawing) {
    testing::test_calculator t;
    surface canvas = make_surface(226, 180);
    // The last pixel, one step away from white. In 16 bits it would equal white, as 254 and 255
    // both become 248, so the test for a drawing has to use the full colour.
    put_pixel(canvas, 225, 179, rgb(255, 255, 254));
    EXPECT_EQ(write_canvas_gif(t.sys, canvas, 226, 180).drawing, 1);
    // Pixels outside the written part do not count; sizes are cut to the surface.
    const canvas_gif part = encode_canvas_gif(canvas, 225, 500);
    EXPECT_EQ(part.drawing, 0);
    // The width is stored as 0x01C2 = 450, twice 225. The length is given because the text
    // contains a zero byte.
    EXPECT_EQ(part.bytes.substr(6, 4), std::string("\xC2\x01\xB4\x00", 4));
    EXPECT_EQ(encode_canvas_gif(surface{}, 226, 180).drawing, 0);
}

TEST(CanvasGif, DecodingGivesTheCanvasBackInFiveSixFiveBits) {
    testing::test_calculator t;
    for (const unsigned seed : {1U, 2U, 3U}) {
        const surface canvas = random_canvas(seed, 226, 180);
        const canvas_gif image = encode_canvas_gif(canvas, 226, 180);
        EXPECT_EQ(image.drawing, 1);
        const bytes gif = bytes_of(image.bytes);

        // Random pixels overflow the table many times: each clear after the
        // first comes when the table is full, and no code needs 13 bits.
        const code_trace codes = trace_codes(gif, 791);
        int clears = 0;
        // Begins at 1 to pass over the opening clear, which comes with an empty table.
        for (std::size_t i = 1; i < codes.codes.size(); ++i) {
            if (codes.codes[i] == 256) {
                ++clears;
                EXPECT_EQ(codes.next_at[i], 4096);
            }
        }
        // The picture has 226 * 180 * 2 = 81360 indices and the table 3838 free places. Random
        // bytes seldom repeat, so nearly every index needs its own code and the table fills about
        // 20 times.
        EXPECT_GT(clears, 10);
        EXPECT_EQ(codes.widest, 12);

        std::vector<std::size_t> blocks;
        surface back = make_surface(226, 180, BLACK);
        // 37, 74 or 111 buffered bytes all end inside the palette, so the change from buffer to
        // file falls in the middle of it.
        ASSERT_EQ(draw_from_file(t.sys, back, gif, 37 * seed, &blocks), GIF_DRAWN);
        for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
            ASSERT_EQ(back.pixels[i], cut_to_565(canvas.pixels[i])) << seed << " " << i;
        }
        ASSERT_FALSE(blocks.empty());
        // The reader asks for a whole block from the start, whatever the buffer held.
        EXPECT_EQ(blocks.front(), GIF_FILE_BLOCK);
    }
}

TEST(CanvasGif, AFailedWriteIsReported) {
    testing::temp_folder folder;
    // An ordinary file takes the place of the user data folder, so nothing can be created below
    // it. The temporary stream closes at the end of this statement, before the platform is made.
    std::ofstream(folder.path() / "not_a_folder") << "x";
    scripted_platform sys(folder.path() / "not_a_folder");
    surface canvas = make_surface(4, 4, BLACK);
    const canvas_gif_written result = write_canvas_gif(sys, canvas, 4, 4);
    // Whether there is a drawing is reported even though the file could not be written.
    EXPECT_EQ(result.drawing, 1);
    EXPECT_EQ(result.written, file_result::WRITE_FAILED);
}

TEST(GifEncoder, PicturesOfAnyPaletteSizeDecodeToThemselves) {
    scripted_platform sys;
    resource_registry none;
    const picture_env env{sys, none, picture_look{}};
    std::mt19937 random(9);
    // Includes both ends, 1 and 256, and sizes such as 5 and 200 that are no power of two.
    for (const std::size_t colours : {1U, 2U, 5U, 16U, 200U, 256U}) {
        std::vector<colour> palette;
        for (std::size_t i = 0; i < colours; ++i) {
            // Red equals the index, so no two entries are alike and a wrong index always shows as
            // a wrong colour.
            palette.push_back(rgb(static_cast<int>(i), static_cast<int>(255 - i), static_cast<int>(i * 7 % 256)));
        }
        const int w = 37;
        const int h = 41;
        std::uniform_int_distribution<std::size_t> pick(0, colours - 1);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h));
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // Runs as well as noise, so that strings repeat in the table.
            indices[i] = static_cast<std::uint8_t>(i % 97 < 50 ? pick(random) : (i / 13) % colours);
        }
        const std::optional<std::string> gif = encode_gif(w, h, palette, indices);
        ASSERT_TRUE(gif.has_value()) << colours;
        surface s = make_surface(w, h);
        ASSERT_EQ(draw_gif_data(env, s, bytes_of(*gif), 0, 0, false, false), GIF_DRAWN) << colours;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            ASSERT_EQ(s.pixels[i], palette[indices[i]]) << colours << " " << i;
        }
    }
    const std::vector<colour> five(5, WHITE);
    // In a GIF the low three bits of this byte, here 2, give a palette of 2 to the power 3 = 8
    // entries: five colours are rounded up to eight.
    EXPECT_EQ(static_cast<std::uint8_t>((*encode_gif(1, 1, five, std::vector<std::uint8_t>{4}))[10]), 0xF2);
}

TEST(GifEncoder, RefusesWhatItCannotWrite) {
    const std::vector<colour> two{BLACK, WHITE};
    const std::vector<std::uint8_t> four(4, 1);
    // In turn: no palette, more than 256 colours, 4 indices where 2 by 3 needs 6, an empty
    // picture, and an index of 2 with only two colours. The last call shows that the same input is
    // accepted when nothing is wrong with it.
    EXPECT_FALSE(encode_gif(2, 2, {}, four).has_value());
    EXPECT_FALSE(encode_gif(2, 2, std::vector<colour>(257, WHITE), four).has_value());
    EXPECT_FALSE(encode_gif(2, 3, two, four).has_value());
    EXPECT_FALSE(encode_gif(0, 0, two, {}).has_value());
    EXPECT_FALSE(encode_gif(2, 2, two, std::vector<std::uint8_t>{0, 1, 2, 0}).has_value());
    EXPECT_TRUE(encode_gif(2, 2, two, four).has_value());
}

}  // namespace
}  // namespace vexlor
