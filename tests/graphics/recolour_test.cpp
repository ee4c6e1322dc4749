/*
 * Runs a table of cases through recolour and compares each result with the expected colour, or
 * with no colour for a pixel to be skipped. The table also fixes how the rules combine:
 * transparent magenta is skipped even without adjust, a label is replaced before brightness
 * applies, and magenta turned white is not darkened.
 */
#include "graphics/recolour.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

// The cases fill this by position, so a new or moved field means changing every row. An empty
// `out` means the pixel is not drawn.
struct recolour_case {
    const char* what;
    colour in;
    bool transparent;
    bool adjust;
    picture_look look;
    std::optional<colour> out;
};

TEST(Recolour, SkinAndBrightnessRules) {
    // Three different channels reveal a mix-up between them, and blue is high enough to hit the
    // upper clamp: 200 + 63 gives 255.
    const colour grey = rgb(100, 150, 200);
    // Expected shifts are (brightness - 128) / 2 rounded down: 200 gives 36, 255 gives 63, and 127
    // gives -1 where plain integer division would give 0.
    const recolour_case cases[] = {
        {"brightness 128 keeps the colour", grey, false, true, {SKIN_COLORFUL, 128}, grey},
        {"brightness 0 darkens by 64", grey, false, true, {SKIN_COLORFUL, 0}, rgb(36, 86, 136)},
        {"brightness 255 lightens by 63", grey, false, true, {SKIN_COLORFUL, 255}, rgb(163, 213, 255)},
        {"brightness 127 darkens by 1 (rounded down)", grey, false, true, {SKIN_COLORFUL, 127}, rgb(99, 149, 199)},
        {"channels clamp at 0", rgb(10, 0, 70), false, true, {SKIN_LIGHT, 0}, rgb(0, 0, 6)},
        {"labels are white in the dark skin", LABEL_GREEN, false, true, {SKIN_DARK, 128}, WHITE},
        {"labels are black in the colourful skin", LABEL_GREEN, true, true, {SKIN_COLORFUL, 128}, BLACK},
        {"labels are black in the light skin", LABEL_GREEN, false, true, {SKIN_LIGHT, 128}, BLACK},
        {"an unknown skin acts as colourful", LABEL_GREEN, false, true, {7, 128}, BLACK},
        {"a replaced label is brightened too", LABEL_GREEN, false, true, {SKIN_COLORFUL, 200}, rgb(36, 36, 36)},
        {"dark labels darkened", LABEL_GREEN, false, true, {SKIN_DARK, 0}, rgb(191, 191, 191)},
        {"magenta is skipped when transparent", TRANSPARENT_MAGENTA, true, true, {SKIN_COLORFUL, 0}, std::nullopt},
        {"magenta is white when not transparent", TRANSPARENT_MAGENTA, false, true, {SKIN_COLORFUL, 0}, WHITE},
        {"without adjust colours are kept", grey, false, false, {SKIN_DARK, 0}, grey},
        {"without adjust labels stay green", LABEL_GREEN, true, false, {SKIN_DARK, 0}, LABEL_GREEN},
        {"without adjust magenta is still skipped",
         TRANSPARENT_MAGENTA,
         true,
         false,
         {SKIN_COLORFUL, 128},
         std::nullopt},
        {"without adjust or transparency magenta is drawn",
         TRANSPARENT_MAGENTA,
         false,
         false,
         {SKIN_COLORFUL, 128},
         TRANSPARENT_MAGENTA},
        {"near-green is an ordinary colour", rgb(0, 254, 0), false, true, {SKIN_DARK, 128}, rgb(0, 254, 0)},
    };
    for (const recolour_case& c : cases) {
        EXPECT_EQ(recolour(c.in, c.transparent, c.adjust, c.look), c.out) << c.what;
    }
}

}  // namespace
}  // namespace vexlor
