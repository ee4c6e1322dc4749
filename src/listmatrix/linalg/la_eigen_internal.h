#pragma once
// The two eigen decompositions behind eigen_decompose.

#include "listmatrix/linalg/la_internal.h"

namespace vexlor::la {

// Symmetric A: A = V·D·Vᵀ, eigenvalues d ascending, e all 0.
bool eigen_symmetric(calculator& calc, const matrix_var& a, int n, vector31& d, vector31& e, matrix_var& v);

// Any square A: reduction to Hessenberg form and the shifted QR algorithm;
// complex pairs in (d, e), V real.
bool eigen_general(calculator& calc, const matrix_var& a, int n, vector31& d, vector31& e, matrix_var& v);

// The steps of the general decomposition.

// Reduction of H to Hessenberg form by orthogonal similarity; V accumulates
// the transformations.
void orthes(int n, matrix_var& h, matrix_var& v);

// What the shifted QR algorithm works on: the Hessenberg matrix, the
// transformations so far, the eigenvalues found and the matrix norm.
struct hqr_state {
    calculator& calc;
    matrix_var& h;
    matrix_var& v;
    vector31& d;
    vector31& e;
    int nn;
    double eps;
    double norm = 0.0;
};

// The shifted QR iteration down to quasi-triangular form; false after an
// overflow or a cancel.
bool hqr2_iterate(hqr_state& st);

// Back-substitution for the vectors of the quasi-triangular form, then the
// back transformation to the vectors of the original matrix.
void hqr2_vectors(hqr_state& st);

}  // namespace vexlor::la
