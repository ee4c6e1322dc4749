/*
 * Searches for a minimum or maximum one sample at a time: each call returns the point to evaluate
 * next and the following call takes its value. The best grid point seeds a loop that narrows the
 * bracket with each new value, then picks the next point. All progress lives in the caller's
 * state, where values are negated for a maximum.
 */
#include "science/calculus/calculus_min_max.h"

#include <cmath>

namespace vexlor {

namespace {

constexpr double GOLDEN_FRACTION = 0.381966;

// The termination test and the next point of Brent's loop. With tolerance 0
// the loop ends only when the bracket has closed on x.
calculus_step next_brent_point(min_max_state& s) {
    constexpr double tol1 = 0.0;
    constexpr double tol2 = 0.0;
    const double xm = 0.5 * (s.a + s.b);
    if (std::fabs(s.x - xm) <= tol2 - 0.5 * (s.b - s.a) || s.iterations >= MIN_MAX_ITERATIONS) {
        return finished_with(s.x);
    }
    // Steps into the longer side of the bracket: with a = 0, b = 1 and x = 0.25, e is 0.75 and d
    // about 0.286, so u is about 0.536.
    auto golden_step = [&s, xm] {
        s.e = s.x >= xm ? s.a - s.x : s.b - s.x;
        s.d = GOLDEN_FRACTION * s.e;
    };
    if (std::fabs(s.e) > tol1) {
        const double r = (s.x - s.w) * (s.fx - s.fv);
        double q = (s.x - s.v) * (s.fx - s.fw);
        double p = (s.x - s.v) * q - (s.x - s.w) * r;
        q = 2.0 * (q - r);
        // The sign moves into p, so the bounds below can be multiplied by q without flipping.
        if (q > 0.0) {
            p = -p;
        }
        q = std::fabs(q);
        const double e_old = s.e;
        s.e = s.d;
        // When x, w and v coincide, p and q are both 0 and the first test holds, which also keeps
        // the division from seeing a zero q.
        if (std::fabs(p) >= std::fabs(0.5 * q * e_old) || p <= q * (s.a - s.x) || p >= q * (s.b - s.x)) {
            golden_step();
        } else {
            s.d = p / q;
            const double u = s.x + s.d;
            if (u - s.a < tol2 || s.b - u < tol2) {
                s.d = std::copysign(tol1, xm - s.x);
            }
        }
    } else {
        golden_step();
    }
    s.u = std::fabs(s.d) >= tol1 ? s.x + s.d : s.x + std::copysign(tol1, s.d);
    ++s.iterations;
    return sample_at(s.u);
}

void take_brent_value(min_max_state& s, double fu) {
    if (fu <= s.fx) {
        if (s.u >= s.x) {
            s.a = s.x;
        } else {
            s.b = s.x;
        }
        s.v = s.w;
        s.w = s.x;
        s.x = s.u;
        s.fv = s.fw;
        s.fw = s.fx;
        s.fx = fu;
        return;
    }
    if (s.u < s.x) {
        s.a = s.u;
    } else {
        s.b = s.u;
    }
    // All three points start equal, so the equality tests let worse values fill w and v.
    if (fu <= s.fw || s.w == s.x) {
        s.v = s.w;
        s.w = s.u;
        s.fv = s.fw;
        s.fw = fu;
    } else if (fu <= s.fv || s.v == s.x || s.v == s.w) {
        s.v = s.u;
        s.fv = fu;
    }
}

}  // namespace

calculus_step min_max_start(min_max_state& s, double lower, double upper, bool maximum, int grid) {
    s = {};
    s.maximum = maximum;
    s.a = lower < upper ? lower : upper;
    s.b = lower < upper ? upper : lower;
    s.grid_points = grid;
    s.grid_step = (s.b - s.a) / grid;
    return sample_at(s.a);
}

calculus_step min_max_step(min_max_state& s, double fx) {
    const double f = s.maximum ? -fx : fx;
    if (!s.grid_search) {
        take_brent_value(s, f);
        return next_brent_point(s);
    }
    // The first of equal values stays.
    if (s.grid_index == 0 || f < s.best_f) {
        s.best_x = s.a + s.grid_index * s.grid_step;
        s.best_f = f;
    }
    if (s.grid_index < s.grid_points) {
        ++s.grid_index;
        return sample_at(s.a + s.grid_index * s.grid_step);
    }
    s.grid_search = false;
    s.x = s.w = s.v = s.best_x;
    s.fx = s.fw = s.fv = s.best_f;
    // Here e is still 0 from the reset, so the first step is a golden section.
    return next_brent_point(s);
}

double min_max_value(const min_max_state& s) { return s.maximum ? -s.fx : s.fx; }

}  // namespace vexlor
