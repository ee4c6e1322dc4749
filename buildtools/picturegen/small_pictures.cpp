// The small-number bitmaps of the list and matrix editors and the words of
// the plot labels, in the tiny font: 7 rows, black on white, one column of
// spacing after the ink.

#include <array>

#include "draw_text.h"
#include "picture_book.h"

namespace vexlor::picturegen {

namespace {

// Turns a fixed table of names and short texts into black-on-white bitmaps and puts them in a
// picture book. draw_small_pictures walks the table in order; for each row small_bitmap measures
// the text, makes a white surface to fit and draws the text on it, and the result goes into the
// book under the row's name. Nothing is kept between rows, so a new picture needs only a new row.
constexpr int SMALL_HEIGHT = 7;

surface small_bitmap(std::string_view text) {
    // The width is measured from the text, since a byte count would not do for labels with θ. A
    // text that measures 12 columns gives a surface 13 wide and 7 high; the extra column stays
    // white because drawing starts at column 0.
    surface s = filled(text_width(text, text_style::TINY) + 1, SMALL_HEIGHT, WHITE);
    draw_text(s, 0, 1, text, BLACK, text_style::TINY);
    return s;
}

// Both views point at string literals, which live as long as the program, so the table can be
// constexpr and owns no text.
struct small_picture {
    std::string_view name;
    // May repeat between rows: "x=" serves SMALL_XTRACE, SMALL_XTTRACE and SMALL_X_3D, and each
    // still gets a bitmap of its own.
    std::string_view text;
};

// clang-format off
constexpr std::array small_pictures{
    small_picture{"SMALL_0", "0"}, small_picture{"SMALL_1", "1"}, small_picture{"SMALL_2", "2"},
    small_picture{"SMALL_3", "3"}, small_picture{"SMALL_4", "4"}, small_picture{"SMALL_5", "5"},
    small_picture{"SMALL_6", "6"}, small_picture{"SMALL_7", "7"}, small_picture{"SMALL_8", "8"},
    small_picture{"SMALL_9", "9"}, small_picture{"SMALL_START_PAREN", "("}, small_picture{"SMALL_END_PAREN", ")"},
    small_picture{"SMALL_PLUSS", "+"}, small_picture{"SMALL_COMMA", ","}, small_picture{"SMALL_MINUS", "-"},
    small_picture{"SMALL_DP", "."}, small_picture{"SMALL_EQUAL", "="}, small_picture{"SMALL_E", "E"},
    small_picture{"SMALL_E_TO_X", "^"}, small_picture{"SMALL_IMAG", "i"},
    small_picture{"SMALL_XMIN", "xMin="}, small_picture{"SMALL_XMAX", "xMax="},
    small_picture{"SMALL_YMIN", "yMin="}, small_picture{"SMALL_YMAX", "yMax="},
    small_picture{"SMALL_XDIV", "xDiv="}, small_picture{"SMALL_YDIV", "yDiv="},
    small_picture{"SMALL_OVERFLOW", "Overflow"}, small_picture{"SMALL_DIV_BY_ZERO", "Div by 0"},
    small_picture{"SMALL_DOMAIN", "Domain"}, small_picture{"SMALL_SYNTAX_ERROR", "Syntax"},
    small_picture{"SMALL_NO_DATA", "No Data"}, small_picture{"SMALL_DATA_TYPE", "Data Type"},
    small_picture{"SMALL_NO_ROOT_FOUND", "No Root"}, small_picture{"SMALL_NO_INTERSECT_FOUND", "No Intersect"},
    small_picture{"SMALL_UNDEFINED", "Undefined"}, small_picture{"SMALL_ERROR", "Error"},
    small_picture{"SMALL_CALC_VALUE", "Value"}, small_picture{"SMALL_CALC_ROOT", "Root"},
    small_picture{"SMALL_CALC_MINIMUM", "Minimum"}, small_picture{"SMALL_CALC_MAXIMUM", "Maximum"},
    small_picture{"SMALL_CALC_INTERSECT", "Intersect"}, small_picture{"SMALL_CALC_SLOPE", "dy/dx="},
    small_picture{"SMALL_XTRACE", "x="}, small_picture{"SMALL_YTRACE", "y="}, small_picture{"SMALL_THETA", "θ="},
    small_picture{"SMALL_RTRACE", "r="}, small_picture{"SMALL_T", "t="}, small_picture{"SMALL_XTTRACE", "x="},
    small_picture{"SMALL_YTTRACE", "y="}, small_picture{"SMALL_X_3D", "x="}, small_picture{"SMALL_Y_3D", "y="},
    small_picture{"SMALL_Z_3D", "z="}, small_picture{"SMALL_R_3D", "r="}, small_picture{"SMALL_THETA_3D", "θ="},
    small_picture{"SMALL_THETA_A_3D", "θa="}, small_picture{"SMALL_THETA_B_3D", "θb="},
};
// clang-format on

}  // namespace

void draw_small_pictures(picture_book& book) {
    for (const small_picture& p : small_pictures) {
        book.add(p.name, picture_kind::BITMAP, small_bitmap(p.text));
    }
}

}  // namespace vexlor::picturegen
