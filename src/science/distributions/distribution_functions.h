#pragma once
// The ten probability distributions, a density and a cumulative function
// each. Arguments come in written order. A domain violation raises "Domain
// Error" before anything is computed (result 0); the checks run in argument
// order. A cumulative function whose series or continued fraction does not
// converge (or, for tCdf, FCdf and binomCdf, whose result comes out above 1)
// raises "Math Error": it never returns a value that is no probability.
//
// The interval forms (two bounds first) give |F(upper) - F(lower)|, so the
// order of the bounds does not matter. Overflows of the arithmetic itself
// are left to the IEEE flags and the caller's floating-point protection.

#include <array>

namespace vexlor {

struct calculator;

double normalPdf(calculator& calc, double x, double u, double sigma);
double normalCdf(calculator& calc, double lower, double upper, double u, double sigma);
double tPdf(calculator& calc, double x, double df);
double tCdf(calculator& calc, double lower, double upper, double df);
double chiSqPdf(calculator& calc, double x, double df);
double chiSqCdf(calculator& calc, double lower, double upper, double df);
double FPdf(calculator& calc, double x, double n, double d);
double FCdf(calculator& calc, double lower, double upper, double n, double d);
double binomPdf(calculator& calc, double x, double n, double p);
double binomCdf(calculator& calc, double x, double n, double p);
double poissonPdf(calculator& calc, double x, double u);
double poissonCdf(calculator& calc, double x, double u);
double geometPdf(calculator& calc, double x, double p);
double geometCdf(calculator& calc, double x, double p);
double weibullPdf(calculator& calc, double x, double alpha, double beta);
double weibullCdf(calculator& calc, double lower, double upper, double alpha, double beta);
double gammaPdf(calculator& calc, double x, double alpha, double lambda);
double gammaCdf(calculator& calc, double lower, double upper, double alpha, double lambda);
double exponPdf(calculator& calc, double x, double lambda);
double exponCdf(calculator& calc, double lower, double upper, double lambda);

// The opcodes of the distribution functions: densities on the even ones,
// the cumulative functions on the odd ones after them.
enum distribution_opcode : int {
    OP_NORMAL_PDF = 216,
    OP_NORMAL_CDF = 217,
    OP_T_PDF = 218,
    OP_T_CDF = 219,
    OP_CHISQ_PDF = 220,
    OP_CHISQ_CDF = 221,
    OP_F_PDF = 222,
    OP_F_CDF = 223,
    OP_BINOM_PDF = 224,
    OP_BINOM_CDF = 225,
    OP_POISSON_PDF = 226,
    OP_POISSON_CDF = 227,
    OP_GEOMET_PDF = 228,
    OP_GEOMET_CDF = 229,
    OP_WEIBULL_PDF = 230,
    OP_WEIBULL_CDF = 231,
    OP_GAMMA_PDF = 232,
    OP_GAMMA_CDF = 233,
    OP_EXPON_PDF = 234,
    OP_EXPON_CDF = 235,
};

// The real arguments of one call in written order; the unused ones are 0.
using distribution_args = std::array<double, 4>;

// The dispatcher's entry points: the density routine for the even opcodes,
// the cumulative routine for the odd ones. The densities and binomCdf,
// poissonCdf and geometCdf take the point first; the other cumulative
// functions take the two bounds first. An opcode that is not one of the
// routine's raises "Unexpected Error".
double distribution_density(calculator& calc, int opcode, const distribution_args& args);
double distribution_cumulative(calculator& calc, int opcode, const distribution_args& args);

}  // namespace vexlor
