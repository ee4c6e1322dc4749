#pragma once
// Where the entry line and the result line put their keys and characters.
// The front end draws; this is the arithmetic it draws by, in one place:
// it measures the pictures through a line_measure the front end supplies,
// and hands back what to draw where. After drawing, the front end records
// the layout, so that taps and the result-line arrows act on what is shown.
//
// All x and y are display coordinates (the 240-pixel-wide display).

#include <array>
#include <string_view>

#include "common/bounded_text.h"
#include "expression/entry/entry_line.h"

namespace vexlor {

struct calculator;

// The widths the layout needs, in pixels. Supplied by the front end (its
// glyph width cache); a picture it does not know may measure 0.
class line_measure {
public:
    virtual ~line_measure() = default;
    // An entry-line picture: a token picture name or a glyph picture name
    // ("U_ASCII_44"), or CURSOR_END_PICTURE.
    [[nodiscard]] virtual int picture_width(std::string_view picture) const = 0;
    // Character c of the result line, drawn as its glyph.
    [[nodiscard]] virtual int result_glyph_width(unsigned char c) const = 0;

protected:
    line_measure() = default;
    line_measure(const line_measure&) = default;
    line_measure& operator=(const line_measure&) = default;
};

// --- The places of the two lines ---
inline constexpr int ENTRY_AREA_X = 7, ENTRY_AREA_Y = 8, ENTRY_AREA_WIDTH = 226, ENTRY_AREA_HEIGHT = 18;
inline constexpr int RESULT_AREA_X = 7, RESULT_AREA_Y = 26, RESULT_AREA_WIDTH = 226, RESULT_AREA_HEIGHT = 21;
inline constexpr int LINE_TEXT_X = 20;                       // both lines start here
inline constexpr int LINE_TEXT_WIDTH = 202;                  // and may use this much width
inline constexpr std::string_view CURSOR_END_PICTURE = "_";  // the cursor after the last key
inline constexpr std::string_view LEFT_ARROW_PICTURE = "left_arrow";
inline constexpr std::string_view RIGHT_ARROW_PICTURE = "right_arrow";
inline constexpr int LEFT_ARROW_X = 9, RIGHT_ARROW_X = 224, ENTRY_ARROW_Y = 13;
inline constexpr std::string_view RESULT_LEFT_PICTURE = "LOWER_LEFT_BUTTON";
inline constexpr std::string_view RESULT_RIGHT_PICTURE = "LOWER_RIGHT_BUTTON";
inline constexpr int RESULT_LEFT_X = 9, RESULT_RIGHT_X = 223, RESULT_ARROW_Y = 27;

// One key to draw: its pictures (entry_pictures of the key) go left to
// right from `left`.
struct entry_key_place {
    int index = 0;  // position in the line
    int left = 0;
    int width = 0;
    bool at_cursor = false;  // drawn in the cursor style
};

struct entry_line_layout {
    bool shown = false;                                   // not in the PLOT and PERIODIC faces
    bool with_cursor = false;                             // the line's cursor is shown (never in the PROG face)
    int first = 0;                                        // the first key drawn
    std::array<entry_key_place, ENTRY_HIT_LIMIT> keys{};  // keys with pictures, in order
    int key_count = 0;
    bool underscore = false;  // CURSOR_END_PICTURE at underscore_x
    int underscore_x = 0;
    bool left_arrow = false;   // keys before `first` are hidden
    bool right_arrow = false;  // the line is cut on the right
};

struct result_line_layout {
    bool shown = false;  // not in the PLOT and PERIODIC faces, nor empty while a program runs
    int first = 0;       // the scroll offset
    std::array<int, short_text::capacity> glyph_x{};  // x of text[first + i]
    int glyph_count = 0;
    bool left_button = false;   // the line is scrolled
    bool right_button = false;  // the text is cut
};

struct display_lines_layout {
    entry_line_layout entry;
    result_line_layout result;
};

// Lays out both lines as the calculator holds them now:
// - entry line: with the cursor shown, keys are measured leftwards from the
//   key at the cursor (or the end cursor) until one no longer fits; the keys
//   from the one after it are drawn, with the left arrow. Without the cursor
//   the line is drawn from its first key. Keys go from x = 20 while they fit
//   202 pixels; a key that does not fit cuts the line (right arrow).
// - result line: characters from the scroll offset while they fit 202
//   pixels; a cut text shows the right button, a scrolled one the left.
display_lines_layout layout_display_lines(const calculator& calc, const line_measure& measure);

// Keeps what was drawn: the tap table of the entry line and whether the
// result text was cut (the display arrows read it).
void record_drawn_lines(calculator& calc, const display_lines_layout& layout);

}  // namespace vexlor
