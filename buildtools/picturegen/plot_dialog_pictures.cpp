// The pictures of the plot dialogs: the colour boxes of the plot slots, the
// six coordinate-system pictures of "Plot Coordinate System" and the menu
// of sample plots. Curves are computed with a sine of our own (a Taylor
// series in plain double arithmetic), so that every machine rounds the same
// points to the same pixels.

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "draw_text.h"
#include "graphics/primitives.h"
#include "picture_book.h"
#include "shapes.h"

namespace vexlor::picturegen {

namespace {

constexpr double PI = 3.14159265358979323846;

// sin(x) for any x: reduced to [-pi, pi], then the Taylor series to x^23.
double own_sin(double x) {
    // Counts the whole turns to take off, so that x lands in [-PI, PI), where the short series is
    // accurate. For x = 3 PI, (3 PI + PI) / (2 PI) is 2 and x becomes -PI. Without this step the
    // powers of a large x would swamp the sum before the factorials caught up.
    const double turns = std::floor((x + PI) / (2.0 * PI));
    x -= turns * 2.0 * PI;
    double term = x;
    double sum = x;
    // Each term is made from the one before, so no power or factorial is worked out by itself: k =
    // 1 multiplies by -x * x / 6 and gives -x^3/3!, and k = 11 ends at x^23. The first term left
    // out, x^25/25!, is below 1e-12 even at PI.
    for (int k = 1; k <= 11; ++k) {
        term *= -x * x / static_cast<double>((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}
// The shift by a quarter turn may carry the argument past PI; the reduction in own_sin brings it
// back.
double own_cos(double x) { return own_sin(x + PI / 2.0); }

// Halves go upwards for either sign: 2.5 gives 3 and -2.5 gives -2. A bare cast would cut towards
// zero instead.
int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

constexpr colour PAPER = WHITE;
constexpr colour AXIS = rgb(90, 90, 96);
constexpr colour GRID = rgb(226, 228, 234);
constexpr colour CURVE = rgb(0, 0, 255);
constexpr colour SECOND = rgb(255, 0, 0);
constexpr colour THIRD = rgb(0, 160, 0);
constexpr colour NOTE = rgb(200, 90, 0);
constexpr colour INK = rgb(20, 20, 24);

// Fewer than two points draw nothing. The last point is plotted on its own, so the end pixel of
// the curve is set whatever polyline does with it.
void polyline_of(surface& s, const std::vector<surface_point>& pts, colour c) {
    if (pts.size() >= 2) {
        polyline(s, pts, c, false);
        pixel(s, pts.back().x, pts.back().y, c);
    }
}

// A 2D frame: axes through (ox, oy) with arrow heads and their letters.
void axes_2d(surface& s, int ox, int oy, int left, int top, int right, int bottom, std::string_view xl,
             std::string_view yl) {
    line(s, left, oy, right, oy, AXIS, false);
    line(s, ox, bottom, ox, top, AXIS, false);
    // The head is 5 pixels broad, so starting it 2 pixels above oy puts its tip on the axis row,
    // at right + 2. The upward head is placed the same way, with its tip at row top - 3.
    draw_arrow(s, right, oy - 2, 3, 5, arrow_direction::RIGHT, AXIS);
    draw_arrow(s, ox - 2, top - 3, 5, 3, arrow_direction::UP, AXIS);
    draw_text(s, right - 6, oy + 4, xl, INK, text_style::LABEL);
    draw_text(s, ox + 5, top - 3, yl, INK, text_style::LABEL);
}

// A 3D frame in a fixed oblique view: x towards the viewer (down left), y
// to the right, z up.
struct view_3d {
    int ox = 0;
    int oy = 0;
    double scale = 1.0;
    [[nodiscard]] surface_point at(double x, double y, double z) const {
        // Screen rows grow downwards, hence the subtraction for z; x moves a point left by 0.55
        // and down by 0.35 of its length. With the view {62, 82, 60}, the point (0.7, 0.9, 0.8)
        // gives 62 + 60 * 0.515 = 92.9 and 82 - 60 * 0.555 = 48.7, so pixel (93, 49).
        return surface_point{round_px(ox + scale * (y - 0.55 * x)), round_px(oy - scale * (z - 0.35 * x))};
    }
};

// len is in the view's units, not pixels: at scale 60 a length of 1.2 makes the y and z axes 72
// pixels long, while the slanted x axis ends 40 pixels left and 25 down.
void axes_3d(surface& s, const view_3d& v, double len) {
    const surface_point o = v.at(0, 0, 0);
    const surface_point px = v.at(len, 0, 0);
    const surface_point py = v.at(0, len, 0);
    const surface_point pz = v.at(0, 0, len);
    line(s, o.x, o.y, px.x, px.y, AXIS, false);
    line(s, o.x, o.y, py.x, py.y, AXIS, false);
    line(s, o.x, o.y, pz.x, pz.y, AXIS, false);
    draw_text(s, px.x - 8, px.y - 2, "x", INK, text_style::LABEL);
    draw_text(s, py.x + 2, py.y - 4, "y", INK, text_style::LABEL);
    draw_text(s, pz.x + 3, pz.y - 2, "z", INK, text_style::LABEL);
}

void dashed(surface& s, surface_point a, surface_point b, colour c) {
    // Stepping along the longer side leaves no gaps within a dash. When both ends are the same
    // point n is 0; the loop then runs once, and the tests below avoid dividing by it.
    const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i <= n; ++i) {
        // Two steps on, two off: i = 0 and 1 are drawn, 2 and 3 skipped, 4 and 5 drawn.
        if ((i / 2) % 2 == 0) {
            const int x = a.x + (n == 0 ? 0 : round_px(static_cast<double>((b.x - a.x) * i) / n));
            const int y = a.y + (n == 0 ? 0 : round_px(static_cast<double>((b.y - a.y) * i) / n));
            pixel(s, x, y, c);
        }
    }
}

constexpr int SYS_W = 160;
constexpr int SYS_H = 120;

surface coordinate_function() {
    surface s = filled(SYS_W, SYS_H, PAPER);
    axes_2d(s, 24, 96, 6, 10, 150, 112, "x", "y");
    std::vector<surface_point> pts;
    for (int i = 0; i <= 120; ++i) {
        const double x = i / 120.0;
        // One point per pixel column, so index i is also the distance from the y axis. The marked
        // point below relies on this.
        pts.push_back({24 + i, round_px(96 - 20 - 55 * x * x + 25 * own_sin(6 * x) * x)});
    }
    polyline_of(s, pts, CURVE);
    // Column 104 belongs to pts[80], so the dot and both dashed guides meet exactly on the curve,
    // at row 39. Changing the sampling step means changing this pair together.
    const int x0 = 24 + 80;
    const int y0 = pts[80].y;
    dashed(s, {x0, 96}, {x0, y0}, NOTE);
    dashed(s, {24, y0}, {x0, y0}, NOTE);
    draw_dot(s, x0, y0, 4, SECOND);
    draw_text(s, x0 + 5, y0 + 2, "y = f(x)", INK, text_style::LABEL);
    return s;
}

surface coordinate_polar() {
    surface s = filled(SYS_W, SYS_H, PAPER);
    const int ox = 40;
    const int oy = 92;
    axes_2d(s, ox, oy, 6, 10, 150, 112, "x", "y");
    const double angle = 0.9;
    const double r = 78;
    // Subtracting the sine makes angles turn anticlockwise on a surface whose rows grow downwards.
    // Here the point comes to (88, 31).
    const surface_point p{round_px(ox + r * own_cos(angle)), round_px(oy - r * own_sin(angle))};
    line(s, ox, oy, p.x, p.y, SECOND, true);
    std::vector<surface_point> arc;
    // The arc runs from the x axis to the same angle as the radius, so it follows when the angle
    // is changed.
    for (int i = 0; i <= 20; ++i) {
        const double a = angle * i / 20.0;
        arc.push_back({round_px(ox + 24 * own_cos(a)), round_px(oy - 24 * own_sin(a))});
    }
    polyline_of(s, arc, NOTE);
    draw_dot(s, p.x, p.y, 4, CURVE);
    draw_text(s, ox + 27, oy - 14, "θ", INK, text_style::LABEL);
    draw_text(s, (ox + p.x) / 2 - 10, (oy + p.y) / 2 - 10, "r", INK, text_style::LABEL);
    draw_text(s, p.x + 6, p.y - 2, "(r, θ)", INK, text_style::LABEL);
    return s;
}

surface coordinate_parametric() {
    surface s = filled(SYS_W, SYS_H, PAPER);
    const int ox = 80;
    const int oy = 62;
    axes_2d(s, ox, oy, 6, 10, 150, 112, "x", "y");
    std::vector<surface_point> pts;
    // Both ends are included: t = 2 PI repeats the point of t = 0 and closes the curve. The
    // amplitudes 58 and 40 keep it within columns 22 to 138 and rows 22 to 102.
    for (int i = 0; i <= 200; ++i) {
        const double t = 2 * PI * i / 200.0;
        pts.push_back({round_px(ox + 58 * own_sin(2 * t)), round_px(oy - 40 * own_sin(3 * t + 0.4))});
    }
    polyline_of(s, pts, CURVE);
    const surface_point p = pts[30];
    draw_dot(s, p.x, p.y, 4, SECOND);
    draw_text(s, 8, 104, "(x(t), y(t))", INK, text_style::LABEL);
    return s;
}

surface coordinate_cartesian() {
    surface s = filled(SYS_W, SYS_H, PAPER);
    const view_3d v{62, 82, 60};
    axes_3d(s, v, 1.2);
    const surface_point p = v.at(0.7, 0.9, 0.8);
    // The guides run from the x and y axes to the foot of the point in the z = 0 plane, then
    // straight up to the point. They make the position readable, since the flat view alone does
    // not fix the depth.
    dashed(s, v.at(0.7, 0, 0), v.at(0.7, 0.9, 0), NOTE);
    dashed(s, v.at(0, 0.9, 0), v.at(0.7, 0.9, 0), NOTE);
    dashed(s, v.at(0.7, 0.9, 0), p, NOTE);
    draw_dot(s, p.x, p.y, 4, SECOND);
    draw_text(s, p.x + 5, p.y - 8, "(x, y, z)", INK, text_style::LABEL);
    return s;
}

surface coordinate_cylindrical() {
    surface s = filled(SYS_W, SYS_H, PAPER);
    const view_3d v{62, 82, 60};
    axes_3d(s, v, 1.2);
    const double r = 0.9;
    const double a = 1.0;
    // The foot has the same x and y as the point but z = 0, so the solid line shows r and the
    // dashed one z.
    const surface_point foot = v.at(r * own_cos(a), r * own_sin(a), 0);
    const surface_point p = v.at(r * own_cos(a), r * own_sin(a), 0.75);
    const surface_point o = v.at(0, 0, 0);
    line(s, o.x, o.y, foot.x, foot.y, SECOND, false);
    dashed(s, foot, p, NOTE);
    std::vector<surface_point> arc;
    for (int i = 0; i <= 16; ++i) {
        const double t = a * i / 16.0;
        // Keeping z at 0 lays the arc in the floor plane, where the view squeezes it into an
        // oblique curve, starting on the x axis.
        arc.push_back(v.at(0.35 * own_cos(t), 0.35 * own_sin(t), 0));
    }
    polyline_of(s, arc, NOTE);
    draw_dot(s, p.x, p.y, 4, CURVE);
    draw_text(s, p.x + 5, p.y - 8, "(r, θ, z)", INK, text_style::LABEL);
    draw_text(s, (o.x + foot.x) / 2 + 2, (o.y + foot.y) / 2 + 1, "r", INK, text_style::LABEL);
    return s;
}

surface coordinate_spherical() {
    surface s = filled(SYS_W, SYS_H, PAPER);
    const view_3d v{62, 82, 60};
    axes_3d(s, v, 1.2);
    const double rho = 1.0;
    const double theta = 1.0;
    const double phi = 0.8;
    // phi is measured from the z axis and theta around it from the x axis. With the values above,
    // rx is about 0.39, ry about 0.60 and the height about 0.70.
    const double rx = rho * own_sin(phi) * own_cos(theta);
    const double ry = rho * own_sin(phi) * own_sin(theta);
    const surface_point p = v.at(rx, ry, rho * own_cos(phi));
    const surface_point o = v.at(0, 0, 0);
    line(s, o.x, o.y, p.x, p.y, SECOND, false);
    dashed(s, o, v.at(rx, ry, 0), NOTE);
    dashed(s, v.at(rx, ry, 0), p, NOTE);
    std::vector<surface_point> arc;
    for (int i = 0; i <= 16; ++i) {
        const double t = phi * i / 16.0;
        // At t = 0 this is a point on the z axis; theta stays fixed, so the arc opens towards the
        // point in its own upright plane and marks phi.
        arc.push_back(v.at(0.35 * own_sin(t) * own_cos(theta), 0.35 * own_sin(t) * own_sin(theta), 0.35 * own_cos(t)));
    }
    polyline_of(s, arc, THIRD);
    draw_dot(s, p.x, p.y, 4, CURVE);
    draw_text(s, p.x + 5, p.y - 8, "(ρ, θ, φ)", INK, text_style::LABEL);
    draw_text(s, o.x + 3, o.y - 30, "φ", INK, text_style::LABEL);
    return s;
}

surface colour_box(colour c) {
    surface s = filled(24, 12, c);
    frame_block(s, 0, 0, 24, 12, rgb(60, 60, 64));
    return s;
}

// The sample menu: six cells of 96 by 78 at the positions the dialog hit
// tests, each a small plot over its caption.
struct sample_cell {
    int x;
    int y;
};
// The order matters: sample_menu picks cells by index. Cells stand two pixels apart, as 5 + 96 =
// 101 and the next column starts at 103; the last one ends at 199 by 243, inside the 203 by 247
// sheet.
constexpr std::array<sample_cell, 6> sample_cells{{{5, 5}, {103, 5}, {5, 85}, {103, 85}, {5, 165}, {103, 165}}};

// Must run before the cell's curves are drawn, because it fills the whole cell. Grid lines start
// one pixel in and stop short of the far side, so they leave the frame intact; the caption band
// takes rows 64 to 76, above the bottom frame row 77.
void sample_frame(surface& s, const sample_cell& c, std::string_view caption) {
    fill_block(s, c.x, c.y, 96, 78, PAPER);
    frame_block(s, c.x, c.y, 96, 78, rgb(150, 156, 170));
    for (int gx = c.x + 8; gx < c.x + 96; gx += 16) {
        fill_block(s, gx, c.y + 1, 1, 62, GRID);
    }
    for (int gy = c.y + 8; gy < c.y + 64; gy += 16) {
        fill_block(s, c.x + 1, gy, 94, 1, GRID);
    }
    fill_block(s, c.x + 1, c.y + 64, 94, 13, rgb(230, 234, 244));
    draw_text_centred(s, c.x + 48, c.y + 67, caption, INK, text_style::LABEL);
}

// A surface z = f(x, y) drawn as a wire mesh in the cell's oblique view.
template <typename F>
void mesh(surface& s, const view_3d& v, int n, double span, F f, colour c) {
    // Pass i draws two lines, one with x held at a and one with y held at a, so f runs twice for
    // each mesh point. For n = 8 and span 1 the lines lie 0.25 apart. Nothing is hidden: far lines
    // show through near ones.
    for (int i = 0; i <= n; ++i) {
        std::vector<surface_point> row;
        std::vector<surface_point> col;
        for (int j = 0; j <= n; ++j) {
            const double a = -span + 2 * span * i / n;
            const double b = -span + 2 * span * j / n;
            row.push_back(v.at(a, b, f(a, b)));
            col.push_back(v.at(b, a, f(b, a)));
        }
        polyline_of(s, row, c);
        polyline_of(s, col, c);
    }
}

surface sample_menu() {
    surface s = filled(203, 247, rgb(236, 238, 244));
    // Function: y = sin(x) and a damped wave.
    {
        const sample_cell& c = sample_cells[0];
        sample_frame(s, c, "Function");
        line(s, c.x + 2, c.y + 32, c.x + 94, c.y + 32, AXIS, false);
        std::vector<surface_point> a;
        std::vector<surface_point> b;
        for (int i = 0; i <= 90; ++i) {
            const double x = 4 * PI * i / 90.0;
            a.push_back({c.x + 3 + i, round_px(c.y + 32 - 22 * own_sin(x))});
            // The divisor grows from 1 to about 6 across the cell, so the wave shrinks from 26
            // pixels to about 4. Both curves cover the 91 columns from c.x + 3 to c.x + 93.
            b.push_back({c.x + 3 + i, round_px(c.y + 32 - 26 * own_cos(x * 1.5) / (1 + x * 0.4))});
        }
        polyline_of(s, a, CURVE);
        polyline_of(s, b, SECOND);
    }
    // Polar: a four-leaved rose.
    {
        const sample_cell& c = sample_cells[1];
        sample_frame(s, c, "Polar");
        std::vector<surface_point> p;
        for (int i = 0; i <= 240; ++i) {
            const double t = 2 * PI * i / 240.0;
            // r goes negative for part of the turn, which puts those points on the opposite side
            // of the centre. That gives the rose four leaves, and needs the full turn of t.
            const double r = 28 * own_cos(2 * t);
            p.push_back({round_px(c.x + 48 + r * own_cos(t)), round_px(c.y + 32 - r * own_sin(t))});
        }
        polyline_of(s, p, CURVE);
    }
    // Parametric: a Lissajous figure.
    {
        const sample_cell& c = sample_cells[2];
        sample_frame(s, c, "Parametric");
        std::vector<surface_point> p;
        for (int i = 0; i <= 240; ++i) {
            const double t = 2 * PI * i / 240.0;
            p.push_back({round_px(c.x + 48 + 40 * own_sin(3 * t)), round_px(c.y + 32 - 26 * own_sin(2 * t))});
        }
        polyline_of(s, p, THIRD);
    }
    // 3D Cartesian: a saddle.
    {
        const sample_cell& c = sample_cells[3];
        sample_frame(s, c, "3D Cartesian");
        const view_3d v{c.x + 50, c.y + 34, 22};
        mesh(
            s, v, 8, 1.0, [](double x, double y) { return 0.8 * (x * x - y * y); }, CURVE);
    }
    // 3D Cylindrical: a ripple.
    {
        const sample_cell& c = sample_cells[4];
        sample_frame(s, c, "3D Cylindrical");
        const view_3d v{c.x + 50, c.y + 36, 22};
        // The height depends only on the distance from the z axis, giving round ripples, though
        // the mesh lines themselves still follow x and y.
        mesh(
            s, v, 10, 1.2, [](double x, double y) { return 0.5 * own_cos(3 * std::sqrt(x * x + y * y)); }, SECOND);
    }
    // 3D Spherical: a sphere's wire frame.
    {
        const sample_cell& c = sample_cells[5];
        sample_frame(s, c, "3D Spherical");
        const view_3d v{c.x + 50, c.y + 32, 24};
        for (int k = 0; k < 6; ++k) {
            std::vector<surface_point> meridian;
            std::vector<surface_point> parallel;
            // Half a turn of t is enough, because each meridian is a full circle and so covers
            // both sides of the axis.
            const double t = PI * k / 6.0;
            // Heights run from -0.9 to 0.9 in steps of 0.36. They stay off the poles, where the
            // circle's radius rr would shrink to 0; at 0.9 it is about 0.44.
            const double z = -0.9 + 1.8 * k / 5.0;
            const double rr = std::sqrt(1 - z * z);
            for (int i = 0; i <= 32; ++i) {
                const double a = 2 * PI * i / 32.0;
                meridian.push_back(v.at(own_sin(a) * own_cos(t), own_sin(a) * own_sin(t), own_cos(a)));
                parallel.push_back(v.at(rr * own_cos(a), rr * own_sin(a), z));
            }
            polyline_of(s, meridian, NOTE);
            polyline_of(s, parallel, NOTE);
        }
    }
    return s;
}

}  // namespace

void draw_plot_dialog_pictures(picture_book& book) {
    struct box {
        std::string_view name;
        colour c;
    };
    // The plot colours of the slots.
    constexpr std::array<box, 6> boxes{{{"BLUE_BOX", rgb(0, 0, 255)},
                                        {"RED_BOX", rgb(255, 0, 0)},
                                        {"GREEN_BOX", rgb(0, 210, 0)},
                                        {"PURPLE_BOX", rgb(255, 0, 255)},
                                        {"ORANGE_BOX", rgb(255, 192, 72)},
                                        {"TEAL_BOX", rgb(19, 200, 192)}}};
    for (const box& b : boxes) {
        // BOTH gives a name a GIF and a BITMAP entry over the same bytes in the written table. The
        // sample sheet at the end is a GIF only.
        book.add(b.name, picture_kind::BOTH, colour_box(b.c));
    }
    book.add("FUNCTION", picture_kind::BOTH, coordinate_function());
    book.add("POLAR", picture_kind::BOTH, coordinate_polar());
    book.add("PARAMETRIC", picture_kind::BOTH, coordinate_parametric());
    book.add("CARTESIAN", picture_kind::BOTH, coordinate_cartesian());
    book.add("CYLINDRICAL", picture_kind::BOTH, coordinate_cylindrical());
    book.add("SPHERICAL", picture_kind::BOTH, coordinate_spherical());
    book.add("PLOT_SAMPLE_GIF", picture_kind::GIF, sample_menu());
}

}  // namespace vexlor::picturegen
