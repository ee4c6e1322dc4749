/*
 * Covers the naming of plot function slots, their colours and the rules for which slots count as
 * plottable. Slots are grouped by plot type: one per polar curve, two per parametric curve and
 * three per surface. The tests for completeness and trace groups rely on that grouping.
 */
#include "plot/store/plot_functions.h"

#include "plot_fixture.h"

namespace vexlor::testing {
namespace {

using plot_functions = plot_fixture;

TEST_F(plot_functions, names_by_type_and_slot) {
    struct row {
        plot_type type;
        plot_type_3d type_3d;
        int slot;
        const char* name;
    };
    // Slot 5 is Y3 in parametric plots (third pair, second half) and Z2 in cylindrical ones
    // (second surface, third part). The literals are split after the hex escape because a
    // following digit 1 would be read as part of it.
    const row rows[] = {
        {PLOT_FUNCTION, PLOT_3D_CARTESIAN, 0, "f1(x)"},
        {PLOT_FUNCTION, PLOT_3D_CARTESIAN, 5, "f6(x)"},
        {PLOT_POLAR, PLOT_3D_CARTESIAN, 2, "R3(\x97)"},
        {PLOT_PARAMETRIC, PLOT_3D_CARTESIAN, 0, "X1(t)"},
        {PLOT_PARAMETRIC, PLOT_3D_CARTESIAN, 5, "Y3(t)"},
        {PLOT_3D, PLOT_3D_CARTESIAN, 4, "Y2(u,v)"},
        {PLOT_3D, PLOT_3D_CYLINDRICAL, 0,
         "\x97"
         "1(u,v)"},
        {PLOT_3D, PLOT_3D_CYLINDRICAL, 5, "Z2(u,v)"},
        {PLOT_3D, PLOT_3D_SPHERICAL, 1,
         "\xA2"
         "1(u,v)"},
        {PLOT_3D, PLOT_3D_SPHERICAL, 5, "R2(u,v)"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(plot_function_name(r.type, r.type_3d, r.slot).view(), r.name) << r.slot;
    }
    EXPECT_EQ(plot_type_name(PLOT_3D, PLOT_3D_SPHERICAL), "3D Spherical");
    EXPECT_EQ(slot_colour(2), rgb(0, 210, 0));
    EXPECT_EQ(slot_colour_box(5), "TEAL_BOX");
}

TEST_F(plot_functions, anything_to_plot_needs_plots_on_and_a_function_of_the_type) {
    EXPECT_FALSE(any_plot_defined(calc));
    define(PLOT_POLAR, 3, {plot_keys::THETA});
    EXPECT_FALSE(any_plot_defined(calc));  // another type
    // The polar function is already stored; switching the type alone makes it count.
    calc.settings.plot.type = PLOT_POLAR;
    EXPECT_TRUE(any_plot_defined(calc));
    calc.settings.plot.plots_on = false;
    EXPECT_FALSE(any_plot_defined(calc));
}

TEST_F(plot_functions, a_surface_needs_all_three_functions) {
    define(PLOT_3D, 0, {plot_keys::U});
    define(PLOT_3D, 1, {plot_keys::V});
    EXPECT_FALSE(surface_defined(calc, 0));
    define(PLOT_3D, 2, {plot_keys::U});
    EXPECT_TRUE(surface_defined(calc, 0));
    // Surface 1 starts at slot 3, so the three filled slots do nothing for it.
    EXPECT_FALSE(surface_defined(calc, 1));
}

TEST_F(plot_functions, trace_groups) {
    // The slot is rounded down to the start of its group: 3 becomes 2 in pairs, 4 becomes 3 in
    // triples.
    EXPECT_EQ(trace_group_start(PLOT_PARAMETRIC, 3), 2);
    EXPECT_EQ(trace_group_start(PLOT_3D, 4), 3);
    EXPECT_EQ(trace_group_start(PLOT_POLAR, 4), 4);
    calc.settings.plot.type = PLOT_PARAMETRIC;
    calc.settings.plot.trace_function[PLOT_PARAMETRIC] = 9;  // out of range counts as 0
    EXPECT_EQ(current_trace_function(calc), 0);
}

}  // namespace
}  // namespace vexlor::testing
