/*
 * Checks how a fixed-size text buffer takes assigned and appended text when the text fits exactly,
 * is too long or has no terminator. A scripted platform is passed into each call and collects the
 * message boxes, so a refused copy can be judged by its return value, by the emptied buffer and by
 * the box it raised. Both table tests build a new platform and buffer for each row, so box counts
 * start from zero.
 */
#include "common/bounded_text.h"

#include <gtest/gtest.h>

#include "platform/scripted/scripted_platform.h"

namespace vexlor {
namespace {

struct copy_case {
    const char* source;
    bool fits;
    const char* box_text;  // nullptr: no box
};

// A buffer of 6 holds texts of up to 5 characters.
TEST(BoundedText, CopyFitsExactlyOrLeavesTheDestinationEmptyWithABox) {
    const copy_case cases[] = {
        {"", true, nullptr},
        {"abc", true, nullptr},
        {"abcde", true, nullptr},  // exact fit: 5 characters and the terminator
        {"abcdef", false, "Dest length is shorter than source length (6 <= 6)"},
        {"abcdefghijk", false, "Dest length is shorter than source length (6 <= 11)"},
    };
    for (const copy_case& c : cases) {
        scripted_platform sys;
        bounded_text<6> dest;
        // The old text is there so that an empty buffer after a refused copy proves it was
        // cleared, not just left untouched.
        ASSERT_TRUE(dest.assign(sys, "old"));
        EXPECT_EQ(dest.assign(sys, c.source), c.fits) << c.source;
        if (c.fits) {
            EXPECT_EQ(dest.view(), c.source);
            EXPECT_TRUE(sys.boxes.empty());
        } else {
            EXPECT_TRUE(dest.empty()) << c.source;
            // An ASSERT, because the lines below index the first box and must not run without one.
            ASSERT_EQ(sys.boxes.size(), 1U);
            EXPECT_EQ(sys.boxes[0].caption, "strcpy problem");
            EXPECT_EQ(sys.boxes[0].text, c.box_text);
            EXPECT_EQ(sys.boxes[0].icon, box_icon::WARNING);
        }
    }
}

TEST(BoundedText, AppendCountsWhatIsAlreadyThere) {
    const copy_case cases[] = {
        {"", true, nullptr},
        {"d", true, nullptr},
        {"de", true, nullptr},  // "abcde": exact fit
        {"def", false, "Dest length is shorter than source length (6 <= 6)"},
    };
    for (const copy_case& c : cases) {
        scripted_platform sys;
        bounded_text<6> dest;
        // Three of the five usable characters are taken, so "de" fills the buffer and "def" would
        // need 3 + 3 = 6. The box reports that joined length, not the 3 of the source.
        ASSERT_TRUE(dest.assign(sys, "abc"));
        EXPECT_EQ(dest.append(sys, c.source), c.fits) << c.source;
        if (c.fits) {
            EXPECT_EQ(dest.view(), std::string("abc") + c.source);
            EXPECT_TRUE(sys.boxes.empty());
        } else {
            EXPECT_TRUE(dest.empty());
            ASSERT_EQ(sys.boxes.size(), 1U);
            EXPECT_EQ(sys.boxes[0].caption, "strcat problem");
            EXPECT_EQ(sys.boxes[0].text, c.box_text);
        }
    }
}

TEST(BoundedText, EmptySpanAndUnterminatedBuffers) {
    scripted_platform sys;
    // An empty span has no room even for a terminator, so the copy must refuse without writing.
    EXPECT_FALSE(bounded_copy(sys, std::span<char>{}, "x"));
    EXPECT_EQ(sys.boxes.at(0).text, "Dest length is shorter than source length (0 <= 1)");
    const char raw[3] = {'a', 'b', 'c'};
    EXPECT_EQ(text_of(raw), "abc");  // no terminator: the whole buffer
}

}  // namespace
}  // namespace vexlor
