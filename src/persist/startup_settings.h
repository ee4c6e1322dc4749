#pragma once
// The start-up settings: fifteen settings that survive between runs in the
// platform's settings store, apart from any state file. Each is kept as a
// named 8-bit text ("precision" -> "4", "format" -> "FIX", ...); the keywords
// and texts are fixed so that a store written by one version reads back in
// another.
//
//   keyword                 setting                          default
//   "precision"             calc.settings.decimal_digits     4 (used only when 0-10)
//   "format"                calc.settings.format             NORM
//   "point_and_seperator"   calc.settings.mark               DECIMAL_POINT
//   "angle_unit"            calc.settings.angle              RADIAN
//   "display_mode"          calc.settings.face               COMP_MODE
//   "base_bits"             calc.settings.bits               BITS_16
//   "base_unit"             calc.settings.base               U_DEC
//   "stats_var"             calc.settings.stats_var          STATS_SINGLE_VAR
//   "regress_type"          calc.settings.regression         R_LINEAR
//   "button_click"          calc.settings.key_click          off
//   "display_color"         calc.display.settings.display_colour  white
//   "brightness"            calc.display.settings.brightness      128
//   "skin"                  calc.display.settings.skin            0
//   "dynamic_mode"          calc.keypad.dynamic_mode         STATS_MODE
//   "scaler_type"           calc.settings.complex            ST_REAL

#include <cstddef>
#include <string_view>

namespace vexlor {

struct calculator;

inline constexpr int STARTUP_SETTING_COUNT = 15;
// The room a value text is read into, terminator included; a longer stored
// text reads as empty, so its setting keeps the default.
inline constexpr std::size_t STARTUP_VALUE_ROOM = 120;

// The boxes of a store that cannot be used.
inline constexpr std::string_view STARTUP_SETTINGS_CAPTION = "Start-up settings";
inline constexpr std::string_view STARTUP_UNREADABLE_TEXT =
    "The start-up settings cannot be read; the defaults are used and nothing will be saved. ";
inline constexpr std::string_view STARTUP_UNSAVED_TEXT = "The start-up settings could not be saved.";

// Sets all fifteen settings to their defaults, then reads each keyword from
// the store and applies it. A missing or empty value keeps the default; a
// text that names no choice of its setting gives the setting's fallback
// choice (the last one of its list: Float, point, degrees, the COMP face,
// 16 bits, decimal, one-variable, linear, off, the STATS face, real); a
// number that does not read as a whole decimal number keeps the default,
// and one outside its range is brought in (a brightness beyond 0-255 to the
// nearer end, a skin other than 0-2 and a precision beyond 0-10 to the
// default). The face PLOT_MODE marks the plot for redrawing at the first
// paint. A store that exists but cannot be read (settings_store_fault)
// leaves every default and says so in one box.
void load_startup_settings(calculator& calc);

// Writes all fifteen settings to the store in one write. A value with no
// text of its own writes its setting's fallback text (the PROG and periodic
// table faces write "COMP_MODE"); a number out of range writes what it
// would read as. A store that could not be read is not written; a write
// that fails keeps the store's old contents and says so in one box.
void save_startup_settings(calculator& calc);

}  // namespace vexlor
