#pragma once
// The click of a key press.

#include <string_view>

namespace vexlor {

struct calculator;

// The sound file of the click, in the program's data folder.
inline constexpr std::string_view CLICK_SOUND_FILE = "click.wav";

// Plays the click without waiting for it when the key click setting is on;
// silent when the file or the sound device is missing.
void key_click(calculator& calc);

}  // namespace vexlor
