/*
 * Maps a plot type and a slot number to the stored function, and derives from the same pair its
 * name, its pen colour and the first slot of its trace group. The functions of the different types
 * lie in one flat array in the calculator, six in a row for each type, and the lookups here go
 * through plot_function so that this layout stays in one place. Slot numbers pass through
 * clamp_slot before they index a table. The plots rely on the grouping here: pairs for parametric
 * curves and triples for 3D surfaces.
 */
#include "plot/store/plot_functions.h"

#include <array>
#include <cstdio>

#include "core/calculator.h"

namespace vexlor {

namespace {

constexpr std::array<colour, PLOT_SLOTS_PER_TYPE> SLOT_COLOURS{rgb(0, 0, 255),   rgb(255, 0, 0),    rgb(0, 210, 0),
                                                               rgb(255, 0, 255), rgb(255, 192, 72), rgb(19, 200, 192)};
constexpr std::array<std::string_view, PLOT_SLOTS_PER_TYPE> SLOT_BOXES{"BLUE_BOX",   "RED_BOX",    "GREEN_BOX",
                                                                       "PURPLE_BOX", "ORANGE_BOX", "TEAL_BOX"};

constexpr char THETA[] = "\x97";  // θ
constexpr char PHI[] = "\xA2";    // φ

// The component letters of a 3D surface by 3D type, in slot order.
constexpr std::array<std::array<const char*, 3>, 3> SURFACE_LETTERS{{
    {"X", "Y", "Z"},
    {THETA, "R", "Z"},
    {THETA, PHI, "R"},
}};

constexpr std::array<std::string_view, 6> TYPE_NAMES{"Function",     "Polar",          "Parametric",
                                                     "3D Cartesian", "3D Cylindrical", "3D Spherical"};

// An out-of-range slot becomes 0, not the nearest valid slot: 6 and -1 both give 0.
int clamp_slot(int slot) { return slot >= 0 && slot < PLOT_SLOTS_PER_TYPE ? slot : 0; }

}  // namespace

// The index is type * 6 + slot, so type value 2 with slot 3 is entry 15. Only the slot is brought
// into range; the caller must pass a valid type.
stored_function& plot_function(calculator& calc, plot_type type, int slot) {
    return calc.functions
        .plot[static_cast<std::size_t>(static_cast<int>(type) * PLOT_SLOTS_PER_TYPE + clamp_slot(slot))];
}

const stored_function& plot_function(const calculator& calc, plot_type type, int slot) {
    return calc.functions
        .plot[static_cast<std::size_t>(static_cast<int>(type) * PLOT_SLOTS_PER_TYPE + clamp_slot(slot))];
}

bool any_plot_defined(const calculator& calc) {
    if (!calc.settings.plot.plots_on) {
        return false;
    }
    for (int slot = 0; slot < PLOT_SLOTS_PER_TYPE; ++slot) {
        if (plot_function(calc, calc.settings.plot.type, slot).defined()) {
            return true;
        }
    }
    return false;
}

bool any_3d_function_defined(const calculator& calc) {
    for (int slot = 0; slot < PLOT_SLOTS_PER_TYPE; ++slot) {
        if (plot_function(calc, PLOT_3D, slot).defined()) {
            return true;
        }
    }
    return false;
}

bool surface_defined(const calculator& calc, int surface) {
    // Any surface number other than 0 selects the second triple, slots 3 to 5.
    const int first = surface == 0 ? 0 : 3;
    for (int slot = first; slot < first + 3; ++slot) {
        if (!plot_function(calc, PLOT_3D, slot).defined()) {
            return false;
        }
    }
    return true;
}

colour slot_colour(int slot) { return SLOT_COLOURS[static_cast<std::size_t>(clamp_slot(slot))]; }

std::string_view slot_colour_box(int slot) { return SLOT_BOXES[static_cast<std::size_t>(clamp_slot(slot))]; }

short_text plot_function_name(plot_type type, plot_type_3d type_3d, int slot) {
    short_text name;
    const int s = clamp_slot(slot);
    switch (type) {
        case PLOT_FUNCTION:
            std::snprintf(name.chars.data(), name.chars.size(), "f%d(x)", s + 1);
            break;
        case PLOT_POLAR:
            std::snprintf(name.chars.data(), name.chars.size(), "R%d(%s)", s + 1, THETA);
            break;
        case PLOT_PARAMETRIC:
            // Even slots hold X and odd slots Y of the same curve, so slot 3 is "Y2(t)": 3 % 2 is
            // 1 and 3 / 2 + 1 is 2.
            std::snprintf(name.chars.data(), name.chars.size(), "%s%d(t)", s % 2 == 0 ? "X" : "Y", s / 2 + 1);
            break;
        case PLOT_3D: {
            const int t = static_cast<int>(type_3d) <= 2 ? static_cast<int>(type_3d) : 0;
            // Slots run through the three components of one surface before the next begins: slot 4
            // in Cartesian form has letter 4 % 3 = 1 and number 4 / 3 + 1 = 2, giving "Y2(u,v)".
            std::snprintf(name.chars.data(), name.chars.size(), "%s%d(u,v)",
                          SURFACE_LETTERS[static_cast<std::size_t>(t)][static_cast<std::size_t>(s % 3)], s / 3 + 1);
            break;
        }
    }
    return name;
}

std::string_view plot_type_name(plot_type type, plot_type_3d type_3d) {
    if (type == PLOT_3D) {
        // The three 3D names follow the three plane types in the table, hence the offset of 3.
        return TYPE_NAMES[3 + (static_cast<int>(type_3d) <= 2 ? static_cast<std::size_t>(type_3d) : 0)];
    }
    return TYPE_NAMES[static_cast<std::size_t>(type) <= 2 ? static_cast<std::size_t>(type) : 0];
}

int trace_group_start(plot_type type, int slot) {
    const int s = clamp_slot(slot);
    switch (type) {
        case PLOT_PARAMETRIC:
            // Rounds down to the even slot of the pair, so slot 3 gives 2.
            return s - s % 2;
        case PLOT_3D:
            return s < 3 ? 0 : 3;
        default:
            return s;
    }
}

int current_trace_function(const calculator& calc) {
    const plot_settings& p = calc.settings.plot;
    // The type indexes trace_function, so a value past the last type reads entry 0 instead of
    // running off the array.
    const int type = static_cast<int>(p.type) < PLOT_TYPE_COUNT ? static_cast<int>(p.type) : 0;
    return trace_group_start(p.type, p.trace_function[static_cast<std::size_t>(type)]);
}

}  // namespace vexlor
