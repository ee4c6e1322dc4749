#pragma once
// The two text lines of the display: the entry line (or the alpha text line
// while the alpha keyboard is up) and the result line, drawn from glyphs.

#include "expression/entry/entry_layout.h"
#include "graphics/surface.h"

namespace vexlor {

struct calculator;

// The widths of the entry and result pictures, from the glyph width cache.
class glyph_line_measure final : public line_measure {
public:
    explicit glyph_line_measure(calculator& calc) : calc_(&calc) {}
    [[nodiscard]] int picture_width(std::string_view picture) const override;
    [[nodiscard]] int result_glyph_width(unsigned char c) const override;

private:
    calculator* calc_;
};

// The entry line as laid out: its row cleared to the display colour, the
// left arrow when keys before it are hidden, each key's pictures (the key at
// the cursor inverted), the underscore after the last key when the cursor
// stands there, and the right arrow when the line is cut.
void draw_entry_line(calculator& calc, surface& target, const entry_line_layout& layout);

// The result line as laid out: its area cleared, the glyphs from the scroll
// offset, "LOWER_LEFT_BUTTON" when it is scrolled and "LOWER_RIGHT_BUTTON"
// when it is cut.
void draw_result_line(calculator& calc, surface& target, const result_line_layout& layout);

// The alpha text line: row 0 cleared, each character of the alpha text by
// its glyph (one that does not fit is left out), then the underscore
// inverted as the cursor.
void draw_alpha_line(calculator& calc, surface& target);

// The top line (the alpha text line while the alpha keyboard is up, else the
// entry line) and the result line unless it is empty; keeps what was drawn
// for taps and the display arrows, and clears the lines' redraw marks.
void draw_display_lines(calculator& calc, surface& target);

}  // namespace vexlor
