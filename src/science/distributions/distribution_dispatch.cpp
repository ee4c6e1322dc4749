/*
 * Routes an opcode and its four-slot argument array to the matching distribution function, with
 * densities and cumulative functions in separate switches. Arguments are passed by position, and
 * slots a function has no parameter for are not read. Domain checks are left to the called
 * function, so its result is returned unchanged and a failure shows only as the error raised on
 * the calculator.
 */
#include "core/errors.h"
#include "science/distributions/distribution_functions.h"

namespace vexlor {

double distribution_density(calculator& calc, int opcode, const distribution_args& a) {
    switch (opcode) {
        case OP_NORMAL_PDF:
            return normalPdf(calc, a[0], a[1], a[2]);
        case OP_T_PDF:
            return tPdf(calc, a[0], a[1]);
        case OP_CHISQ_PDF:
            return chiSqPdf(calc, a[0], a[1]);
        case OP_F_PDF:
            return FPdf(calc, a[0], a[1], a[2]);
        case OP_BINOM_PDF:
            return binomPdf(calc, a[0], a[1], a[2]);
        case OP_POISSON_PDF:
            return poissonPdf(calc, a[0], a[1]);
        case OP_GEOMET_PDF:
            return geometPdf(calc, a[0], a[1]);
        case OP_WEIBULL_PDF:
            return weibullPdf(calc, a[0], a[1], a[2]);
        case OP_GAMMA_PDF:
            return gammaPdf(calc, a[0], a[1], a[2]);
        case OP_EXPON_PDF:
            return exponPdf(calc, a[0], a[1]);
        // An odd, cumulative opcode such as 217 also lands here, since this switch lists densities
        // only.
        default:
            raise_error(calc, ERR_UNEXPECTED);
            return 0.0;
    }
}

double distribution_cumulative(calculator& calc, int opcode, const distribution_args& a) {
    switch (opcode) {
        // The bounds take slots 0 and 1, so parameters start at slot 2: {-1, 1, 0, 1} means lower
        // -1, upper 1, u 0, sigma 1.
        case OP_NORMAL_CDF:
            return normalCdf(calc, a[0], a[1], a[2], a[3]);
        case OP_T_CDF:
            return tCdf(calc, a[0], a[1], a[2]);
        case OP_CHISQ_CDF:
            return chiSqCdf(calc, a[0], a[1], a[2]);
        case OP_F_CDF:
            return FCdf(calc, a[0], a[1], a[2], a[3]);
        // With a point instead of two bounds, the slots match the density's: x, n, p.
        case OP_BINOM_CDF:
            return binomCdf(calc, a[0], a[1], a[2]);
        case OP_POISSON_CDF:
            return poissonCdf(calc, a[0], a[1]);
        case OP_GEOMET_CDF:
            return geometCdf(calc, a[0], a[1]);
        case OP_WEIBULL_CDF:
            return weibullCdf(calc, a[0], a[1], a[2], a[3]);
        case OP_GAMMA_CDF:
            return gammaCdf(calc, a[0], a[1], a[2], a[3]);
        case OP_EXPON_CDF:
            return exponCdf(calc, a[0], a[1], a[2]);
        default:
            raise_error(calc, ERR_UNEXPECTED);
            return 0.0;
    }
}

}  // namespace vexlor
