// The input held while a shell call runs.

#include "platform/qt/held_input.h"

#include <gtest/gtest.h>

namespace vexlor::testing {
namespace {

// The tests give the events of a sequence different x values where they can, so that the text made
// by rest() tells which of them survived.
held_event press(int x, int y) { return {held_kind::PRESS, {x, y}, false, {}}; }
held_event move(int x, int y) { return {held_kind::MOVE, {x, y}, true, {}}; }
held_event release(int x, int y) { return {held_kind::RELEASE, {x, y}, false, {}}; }
held_event key(unsigned char c) { return {held_kind::KEY, {}, false, key_press{named_key::NONE, c}}; }

// What is left to hand over, as text.
std::string rest(held_input& in) {
    // Calling next() takes events out, so the queue is empty when this returns and a test can look
    // at it only once.
    std::string out;
    while (const std::optional<held_event> e = in.next()) {
        switch (e->kind) {
            case held_kind::PRESS:
                out += "P";
                break;
            case held_kind::MOVE:
                out += "M";
                break;
            case held_kind::RELEASE:
                out += "R";
                break;
            case held_kind::KEY:
                out += static_cast<char>(e->key.character);
                break;
            case held_kind::WHEEL:
                out += "W";
                break;
        }
        if (e->kind != held_kind::KEY) {
            out += std::to_string(e->point.x);
        }
        out += ' ';
    }
    return out;
}

TEST(held_input, a_taken_press_goes_with_its_moves_and_release_but_not_the_keys_between) {
    held_input in;
    for (const held_event& e :
         {release(0, 0), press(1, 1), move(2, 2), key('a'), release(3, 3), move(4, 4), press(5, 5), release(6, 6)}) {
        in.hold(e);
    }
    EXPECT_EQ(in.take_press(), (face_point{1, 1}));
    // The release at 0 came before the taken press and stays. The move at 2 and the release at 3
    // belonged to it and are gone. The key stays in its place, and the move at 4 stays because the
    // press had already ended.
    EXPECT_EQ(rest(in), "R0 a M4 P5 R6 ");
    // rest() has handed over the press at 5 too, so there is none left to take.
    EXPECT_EQ(in.take_press(), std::nullopt);
}

TEST(held_input, the_rest_of_a_press_still_held_down_is_swallowed_as_it_comes) {
    held_input in;
    in.hold(press(1, 1));
    in.hold(move(2, 2));
    EXPECT_EQ(in.take_press(), (face_point{1, 1}));
    // No release was in the queue, so the press counts as still down and the events that follow
    // are offered to swallow() first.
    EXPECT_TRUE(in.empty());
    EXPECT_TRUE(in.swallow(move(3, 3)));
    EXPECT_FALSE(in.swallow(key('k')));
    // The release is swallowed itself and also ends the swallowing, which is why the next move
    // passes.
    EXPECT_TRUE(in.swallow(release(4, 4)));
    EXPECT_FALSE(in.swallow(move(5, 5)));  // the press has ended
}

TEST(held_input, a_new_press_ends_swallowing_when_a_release_was_lost) {
    held_input in;
    in.hold(press(1, 1));
    ASSERT_TRUE(in.take_press());
    // The new press is not swallowed, and it clears the state left by the old one. Otherwise its
    // own release would vanish and the shell would see a press without an end.
    EXPECT_FALSE(in.swallow(press(2, 2)));
    EXPECT_FALSE(in.swallow(release(2, 2)));
}

TEST(held_input, the_next_press_bounds_what_a_taken_press_removes) {
    held_input in;
    for (const held_event& e : {press(1, 1), move(2, 2), press(3, 3), move(4, 4)}) {
        in.hold(e);
    }
    EXPECT_EQ(in.take_press(), (face_point{1, 1}));
    // The held press at 3 shows that the press at 1 is over, although no release was seen, so
    // later moves are not swallowed.
    EXPECT_FALSE(in.swallow(move(9, 9)));
    EXPECT_EQ(rest(in), "P3 M4 ");
}

}  // namespace
}  // namespace vexlor::testing
