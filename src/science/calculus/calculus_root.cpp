/*
 * Looks for a zero between two ends, one sample per call. Both ends are sampled first, then a scan
 * walks up from the lower end until its value no longer shares the sign of the upper end's, and
 * Brent's method closes in on that bracket. If the scan runs out, the minimum and then the maximum
 * are searched for a point where the function touches zero. The phase in the state decides what
 * each incoming value means.
 */
#include "science/calculus/calculus_root.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"

namespace vexlor {

namespace {

constexpr double SCAN_FRACTION = 0.0005;  // 1/2000 of the interval
constexpr double ROOT_EPS = 1e-15;
constexpr double ROOT_TOLERANCE = 1e-13;
constexpr double ZERO_LIMIT = 1e-14;  // a fallback point this close to zero is a root

// Zero shares a sign with nothing, so a sample that is exactly zero ends the scan as a sign change
// does.
bool same_sign(double f, double g) { return (f > 0.0 && g > 0.0) || (f < 0.0 && g < 0.0); }

// The termination test and the next point of Brent's root finder.
calculus_step next_brent_point(root_state& s) {
    // The root must stay between b and c; when their signs agree, the previous point a takes over
    // as the other end.
    if (same_sign(s.fb, s.fc)) {
        s.c = s.a;
        s.fc = s.fa;
        s.e = s.d = s.b - s.a;
    }
    // Keeps the smaller residual at b, the value returned at the end.
    if (std::fabs(s.fc) < std::fabs(s.fb)) {
        s.a = s.b;
        s.b = s.c;
        s.c = s.a;
        s.fa = s.fb;
        s.fb = s.fc;
        s.fc = s.fa;
    }
    const double tol1 = 2.0 * ROOT_EPS * std::fabs(s.b) + 0.5 * ROOT_TOLERANCE;
    const double xm = 0.5 * (s.c - s.b);
    if (std::fabs(xm) <= tol1 || s.fb == 0.0 || s.iterations >= ROOT_ITERATIONS) {
        return finished_with(s.b);
    }
    if (std::fabs(s.e) >= tol1 && std::fabs(s.fa) > std::fabs(s.fb)) {
        const double ratio = s.fb / s.fa;
        double p = 0.0;
        double q = 0.0;
        // With a = c = 0, b = 1, fa = 4 and fb = -1, p is 0.25 and q becomes -1.25, so the step is
        // -0.2 and b moves to 0.8.
        if (s.a == s.c) {  // secant
            p = 2.0 * xm * ratio;
            q = 1.0 - ratio;
        } else {  // inverse quadratic interpolation
            const double qa = s.fa / s.fc;
            const double rb = s.fb / s.fc;
            p = ratio * (2.0 * xm * qa * (qa - rb) - (s.b - s.a) * (rb - 1.0));
            q = (qa - 1.0) * (rb - 1.0) * (ratio - 1.0);
        }
        if (p > 0.0) {
            q = -q;
        }
        p = std::fabs(p);
        // Accepts the interpolated step only if it heads towards c, covers less than about three
        // quarters of the way there, and is under half of e; otherwise the interval is bisected.
        const double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
        const double min2 = std::fabs(s.e * q);
        if (2.0 * p < std::min(min1, min2)) {
            s.e = s.d;
            s.d = p / q;
        } else {  // bisection
            s.d = xm;
            s.e = s.d;
        }
    } else {
        s.d = xm;
        s.e = s.d;
    }
    s.a = s.b;
    s.fa = s.fb;
    // Moves by at least tol1, so b cannot stall on steps too small to matter.
    s.b += std::fabs(s.d) > tol1 ? s.d : std::copysign(tol1, xm);
    ++s.iterations;
    return sample_at(s.b);
}

calculus_step start_brent(root_state& s) {
    s.phase = root_phase::BRENT;
    // The bracket runs from the scan point to the upper end, since the sign differs between those
    // two.
    s.a = s.scan_x;
    s.fa = s.scan_f;
    s.b = s.upper;
    s.fb = s.f_upper;
    s.c = s.b;
    s.fc = s.fb;
    s.d = s.e = s.b - s.a;
    return next_brent_point(s);
}

// The scan point has its value: go on scanning, close in, or fall back.
calculus_step scan_on(root_state& s) {
    if (!same_sign(s.scan_f, s.f_upper)) {
        return start_brent(s);
    }
    if (s.advances >= ROOT_SCAN_ADVANCES) {
        s.phase = root_phase::FALLBACK_MIN;
        return min_max_start(s.fallback, s.lower, s.upper, false, ROOT_FALLBACK_GRID);
    }
    ++s.advances;
    s.scan_x += s.scan_step;
    s.phase = root_phase::SCAN;
    return sample_at(s.scan_x);
}

calculus_step fallback_on(root_state& s, double fx) {
    const calculus_step step = min_max_step(s.fallback, fx);
    if (step.status != step_status::DONE) {
        return step;
    }
    // A curve like (x-1)^2 never changes sign, but its minimum is zero at 1, so that point counts
    // as the root; its negation is caught by the maximum search.
    if (std::fabs(min_max_value(s.fallback)) <= ZERO_LIMIT) {
        return step;
    }
    if (s.phase == root_phase::FALLBACK_MIN) {
        s.phase = root_phase::FALLBACK_MAX;
        return min_max_start(s.fallback, s.lower, s.upper, true, ROOT_FALLBACK_GRID);
    }
    return failed_with(ERR_NO_ROOT_FOUND);
}

}  // namespace

calculus_step root_start(root_state& s, double lower, double upper) {
    s = {};
    s.lower = std::min(lower, upper);
    s.upper = std::max(lower, upper);
    s.phase = root_phase::LOWER_END;
    return sample_at(s.lower);
}

calculus_step root_step(root_state& s, double fx) {
    switch (s.phase) {
        case root_phase::LOWER_END:
            s.f_lower = fx;
            s.phase = root_phase::UPPER_END;
            return sample_at(s.upper);
        case root_phase::UPPER_END:
            s.f_upper = fx;
            s.scan_x = s.lower;
            // The lower end's value is reused as the first scan value, so it is not sampled twice.
            s.scan_f = s.f_lower;
            s.scan_step = (s.upper - s.lower) * SCAN_FRACTION;
            return scan_on(s);
        case root_phase::SCAN:
            s.scan_f = fx;
            return scan_on(s);
        case root_phase::BRENT:
            s.fb = fx;
            return next_brent_point(s);
        case root_phase::FALLBACK_MIN:
        case root_phase::FALLBACK_MAX:
            return fallback_on(s, fx);
    }
    return failed_with(ERR_UNEXPECTED);
}

}  // namespace vexlor
