// Eigen decomposition of a general real matrix: Hessenberg form, the shifted
// QR algorithm and back-substitution for the eigenvectors.

#include <algorithm>
#include <cmath>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/linalg/la_eigen_internal.h"

namespace vexlor::la {

bool eigen_general(calculator& calc, const matrix_var& a, int n, vector31& d, vector31& e, matrix_var& v) {
    matrix_var h;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            h.at(i, j) = a.at(i, j);
        }
    }
    orthes(n, h, v);
    hqr_state st{calc, h, v, d, e, n, machine_epsilon(calc)};
    for (int i = 0; i < n; ++i) {
        for (int j = std::max(i - 1, 0); j < n; ++j) {
            st.norm += std::fabs(h.at(i, j));
        }
    }
    if (!hqr2_iterate(st)) {
        return false;
    }
    hqr2_vectors(st);
    return !error_pending(calc);
}

}  // namespace vexlor::la
