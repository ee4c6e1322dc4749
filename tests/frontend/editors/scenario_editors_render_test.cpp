// The rendered faces of the list and matrix editors: a long list scrolled to
// its end, a 30 by 30 matrix scrolled right and down, and cells whose values
// need the Scientific form to fit. Each region's checksum was taken after
// looking at the frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor_scenario.h"
#include "frontend/editors/editor_render.h"
#include "frontend/render/glyph_small_number.h"

namespace vexlor::testing {
namespace {

using namespace editor_key;

key_press ctrl(char c) { return key_press{named_key::NONE, static_cast<unsigned char>(c), false, true, false, false}; }

// Writes the frames when VEXLOR_EDITOR_FRAMES names a folder, for looking at.
void keep_frames(const shell_scenario& s, std::string_view name) {
    const char* folder = std::getenv("VEXLOR_EDITOR_FRAMES");
    if (folder != nullptr && *folder != '\0') {
        s.write_frames(std::filesystem::path(folder) / std::string(name));
    }
}

TEST(scenario_editors_render, a_999_row_list_scrolled_to_its_end) {
    editor_scenario s(LIST_MODE);
    std::string column;
    for (int i = 1; i <= 999; ++i) {
        column += std::to_string(i) + ".25\n";
    }
    column.replace(column.rfind("998.25"), 6, "-1.5+2(i)");
    s.sys().clipboard = column;
    s.key(ctrl('v'));
    s.tap_key(LAST_ROW);
    s.tap_cell(0, 7);  // row 999
    EXPECT_TRUE(s.title_is("Vexlor (A{999})"));
    keep_frames(s, "list_999");
    EXPECT_TRUE(s.region_checksum_is(0, 60, 240, 260, 0xA29150CFU));
}

TEST(scenario_editors_render, a_30_by_30_matrix_scrolled_right_and_down) {
    editor_scenario s(MATRIX_MODE);
    std::string rows;
    for (int i = 1; i <= 30; ++i) {
        for (int j = 1; j <= 30; ++j) {
            rows += (j > 1 ? "\t" : "") + std::to_string(i * 100 + j);
        }
        rows += '\n';
    }
    s.sys().clipboard = rows;
    s.key(ctrl('v'));
    s.tap_key(LAST_ROW);
    s.tap_key(LAST_COLUMN);
    s.tap_cell(3, 5);  // (28, 29)
    EXPECT_TRUE(s.title_is("Vexlor (A[28,29])"));
    keep_frames(s, "matrix_30");
    EXPECT_TRUE(s.region_checksum_is(0, 60, 240, 260, 0x82B57E92U));
}

TEST(scenario_editors_render, values_too_wide_for_a_cell_take_the_scientific_form) {
    editor_scenario s(MATRIX_MODE);
    s.sys().clipboard = "0.3333333333333333\t-123456789\t1e-30\t42\t-0.5\n";
    s.key(ctrl('v'));
    keep_frames(s, "matrix_scientific");
    // Each text fits its cell; the short ones keep the Float form.
    struct fit {
        double value;
        const char* text;
    };
    for (const fit f : {fit{42, "42"}, fit{-0.5, "-0.5"}, fit{1.0 / 3.0, ""}, fit{-123456789, ""}, fit{1e-30, ""}}) {
        const short_text t = cell_number_text(s.calc(), f.value, false, false);
        EXPECT_LE(small_text_width(s.calc(), t.view()), CELL_WIDTH) << f.value;
        if (*f.text != '\0') {
            EXPECT_EQ(t.view(), f.text);
        } else {
            EXPECT_NE(t.view().find('e'), std::string_view::npos) << t.view();
        }
    }
    EXPECT_TRUE(s.region_checksum_is(0, 60, 240, 260, 0x2D60B113U));
}

}  // namespace
}  // namespace vexlor::testing
