#pragma once
// The three skins: the colours of each face and key, as the pictures store
// them. Key labels are stored in the label green (the skins turn it black,
// or white in the dark skin) and see-through parts in magenta; the shifted
// legends and every other colour are stored as they are meant to be seen.

#include <array>
#include <string_view>

#include "graphics/colour.h"
#include "graphics/recolour.h"

namespace vexlor::picturegen {

inline constexpr colour LABEL_INK = LABEL_GREEN;
inline constexpr colour SEE_THROUGH = TRANSPARENT_MAGENTA;
inline constexpr int SKIN_COUNT = 3;

struct skin_colours {
    std::string_view suffix;
    colour body;        // the keypad's face plate
    colour header_top;  // the plate above the keypad, a gradient to `body`
    colour bezel;       // the frame around the display
    colour bezel_edge;
    colour digit_key;     // digits, point, exponent, Ans
    colour function_key;  // the small keys
    colour light_key;     // the small keys with a light face
    colour operator_key;  // times, divide, plus, minus
    colour equals_key;
    colour clear_key;      // AC, Del
    colour alert_key;      // AC while an error is shown, Stop
    colour blue_key;       // the blue shift
    colour orange_key;     // the orange shift
    colour legend_blue;    // the functions of the blue shift, printed above the keys
    colour legend_orange;  // the functions of the orange shift
    colour brand;          // the name plate
    colour panel;          // the editor and plot panels
    colour panel_line;
    colour cell;  // the editor's cells
    colour cell_line;
};

inline constexpr std::array<skin_colours, SKIN_COUNT> skins{{
    // Colorful: deep blue plate, light keys in colour groups.
    {"_0",
     rgb(34, 46, 84),
     rgb(58, 76, 128),
     rgb(14, 18, 32),
     rgb(96, 112, 160),
     rgb(244, 244, 248),
     rgb(198, 214, 246),
     rgb(255, 238, 176),
     rgb(255, 206, 140),
     rgb(150, 226, 160),
     rgb(255, 160, 148),
     rgb(236, 64, 56),
     rgb(110, 168, 255),
     rgb(255, 172, 64),
     rgb(128, 196, 255),
     rgb(255, 180, 84),
     rgb(200, 212, 240),
     rgb(46, 60, 104),
     rgb(120, 136, 184),
     rgb(250, 250, 252),
     rgb(176, 186, 214)},
    // Dark: charcoal plate, dark keys, white labels.
    {"_1",
     rgb(26, 27, 31),
     rgb(44, 46, 52),
     rgb(8, 8, 10),
     rgb(70, 72, 80),
     rgb(70, 72, 80),
     rgb(50, 52, 58),
     rgb(92, 96, 108),
     rgb(166, 96, 28),
     rgb(34, 132, 70),
     rgb(150, 48, 44),
     rgb(200, 36, 36),
     rgb(36, 98, 196),
     rgb(196, 108, 20),
     rgb(104, 172, 255),
     rgb(255, 164, 64),
     rgb(120, 124, 136),
     rgb(36, 37, 42),
     rgb(70, 72, 80),
     rgb(238, 238, 240),
     rgb(120, 122, 130)},
    // Light: pale grey plate, white keys, black labels.
    {"_2",
     rgb(230, 231, 235),
     rgb(246, 246, 248),
     rgb(96, 100, 110),
     rgb(170, 174, 184),
     rgb(255, 255, 255),
     rgb(240, 242, 246),
     rgb(255, 246, 214),
     rgb(255, 228, 196),
     rgb(196, 236, 204),
     rgb(255, 200, 194),
     rgb(240, 84, 76),
     rgb(152, 196, 255),
     rgb(255, 202, 132),
     rgb(24, 92, 208),
     rgb(212, 104, 0),
     rgb(150, 154, 164),
     rgb(214, 216, 222),
     rgb(160, 164, 174),
     rgb(255, 255, 255),
     rgb(190, 194, 202)},
}};

// The keys that exist in one version only (the cursor keys, Hyp, the
// argument separator with the comma mark, the mode buttons) have a mid-tone
// face on which both a black and a white label read well.
inline constexpr colour SPECIAL_KEY = rgb(122, 134, 156);
inline constexpr colour SPECIAL_KEY_ALERT = rgb(206, 62, 56);
inline constexpr colour MODE_KEY = rgb(118, 128, 150);
inline constexpr colour MODE_KEY_ON = rgb(40, 150, 210);
inline constexpr colour LED_GREEN = rgb(40, 220, 60);
inline constexpr colour LED_RED = rgb(220, 40, 40);
inline constexpr colour LED_GREY = rgb(120, 124, 130);

// Mixing towards white or black by `part` of 256, in whole numbers so that
// every machine gets the same colours.
constexpr colour mix(colour a, colour b, int part) {
    const auto channel = [part](int x, int y) { return x + ((y - x) * part) / 256; };
    return rgb(channel(red_of(a), red_of(b)), channel(green_of(a), green_of(b)), channel(blue_of(a), blue_of(b)));
}
constexpr colour lighter(colour c, int part) { return mix(c, WHITE, part); }
constexpr colour darker(colour c, int part) { return mix(c, BLACK, part); }

}  // namespace vexlor::picturegen
