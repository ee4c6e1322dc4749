/*
 * Works out which keys and characters fit on the two display lines and where they stand, and how
 * taps and scrolling use those places. A fixed width of 10 pixels per picture makes each position
 * easy to compute by hand. Layout is calculated first and then recorded in the calculator;
 * tap_entry_line and scroll_result_line come after that, since they are given no widths of their
 * own. The tests also cover faces that hide the lines or the cursor.
 */
#include "expression/entry/entry_layout.h"

#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "expression/entry/result_line_text.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using testing::fixed_measure;
using testing::set_line;
using testing::test_calculator;

// Ten pixels a picture: twenty pictures fill the 202 pixels of a line.
const fixed_measure TEN{10};

// Stands for one screen update. Tests that tap or scroll use it instead of calling
// layout_display_lines alone, so that the calculator knows what was last drawn.
display_lines_layout draw(calculator& calc) {
    const display_lines_layout layout = layout_display_lines(calc, TEN);
    record_drawn_lines(calc, layout);
    return layout;
}

TEST(EntryLayout, KeepsTheCursorInView) {
    // The fields first and drawn describe the visible part: the index of its first key and the
    // number of keys in it.
    struct layout_case {
        const char* what;
        int keys;
        int cursor;  // -1 the end
        bool cursor_shown;
        int first;
        int drawn;
        bool left_arrow;
        bool right_arrow;
        bool underscore;
    };
    // The underscore of an end cursor takes the room of one picture. With 30 keys that leaves 19,
    // so drawing starts at 30 - 19 = 11, and even 20 keys must lose their first one. A cursor at
    // 25 needs no extra room: keys 6 to 25 are drawn, with the cursor key last.
    const layout_case cases[] = {
        {"a short line with the end cursor", 5, -1, true, 0, 5, false, false, true},
        {"the end cursor of a long line", 30, -1, true, 11, 19, true, false, true},
        {"the cursor inside a long line", 30, 25, true, 6, 20, true, true, false},
        {"the cursor near the start", 30, 3, true, 0, 20, false, true, false},
        {"without the cursor from the first key", 30, -1, false, 0, 20, false, true, false},
        {"twenty keys and the end cursor", 20, -1, true, 1, 19, true, false, true},
    };
    for (const layout_case& c : cases) {
        test_calculator t;
        set_line(t.calc, std::vector<key_code>(static_cast<std::size_t>(c.keys), K1), c.cursor);
        // Must follow set_line, which replaces the whole entry_line and its flags.
        t.calc.entry.line.cursor_shown = c.cursor_shown;
        const entry_line_layout e = layout_display_lines(t.calc, TEN).entry;
        EXPECT_TRUE(e.shown) << c.what;
        EXPECT_EQ(e.first, c.first) << c.what;
        EXPECT_EQ(e.key_count, c.drawn) << c.what;
        EXPECT_EQ(e.left_arrow, c.left_arrow) << c.what;
        EXPECT_EQ(e.right_arrow, c.right_arrow) << c.what;
        EXPECT_EQ(e.underscore, c.underscore) << c.what;
        ASSERT_GT(e.key_count, 0) << c.what;
        EXPECT_EQ(e.keys[0].index, c.first) << c.what;
        EXPECT_EQ(e.keys[0].left, LINE_TEXT_X) << c.what;
        if (c.underscore) {
            EXPECT_EQ(e.underscore_x, LINE_TEXT_X + 10 * c.drawn) << c.what;
        }
        // The key at the cursor is the one drawn in the cursor style.
        for (int i = 0; i < e.key_count; ++i) {
            const entry_key_place& k = e.keys[static_cast<std::size_t>(i)];
            // For an end cursor c.cursor is -1, which matches no index, so no key may be marked
            // and the underscore shows the place instead.
            EXPECT_EQ(k.at_cursor, c.cursor_shown && k.index == c.cursor) << c.what << " key " << k.index;
        }
    }
}

TEST(EntryLayout, NoLinesInThePlotAndPeriodicFacesAndNoCursorInTheEditor) {
    test_calculator t;
    set_line(t.calc, {K1, K2});
    t.calc.entry.line.cursor_shown = true;
    set_result_text(t.calc, "5");
    t.calc.settings.face = PLOT_MODE;
    EXPECT_FALSE(layout_display_lines(t.calc, TEN).entry.shown);
    EXPECT_FALSE(layout_display_lines(t.calc, TEN).result.shown);
    t.calc.settings.face = PERIODIC_MODE;
    EXPECT_FALSE(layout_display_lines(t.calc, TEN).entry.shown);
    t.calc.settings.face = PROG_MODE;
    const display_lines_layout p = layout_display_lines(t.calc, TEN);
    EXPECT_TRUE(p.entry.shown);
    // The cursor is left out although cursor_shown is still true; the face overrides the flag.
    EXPECT_FALSE(p.entry.with_cursor);
    EXPECT_FALSE(p.entry.underscore);

    // While a program runs an empty result line is not drawn.
    t.calc.settings.face = COMP_MODE;
    empty_result_line(t.calc);
    EXPECT_TRUE(layout_display_lines(t.calc, TEN).result.shown);
    t.calc.errors.program_running = true;
    EXPECT_FALSE(layout_display_lines(t.calc, TEN).result.shown);
}

TEST(EntryLayout, HiddenBracketsTakeNoRoomAndATapPlacesTheCursor) {
    test_calculator t;
    // The hidden brackets sit at indexes 1 and 3, so the four drawn keys have indexes 0, 2, 4 and
    // 5. Positions on the screen and in the line therefore differ, and a tap has to translate
    // between them.
    set_line(t.calc, {K1, HIDDEN_OPEN, K2, HIDDEN_CLOSE, PLUS, K3});
    t.calc.entry.line.entry_done = true;
    const display_lines_layout layout = draw(t.calc);
    ASSERT_EQ(layout.entry.key_count, 4);
    EXPECT_EQ(layout.entry.keys[1].index, 2);
    EXPECT_EQ(layout.entry.keys[1].left, LINE_TEXT_X + 10);
    EXPECT_EQ(layout.entry.keys[2].index, 4);
    EXPECT_EQ(layout.entry.keys[2].left, LINE_TEXT_X + 20);

    struct tap_case {
        int x;
        int y;
        bool placed;
        int cursor;
    };
    // Each picture covers 10 pixels: offset 19 is still in the second one, which is key 2, and
    // offset 39 is in the fourth, key 5. Offset 40 is past the last picture. Vertically, 6 to 25
    // count as the line, while 5 and 26 do not.
    const tap_case cases[] = {
        {LINE_TEXT_X, 10, true, 0},       {LINE_TEXT_X + 19, 10, true, 2},
        {LINE_TEXT_X + 20, 6, true, 4},   {LINE_TEXT_X + 39, 25, true, 5},
        {LINE_TEXT_X + 40, 10, false, 6}, {LINE_TEXT_X, 5, false, 6},
        {LINE_TEXT_X, 26, false, 6},      {5, 10, false, 6},
    };
    for (const tap_case& c : cases) {
        // Set again for each tap, since a placed one changes both; a refused tap must leave cursor
        // 6 and the done state.
        t.calc.entry.line.cursor = 6;
        t.calc.entry.line.entry_done = true;
        EXPECT_EQ(tap_entry_line(t.calc, c.x, c.y), c.placed) << c.x << "," << c.y;
        EXPECT_EQ(t.calc.entry.line.cursor, c.cursor) << c.x << "," << c.y;
        EXPECT_EQ(t.calc.entry.line.entry_done, !c.placed) << c.x << "," << c.y;
    }
    // The point is one that placed the cursor before, so the face alone causes the refusal.
    t.calc.settings.face = PROG_MODE;
    EXPECT_FALSE(tap_entry_line(t.calc, LINE_TEXT_X, 10));
}

TEST(ResultLine, ScrollsOnlyWhenCutAndBackOnlyWhenScrolled) {
    test_calculator t;
    set_result_text(t.calc, "0123456789012345678901234");  // 25 characters, 20 fit
    display_lines_layout layout = draw(t.calc);
    EXPECT_EQ(layout.result.glyph_count, 20);
    EXPECT_TRUE(layout.result.right_button);
    EXPECT_FALSE(layout.result.left_button);
    EXPECT_EQ(layout.result.glyph_x[19], LINE_TEXT_X + 190);

    EXPECT_FALSE(scroll_result_line(t.calc, -1));
    // Twenty of the 25 characters fit, so five steps reach the end. Drawing after each step
    // records the new position, which the next scroll depends on.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(scroll_result_line(t.calc, +1)) << i;
        layout = draw(t.calc);
        EXPECT_EQ(result_scroll(t.calc), i);
        EXPECT_EQ(layout.result.first, i);
        EXPECT_TRUE(layout.result.left_button);
    }
    // Everything from offset 5 fits: no further scrolling.
    EXPECT_FALSE(layout.result.right_button);
    EXPECT_FALSE(scroll_result_line(t.calc, +1));
    EXPECT_TRUE(scroll_result_line(t.calc, -1));
    EXPECT_EQ(result_scroll(t.calc), 4);

    // A new text starts from its beginning; a short one does not scroll.
    set_result_text(t.calc, "42");
    // The offset was 4 before the new text, so this shows that set_result_text resets it.
    EXPECT_EQ(result_scroll(t.calc), 0);
    layout = draw(t.calc);
    EXPECT_FALSE(layout.result.right_button);
    EXPECT_FALSE(scroll_result_line(t.calc, +1));
}

}  // namespace
}  // namespace vexlor
