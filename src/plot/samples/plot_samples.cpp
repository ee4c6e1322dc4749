/*
 * Finds which sample a point of the menu picture belongs to, and cuts a sample's lines out of one
 * text that holds them all.
 */
#include "plot/samples/plot_samples.h"

#include "plot/samples/plot_sample_text.h"

namespace vexlor {

namespace {

struct span_of {
    int low;
    int high;
};

constexpr std::array<span_of, 2> COLUMNS{{{5, 100}, {103, 198}}};
constexpr std::array<span_of, 3> ROWS{{{5, 82}, {85, 162}, {165, 242}}};

int index_in(const auto& spans, int v) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (v >= spans[i].low && v <= spans[i].high) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

constexpr std::string_view NAME_LINE = "N: ";

}  // namespace

int plot_sample_at(int x, int y) {
    const int column = index_in(COLUMNS, x);
    const int row = index_in(ROWS, y);
    // Point (150, 100) is in column 1, row 1, so the sample is 3, "3D Cartesian". The 2 is the
    // number of columns.
    return column < 0 || row < 0 ? -1 : row * 2 + column;
}

std::string_view plot_sample_section(std::string_view name) {
    const std::string_view text = PLOT_SAMPLE_TEXT;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(pos, end - pos);
        if (line.starts_with(NAME_LINE) && line.substr(NAME_LINE.size()) == name) {
            // Searching from the end of the name line skips this sample's own name. Adding 2 keeps
            // the last line break but leaves out the next name line.
            const std::size_t next = text.find("\r\nN: ", end);
            const std::size_t stop = next == std::string_view::npos ? text.size() : next + 2;
            return text.substr(pos, stop - pos);
        }
        pos = end + 2;
    }
    return {};
}

}  // namespace vexlor
