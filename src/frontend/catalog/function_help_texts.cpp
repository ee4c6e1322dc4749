// The help paragraph of every function in the function catalog, by key
// code. The examples are evaluated by a test and must give their result.

#include <array>

#include "frontend/catalog/catalog_tables.h"

namespace vexlor {

namespace {

// Builds a compile-time table that pairs function key codes with a help paragraph and, for many of
// them, an example call and its expected result. Each row goes through h, which packs its
// arguments into one help_text; the std::array takes its length from the number of rows, so adding
// a row needs no count changed. function_helps then hands out a read-only view of the whole table.
// Rows stand in topic groups, not in key order, and nothing here looks up a key or checks that it
// occurs once. The table never changes while the program runs, so reading it needs no set-up call.
constexpr help_text h(key_code key, std::string_view text, std::string_view example = {},
                      std::string_view result = {}) {
    // The values fill help_text by position, so example must come before result; both are string
    // views, and swapping them would still compile. For key 114 the example is "fmod(-7, 3)" and
    // the result "-1", since -7/3 without its fraction is -2 and -7 - (-2)*3 = -1. Key 482 passes
    // only its text, so both views stay empty. Results are compared as shown text: angles assume
    // radians, as in atan2(1, 1) giving 0.7853981634, and lists print with spaces, as in {1 4 9
    // 16}. The views own no characters, so pass string literals, which live as long as the
    // program.
    return help_text{key, text, example, result};
}

// clang-format off
constexpr std::array helps{
    // General math
    h(404, "Angle of the point (x, y) seen from the origin, measured from the positive x axis, in the current angle unit. The result lies between -180 and 180 degrees (or the same range in radians or gradians), so unlike atan(y/x) it tells the four quadrants apart. Only the real parts of the arguments are used.", "atan2(1, 1)", "0.7853981634"),
    h(430, "Bessel function of the first kind J of any real order at x. The order must be 0 or more and x greater than 0, else Domain Error.", "Jn(1, 8.6)", "0.2727548445"),
    h(431, "Bessel function of the second kind Y of any real order at x. The order must be 0 or more and x greater than 0, else Domain Error.", "Yn(1, 1.6)", "-0.3475780083"),
    h(407, "Beta function: Gamma(z1)*Gamma(z2)/Gamma(z1+z2). The arguments may be complex; a real argument that is 0 or a negative number gives Domain Error, as for Gamma.", "Beta(2, 3)", "0.0833333333"),
    h(168, "Smallest integer that is not less than z (rounds up). For a complex number the real and imaginary parts are rounded separately.", "Ceil(-2.5)", "-2"),
    h(488, "Converts an angle in degrees to radians (multiplies by pi/180), whatever the current angle unit.", "degToRad(180)", "3.1415926536"),
    h(482, "Error(1) returns the absolute error estimate of the last integral computed by fnInt (0 before the first). Any other n gives Domain Error."),
    h(167, "Largest integer that is not greater than z (rounds down). For a complex number the real and imaginary parts are rounded separately.", "Floor(-2.5)", "-3"),
    h(114, "Remainder of x divided by y, with the sign of x: x - n*y, where n is x/y with its fraction dropped. Real arguments only; a complex one gives Data Type Error.", "fmod(-7, 3)", "-1"),
    h(174, "Fractional part of z: z minus its integer part, with the sign of z. A value within a few units of the last digit of an integer counts as that integer. Complex numbers are split part by part.", "fPart(-3.75)", "-0.75"),
    h(176, "Gamma function, the factorial shifted by one (Gamma(n) = (n-1)! for whole n), for real and complex z. A real z that is 0 or a negative number gives Domain Error.", "Gamma(5)", "24"),
    h(406, "Greatest common divisor of two whole numbers from 0 to 1000000000 (else Domain Error). gcd(n, 0) is n.", "gcd(18, 33)", "3"),
    h(124, "Integer part of z: z with its fraction dropped (rounds towards zero). A value within a few units of the last digit of an integer counts as that integer. Complex numbers are split part by part.", "iPart(-3.75)", "-3"),
    h(405, "Least common multiple of two whole numbers from 0 to 1000000000 (else Domain Error).", "lcm(6, 9)", "18"),
    h(403, "Logarithm of z to the given base: ln(z)/ln(base). z may be complex; the base must have a real part greater than 0 (its imaginary part is not used), else Domain Error.", "logb(8, 2)", "3"),
    h(486, "Mantissa of z: |z| scaled by a power of ten into the range 1 to 10 (the sign is dropped); Mant(0) is 0. With Xpon, z = Mant(z)*10^Xpon(z) for a positive z.", "Mant(-312)", "3.12"),
    h(400, "The larger of two values. Complex values are compared by their magnitude; on a tie the second value is returned.", "Max(3, 7)", "7"),
    h(401, "The smaller of two values. Complex values are compared by their magnitude; on a tie the second value is returned.", "Min(3, 7)", "3"),
    h(489, "Converts an angle in radians to degrees (multiplies by 180/pi), whatever the current angle unit.", "radToDeg(pi)", "180"),
    h(119, "Rounds z to n decimal places, halves away from zero. n must be a whole number from 0 to 10, else Domain Error. Complex numbers are rounded part by part.", "Round(7.8676, 2)", "7.87"),
    h(177, "Sign of x: 1 when x is positive, -1 when it is negative and 0 for 0. Real arguments only; a complex one gives Data Type Error.", "Sign(-4)", "-1"),
    h(108, "Truncates z after n decimal places (towards zero). n is a whole number from -100 to 100 (else Domain Error); a negative n clears digits before the decimal mark.", "Trunc(3.6267, 2)", "3.62"),
    h(487, "Exponent of z: the power of ten of |z| in scientific notation; Xpon(0) is 0. See Mant.", "Xpon(0.005)", "-3"),

    // Complex
    h(169, "Complex conjugate of z: the sign of the imaginary part changed. Complex results need the complex format rectangular or polar (Setup).", "Conj(3+4i)", "3-4i"),
    h(171, "Imaginary part of z, as a real number.", "Imag(3+4i)", "4"),
    h(19, "Magnitude (absolute value) of z: the distance of z from 0 in the complex plane; for a real number its value without sign.", "abs(3+4i)", "5"),
    h(172, "Polar angle (argument) of z in the current angle unit, between -180 and 180 degrees or the same range in radians or gradians. Angle(0) gives Domain Error.", "Angle(1+i)", "0.7853981634"),
    h(170, "Real part of z.", "Real(3+4i)", "3"),
    h(178, "The complex number of the given modulus and phase angle, the angle in degrees whatever the angle unit. A negative modulus gives Domain Error.", "zDeg(2, 90)", "2i"),
    h(180, "The complex number of the given modulus and phase angle, the angle in the current angle unit. A negative modulus gives Domain Error.", "zPhase(2, 0)", "2"),
    h(179, "The complex number of the given modulus and phase angle, the angle in radians whatever the angle unit. A negative modulus gives Domain Error.", "zRad(1, pi)", "-1"),

    // Probability
    h(175, "Combinations: the number of ways to choose r of n things without regard to order, n!/(r!(n-r)!). n and r are whole numbers with 0 <= r <= n and n at most 170, else Domain Error or Overflow.", "nCr(5, 2)", "10"),
    h(125, "Permutations: the number of ordered arrangements of r of n things, n!/(n-r)!. n and r are whole numbers with 0 <= r <= n and n at most 170, else Domain Error or Overflow.", "nPr(5, 2)", "20"),
    h(421, "A random number of successes in n trials of probability p (a binomial deviate). n is a whole number from 1 to 1000000000 and p lies from 0 to 1, else Domain Error."),
    h(423, "A random whole number from lower to upper, both included (the bounds may come in either order). Both must be whole numbers from -1000000000 to 1000000000, else Domain Error."),
    h(402, "A random number from the normal distribution of the given mean and standard deviation."),
    h(118, "A random number greater than 0 and less than 1, a new one each time it is evaluated. randSeed makes the sequence repeatable."),
    h(422, "A random whole number from the Poisson distribution of mean x."),
    h(446, "Starts the random numbers anew. A seed x greater than 0 and less than 1 always gives the same sequence afterwards; 0 seeds from the clock. Returns the first random number of the new sequence, which the next Random Number repeats. Other seeds give Domain Error."),

    // Distributions
    h(358, "Binomial probability of exactly x successes in n trials of probability p. x is a whole number from 0 and n one from 1, and p lies from 0 to 1, else Domain Error.", "binomPdf(2, 5, 0.5)", "0.3125"),
    h(359, "Cumulative binomial probability of at most x successes in n trials of probability p (p from 0 to 1, else Domain Error).", "binomCdf(2, 5, 0.5)", "0.5"),
    h(354, "Chi-square probability density at x for df degrees of freedom. x must be 0 or more and df a whole number from 1, else Domain Error.", "chiSqPdf(2, 2)", "0.1839397206"),
    h(355, "Chi-square probability that the value lies between lower and upper, for df degrees of freedom (bounds 0 or more, df a whole number from 1).", "chiSqCdf(0, 2, 2)", "0.6321205588"),
    h(368, "Exponential probability density lambda*e^(-lambda*x) at x.", "exponPdf(1, 2)", "0.2706705665"),
    h(369, "Exponential probability that the value lies between lower and upper, for the rate lambda; the bounds may come in either order.", "exponCdf(0, 1, 2)", "0.8646647168"),
    h(356, "F distribution probability density at x for n numerator and d denominator degrees of freedom. x must be 0 or more, n and d whole numbers from 1, else Domain Error.", "FPdf(1, 2, 2)", "0.25"),
    h(357, "F distribution probability that the value lies between lower and upper for n numerator and d denominator degrees of freedom.", "FCdf(0, 1, 2, 2)", "0.5"),
    h(366, "Gamma distribution probability density at x for the shape alpha and the rate lambda. alpha and lambda must be greater than 0 and x 0 or more, else Domain Error.", "gammaPdf(1, 1, 1)", "0.3678794412"),
    h(367, "Gamma distribution probability that the value lies between lower and upper for the shape alpha and the rate lambda (both greater than 0, bounds 0 or more).", "gammaCdf(0, 1, 1, 1)", "0.6321205588"),
    h(362, "Geometric probability that the first success comes at trial x, for the success probability p. x is a whole number from 1 and p lies from 0 to 1, else Domain Error.", "geometPdf(3, 0.5)", "0.125"),
    h(363, "Geometric probability that the first success comes at trial x or earlier, for the success probability p.", "geometCdf(3, 0.5)", "0.875"),
    h(350, "Normal probability density at x for the mean u and the standard deviation sigma (greater than 0, else Domain Error).", "normalPdf(0, 0, 1)", "0.3989422804"),
    h(351, "Normal probability that the value lies between lower and upper, for the mean u and the standard deviation sigma; the bounds may come in either order.", "normalCdf(-1, 1, 0, 1)", "0.6826894921"),
    h(360, "Poisson probability of exactly x events for the mean u. x is a whole number from 0 and u greater than 0, else Domain Error.", "poissonPdf(2, 3)", "0.2240418077"),
    h(361, "Cumulative Poisson probability of at most x events for the mean u.", "poissonCdf(2, 3)", "0.4231900811"),
    h(352, "Student's t probability density at x for df degrees of freedom (greater than 0, else Domain Error).", "tPdf(0, 1)", "0.3183098862"),
    h(353, "Student's t probability that the value lies between lower and upper, for df degrees of freedom.", "tCdf(0, 1, 1)", "0.25"),
    h(364, "Weibull probability density alpha*beta*x^(beta-1)*e^(-alpha*x^beta) at x. alpha must be greater than 0 and beta 1 or more, else Domain Error.", "weibullPdf(1, 1, 2)", "0.7357588823"),
    h(365, "Weibull probability that the value lies between lower and upper, for alpha greater than 0 and beta 1 or more.", "weibullCdf(0, 1, 1, 2)", "0.6321205588"),

    // Variable based
    h(477, "Numerical derivative of the expression with respect to the variable at the given value. The variable keeps its old value afterwards.", "fnDeriv(x^3, x, 5)", "75"),
    h(478, "Value of the expression with the variable set to the given value (which may be complex). The variable keeps its old value afterwards.", "fnEval(x^2+1, x, 3)", "10"),
    h(468, "Definite integral of the expression over the variable from lower to upper, by adaptive quadrature to the tolerance given (optional). Error(1) then gives the error estimate. An fnInt inside another is refused.", "fnInt(x^2, x, 0, 3)", "9"),
    h(476, "The value of the variable between lower and upper where the expression is largest. It is found numerically, so it may differ from the exact point in the last digits.", "Round(fnMax(6x-x^2, x, 0, 5), 6)", "3"),
    h(475, "The value of the variable between lower and upper where the expression is smallest, found numerically like fnMax.", "fnMin(x^2-4x, x, 0, 5)", "2"),
    h(483, "A value of the variable between lower and upper where the expression is zero.", "fnRoot(x^2-2, x, 0, 2)", "1.4142135624"),
    h(480, "Product of the expression's values for the variable running from start to end in steps of 1 (start and end whole numbers).", "Prod(x, x, 1, 5)", "120"),
    h(481, "List of the expression's values for the variable running from begin to end in steps of 1 (begin and end whole numbers; at most 999 values, else List Size Error).", "Seq(x^2, x, 1, 4)", "{1 4 9 16}"),
    h(479, "Sum of the expression's values for the variable running from start to end in steps of 1 (start and end whole numbers).", "Summ(x^2, x, 1, 10)", "385"),

    // List math
    h(458, "List of the running sums of the list: row n holds the sum of rows 1 to n.", "cumSum({1,2,3})", "{1 3 6}"),
    h(465, "List of the differences of neighbouring rows (row n+1 minus row n), one row shorter. A list of fewer than 2 rows gives List Size Error.", "deltaList({1,4,9})", "{3 5}"),
    h(444, "Discrete Fourier transform of the list: a complex list of the same size."),
    h(445, "Inverse discrete Fourier transform of the list (divided by the number of rows), undoing DFT."),
    h(450, "Largest element of the list; for a complex list the element of largest magnitude.", "listMax({3,7,2})", "7"),
    h(451, "Mean of the elements of the list.", "listMean({1,2,3,4})", "2.5"),
    h(452, "Median of the list: the middle element in sorted order, or the mean of the two middle elements for an even count.", "listMedian({5,1,3})", "3"),
    h(453, "Smallest element of the list; for a complex list the element of smallest magnitude.", "listMin({3,7,2})", "2"),
    h(454, "Product of the elements of the list.", "listProd({1,2,3,4})", "24"),
    h(455, "Sample standard deviation of the list (the square root of listVariance). A one-row list gives Division by Zero.", "listStdDev({2,4,4,4,5,5,7,9})", "2.1380899353"),
    h(456, "Sum of the elements of the list.", "listSum({1,2,3})", "6"),
    h(457, "Sample variance of the list (divided by the count less one). A one-row list gives Division by Zero.", "listVariance({1,2,3,4})", "1.6666666667"),

    // List commands
    h(463, "The two lists joined: list1 followed by list2. More than 999 rows together give List Size Error.", "augList({1,2},{3,4})", "{1 2 3 4}"),
    h(443, "The list without rows row1 to row2. Rows outside the list give List Index Range.", "delSubList({1,2,3,4},2,3)", "{1 4}"),
    h(447, "Draws the list onto the plot's drawing as a line across the width of the plot window, its elements as the y values. With fit y? 1 the values are scaled to fill the height of the window; 0 (or no second argument) draws them at their own y. Returns 0. A complex list gives Data Type Error."),
    h(448, "Draws the points (list1, list2) joined by lines onto the plot's drawing. The optional fitting value scales the data to fill the plot window: 0 none, 1 the x values, 2 the y values, 3 both. Returns 0. Lists of different sizes give List Size Mismatch."),
    h(439, "The element in the given row of the list. A row outside the list gives List Index Range.", "getListElem({5,6,7},2)", "6"),
    h(464, "A list of the given number of rows (1 to 999), every row holding the value.", "initList(3,0)", "{0 0 0}"),
    h(470, "The first row of the list that equals x, or 0 when no row does.", "listPos({4,5,6},5)", "2"),
    h(467, "The list cut or lengthened to the given size (1 to 999); new rows hold 0.", "listResize({1,2},4)", "{1 2 0 0}"),
    h(466, "The number of rows of the list.", "listSize({1,2,3})", "3"),
    h(461, "A matrix of the given number of rows filled row by row from the list. The list's size must divide by the rows and give at most 30 columns, else Matrix Size Error.", "getElem(listToMatrix({1,2,3,4},2),2,1)", "3"),
    h(471, "Stores the list as the x values of the statistics data and returns 0. A complex list gives Data Type Error."),
    h(472, "Stores the list as the y values of the statistics data (two-variable statistics only, else Not 2 Variable Stats) and returns 0."),
    h(440, "1 when the list holds a complex element, otherwise 0.", "listType({1,2})", "0"),
    h(462, "A list of the matrix's elements, row by row.", "matrixToList([[1,2][3,4]])", "{1 2 3 4}"),
    h(435, "Returns the list. In a custom function it hands the list variable back to the caller, so that the change is kept after the call."),
    h(437, "A copy of the list with the given row set to the value. A row outside the list gives List Index Range.", "putListElem({1,2,3},2,9)", "{1 9 3}"),
    h(438, "Sets the given row of the list variable ({A} to {J}) itself and returns the value; faster than storing a changed copy. Another list gives Function Argument Type."),
    h(469, "The list in reverse order.", "reverse({1,2,3})", "{3 2 1}"),
    h(399, "Makes the given row the top row shown by the list editor for that list variable, and returns it."),
    h(459, "The list sorted in ascending order.", "sortA({3,1,2})", "{1 2 3}"),
    h(460, "The list sorted in descending order.", "sortD({3,1,2})", "{3 2 1}"),
    h(441, "The list rearranged by the key list: row n of the result is the row of the list that row n of the key list names. A key outside the list gives List Index Range.", "sortKey({2,3,1},{10,20,30})", "{20 30 10}"),
    h(442, "The row numbers of the list in the order that sorts it ascending, as a key list for sortKey.", "sortKeyInit({30,10,20})", "{2 3 1}"),
    h(436, "Rows row1 to row2 of the list. Rows outside the list give List Index Range.", "subList({1,2,3,4},2,3)", "{2 3}"),
    h(398, "A copy of the list with the two rows exchanged.", "swapListElem({1,2,3},1,3)", "{3 2 1}"),
    h(473, "A list of the statistics x data. Without data: No Stats Data."),
    h(474, "A list of the statistics y data (two-variable statistics). Without y data: No Stats y Data."),

    // Matrix math
    h(1211, "Cholesky factor of a symmetric positive definite matrix: the lower triangular L with L*L^T equal to the matrix. Otherwise Matrix Not Symmetric or Matrix Not Positive Def.", "getElem(Cholesky([[4,2][2,3]]),2,1)", "1"),
    h(1217, "Column norm of the matrix: the largest sum of the absolute values of a column.", "colNorm([[1,-2][3,4]])", "6"),
    h(1224, "Condition number of the matrix: its largest singular value divided by its smallest.", "Cond([[2,0][0,1]])", "2"),
    h(1219, "Cross product of two 1 by 3 matrices, as a 1 by 3 matrix. Other shapes give Matrix Size Mismatch.", "getElem(crossP([[1,0,0]],[[0,1,0]]),1,3)", "1"),
    h(1200, "Determinant of a square matrix. A matrix that is not square gives Matrix Not Square.", "Det([[1,2][3,4]])", "-2"),
    h(1218, "Dot product of two 1 by n matrices of the same size.", "dotP([[1,2,3]],[[4,5,6]])", "32"),
    h(1225, "Eigenvalues of a square matrix, as the diagonal of a square matrix.", "Trace(eigenVal([[2,1][1,2]]))", "4"),
    h(1226, "Eigenvectors of a square matrix, as the columns of a square matrix, in the order of eigenVal."),
    h(1208, "Lower triangular factor L of the LU decomposition P*A = L*U of a square matrix (with row pivoting). A singular matrix gives Matrix is Singular."),
    h(1210, "Permutation matrix P of the LU decomposition P*A = L*U of a square matrix."),
    h(1209, "Upper triangular factor U of the LU decomposition P*A = L*U of a square matrix."),
    h(1223, "Frobenius norm of the matrix: the square root of the sum of the squares of its elements.", "Norm([[3,4]])", "5"),
    h(1212, "Orthonormal factor Q of the QR decomposition of a matrix with at least as many rows as columns."),
    h(1213, "Upper triangular factor R of the QR decomposition of a matrix with at least as many rows as columns."),
    h(1206, "Rank of the matrix: the number of its linearly independent rows.", "Rank([[1,2][2,4]])", "1"),
    h(1216, "Row norm of the matrix: the largest sum of the absolute values of a row.", "rowNorm([[1,-2][3,4]])", "7"),
    h(1202, "Reduced row-echelon form of the matrix, which needs at least as many columns as rows.", "getElem(rref([[1,2,3][4,5,6]]),2,3)", "2"),
    h(1207, "Singular values of a matrix with at least as many rows as columns, on the diagonal of a square matrix."),
    h(1221, "Solves the linear system whose coefficients are the square part of the matrix and whose right-hand side is its last column, by Cholesky decomposition (the square part symmetric and positive definite). Gives the solution as a one-column matrix.", "getElem(solveCH([[2,1,3][1,2,3]]),1,1)", "1"),
    h(1203, "Solves the linear system whose coefficients are the square part of the matrix and whose right-hand side is its last column (n rows, n+1 columns), by LU decomposition. Gives the solution as a one-column matrix.", "getElem(solveLU([[1,2,3][4,5,6]]),1,1)", "-1"),
    h(1220, "Least-squares solution of the system whose right-hand side is the last column of the matrix, by QR decomposition; there may be more equations than unknowns.", "getElem(solveQR([[1,2,3][4,5,6]]),2,1)", "2"),
    h(1222, "Least-squares solution of the system whose right-hand side is the last column of the matrix, by singular value decomposition.", "getElem(solveSV([[1,2,3][4,5,6]]),2,1)", "2"),
    h(1214, "Left factor U of the singular value decomposition of a matrix with at least as many rows as columns."),
    h(1215, "Right factor V of the singular value decomposition of a matrix with at least as many rows as columns."),
    h(1205, "Trace of a square matrix: the sum of its diagonal.", "Trace([[1,2][3,4]])", "5"),
    h(1204, "Transpose of a matrix, the postfix key after the matrix: rows become columns.", "getElem([[1,2][3,4]]^T,1,2)", "3"),

    // Matrix commands
    h(417, "matrix2's columns appended to the right of matrix1. The rows must agree (Matrix Size Mismatch) and the result have at most 30 columns.", "colSize(Augment([[1][2]],[[3][4]]))", "2"),
    h(426, "The matrix without the given column.", "colSize(colDel([[1,2,3]],2))", "2"),
    h(411, "The matrix with the given column multiplied by scale.", "getElem(colScale([[1,2][3,4]],2,10),2,2)", "40"),
    h(419, "The matrix with column col2 replaced by scale times column col1 plus column col2.", "getElem(colScaleAdd([[1,2][3,4]],1,2,10),1,2)", "12"),
    h(415, "The number of columns of the matrix.", "colSize([[1,2,3]])", "3"),
    h(409, "The matrix with the two columns exchanged.", "getElem(colSwap([[1,2][3,4]],1,2),1,1)", "2"),
    h(432, "The diagonal of a square matrix as a one-row matrix.", "getElem(Diag([[1,2][3,4]]),1,2)", "4"),
    h(413, "The element of the matrix in the given row and column. Outside the matrix: Matrix Index Range.", "getElem([[1,2][3,4]],2,1)", "3"),
    h(1201, "The identity matrix of the given size (1 to 30).", "Trace(Iden(3))", "3"),
    h(416, "A matrix of the given rows and columns (1 to 30 each) with every element set to the value.", "getElem(initMatrix(2,3,7),2,3)", "7"),
    h(433, "Returns the matrix. In a custom function it hands the matrix variable back to the caller, so that the change is kept after the call."),
    h(412, "A copy of the matrix with the element in the given row and column set to the value.", "getElem(putElem([[1,2][3,4]],1,2,9),1,2)", "9"),
    h(434, "Sets the element of the matrix variable ([A] to [J]) itself and returns the value; faster than storing a changed copy. Another matrix gives Function Argument Type."),
    h(428, "A matrix of the given rows and columns (1 to 30 each) of random whole numbers from -9 to 9."),
    h(429, "A copy of matrix1 with matrix2 written into it from the given row and column on. matrix2 must fit, else Matrix Size Error.", "Replace([[1,2,3][4,5,6]],[[8,9]],2,2)", "[[1 2 3][4 8 9]]"),
    h(427, "The matrix cut or enlarged to the given rows and columns (1 to 30 each); new elements are 0.", "rowSize(Resize([[1,2][3,4]],3,1))", "3"),
    h(425, "The matrix without the given row.", "rowSize(rowDel([[1,2][3,4]],1))", "1"),
    h(410, "The matrix with the given row multiplied by scale.", "getElem(rowScale([[1,2][3,4]],1,10),1,2)", "20"),
    h(418, "The matrix with row row2 replaced by scale times row row1 plus row row2, the step of Gaussian elimination.", "getElem(rowScaleAdd([[1,2][3,4]],1,2,-3),2,1)", "0"),
    h(414, "The number of rows of the matrix.", "rowSize([[1,2][3,4][5,6]])", "3"),
    h(408, "The matrix with the two rows exchanged.", "getElem(rowSwap([[1,2][3,4]],1,2),1,1)", "3"),
    h(424, "matrix2's rows appended below matrix1. The columns must agree and the result have at most 30 rows.", "rowSize(Stack([[1,2]],[[3,4]]))", "2"),
    h(420, "The block of the matrix from row1, col1 to row2, col2.", "Det(subMatrix([[1,2,3][4,5,6]],1,2,2,3))", "-3"),

    // Drawing
    h(496, "Draws a circle of the given radius around (x, y) in plot coordinates on the drawing, in the current colour. Returns 0."),
    h(490, "Clears the drawing to white and sets the colour back to black. Returns 0."),
    h(491, "Sets the colour of the drawing commands; each part from 0 to 1 (values beyond are clamped). Returns 0."),
    h(498, "Draws an ellipse with the given x and y radius around (x, y) in plot coordinates. Returns 0."),
    h(497, "Draws a filled circle of the given radius around (x, y). Returns 0."),
    h(499, "Draws a filled ellipse with the given x and y radius around (x, y). Returns 0."),
    h(495, "Draws a filled rectangle with the corners (x1, y1) and (x2, y2). Returns 0."),
    h(449, "Prepares drawing, each argument 0 or 1 (else Domain Error): clear the drawing, reset the plot setup, show the plots, show the grid. Then shows the PLOT face. Returns 0."),
    h(493, "Draws a line from (x1, y1) to (x2, y2) in plot coordinates. Returns 0."),
    h(197, "Draws a line from the pen position to (x, y) and moves the pen there (before any moveTo it only moves the pen). Returns 0."),
    h(198, "Moves the pen of lineTo to (x, y) without drawing. Returns 0."),
    h(492, "Draws one point at (x, y). Returns 0."),
    h(494, "Draws the outline of a rectangle with the corners (x1, y1) and (x2, y2). Returns 0."),
    h(199, "Shows the drawing now; after it, a running program's drawing commands no longer update the plot one by one, only at the next updateDraw(). Returns 0."),

    // Date and time
    h(386, "Today's date as YYYY.MMDD."),
    h(384, "The date the given number of days after (or, when negative, before) the date. Dates are written YYYY.MMDD; a two-digit year means 20YY. An impossible date gives Invalid Date.", "DATE+(2004.0717, 100)", "2004.1025"),
    h(383, "The day of the week of the date: 1 Monday to 7 Sunday.", "dayOfWeek(1941.1207)", "7"),
    h(385, "The number of days from date1 to date2 (negative when date2 comes first), by the calendar.", "deltaDAYS(1941.1207, 2001.0911)", "21828"),
    h(382, "The number of days from date1 to date2 counting every month as 30 days and every year as 360; day 31 gives Invalid Date.", "deltaDAYS30(2001.0101, 2001.0301)", "60"),
    h(387, "The time of day as HH.MMSS."),
    h(485, "Converts hours, minutes and seconds written H.MMSS to decimal hours.", "fromHMS(8.3)", "8.5"),
    h(484, "Converts decimal hours to hours, minutes and seconds written H.MMSS. Use it as the last step of an expression.", "toHMS(8.5)", "8.3"),

    // Miscellaneous
    h(208, "Clears memory and returns 0; n chooses what: 1 the real and complex variables, 2 the statistics data, 3 the lists, 4 the matrices, 5 the plot functions, 6 the drawing, 7 the expression history, 8 the program functions, 9 the program input buffer, 10 all of these. Other n: Domain Error."),
    h(200, "Waits n milliseconds (a whole number from 0 to 1000000000) and returns 0; a tap on the face cancels the wait (Operation Canceled)."),
    h(214, "Opens the statistics list (not while a program runs silently) and returns 0."),
    h(209, "Adds the value to the statistics data, as the Sigma+ key does, and returns 0. A full data set (999 points) gives Stats Size Error."),
    h(210, "The x value of statistics point index (1 to 999, else Domain Error)."),
    h(211, "The y value of statistics point index (1 to 999, else Domain Error)."),
    h(215, "Sets the plot setup back to its defaults, as the Defaults button of Plot Setup does: function plots, the trace cursor, grid, joined points and plots on, x and y from -10 to 10, z scale 1 and the parameter range of the angle unit. Returns 0."),
    h(212, "Stores the real part of the value as the x value of statistics point index (1 to 999) and returns 0; the number of points does not change."),
    h(213, "Stores the real part of the value as the y value of statistics point index (1 to 999) and returns 0; the number of points does not change."),
};
// clang-format on

}  // namespace

// The std::array converts to a span that holds just a pointer and a length, so no row is copied.
// The view stays valid for the whole run because helps is a namespace-scope constant, and the
// const element type keeps callers from changing rows. The span follows the order of the table,
// which starts 404, 430, 431, 407, so a binary search by key would miss entries; a caller has to
// scan it or build its own index. A row without an example is still included, so check for an
// empty example before showing or evaluating it.
std::span<const help_text> function_helps() { return helps; }

}  // namespace vexlor
