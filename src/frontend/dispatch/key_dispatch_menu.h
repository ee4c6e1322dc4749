#pragma once
// The mode menu of the MENU mode button: "Select Menu Item" (dialog 200), a
// list of the faces and tools with a description of the chosen one.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int MODE_MENU_DIALOG = 200;
inline constexpr int MODE_MENU_LIST_ID = 1138;         // list box of the items
inline constexpr int MODE_MENU_DESCRIPTION_ID = 1139;  // read-only box: the chosen item's description

enum mode_menu_item : int {
    MENU_COMP,
    MENU_STATS,
    MENU_BASE_N,
    MENU_LIST,
    MENU_MATRIX,
    MENU_PROG,
    MENU_PLOT,
    MENU_TVM_SOLVER,
    MENU_CONSTANTS,
    MENU_CONVERSIONS,
    MENU_PERIODIC_TABLE,
    MENU_PLOT_SAMPLES,
    MENU_STOPWATCH,
    MENU_HELP_FILE,
};
inline constexpr int MODE_MENU_ITEM_COUNT = 14;

struct mode_menu_entry {
    std::string_view name;
    std::string_view description;
};

inline constexpr std::array<mode_menu_entry, MODE_MENU_ITEM_COUNT> mode_menu_entries{{
    {"COMP Mode", "Standard scientific computations."},
    {"STATS Mode", "Statistical calculations."},
    {"BASE-n Mode", "Binary, octal, decimal and hexadecimal calculations."},
    {"LIST Mode", "List computations."},
    {"MATRIX Mode", "Linear algebra matrix computations."},
    {"PROG Mode", "Create and edit programs."},
    {"PLOT Mode", "Function, polar, parametric and 3D plotting."},
    {"TVM Solver", "Solve time value of money problems."},
    {"Constants", "Scientific constants."},
    {"Conversions", "Convert from one unit to another."},
    {"Periodic Table", "View the periodic table of the elements."},
    {"Plot Samples",
     "Sample plots for each plot type (function, polar, parametric, 3D cartesian, 3D cylindrical, 3D spherical)."},
    {"Stopwatch", "Time events."},
    {"View Help File", "View the help file."},
}};

// Runs the menu and carries out the chosen item: the faces through
// set_face (LIST, MATRIX, PROG and PLOT not while an error is shown; set_face
// switches to the faces it has); the TVM solver and the stopwatch (not while
// an error is shown or a program runs); Constants, Conversions and the
// periodic table likewise, from PROG or PLOT by way of COMP; the help file
// in the help viewer. Plot Samples comes with the sample plots and does
// nothing yet. Cancel does nothing. Always -1 (KEY_NOTHING).
std::int32_t run_mode_menu(calculator& calc);

const dialog_template& mode_menu_template();

}  // namespace vexlor
