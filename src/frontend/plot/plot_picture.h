#pragma once
// The plot area as a picture for the desktop: copied to the clipboard as an
// image, or saved as a PNG file through the save dialog; and the mouse
// wheel's zoom about the pointer.

#include "platform/platform.h"

namespace vexlor {

struct calculator;

// Puts the picture the plot area shows on the clipboard.
void copy_plot_picture(calculator& calc);

// Asks for a file ("*.png") and writes the picture the plot area shows as a
// PNG there (replacing the file atomically); a failed write shows "The
// picture could not be saved." captioned "Save Plot". False when nothing
// was written.
bool save_plot_picture(calculator& calc);

// `steps` wheel notches at face point `p`: each notch away from the user
// zooms in, towards the user out, about the plot point under the pointer
// (the centre when the pointer is off the plot area), locks included.
void wheel_zoom(calculator& calc, face_point p, int steps);

}  // namespace vexlor
