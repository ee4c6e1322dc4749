// No face has a key that leaves a shift on by mistake: every button of every
// face, tapped with a shift on, either is a shift key (and changes the shifts as
// such), is one of the PROG face's paging arrows, or turns the shift off,
// whether it did something or nothing. A shift
// left on would give the next key (Escape's AC among them, which clears data
// when shifted) a meaning the user did not ask for.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/errors.h"
#include "frontend/dispatch/set_face.h"
#include "frontend/keypad/find_button.h"
#include "frontend/keypad/key_meanings.h"
#include "frontend/shell/calculator_shell.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "pictures/picture_set.h"
#include "support/test_support.h"

namespace vexlor::testing {
namespace {

struct face_case {
    std::string_view name;
    calc_face face;
    plot_type plot = PLOT_FUNCTION;
};

constexpr face_case FACES[] = {
    {"BASE-n", BASE_MODE},
    {"COMP", COMP_MODE},  // FACES[COMP_CASE]
    {"STATS", STATS_MODE},
    {"PROG", PROG_MODE},
    {"periodic table", PERIODIC_MODE},
    {"PLOT", PLOT_MODE},
    {"PLOT, 3D", PLOT_MODE, PLOT_3D},
    {"MATRIX", MATRIX_MODE},
    {"LIST", LIST_MODE},
};

constexpr std::size_t COMP_CASE = 1;

enum class shift_on : unsigned char { BLUE, ORANGE };

// The desktop program's calculator on the scripted platform: every dialog a
// key opens is cancelled, every question answered No.
class shift_faces : public ::testing::Test {
protected:
    shift_faces() : shell_(sys_, pictures()) { shell_.start(); }

    static const resource_registry& pictures() {
        static resource_registry set;
        static const bool registered = (register_picture_set(set), true);
        (void)registered;
        return set;
    }

    // Brings the calculator back to `c`'s face with nothing pending, then
    // turns `shift` on.
    void prepare(const face_case& c, shift_on shift) {
        calculator& calc = shell_.calc();
        calc.keypad.alpha.active = false;
        clear_error(calc);
        calc.settings.plot.type = c.plot;
        if (calc.settings.face != c.face) {
            set_face(calc, c.face, false);
            calc.settings.face = c.face;  // also the faces whose switch comes with their editor
        }
        calc.keypad.shifts.blue = shift == shift_on::BLUE;
        calc.keypad.shifts.orange = shift == shift_on::ORANGE;
    }

    // Taps every button of `c`'s face with `shift` on; a failure names the
    // buttons that left a shift on.
    void tap_every_button(const face_case& c, shift_on shift) {
        const calculator& calc = shell_.calc();
        prepare(c, shift);
        const std::optional<button_table_id> table = current_button_table(calc);
        ASSERT_TRUE(table.has_value()) << c.name;
        std::string left_on;
        const int rows = static_cast<int>(table_of(*table).rows.size());
        for (int index = 0; index < rows; ++index) {
            prepare(c, shift);
            const std::optional<face_point> p = button_centre(*table, index);
            if (!p.has_value()) {
                continue;  // covered by an earlier row (the PLOT face's placeholders)
            }
            // The other shift key turns its own shift on and the first off;
            // Hyp goes with either (blue Hyp sin is the inverse sinh).
            const key_action action = button_meaning(calc, index).meaning.action;
            const bool other_shift_key =
                c.face == COMP_MODE && action == (shift == shift_on::BLUE ? ORANGE_SHIFT_TOGGLE : BLUE_SHIFT_TOGGLE);
            const bool hyp_key = action == HYP_TOGGLE;
            // The PROG face's arrows (rows 2 and 3) page with blue and keep it
            // on, so that blue then the arrow three times moves three pages.
            const bool paging_key = c.face == PROG_MODE && shift == shift_on::BLUE && (index == 2 || index == 3);
            shell_.stylus_down(*p);
            shell_.stylus_up(*p);
            const shift_state& s = calc.keypad.shifts;
            const bool blue_expected = shift == shift_on::BLUE ? hyp_key || paging_key : other_shift_key;
            const bool orange_expected = shift == shift_on::ORANGE ? hyp_key : other_shift_key;
            if (s.blue != blue_expected || s.orange != orange_expected) {
                left_on += " " + std::to_string(index);
            }
        }
        EXPECT_EQ(left_on, "") << c.name << ": buttons that left a shift on";
    }

    temp_folder folder_;
    scripted_platform sys_{folder_.path() / "user", folder_.path() / "app"};
    calculator_shell shell_;
};

TEST_F(shift_faces, no_button_of_any_face_leaves_the_blue_shift_on) {
    for (const face_case& c : FACES) {
        tap_every_button(c, shift_on::BLUE);
    }
}

TEST_F(shift_faces, no_button_of_the_comp_face_leaves_the_orange_shift_on) {
    tap_every_button(FACES[COMP_CASE], shift_on::ORANGE);
}

}  // namespace
}  // namespace vexlor::testing
