#pragma once
// Changing the view window: zoom with the axis locks, centre, pan by a
// quarter, the z scale, and the box zoom and pan that a drag ends with.
// Every new view window is validated (both ranges increasing and within
// +-1e100); a view that fails changes nothing, one that passes marks the
// plot for redrawing.

namespace vexlor {

struct calculator;

struct view_window {
    double x_min = 0.0;
    double x_max = 0.0;
    double y_min = 0.0;
    double y_max = 0.0;
};

// True when both ranges increase and every end is a number within
// +-1e100.
bool valid_view(const view_window& v);
// Stores a valid view (marking the plot for redrawing) and gives true;
// gives false and changes nothing otherwise.
bool apply_view(calculator& calc, const view_window& v);
view_window current_view(const calculator& calc);

// Each axis not locked keeps its centre and has its range halved (in) or
// doubled (out). With both axes locked nothing changes (false).
bool zoom_view(calculator& calc, bool zoom_in);
// The same zoom about plot pixel (x, y) rather than the centre: the point of
// the view under that pixel stays under it (the mouse wheel).
bool zoom_view_about(calculator& calc, bool zoom_in, int x, int y);
// The view centred on the origin, sizes kept: -6..6 from -2..10.
bool centre_view(calculator& calc);
// Moves the view by a quarter of its width (dx -1 left, +1 right) or of its
// height (dy -1 down, +1 up).
bool pan_view_quarter(calculator& calc, int dx, int dy);
// The cursor pad: 1 Home (centre), 2 left, 3 right, 4 up, 5 down.
bool cursor_pad_action(calculator& calc, int pad_key);

// z scale doubled (only while it is at most 1e100) or halved.
bool scale_z(calculator& calc, bool up);

// Applies a box zoom between two plot pixels (either order): when both the
// width and the height exceed 10 pixels the box becomes the view (true if
// it was valid); otherwise nothing changes.
bool apply_box_zoom(calculator& calc, int x0, int y0, int x1, int y1);
// Applies a pan by a drag from (x0, y0) to (x1, y1), plot pixels: under 2
// pixels both ways nothing changes; otherwise the view moves so that the
// picture follows the stylus.
bool apply_pan(calculator& calc, int x0, int y0, int x1, int y1);

}  // namespace vexlor
