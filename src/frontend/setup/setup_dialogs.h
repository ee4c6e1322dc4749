#pragma once
// The SETUP button's dialogs: "Setup Options" (103) with the number format,
// digits, decimal mark, complex format and key click, the way to the colour
// and skin, the state files, the constants, help and About; "Select Color
// and Skin" (194); "Select Items to Save" (217) with the save and the load
// of state files; the About box (160).

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int SETUP_OPTIONS_DIALOG = 103;
inline constexpr int COLOR_SKIN_DIALOG = 194;
inline constexpr int SAVE_ITEMS_DIALOG = 217;
inline constexpr int ABOUT_DIALOG = 160;

// Dialog 103.
inline constexpr int SETUP_FLOAT_ID = 1009;
inline constexpr int SETUP_FIXED_ID = 1000;
inline constexpr int SETUP_SCIENTIFIC_ID = 1001;
inline constexpr int SETUP_ENGINEERING_ID = 1002;
inline constexpr int SETUP_DIGITS_ID = 1007;
inline constexpr int SETUP_MARK_ID = 1008;
inline constexpr int SETUP_COMPLEX_ID = 1010;
inline constexpr int SETUP_KEY_CLICK_ID = 1036;
inline constexpr int SETUP_ABOUT_ID = 3;
inline constexpr int SETUP_HELP_ID = 4;
inline constexpr int SETUP_EDIT_CONSTANTS_ID = 5;
inline constexpr int SETUP_SAVE_STATE_ID = 6;
inline constexpr int SETUP_LOAD_STATE_ID = 7;
inline constexpr int SETUP_COLOR_SKIN_ID = 1107;
// Dialog 194.
inline constexpr int COLOR_RED_ID = 1006;
inline constexpr int COLOR_GREEN_ID = 1104;
inline constexpr int COLOR_BLUE_ID = 1105;
inline constexpr int COLOR_BRIGHTNESS_ID = 1106;
inline constexpr int COLOR_SKIN_ID = 1165;
// Dialog 160.
inline constexpr int ABOUT_HEADER_ID = 1154;

// The help file of the shipped data folder.
inline constexpr std::string_view HELP_FILE_NAME = "vexlor.html";

// How Setup Options ended.
enum class setup_result : unsigned char {
    CLOSED,          // OK, Cancel or Load State: the start-up settings are saved
    EDIT_CONSTANTS,  // the caller opens "Edit Constant" instead
};

// Runs dialog 103. OK applies the choices (and the colour and skin chosen
// in dialog 194), shows the last result again in the new format, marks the
// plot and repaints; Cancel drops them.
setup_result run_setup_options(calculator& calc);

// The SETUP button: dialog 103, then "Edit Constant" or the save of the
// start-up settings.
void setup_action(calculator& calc);

// "Save State": dialog 217 (each box ticked when its item has data), the
// save-file dialog, the write. A write that fails says so in a box.
void save_state(calculator& calc);

// "Load State": the open-file dialog, the load, then the result shown again,
// the plot marked, the face the file names shown and a repaint. Returns
// whether a file was loaded.
bool load_state(calculator& calc);

// The About box.
void open_about_box(calculator& calc);

const dialog_template& setup_options_template();
const dialog_template& color_skin_template();
const dialog_template& save_items_template();

}  // namespace vexlor
