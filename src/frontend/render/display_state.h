#pragma once
// The display's part of the calculator state: the display settings (colour,
// brightness, skin), the pictures the faces are drawn from, and the caches
// that spare the entry line and the editors repeated bitmap loads and
// repeated number formatting.

#include <array>
#include <cstdint>

#include "common/bounded_text.h"
#include "graphics/colour.h"

namespace vexlor {

struct resource_registry;

// Chosen in the setup dialog and kept with the start-up settings.
struct display_settings {
    colour display_colour = WHITE;  // 0x00BBGGRR
    int brightness = 128;           // 0-255; 128 shows the pictures as stored
    int skin = 0;                   // 0 colourful, 1 dark, 2 light; other values act as 0
};

// Glyph widths by picture name. A name longer than the room is measured at
// each use rather than cached under a cut name that another picture may
// share.
inline constexpr int GLYPH_WIDTH_CACHE_SIZE = 200;
using glyph_cache_name = bounded_text<32>;

struct glyph_width_entry {
    glyph_cache_name name;
    int width = 0;
};

struct glyph_width_cache {
    std::array<glyph_width_entry, GLYPH_WIDTH_CACHE_SIZE> entries{};
    int count = 0;
};

// The format each cell value was last drawn in: Scientific with `digits`
// digits, or (not scientific) the first format its view asks for.
inline constexpr int CELL_FORMAT_CACHE_SIZE = 256;

struct cell_format_entry {
    double value = 0.0;
    bool scientific = false;
    int digits = 0;
};

struct cell_format_cache {
    std::array<cell_format_entry, CELL_FORMAT_CACHE_SIZE> entries{};
    int count = 0;
    // Picks the entry a full cache gives up. Kept apart from the calculator's
    // random generator, so drawing never changes what Ran# gives next.
    std::uint32_t replace_state = 0x2545F491U;
};

struct display_state {
    display_settings settings;
    // The pictures the display is drawn from; the front end sets it before
    // the first drawing. They outlive the calculator.
    const resource_registry* resources = nullptr;
    glyph_width_cache glyph_widths;
    cell_format_cache cell_formats;
    // The x position of the next glyph on a text line (line_put), counted
    // from the line's text start.
    int line_x = 0;
};

}  // namespace vexlor
