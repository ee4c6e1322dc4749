// The button tables: every rectangle on the screen, no two buttons of a table
// overlapping except where the layout means them to, and the rectangles that
// are computed rather than listed.

#include <gtest/gtest.h>

#include <string>

#include "frontend/keypad/button_tables.h"
#include "frontend/keypad/face_key_meanings.h"

namespace vexlor {
namespace {

// Checks the button tables as data, in two ways. The parameterised tests go through every row of
// the seven tables, looking for rectangles off the screen and for overlaps that overlap_allowed
// does not list. The plain tests compare sizes, flags and chosen rows with numbers written out by
// hand. Rows are stored in a table's own coordinates and face_rect turns them into face
// coordinates, so an expected rectangle has to say which of the two it means.
constexpr int SCREEN_WIDTH = 240;
constexpr int SCREEN_HEIGHT = 320;

bool overlap(const button_rect& a, const button_rect& b) {
    // Both edges belong to a rectangle, so two that share a single row or column overlap.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The overlaps the layout intends: in the 2D plot table the z zoom rows are
// the placeholder point again; editor cells one above the other share their
// border row (and only that row); the Data Table button covers the lower
// rows of the cell of element 110.
bool overlap_allowed(button_table_id id, int i, int j, const button_rect& a, const button_rect& b) {
    if (id == PLOT_TABLE) {
        // Rows 0, 18 and 19 may coincide with each other but with no real button.
        const auto placeholder = [](int k) { return k == 0 || k == 18 || k == 19; };
        return placeholder(i) && placeholder(j);
    }
    if (id == EDITOR_TABLE && i >= EDITOR_FIRST_CELL && j >= EDITOR_FIRST_CELL) {
        // Relies on i < j, which makes a the upper cell. A difference of 5 is the cell straight
        // below: stored rows 103 to 118 and 118 to 133 share 118. Neighbours in a row share
        // nothing, as one ends at x = 62 and the next begins at 63.
        return j - i == EDITOR_CELL_COLUMNS && a.y1 == b.y0;
    }
    if (id == PERIODIC_TABLE) {
        // Element 1 is the first element row, so adding 109 gives element 110. Its cell spans y
        // 147 to 161 and the button begins at 155.
        return i == PERIODIC_DATA_TABLE_BUTTON && j == PERIODIC_FIRST_ELEMENT + 109;
    }
    return false;
}

class every_table : public ::testing::TestWithParam<button_table_id> {};

TEST_P(every_table, rectangles_lie_on_the_screen) {
    const button_table t = table_of(GetParam());
    // Without this, an empty table would pass because the loop below never runs.
    ASSERT_FALSE(t.rows.empty());
    for (int i = 0; i < static_cast<int>(t.rows.size()); ++i) {
        const button_rect r = face_rect(t, i);
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_LE(r.x0, r.x1);
        EXPECT_LE(r.y0, r.y1);
        EXPECT_GE(r.x0, 0);
        EXPECT_GE(r.y0, 0);
        // The edges are inclusive, so the last valid column is 239 and the last valid row 319.
        EXPECT_LT(r.x1, SCREEN_WIDTH);
        EXPECT_LT(r.y1, SCREEN_HEIGHT);
    }
}

TEST_P(every_table, buttons_overlap_only_where_the_layout_shares_them) {
    const button_table_id id = GetParam();
    const button_table t = table_of(id);
    const int n = static_cast<int>(t.rows.size());
    for (int i = 0; i < n; ++i) {
        // Visits each pair once with the lower index first, the order overlap_allowed counts on.
        for (int j = i + 1; j < n; ++j) {
            const button_rect a = face_rect(t, i);
            const button_rect b = face_rect(t, j);
            if (overlap(a, b)) {
                EXPECT_TRUE(overlap_allowed(id, i, j, a, b)) << "rows " << i << " and " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(tables, every_table,
                         ::testing::Values(CALC_TABLE, PROG_TABLE, PERIODIC_TABLE, PLOT_TABLE, PLOT_3D_TABLE,
                                           EDITOR_TABLE, ALPHA_TABLE));

TEST(button_tables, sizes_and_flags) {
    EXPECT_EQ(calc_buttons.size(), 52U);
    EXPECT_EQ(prog_buttons.size(), 24U);
    EXPECT_EQ(periodic_buttons.size(), 112U);
    EXPECT_EQ(plot_buttons.size(), 24U);
    EXPECT_EQ(plot_3d_buttons.size(), 24U);
    EXPECT_EQ(editor_buttons.size(), 72U);
    EXPECT_EQ(alpha_buttons.size(), 42U);

    // Small: the mode buttons and the display arrows, nothing else.
    for (int i = 0; i < CALC_BUTTON_COUNT; ++i) {
        // Button 49 lies between the small ones but is a full key.
        EXPECT_EQ(calc_buttons[static_cast<std::size_t>(i)].small, (i >= 43 && i <= 48) || i == 50 || i == 51) << i;
    }
    for (int i = 0; i < EDITOR_BUTTON_COUNT; ++i) {
        EXPECT_EQ(editor_buttons[static_cast<std::size_t>(i)].small, i <= 5 || i == 19 || i == 20) << i;
    }
    // One loop serves both tables because each has 24 rows.
    for (int i = 0; i < PROG_BUTTON_COUNT; ++i) {
        EXPECT_EQ(prog_buttons[static_cast<std::size_t>(i)].small, i >= 18) << i;
        EXPECT_EQ(plot_buttons[static_cast<std::size_t>(i)].small, i >= 12 && i <= 17) << i;
    }
    // No cancel: the plot controls only.
    for (int i = 0; i < PLOT_BUTTON_COUNT; ++i) {
        const bool control = (i >= 3 && i <= 11) || i >= 18;
        EXPECT_EQ(plot_buttons[static_cast<std::size_t>(i)].no_cancel, control) << i;
        EXPECT_EQ(plot_3d_buttons[static_cast<std::size_t>(i)].no_cancel, control) << i;
    }
    for (const auto& r : calc_buttons) {
        EXPECT_FALSE(r.no_cancel);
    }
}

TEST(button_tables, computed_rows) {
    struct row_case {
        button_table_id table;
        int index;
        // Includes the shift of the table: alpha key 0 is stored at (9, 29) and stands at (12,
        // 84).
        button_rect face;  // as it stands on the face
    };
    const row_case cases[] = {
        {CALC_TABLE, 49, make_rect(5, 72, 40, 89)},
        {CALC_TABLE, 4, make_rect(200, 72, 235, 89)},
        {CALC_TABLE, 5, make_rect(5, 102, 40, 119)},
        {CALC_TABLE, 22, make_rect(200, 162, 235, 179)},
        {CALC_TABLE, 27, make_rect(194, 192, 236, 213)},
        {CALC_TABLE, 38, make_rect(3, 270, 45, 291)},
        {CALC_TABLE, 48, make_small_rect(199, 54, 235, 66)},
        {PROG_TABLE, 17, make_rect(200, 271, 235, 288)},
        {PROG_TABLE, 18, make_small_rect(4, 193, 40, 205)},
        // Editor rows are tested one pixel lower than stored.
        {EDITOR_TABLE, 0, make_small_rect(4, 53, 40, 65)},
        {EDITOR_TABLE, 7, make_rect(194, 269, 236, 290)},
        {EDITOR_TABLE, 30, make_rect(222, 253, 238, 263)},
        {EDITOR_TABLE, 32, make_rect(22, 104, 62, 119)},
        {EDITOR_TABLE, 71, make_rect(186, 209, 226, 224)},
        // Alpha rows move by (3, 55).
        {ALPHA_TABLE, 0, make_rect(12, 84, 30, 101)},
        {ALPHA_TABLE, 9, make_rect(210, 84, 228, 101)},
        {ALPHA_TABLE, 20, make_rect(23, 130, 41, 147)},
        {ALPHA_TABLE, 35, make_rect(162, 153, 180, 170)},
        {ALPHA_TABLE, 36, make_rect(185, 152, 220, 169)},
        {ALPHA_TABLE, 41, make_rect(125, 202, 179, 219)},
        {PLOT_3D_TABLE, 18, with_no_cancel(make_rect(97, 271, 122, 286))},
        {PLOT_TABLE, 18, with_no_cancel(make_rect(7, 7, 7, 7))},
    };
    for (const row_case& c : cases) {
        EXPECT_EQ(face_rect(table_of(c.table), c.index), c.face) << "table " << int{c.table} << " row " << c.index;
    }
}

TEST(button_tables, editor_cells_give_column_and_row) {
    EXPECT_EQ(editor_cells[0], (editor_cell{0, 0}));
    EXPECT_EQ(editor_cells[4], (editor_cell{4, 0}));
    EXPECT_EQ(editor_cells[5], (editor_cell{0, 1}));
    // Columns run fastest, five to a row: 39 = 7 * 5 + 4 is column 4 of row 7.
    EXPECT_EQ(editor_cells[39], (editor_cell{4, 7}));
    for (int i = 0; i < EDITOR_CELL_COUNT; ++i) {
        const editor_cell c = editor_cells[static_cast<std::size_t>(i)];
        const button_rect r = editor_buttons[static_cast<std::size_t>(EDITOR_FIRST_CELL + i)];
        EXPECT_EQ(r.x0, 22 + 41 * c.column);
        // Compares stored rows, one pixel above their place on the face. Cell 39 is stored at y =
        // 103 + 15 * 7 = 208 and tested at 209.
        EXPECT_EQ(r.y0, 103 + 15 * c.row);
    }
}

TEST(button_tables, periodic_cells_stand_by_period_and_group) {
    struct element_case {
        int z;
        int x0;
        int y0;
    };
    // The table lies on its side: each period moves x down by 20 from 198, and each group moves y
    // up by 16 from 3. Iron, 26, is in period 4 and group 8, so it stands at 198 - 60 = 138 and 3
    // + 112 = 115. Elements 58 to 71 and 90 to 103 have lines of their own at x = 30 and x = 10,
    // beginning at y = 65.
    const element_case cases[] = {
        {1, 198, 3},    {2, 198, 275},  {3, 178, 3},  {5, 178, 195}, {10, 178, 275}, {13, 158, 195}, {26, 138, 115},
        {36, 138, 275}, {54, 118, 275}, {55, 98, 3},  {57, 98, 35},  {58, 30, 65},   {71, 30, 273},  {72, 98, 51},
        {86, 98, 275},  {87, 78, 3},    {89, 78, 35}, {90, 10, 65},  {103, 10, 273}, {104, 78, 51},  {110, 78, 147},
    };
    for (const element_case& c : cases) {
        // Two wide buttons take rows 0 and 1, so atomic number z is found in row z + 1.
        const button_rect r = periodic_buttons[static_cast<std::size_t>(c.z + 1)];
        EXPECT_EQ(r, make_rect(c.x0, c.y0, c.x0 + 18, c.y0 + 14)) << "atomic number " << c.z;
    }
    EXPECT_EQ(periodic_buttons[0], make_rect(62, 233, 84, 286));
    EXPECT_EQ(periodic_buttons[1], make_rect(62, 155, 84, 225));
}

TEST(button_tables, table_by_state) {
    // The open alpha keyboard wins over the face and over the 3D flag.
    EXPECT_EQ(table_for_state(true, PLOT_MODE, true), ALPHA_TABLE);
    EXPECT_EQ(table_for_state(false, BASE_MODE, false), CALC_TABLE);
    EXPECT_EQ(table_for_state(false, STATS_MODE, false), CALC_TABLE);
    EXPECT_EQ(table_for_state(false, PROG_MODE, false), PROG_TABLE);
    EXPECT_EQ(table_for_state(false, PERIODIC_MODE, false), PERIODIC_TABLE);
    EXPECT_EQ(table_for_state(false, PLOT_MODE, false), PLOT_TABLE);
    EXPECT_EQ(table_for_state(false, PLOT_MODE, true), PLOT_3D_TABLE);
    EXPECT_EQ(table_for_state(false, MATRIX_MODE, false), EDITOR_TABLE);
    // The 3D flag counts only on the plot face; the list face ignores it.
    EXPECT_EQ(table_for_state(false, LIST_MODE, true), EDITOR_TABLE);
    // A value that is no known face gives no table, so callers have to check the result before
    // using it.
    EXPECT_EQ(table_for_state(false, static_cast<calc_face>(8), false), std::nullopt);
}

}  // namespace
}  // namespace vexlor
