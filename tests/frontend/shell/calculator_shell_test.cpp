#include "frontend/shell/calculator_shell.h"

#include <gtest/gtest.h>

#include "graphics/resources.h"
#include "pictures/picture_set.h"
#include "support/test_support.h"

namespace vexlor {
namespace {

// The shell starts the calculator from the stored start-up settings, lays
// out the plot defaults for the angle unit it read, and stores the settings
// again when it shuts down.
TEST(CalculatorShell, StartsFromTheStoredSettingsAndSavesThemAtShutdown) {
    testing::temp_folder dir;
    scripted_platform sys(dir.path() / "user", dir.path() / "app");
    sys.settings["angle_unit"] = "DEGREE";
    sys.settings["display_mode"] = "BASE_MODE";
    resource_registry pictures;
    register_picture_set(pictures);
    calculator_shell shell(sys, pictures);
    shell.start();
    const calculator& calc = shell.calc();
    EXPECT_EQ(calc.settings.angle, DEGREE);
    EXPECT_EQ(calc.settings.face, BASE_MODE);
    EXPECT_EQ(calc.settings.plot.t.max, 360.0);  // the degree range, not 2π
    EXPECT_EQ(sys.last_title(), "Vexlor (n=0)");

    shell.calc().settings.angle = GRADIAN;
    shell.shutdown();
    EXPECT_EQ(sys.settings.at("angle_unit"), "GRADIAN");
    EXPECT_EQ(sys.settings.at("display_mode"), "BASE_MODE");
    EXPECT_TRUE(sys.boxes.empty());
}

TEST(CalculatorShell, TheStylusReleaseEndsAPlotPadKey) {
    scripted_platform sys;
    resource_registry pictures;
    register_picture_set(pictures);
    calculator_shell shell(sys, pictures);
    shell.start();
    shell.calc().settings.plot.plot_pad_key = 3;
    shell.stylus_up({0, 0});
    EXPECT_EQ(shell.calc().settings.plot.plot_pad_key, 0);
    shell.calc().settings.plot.plot_pad_key = -1;  // nothing listens: left alone
    shell.stylus_up({0, 0});
    EXPECT_EQ(shell.calc().settings.plot.plot_pad_key, -1);
}

}  // namespace
}  // namespace vexlor
