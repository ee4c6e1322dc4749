#pragma once
// x^2 and x^3 as the library's pow gives them, without calling it where that
// is provably the same double.
//
// The library pow is documented (and tested) to be within 0.54 units in the
// last place of the exact power. The product x*x (or (x*x)*x) is computed
// with its exact remainder from fused multiply-adds; when the exact power is
// within 0.4 units of that product, every other double is at least 0.6
// units away from it, so pow can only return the product (about four calls
// in five).
// Near a half-way point, near a power of two (where the spacing changes), and
// outside the normal range the check declines and the caller calls pow.

namespace vexlor {

// pow(x, 2) in `out` and true, or false when it must be called.
bool power_2_as_pow(double x, double& out);

// pow(x, 3) in `out` and true, or false when it must be called.
bool power_3_as_pow(double x, double& out);

}  // namespace vexlor
