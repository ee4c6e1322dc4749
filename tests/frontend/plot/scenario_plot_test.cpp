// Whole-face scenarios of the PLOT face: each plot type and each 3D type
// rendered on the face (the pictures were looked at once), the keys and the
// cursor modes driven by taps and drags.

#include <cstdlib>
#include <string_view>

#include "frontend/dispatch/set_face.h"
#include "frontend/shell/calculator_shell_keys.h"
#include "frontend/text_syntax/text_syntax.h"
#include "plot/store/plot_functions.h"
#include "scenario_shell.h"

namespace vexlor::testing {
namespace {

constexpr int PLOT_X = 7, PLOT_Y = 6, PLOT_W = 226, PLOT_H = 180;

void define(calculator& calc, plot_type type, int slot, std::string_view text) {
    const text_reading r = read_text(calc, text);
    ASSERT_TRUE(r.ok) << text;
    stored_function& f = plot_function(calc, type, slot);
    f = {};
    for (std::size_t i = 0; i < r.keys.size(); ++i) {
        f.keys[i] = r.keys[i];
    }
    f.count = static_cast<int>(r.keys.size());
}

face_point plot_key(const calculator& calc, int index) {
    const auto p = button_centre(calc.settings.plot.type == PLOT_3D ? PLOT_3D_TABLE : PLOT_TABLE, index);
    return p.value_or(face_point{0, 0});
}

// With VEXLOR_PLOT_PICTURES set, the frames go to that folder to be looked at.
void keep_pictures(const shell_scenario& s, std::string_view name) {
    const char* folder = std::getenv("VEXLOR_PLOT_PICTURES");
    if (folder != nullptr && *folder != '\0') {
        s.write_frames(std::filesystem::path(folder) / name);
    }
}

struct plot_case {
    const char* name;
    plot_type type;
    plot_type_3d type_3d;
    const char* functions[6];
    std::uint32_t checksum;
};

TEST(scenario_plot, each_plot_type_renders_on_the_face) {
    const plot_case cases[] = {
        {"function", PLOT_FUNCTION, PLOT_3D_CARTESIAN, {"x^(2)/4-3", "sin(x)*5", "√(x)", "", "", "1/x"}, 0x7778788FU},
        {"polar", PLOT_POLAR, PLOT_3D_CARTESIAN, {"5", "3sin(2θ)", "", "", "", ""}, 0xBFF22114U},
        {"parametric", PLOT_PARAMETRIC, PLOT_3D_CARTESIAN, {"8cos(3t)", "6sin(2t)", "t-3", "2", "", ""}, 0x5A4A677DU},
        {"cartesian", PLOT_3D, PLOT_3D_CARTESIAN, {"u", "v", "(u^(2)-v^(2))/5", "", "", ""}, 0x2CC7E409U},
        {"cylindrical", PLOT_3D, PLOT_3D_CYLINDRICAL, {"u*60", "5", "v", "", "", ""}, 0x8FB2C8A7U},
        {"spherical", PLOT_3D, PLOT_3D_SPHERICAL, {"u*60", "v*30", "6", "", "", ""}, 0x09A2CE43U},
    };
    for (const plot_case& c : cases) {
        shell_scenario s;
        calculator& calc = s.calc();
        calc.settings.angle = c.type == PLOT_3D ? DEGREE : RADIAN;  // the 3D angles below are degrees
        init_plot(calc);
        calc.settings.plot.type = c.type;
        calc.settings.plot.type_3d = c.type_3d;
        if (c.type == PLOT_3D) {
            calc.settings.plot.t = {-6.0, 6.0, 0.5};
            calc.settings.plot.v = {-6.0, 6.0, 0.5};
            if (c.type_3d != PLOT_3D_CARTESIAN) {
                calc.settings.plot.t = {0.0, 6.0, 0.25};
                calc.settings.plot.v = {-6.0, 6.0, 0.5};
            }
            if (c.type_3d == PLOT_3D_SPHERICAL) {
                calc.settings.plot.v = {0.0, 6.0, 0.25};
            }
        }
        for (int slot = 0; slot < 6; ++slot) {
            if (*c.functions[slot] != '\0') {
                define(calc, c.type, slot, c.functions[slot]);
            }
        }
        set_face(calc, PLOT_MODE, true);
        s.frame();
        keep_pictures(s, c.name);
        EXPECT_TRUE(s.face_is(PLOT_MODE)) << c.name;
        EXPECT_TRUE(s.no_boxes()) << c.name;
        EXPECT_EQ(s.sys().unanswered_dialogs(), 0) << c.name;  // no Note: something to plot
        EXPECT_TRUE(s.region_checksum_is(PLOT_X, PLOT_Y, PLOT_W, PLOT_H, c.checksum)) << c.name;
    }
}

TEST(scenario_plot, keys_and_cursor_modes_on_the_face) {
    shell_scenario s;
    calculator& calc = s.calc();
    define(calc, PLOT_FUNCTION, 0, "x");
    set_face(calc, PLOT_MODE, true);
    s.frame();
    EXPECT_TRUE(s.title_is("Function (trace)"));

    // Zoom in halves both ranges; with x locked only y changes.
    s.tap(plot_key(calc, 3));
    EXPECT_EQ(calc.settings.plot.x_max, 5.0);
    s.tap(plot_key(calc, 5));  // Lock x
    EXPECT_TRUE(calc.plot.lock_x);
    EXPECT_TRUE(s.pixel_is(104, 252, pixel_at(s.last_frame(), 104, 252)));
    s.tap(plot_key(calc, 4));  // zoom out
    EXPECT_EQ(calc.settings.plot.x_max, 5.0);
    EXPECT_EQ(calc.settings.plot.y_max, 10.0);

    // A trace tap on the plot area shows the cursor and goes no further.
    const std::size_t titles = s.sys().titles.size();
    s.tap({120, 96});
    EXPECT_TRUE(calc.plot.cursor_shown);
    EXPECT_EQ(s.sys().titles.size(), titles);
    EXPECT_TRUE(s.pixel_is(120, 10, slot_colour(0)));  // the cursor's vertical line

    // Box zoom: the cursor key, then a drag of more than 10 pixels.
    s.tap(plot_key(calc, 21));
    EXPECT_TRUE(s.title_is("Function (box zoom)"));
    EXPECT_FALSE(calc.plot.cursor_shown);
    s.drag({50, 50}, {150, 120}, 5);
    EXPECT_LT(calc.settings.plot.y_max, 10.0);
    EXPECT_GT(calc.settings.plot.x_min, -5.0);

    // The PLOT mode button of the COMP face comes back here; COMP leaves.
    s.tap(plot_key(calc, 12));
    EXPECT_TRUE(s.face_is(COMP_MODE));
}

TEST(scenario_plot, wheel_zoom_and_the_plot_picture_on_the_desktop) {
    shell_scenario s;
    calculator& calc = s.calc();
    define(calc, PLOT_FUNCTION, 0, "x");
    set_face(calc, PLOT_MODE, false);
    s.frame();
    // A notch away zooms in about the pointer: the point under it stays.
    const plot_settings& p = calc.settings.plot;
    const auto x_at = [&p](int column) { return p.x_min + column * (p.x_max - p.x_min) / 226; };
    const double before = x_at(169);
    s.wheel({7 + 169, 6 + 45}, 1);  // a quarter down: y = 5
    EXPECT_NEAR(x_at(169), before, 1e-12);
    EXPECT_DOUBLE_EQ(p.x_max - p.x_min, 10.0);
    EXPECT_DOUBLE_EQ(calc.settings.plot.y_max, 7.5);
    calc.plot.lock_y = true;
    s.wheel({7 + 113, 6 + 90}, -1);
    EXPECT_DOUBLE_EQ(calc.settings.plot.x_max - calc.settings.plot.x_min, 20.0);
    EXPECT_DOUBLE_EQ(calc.settings.plot.y_max, 7.5);  // locked

    // Ctrl+C copies the plot area as a picture, Ctrl+S saves it as a PNG.
    s.key(key_press{named_key::NONE, 'c', false, true, false, false});
    EXPECT_EQ(s.sys().clipboard_image_width, 226);
    EXPECT_EQ(s.sys().clipboard_image_height, 180);
    EXPECT_EQ(s.sys().clipboard_image[5], pixel_at(s.last_frame(), 7 + 5, 6));
    const std::filesystem::path file = s.sys().user_data_folder() / "plot.png";
    s.sys().queue_file_choice(file);
    s.key(key_press{named_key::NONE, 's', false, true, false, false});
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(s.no_boxes());
}

}  // namespace
}  // namespace vexlor::testing
