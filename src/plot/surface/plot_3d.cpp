/*
 * Draws 3D surfaces as wire meshes in three stages that share the value buffers of the plot state.
 * evaluate_surface fills them with world coordinates, project_surface overwrites two of them with
 * pixels, and draw_mesh joins neighbouring pixels along both grid directions. Because both
 * surfaces use the same buffers, one must be drawn before the next is evaluated. The surface under
 * the trace cursor also leaves its points and function values in the trace record, which the
 * cursor code searches later.
 */
#include "plot/surface/plot_3d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/calculator.h"
#include "graphics/primitives.h"
#include "plot/render/custom_function.h"
#include "plot/render/grid_axes.h"
#include "plot/render/plot_2d.h"
#include "plot/render/plot_mapping.h"
#include "plot/store/plot_functions.h"

namespace vexlor {

namespace {

// View angles are kept in pixels of drag and become radians only in make_projection: 100 pixels
// turn the plot by 1.25 radians. The offsets below are the turn that a view angle of 0 stands for.
constexpr double ANGLE_PER_PIXEL = 0.0125;
constexpr double ALPHA_OFFSET = -3.7468;
constexpr double BETA_OFFSET = 3.6568;
constexpr double GAMMA = -0.618106781;

// The axis letters, 7 by 7, one row a byte, bit 6 the leftmost pixel.
using letter = std::array<std::uint8_t, 7>;
constexpr letter LETTER_X{0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41};
constexpr letter LETTER_Y{0x41, 0x22, 0x14, 0x08, 0x08, 0x08, 0x08};
constexpr letter LETTER_Z{0x7F, 0x02, 0x04, 0x08, 0x10, 0x20, 0x7F};

// The parameter values of a range for a surface: from the minimum while at
// most the maximum.
int surface_values(const parameter_range& r, bool dragging, double* out) {
    // For a range of 0 to 10 with step 0.1, surface_step gives 0.2, which makes about 51 values;
    // while dragging the step is 0.4 and about 26 values remain, so a mesh has roughly a quarter
    // of the points to evaluate.
    double step = surface_step(r.min, r.max, r.step);
    if (dragging) {
        step *= 2.0;
    }
    int n = 0;
    // An empty range gives step 0 and a reversed one a negative step. Both end here with no
    // values, as does NaN, since the loop below would never finish with a step that does not
    // advance.
    if (!(step > 0.0) || !std::isfinite(step)) {
        return n;
    }
    // The count is tested as well as the maximum because the output array holds SURFACE_SIDE_LIMIT
    // values.
    for (double v = r.min; v <= r.max && n < SURFACE_SIDE_LIMIT; v += step) {
        out[n++] = v;
    }
    return n;
}

void draw_letter(surface& s, const letter& l, plot_pixel_point end) {
    if (is_undefined(end.x) || is_undefined(end.y)) {
        return;
    }
    const int ex = pixel_index(end.x);
    const int ey = pixel_index(end.y);
    // The letter normally sits right of and below the axis end, and moves to the other side near
    // the right or bottom edge: an end at column 212 puts it at 217, one at 213 puts it at 203.
    const int x0 = ex > 212 ? ex - 10 : ex + 5;
    const int y0 = ey > 168 ? ey - 10 : ey + 5;
    // The white box keeps lines already drawn there from running through the letter.
    fill_rect(s, WHITE, WHITE, x0, y0, x0 + 7, y0 + 7);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            if (((static_cast<unsigned>(l[static_cast<std::size_t>(row)]) >> static_cast<unsigned>(6 - col)) & 1U) !=
                0) {
                put_pixel(s, x0 + col, y0 + row, AXIS_COLOUR);
            }
        }
    }
}

// Draws the mesh lines through the grid points of one direction, joined
// segments as polylines of at most 100 points.
class mesh_pen {
public:
    mesh_pen(surface& s, colour c) : s_(s), c_(c) {}
    // Successive calls must describe one connected line: once points are collected only b is
    // appended, and a is taken to be the previous b. The caller must therefore flush before it
    // starts another line.
    void segment(plot_pixel_point a, plot_pixel_point b) {
        // Testing x is enough because project_surface sets both coordinates of a missing point to
        // undefined together. The flush leaves a gap in the mesh instead of bridging the hole.
        if (is_undefined(a.x) || is_undefined(b.x)) {
            flush();
            return;
        }
        if (inside(a) && inside(b)) {
            if (count_ == 0) {
                points_[static_cast<std::size_t>(count_++)] = {pixel_index(a.x), pixel_index(a.y)};
            }
            points_[static_cast<std::size_t>(count_++)] = {pixel_index(b.x), pixel_index(b.y)};
            if (count_ == MESH_POLYLINE_POINTS) {
                // The last point of a full polyline becomes the first of the next, so the line has
                // no gap at the join.
                const surface_point last = points_[static_cast<std::size_t>(count_ - 1)];
                flush();
                points_[static_cast<std::size_t>(count_++)] = last;
            }
            return;
        }
        // A segment that leaves the plot area is drawn on its own, after the points collected so
        // far, and the next inside segment starts a new polyline with both its ends.
        flush();
        plot_line(s_, a, b, c_);
    }
    void flush() {
        // A single point is dropped: it can be the one carried over from a full polyline, which
        // has been drawn already.
        if (count_ > 1) {
            polyline(s_, std::span<const surface_point>(points_.data(), static_cast<std::size_t>(count_)), c_, false);
        }
        count_ = 0;
    }

private:
    static bool inside(plot_pixel_point p) {
        return p.x >= 0.0 && p.y >= 0.0 && p.x <= PLOT_WIDTH - 1 && p.y <= PLOT_HEIGHT - 1;
    }
    surface& s_;
    colour c_;
    std::array<surface_point, MESH_POLYLINE_POINTS> points_{};
    int count_ = 0;
};

// Grid point (i, j) lies at index i * nv + j in the value buffers and the trace record. With nv =
// 51, point (2, 3) is entry 105.
struct grid_size {
    int nu = 0;
    int nv = 0;
};

// Evaluates the three functions of a surface over the grid into world
// coordinates (xs, ys, zs); the trace surface keeps the function values for
// its labels. False when the plot was cancelled.
bool evaluate_surface(calculator& calc, int surface_index, const double* us, const double* vs, grid_size g,
                      bool traced) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    double* xs = ps.values_a.data();
    double* ys = ps.values_b.data();
    double* zs = ps.values_c.data();
    // The stored scale can exceed the limit, because scale_z doubles any value that is still
    // within it, so it is clamped where it is used.
    const double z_scale = std::clamp(p.z_scale, -PLOT_RANGE_LIMIT, PLOT_RANGE_LIMIT);
    const double k = angle_factor(calc);
    const int first = surface_index == 0 ? 0 : 3;
    // One function is evaluated over the whole grid before the next begins. The order of the
    // passes matters, since in the cylindrical and spherical forms later passes build on what
    // earlier ones stored.
    for (int f = 0; f < 3; ++f) {
        if (!plot_evaluation_begin(calc, PLOT_3D, first + f)) {
            return true;
        }
        for (int i = 0; i < g.nu; ++i) {
            for (int j = 0; j < g.nv; ++j) {
                const int at = i * g.nv + j;
                const double v = plot_evaluate(calc, us[i], vs[j]);
                // The flag is checked after each evaluation, and the evaluation that was begun is
                // ended before leaving.
                if (p.plot_cancelled) {
                    plot_evaluation_end(calc);
                    return false;
                }
                if (traced) {
                    // The label keeps the raw function value, before the z scale and before the
                    // conversion to Cartesian coordinates.
                    ps.trace[static_cast<std::size_t>(at)].label[static_cast<std::size_t>(f)] = v;
                }
                if (is_undefined(v)) {
                    // An undefined value in any pass marks the whole point through xs. Later
                    // passes see the mark and leave the point alone, so it can't become a number
                    // again.
                    xs[at] = UNDEFINED_VALUE;
                    continue;
                }
                if (f > 0 && is_undefined(xs[at])) {
                    continue;
                }
                switch (p.type_3d) {
                    case PLOT_3D_CYLINDRICAL:
                        if (f == 0) {
                            xs[at] = std::cos(k * v);
                            ys[at] = std::sin(k * v);
                        } else if (f == 1) {
                            // The first pass left the point on the unit circle, and the radius now
                            // stretches it: with the angle a quarter turn and R = 2, (0, 1)
                            // becomes (0, 2).
                            xs[at] *= v;
                            ys[at] *= v;
                        } else {
                            zs[at] = v * z_scale;
                        }
                        break;
                    case PLOT_3D_SPHERICAL:
                        if (f == 0) {
                            xs[at] = std::cos(k * v);
                            ys[at] = std::sin(k * v);
                        } else if (f == 1) {
                            zs[at] = v;  // φ, until R comes
                        } else {
                            // zs still holds φ here, so the sine must be taken before zs is
                            // overwritten below. With θ = 0, φ a quarter turn and R = 2 the point
                            // is (2, 0, 0). The z scale applies to the height alone.
                            const double s = std::sin(k * zs[at]) * v;
                            xs[at] *= s;
                            ys[at] *= s;
                            zs[at] = std::cos(k * zs[at]) * v * z_scale;
                        }
                        break;
                    default:
                        if (f == 0) {
                            xs[at] = v;
                        } else if (f == 1) {
                            ys[at] = v;
                        } else {
                            zs[at] = v * z_scale;
                        }
                        break;
                }
            }
        }
        plot_evaluation_end(calc);
    }
    return true;
}

// Projects the grid to pixels (kept in xs and ys) and, for the trace
// surface, fills the trace record.
void project_surface(calculator& calc, const projection& pr, grid_size g, bool traced) {
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    double* xs = ps.values_a.data();
    double* ys = ps.values_b.data();
    const double* zs = ps.values_c.data();
    const int n = g.nu * g.nv;
    for (int at = 0; at < n; ++at) {
        // A point with any undefined coordinate keeps this undefined pixel, which mesh_pen turns
        // into a gap.
        plot_pixel_point px{UNDEFINED_VALUE, UNDEFINED_VALUE};
        double wx = UNDEFINED_VALUE;
        double wy = UNDEFINED_VALUE;
        if (!is_undefined(xs[at]) && !is_undefined(ys[at]) && !is_undefined(zs[at])) {
            project(pr, xs[at], ys[at], zs[at], wx, wy);
            px = point_pixel(p, wx, wy);
        }
        if (traced) {
            trace_entry& e = ps.trace[static_cast<std::size_t>(at)];
            const bool defined = !is_undefined(px.x);
            // The record holds projected plot coordinates, not world coordinates, so that the
            // trace cursor can compare them with the stylus position.
            e.x = defined ? wx : UNDEFINED_VALUE;
            e.y = defined ? wy : UNDEFINED_VALUE;
            e.pixel_x = defined ? pixel_index(px.x) : -1;
            e.pixel_y = defined ? pixel_index(px.y) : -1;
        }
        // From here on xs and ys hold pixels; the world coordinates are gone and can't be
        // projected a second time.
        xs[at] = px.x;
        ys[at] = px.y;
    }
    if (traced) {
        // Undefined points are counted too, since entries are stored by grid index. A reader must
        // skip them.
        ps.trace_count = n;
    }
}

void draw_mesh(calculator& calc, surface& s, grid_size g, colour pen) {
    const double* xs = calc.plot.values_a.data();
    const double* ys = calc.plot.values_b.data();
    mesh_pen mesh(s, pen);
    for (int i = 0; i < g.nu; ++i) {
        for (int j = 1; j < g.nv; ++j) {
            // Neighbours in v are adjacent in memory, while the loop below steps by nv to reach
            // neighbours in u.
            const int a = i * g.nv + j - 1;
            mesh.segment({xs[a], ys[a]}, {xs[a + 1], ys[a + 1]});
        }
        // Without this flush the end of one grid line would be joined to the next one.
        mesh.flush();
    }
    for (int j = 0; j < g.nv; ++j) {
        for (int i = 1; i < g.nu; ++i) {
            const int a = (i - 1) * g.nv + j;
            const int b = i * g.nv + j;
            mesh.segment({xs[a], ys[a]}, {xs[b], ys[b]});
        }
        mesh.flush();
    }
}

void draw_axes(calculator& calc, surface& s, const projection& pr) {
    const plot_settings& p = calc.settings.plot;
    const double rx = p.x_max - p.x_min;
    const double ry = p.y_max - p.y_min;
    // The ranges serve as radians here: with both 10 wide the z axis is |cos 10 * 10| + |sin 10 *
    // 10|, about 13.8 long. With rx = π/2 and ry = π both terms vanish and the fallback gives π/2.
    // The negated comparison also catches NaN.
    double length = std::fabs(std::cos(rx) * rx) + std::fabs(std::sin(ry) * ry);
    if (!(length > 1e-9 * std::max(rx, ry)) || !std::isfinite(length)) {
        length = std::max(rx, ry) / 2.0;  // the reference length vanishes for some widths
    }
    double ox = 0.0;
    double oy = 0.0;
    project(pr, 0.0, 0.0, 0.0, ox, oy);
    const plot_pixel_point origin = point_pixel(p, ox, oy);
    const std::array<std::array<double, 3>, 3> ends{{{rx, 0.0, 0.0}, {0.0, ry, 0.0}, {0.0, 0.0, length}}};
    const std::array<const letter*, 3> letters{&LETTER_X, &LETTER_Y, &LETTER_Z};
    for (std::size_t a = 0; a < 3; ++a) {
        double ex = 0.0;
        double ey = 0.0;
        project(pr, ends[a][0], ends[a][1], ends[a][2], ex, ey);
        const plot_pixel_point end = point_pixel(p, ex, ey);
        plot_line(s, origin, end, AXIS_COLOUR);
        draw_letter(s, *letters[a], end);
    }
}

}  // namespace

double surface_step(double min, double max, double step) {
    const double r = max - min;
    // The negated comparison sends a NaN step to the default as well. For a range of 10, step 0.1
    // becomes 0.2, 0.5 is kept and 12 becomes 0.2.
    if (!(step >= r / SURFACE_STEPS_PER_RANGE) || step > r) {
        return r / SURFACE_STEPS_PER_RANGE;
    }
    return step;
}

projection make_projection(double angle_h, double angle_v) {
    const double alpha = angle_v * ANGLE_PER_PIXEL + ALPHA_OFFSET;
    const double beta = angle_h * ANGLE_PER_PIXEL + BETA_OFFSET;
    // The sines and cosines are worked out once per drawing, so that project needs just
    // multiplications and additions for each point.
    return {std::sin(alpha), std::cos(alpha), std::sin(beta), std::cos(beta), std::sin(GAMMA), std::cos(GAMMA)};
}

void project(const projection& pr, double x, double y, double z, double& out_x, double& out_y) {
    // Three turns in sequence: alpha mixes y and z, beta mixes x with the turned z, and gamma
    // turns the result within the picture plane. The depth after the second turn is never
    // computed, so distance doesn't shrink anything. The world origin always lands on (0, 0).
    const double w = z * pr.sin_a + y * pr.cos_a;
    const double z2 = z * pr.cos_a - y * pr.sin_a;
    const double h = z2 * pr.sin_b + x * pr.cos_b;
    out_x = w * pr.sin_g + h * pr.cos_g;
    out_y = w * pr.cos_g - h * pr.sin_g;
}

void plot_3d(calculator& calc, surface& s, double drag_dx, double drag_dy, bool dragging) {
    ensure_plot_bitmaps(calc);
    plot_state& ps = calc.plot;
    const plot_settings& p = calc.settings.plot;
    std::array<double, SURFACE_SIDE_LIMIT> us{};
    std::array<double, SURFACE_SIDE_LIMIT> vs{};
    const grid_size g{surface_values(p.t, dragging, us.data()), surface_values(p.v, dragging, vs.data())};
    // The drag is added to the stored angles without changing them, so each call during a drag
    // must pass the total drag so far.
    const projection pr = make_projection(drag_dx + p.view_angle_h, drag_dy + p.view_angle_v);
    draw_axes(calc, s, pr);
    // Cleared first, so that a traced surface that is not defined leaves an empty record rather
    // than points of an earlier drawing.
    ps.trace_count = 0;
    const int traced = current_trace_function(calc) == 3 ? 1 : 0;
    // With the trace on slot 3 the order is {0, 1}, otherwise {1, 0}; the traced surface comes
    // last and its mesh covers the other.
    const std::array<int, 2> order{1 - traced, traced};
    for (const int surface_index : order) {
        if (!surface_defined(calc, surface_index)) {
            continue;
        }
        const bool is_traced = surface_index == traced;
        if (!evaluate_surface(calc, surface_index, us.data(), vs.data(), g, is_traced)) {
            if (is_traced) {
                ps.trace_count = 0;
            }
            return;
        }
        project_surface(calc, pr, g, is_traced);
        draw_mesh(calc, s, g, slot_colour(surface_index == 0 ? 0 : 3));
    }
}

}  // namespace vexlor
