#pragma once
// "Select Sample Plot" (dialog 216): the picture of the six sample plots; a
// stylus release on one of its cells chooses that sample, and 100 ms after
// any release the dialog closes. The chosen sample's state-file lines are
// applied and the face becomes PLOT.

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int PLOT_SAMPLES_DIALOG = 216;
inline constexpr int SAMPLES_PICTURE = 1401;
inline constexpr int SAMPLES_CLOSE_TIMER = 1;

// Runs the dialog; returns the sample chosen (0-5), or -1 when none was
// (a release between cells, or the dialog closed without one).
int run_plot_samples_dialog(calculator& calc);

// Applies sample `index` (0-5) and shows it on the PLOT face (redrawn also
// when the face is PLOT already). False for an index out of range.
bool load_plot_sample(calculator& calc, int index);

const dialog_template& plot_samples_template();

}  // namespace vexlor
