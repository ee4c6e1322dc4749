#pragma once
// "Plot Setup" (dialog 185): the view window, the parameter ranges, the z
// scale, the switches, the plot type and the cursor kind, with "Defaults"
// and "?" (the coordinate system picture of the chosen plot type). The
// labels of the parameter rows follow the plot type as it is chosen.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int PLOT_SETUP_DIALOG = 185;
inline constexpr int COORDINATE_SYSTEM_DIALOG = 215;

// Control ids.
inline constexpr int SETUP_X_MIN = 1001, SETUP_X_MAX = 1002, SETUP_Y_MIN = 1003, SETUP_Y_MAX = 1004;
inline constexpr int SETUP_T_MIN = 1005, SETUP_T_MAX = 1006, SETUP_T_STEP = 1007;
inline constexpr int SETUP_V_MIN = 1008, SETUP_V_MAX = 1009, SETUP_V_STEP = 1010;
inline constexpr int SETUP_Z_SCALE = 1011;
inline constexpr int SETUP_T_MIN_LABEL = 1021, SETUP_T_MAX_LABEL = 1022, SETUP_T_STEP_LABEL = 1023;
inline constexpr int SETUP_V_MIN_LABEL = 1024, SETUP_V_MAX_LABEL = 1025, SETUP_V_STEP_LABEL = 1026;
inline constexpr int SETUP_Z_SCALE_LABEL = 1027;
inline constexpr int SETUP_GRID = 1031, SETUP_CONNECT = 1032, SETUP_DISABLE = 1033;
inline constexpr int SETUP_PLOT_TYPE = 1041, SETUP_CURSOR = 1042;
inline constexpr int SETUP_DEFAULTS = 1051, SETUP_HELP = 1052;
inline constexpr int COORDINATE_PICTURE = 1061;

// Runs the dialog. OK stores what passes the rules (a view window only
// when both ranges increase within +-1e100; a parameter range only when
// its minimum stays below its maximum, its step validated either way),
// marks the plot for redrawing and gives true. Cancel changes nothing
// (true when the last plot was cancelled, which asks for a redraw).
bool run_plot_setup_dialog(calculator& calc);

// The picture the "?" button shows for a plot type choice (0-5):
// "FUNCTION", "POLAR", "PARAMETRIC", "CARTESIAN", "CYLINDRICAL",
// "SPHERICAL".
std::string_view coordinate_picture_name(int choice);

const dialog_template& plot_setup_template();
const dialog_template& coordinate_system_template();

}  // namespace vexlor
