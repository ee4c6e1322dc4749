// Wynn's epsilon algorithm on the sequence of sums of the second integration
// attempt. The table keeps the lower diagonal of the epsilon scheme: each
// new sum adds a diagonal, whose even columns are the extrapolations; the
// best of them (the one changing least against its neighbours) is the
// result. Elements that agree to machine precision, or a column that grows
// irregular, cut the table short. The estimate compares the result with the
// three results before it.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "science/calculus/calculus_integral_internal.h"

namespace vexlor {

namespace {

constexpr double IRREGULAR = 1e-4;  // an epsilon element this small ends the table

std::size_t at(int i) { return static_cast<std::size_t>(i); }

double floored(double abs_error, double result) {
    return std::max(abs_error, 5.0 * MACHINE_EPSILON * std::fabs(result));
}

}  // namespace

bool epsilon_extrapolate(epsilon_table& t, double& result, double& abs_error) {
    int& n = t.count;
    if (n < 1 || n > EPSILON_LIMIT) {
        return false;
    }
    auto& e = t.entries;
    ++t.calls;
    abs_error = DBL_MAX;
    result = e[at(n)];
    if (n < 3) {
        abs_error = floored(abs_error, result);
        return true;
    }
    e[at(n + 2)] = e[at(n)];
    const int new_elements = (n - 1) / 2;
    e[at(n)] = DBL_MAX;
    const int before = n;
    int k1 = n;
    for (int i = 1; i <= new_elements; ++i) {
        const int k2 = k1 - 1;
        const int k3 = k1 - 2;
        double res = e[at(k1 + 2)];
        const double e0 = e[at(k3)];
        const double e1 = e[at(k2)];
        const double e2 = res;
        const double e1abs = std::fabs(e1);
        const double delta2 = e2 - e1;
        const double err2 = std::fabs(delta2);
        const double tol2 = std::max(std::fabs(e2), e1abs) * MACHINE_EPSILON;
        const double delta3 = e1 - e0;
        const double err3 = std::fabs(delta3);
        const double tol3 = std::max(e1abs, std::fabs(e0)) * MACHINE_EPSILON;
        if (err2 <= tol2 && err3 <= tol3) {
            // e0, e1 and e2 agree to machine precision: converged.
            result = res;
            abs_error = floored(err2 + err3, result);
            return true;
        }
        const double e3 = e[at(k1)];
        e[at(k1)] = e1;
        const double delta1 = e1 - e3;
        const double err1 = std::fabs(delta1);
        const double tol1 = std::max(e1abs, std::fabs(e3)) * MACHINE_EPSILON;
        if (err1 <= tol1 || err2 <= tol2 || err3 <= tol3) {
            n = i + i - 1;  // two elements agree: drop the table beyond them
            break;
        }
        const double ss = 1.0 / delta1 + 1.0 / delta2 - 1.0 / delta3;
        if (std::fabs(ss * e1) <= IRREGULAR) {
            n = i + i - 1;
            break;
        }
        res = e1 + 1.0 / ss;
        e[at(k1)] = res;
        k1 -= 2;
        const double error = err2 + std::fabs(res - e2) + err3;
        if (error <= abs_error) {
            abs_error = error;
            result = res;
        }
    }
    if (n == EPSILON_LIMIT) {
        n = 2 * (EPSILON_LIMIT / 2) - 1;
    }
    // Shift the table down to its latest elements.
    int ib = before % 2 == 0 ? 2 : 1;
    for (int i = 1; i <= new_elements + 1; ++i) {
        e[at(ib)] = e[at(ib + 2)];
        ib += 2;
    }
    if (before != n) {
        int from = before - n + 1;
        for (int i = 1; i <= n; ++i) {
            e[at(i)] = e[at(from)];
            ++from;
        }
    }
    if (t.calls < 4) {
        t.latest[at(t.calls - 1)] = result;
        abs_error = DBL_MAX;
    } else {
        abs_error = std::fabs(result - t.latest[2]) + std::fabs(result - t.latest[1]) + std::fabs(result - t.latest[0]);
        t.latest[0] = t.latest[1];
        t.latest[1] = t.latest[2];
        t.latest[2] = result;
    }
    abs_error = floored(abs_error, result);
    return true;
}

}  // namespace vexlor
