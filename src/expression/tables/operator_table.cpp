// The 256 rows of the operator table, written in opcode order, and the two
// facts derived from them: the direction of each precedence level and the
// highest level in use. The argument descriptor field of each row is filled
// here at compile time from the descriptor table.

#include "expression/tables/operator_table.h"

#include <cstddef>

#include "expression/tables/argument_descriptor_rows.h"

namespace vexlor {

namespace {

// One row; `flags` holds the letters of its flags: R right to left, B Base-n
// operator, M matrix function, L list function, T name drawn as text.
constexpr operator_entry row(int opcode, operator_kind kind, int precedence, std::string_view flags,
                             std::string_view name, std::string_view text) {
    // The entry starts from the member defaults in operator_table.h, so a row that gets no flag
    // letters keeps all its flag fields at 0, and argument_descriptor stays at -1 until
    // with_descriptors fills it in.
    operator_entry e;
    // The opcode is stored although the row's position in the array already implies it;
    // in_opcode_order compares the two, which is how a misplaced row is noticed.
    e.opcode = opcode;
    e.kind = kind;
    e.precedence = precedence;
    e.name = name;
    e.display_text = text;
    // Each letter sets one field on its own, so the order of letters does not matter and a
    // repeated letter changes nothing. For example, "MT" sets matrix_function and name_as_text,
    // and "" skips the loop.
    for (const char f : flags) {
        switch (f) {
            case 'R':
                // Setting this on a single row does not by itself turn its level round:
                // level_directions keeps only the flag of the last row of each precedence level.
                e.right_to_left = 1;
                break;
            case 'B':
                e.base_n_operator = 1;
                break;
            case 'M':
                e.matrix_function = 1;
                break;
            case 'L':
                e.list_function = 1;
                break;
            case 'T':
                e.name_as_text = 1;
                break;
            default:
                // No array position equals -1, so this mark cannot pass in_opcode_order. The break
                // leaves only the switch and later letters are still read, but none of them writes
                // the opcode again, so the mark survives to the end of the loop.
                e.opcode = -1;
                break;  // an unknown flag letter fails the order check below
        }
    }
    return e;
}

// clang-format off
constexpr std::array<operator_entry, OPCODE_COUNT> written_rows{{
    row(0, OPK_BINARY, 5, "", "multiply", "*"),
    row(1, OPK_BINARY, 5, "", "multiply", "*"),
    row(2, OPK_BINARY, 5, "", "multiply", "*"),
    row(3, OPK_BINARY, 5, "", "divide", "/"),
    row(4, OPK_MULTI_ARG, 14, "T", "fmod", "fmod("),
    row(5, OPK_BINARY, 6, "", "pluss", "+"),
    row(6, OPK_BINARY, 6, "", "minus", "-"),
    row(7, OPK_ONE_ARG, 14, "", "sin", "sin("),
    row(8, OPK_ONE_ARG, 14, "", "cos", "cos("),
    row(9, OPK_ONE_ARG, 14, "", "tan", "tan("),
    row(10, OPK_POSTFIX, 1, "", "invert", "^(-1)"),
    row(11, OPK_ONE_ARG, 14, "T", "ln", "ln("),
    row(12, OPK_ONE_ARG, 14, "T", "log", "log("),
    row(13, OPK_BINARY, 3, "", "power", "^"),
    row(14, OPK_POSTFIX, 1, "", "squared", "^(2)"),
    row(15, OPK_PREFIX, 0, "R", "square_root", "sqRt "),
    row(16, OPK_PREFIX, 5, "", "neg", "-"),
    row(17, OPK_POSTFIX, 1, "", "factorial", "!"),
    row(18, OPK_ONE_ARG, 14, "T", "abs", "abs("),
    row(19, OPK_MULTI_ARG, 14, "T", "Round", "Round("),
    row(20, OPK_MULTI_ARG, 14, "T", "Trunc", "Trunc("),
    row(21, OPK_ONE_ARG, 14, "", "asin", "asin("),
    row(22, OPK_ONE_ARG, 14, "", "acos", "acos("),
    row(23, OPK_ONE_ARG, 14, "", "atan", "atan("),
    row(24, OPK_PREFIX, 0, "R", "inv_ln", "e^"),
    row(25, OPK_PREFIX, 0, "R", "inv_log", "(10)^"),
    row(26, OPK_BINARY, 3, "", "inv_power", " Rt "),
    row(27, OPK_PREFIX, 0, "R", "cube_root", "cubeRt "),
    row(28, OPK_POSTFIX, 1, "", "cube", "^(3)"),
    row(29, OPK_ONE_ARG, 14, "", "sinh", "sinh("),
    row(30, OPK_ONE_ARG, 14, "", "cosh", "cosh("),
    row(31, OPK_ONE_ARG, 14, "", "tanh", "tanh("),
    row(32, OPK_ONE_ARG, 14, "", "asinh", "asinh("),
    row(33, OPK_ONE_ARG, 14, "", "acosh", "acosh("),
    row(34, OPK_ONE_ARG, 14, "", "atanh", "atanh("),
    row(35, OPK_POSTFIX, 1, "", "angle_deg", "(d)"),
    row(36, OPK_POSTFIX, 1, "", "angle_rad", "(r)"),
    row(37, OPK_POSTFIX, 1, "", "angle_grad", "(g)"),
    row(38, OPK_POSTFIX, 13, "", "save_m", " > "),
    row(39, OPK_POSTFIX, 13, "", "", ""),
    row(40, OPK_POSTFIX, 5, "", "", ""),
    row(41, OPK_PREFIX, 2, "B", "not", "not "),
    row(42, OPK_BINARY, 8, "B", "and", " and "),
    row(43, OPK_BINARY, 9, "B", "or", " or "),
    row(44, OPK_BINARY, 9, "B", "xor", " xor "),
    row(45, OPK_BINARY, 9, "B", "xnor", " xnor "),
    row(46, OPK_BINARY, 5, "B", "mod", " mod "),
    row(47, OPK_PREFIX, 2, "B", "base_neg", "-"),
    row(48, OPK_ONE_ARG, 14, "T", "iPart", "iPart("),
    row(49, OPK_ONE_ARG, 14, "T", "fPart", "fPart("),
    row(50, OPK_ONE_ARG, 14, "T", "Floor", "Floor("),
    row(51, OPK_ONE_ARG, 14, "T", "Ceil", "Ceil("),
    row(52, OPK_MULTI_ARG, 14, "T", "nPr", "nPr("),
    row(53, OPK_MULTI_ARG, 14, "T", "nCr", "nCr("),
    row(54, OPK_BINARY, 7, "B", "shl", "<<"),
    row(55, OPK_BINARY, 7, "B", "shr", ">>"),
    row(56, OPK_POSTFIX, 1, "", "percent", "%"),
    row(57, OPK_BINARY, 5, "", "percent_chg", " d% "),
    row(58, OPK_POSTFIX, 1, "", "regress_x", " rx "),
    row(59, OPK_POSTFIX, 1, "", "regress_y", " ry "),
    row(60, OPK_BINARY, 12, "T", "OR", "OR"),
    row(61, OPK_BINARY, 12, "T", "XOR", "XOR"),
    row(62, OPK_BINARY, 11, "T", "AND", "AND"),
    row(63, OPK_ONE_ARG, 14, "T", "NOT", "NOT("),
    row(64, OPK_BINARY, 10, "T", "=", "="),
    row(65, OPK_BINARY, 10, "T", "<>", "<>"),
    row(66, OPK_BINARY, 10, "T", ">", ">"),
    row(67, OPK_BINARY, 10, "T", ">=", ">="),
    row(68, OPK_BINARY, 10, "T", "<", "<"),
    row(69, OPK_BINARY, 10, "T", "<=", "<="),
    row(70, OPK_ONE_ARG, 14, "MT", "Det", "Det("),
    row(71, OPK_POSTFIX, 1, "M", "transpose", "^T"),
    row(72, OPK_ONE_ARG, 14, "MT", "rref", "rref("),
    row(73, OPK_ONE_ARG, 14, "MT", "solveLU", "solveLU("),
    row(74, OPK_ONE_ARG, 14, "MT", "solveQR", "solveQR("),
    row(75, OPK_ONE_ARG, 14, "MT", "solveCH", "solveCH("),
    row(76, OPK_ONE_ARG, 14, "MT", "solveSV", "solveSV("),
    row(77, OPK_ONE_ARG, 14, "MT", "Iden", "Iden("),
    row(78, OPK_ONE_ARG, 14, "MT", "Diag", "Diag("),
    row(79, OPK_ONE_ARG, 14, "MT", "Trace", "Trace("),
    row(80, OPK_ONE_ARG, 14, "MT", "Rank", "Rank("),
    row(81, OPK_ONE_ARG, 14, "MT", "SLV", "SVL("),
    row(82, OPK_ONE_ARG, 14, "MT", "LU_L", "LU_L("),
    row(83, OPK_ONE_ARG, 14, "MT", "LU_U", "LU_U("),
    row(84, OPK_ONE_ARG, 14, "MT", "LU_P", "LU_P("),
    row(85, OPK_ONE_ARG, 14, "MT", "Cholesky", "Cholesky("),
    row(86, OPK_ONE_ARG, 14, "MT", "QR_Q", "QR_Q("),
    row(87, OPK_ONE_ARG, 14, "MT", "QR_R", "QR_R("),
    row(88, OPK_ONE_ARG, 14, "MT", "SVD_U", "SVD_U("),
    row(89, OPK_ONE_ARG, 14, "MT", "SVD_V", "SVD_V("),
    row(90, OPK_ONE_ARG, 14, "MT", "Cond", "Cond("),
    row(91, OPK_ONE_ARG, 14, "MT", "Norm", "Norm("),
    row(92, OPK_ONE_ARG, 14, "MT", "rowNorm", "rowNorm("),
    row(93, OPK_ONE_ARG, 14, "MT", "colNorm", "colNorm("),
    row(94, OPK_MULTI_ARG, 14, "MT", "dotP", "dotP("),
    row(95, OPK_MULTI_ARG, 14, "MT", "crossP", "crossP("),
    row(96, OPK_ONE_ARG, 14, "MT", "eigenVal", "eigenVal("),
    row(97, OPK_ONE_ARG, 14, "MT", "eigenVec", "eigenVec("),
    row(98, OPK_ONE_ARG, 14, "LT", "listMax", "listMax("),
    row(99, OPK_ONE_ARG, 14, "LT", "listMean", "listMean("),
    row(100, OPK_ONE_ARG, 14, "LT", "listMedian", "listMedian("),
    row(101, OPK_ONE_ARG, 14, "LT", "listMin", "listMin("),
    row(102, OPK_ONE_ARG, 14, "LT", "listProd", "listProd("),
    row(103, OPK_ONE_ARG, 14, "LT", "listStdDev", "listStdDev("),
    row(104, OPK_ONE_ARG, 14, "LT", "listSum", "listSum("),
    row(105, OPK_ONE_ARG, 14, "LT", "listVariance", "listVariance("),
    row(106, OPK_ONE_ARG, 14, "LT", "cumSum", "cumSum("),
    row(107, OPK_ONE_ARG, 14, "LT", "sortA", "sortA("),
    row(108, OPK_ONE_ARG, 14, "LT", "sortD", "sortD("),
    row(109, OPK_MULTI_ARG, 14, "LT", "augList", "augList("),
    row(110, OPK_MULTI_ARG, 14, "LT", "initList", "initList("),
    row(111, OPK_ONE_ARG, 14, "LT", "deltaList", "deltaList("),
    row(112, OPK_ONE_ARG, 14, "LT", "listSize", "listSize("),
    row(113, OPK_MULTI_ARG, 14, "LT", "listResize", "listResize("),
    row(114, OPK_ONE_ARG, 14, "LT", "reverse", "reverse("),
    row(115, OPK_MULTI_ARG, 14, "LT", "listPos", "listPos("),
    row(116, OPK_ONE_ARG, 14, "LT", "listToX", "listToX("),
    row(117, OPK_ONE_ARG, 14, "LT", "listToY", "listToY("),
    row(118, OPK_ONE_ARG, 14, "LT", "outList", "outList("),
    row(119, OPK_MULTI_ARG, 14, "LT", "subList", "subList("),
    row(120, OPK_MULTI_ARG, 14, "LT", "putListElem", "putListElem("),
    row(121, OPK_MULTI_ARG, 14, "LT", "putListElemDir", "putListElemDir("),
    row(122, OPK_MULTI_ARG, 14, "LT", "getListElem", "getListElem("),
    row(123, OPK_NO_ARG, 14, "LT", "XtoList()", "XtoList()"),
    row(124, OPK_NO_ARG, 14, "LT", "YtoList()", "YtoList()"),
    row(125, OPK_ONE_ARG, 14, "LT", "listType", "listType("),
    row(126, OPK_MULTI_ARG, 14, "LT", "sortKey", "sortKey("),
    row(127, OPK_ONE_ARG, 14, "LT", "sortKeyInit", "sortKeyInit("),
    row(128, OPK_MULTI_ARG, 14, "LT", "delSubList", "delSubList("),
    row(129, OPK_ONE_ARG, 14, "LT", "DFT", "DFT("),
    row(130, OPK_ONE_ARG, 14, "LT", "IDFT", "IDFT("),
    row(131, OPK_MULTI_ARG, 14, "LT", "setListTopRow", "setListTopRow("),
    row(132, OPK_MULTI_ARG, 14, "LT", "swapListElem", "swapListElem("),
    row(133, OPK_ONE_ARG, 14, "MT", "matixToList", "matixToList("),
    row(134, OPK_MULTI_ARG, 14, "LT", "listToMatrix", "listToMatrix("),
    row(135, OPK_ONE_ARG, 14, "T", "Conj", "Conj("),
    row(136, OPK_ONE_ARG, 14, "T", "Real", "Real("),
    row(137, OPK_ONE_ARG, 14, "T", "Imag", "Imag("),
    row(138, OPK_ONE_ARG, 14, "T", "Angle", "Angle("),
    row(139, OPK_MULTI_ARG, 14, "T", "zDeg", "zDeg("),
    row(140, OPK_MULTI_ARG, 14, "T", "zRad", "zRad("),
    row(141, OPK_MULTI_ARG, 14, "T", "zPhase", "zPhase("),
    row(142, OPK_CUSTOM, 14, "T", "Func1", "Func1("),
    row(143, OPK_CUSTOM_NO_ARG, 14, "T", "Func2", "Func2("),
    row(144, OPK_ONE_ARG, 14, "T", "Gamma", "Gamma("),
    row(145, OPK_ONE_ARG, 14, "T", "Sign", "Sign("),
    row(146, OPK_MULTI_ARG, 14, "T", "Beta", "Beta("),
    row(147, OPK_MULTI_ARG, 14, "T", "Jn", "Jn("),
    row(148, OPK_MULTI_ARG, 14, "T", "Yn", "Yn("),
    row(149, OPK_EXPR_ARG, 14, "", "INTEGRAL", "fnInt("),
    row(150, OPK_EXPR_ARG, 14, "", "DERIVATIVE", "fnDeriv("),
    row(151, OPK_EXPR_ARG, 14, "T", "fnMin", "fnMin("),
    row(152, OPK_EXPR_ARG, 14, "T", "fnMax", "fnMax("),
    row(153, OPK_EXPR_ARG, 14, "T", "fnEval", "fnEval("),
    row(154, OPK_EXPR_ARG, 14, "T", "Seq", "Seq("),
    row(155, OPK_EXPR_ARG, 14, "T", "fnRoot", "fnRoot("),
    row(156, OPK_EXPR_ARG, 14, "", "SUMMATION", "Summ("),
    row(157, OPK_EXPR_ARG, 14, "", "U_ASCII_168", "Prod("),
    row(158, OPK_ONE_ARG, 14, "T", "Error", "Error("),
    row(159, OPK_ONE_ARG, 14, "T", "toHMS", "toHMS("),
    row(160, OPK_ONE_ARG, 14, "T", "fromHMS", "fromHMS("),
    row(161, OPK_ONE_ARG, 14, "T", "Mant", "Mant("),
    row(162, OPK_ONE_ARG, 14, "T", "Xpon", "Xpon("),
    row(163, OPK_ONE_ARG, 14, "T", "degToRad", "degToRad("),
    row(164, OPK_ONE_ARG, 14, "T", "radToDeg", "radToDeg("),
    row(165, OPK_ONE_ARG, 14, "T", "delay", "delay("),
    row(166, OPK_NO_ARG, 14, "T", "TIME()", "TIME()"),
    row(167, OPK_NO_ARG, 14, "T", "DATE()", "DATE()"),
    row(168, OPK_MULTI_ARG, 14, "T", "deltaDAYS", "deltaDAYS("),
    row(169, OPK_MULTI_ARG, 14, "T", "deltaDAYS30", "deltaDAYS30("),
    row(170, OPK_MULTI_ARG, 14, "T", "DATE+", "DATE+("),
    row(171, OPK_ONE_ARG, 14, "T", "dayOfWeek", "dayOfWeek("),
    row(172, OPK_ONE_ARG, 14, "T", "clrMem", "clrMem("),
    row(173, OPK_ONE_ARG, 14, "T", "entStats", "entStats("),
    row(174, OPK_ONE_ARG, 14, "T", "getStatsX", "getStatsX("),
    row(175, OPK_ONE_ARG, 14, "T", "getStatsY", "getStatsY("),
    row(176, OPK_MULTI_ARG, 14, "T", "putStatsX", "putStatsX("),
    row(177, OPK_MULTI_ARG, 14, "T", "putStatsY", "putStatsY("),
    row(178, OPK_NO_ARG, 14, "T", "dispStatsList()", "dispStatsList()"),
    row(179, OPK_NO_ARG, 14, "T", "initPlot()", "initPlot()"),
    row(180, OPK_EXPR_ARG, 14, "T", "fnMin", "fnMin("),
    row(181, OPK_EXPR_ARG, 14, "T", "fnMax", "fnMax("),
    row(182, OPK_EXPR_ARG, 14, "T", "fnRoot", "fnRoot("),
    row(183, OPK_EXPR_ARG, 14, "", "DERIVATIVE", "fnDeriv("),
    row(184, OPK_MULTI_ARG, 14, "T", "Max", "Max("),
    row(185, OPK_MULTI_ARG, 14, "T", "Min", "Min("),
    row(186, OPK_ONE_ARG, 14, "T", "randSeed", "randSeed("),
    row(187, OPK_MULTI_ARG, 14, "T", "randNorm", "randNorm("),
    row(188, OPK_MULTI_ARG, 14, "T", "randBin", "randBin("),
    row(189, OPK_ONE_ARG, 14, "T", "randPois", "randPois("),
    row(190, OPK_MULTI_ARG, 14, "T", "randInt", "randInt("),
    row(191, OPK_MULTI_ARG, 14, "T", "logb", "logb("),
    row(192, OPK_MULTI_ARG, 14, "T", "lcm", "lcm("),
    row(193, OPK_MULTI_ARG, 14, "T", "gcd", "gcd("),
    row(194, OPK_MULTI_ARG, 14, "T", "atan2", "atan2("),
    row(195, OPK_MULTI_ARG, 14, "MT", "rowSwap", "rowSwap("),
    row(196, OPK_MULTI_ARG, 14, "MT", "colSwap", "colSwap("),
    row(197, OPK_MULTI_ARG, 14, "MT", "rowScale", "rowScale("),
    row(198, OPK_MULTI_ARG, 14, "MT", "colScale", "colScale("),
    row(199, OPK_MULTI_ARG, 14, "MT", "putElem", "putElem("),
    row(200, OPK_MULTI_ARG, 14, "MT", "putElemDirect", "putElemDirect("),
    row(201, OPK_MULTI_ARG, 14, "MT", "getElem", "getElem("),
    row(202, OPK_ONE_ARG, 14, "MT", "rowSize", "rowSize("),
    row(203, OPK_ONE_ARG, 14, "MT", "colSize", "colSize("),
    row(204, OPK_MULTI_ARG, 14, "MT", "initMatrix", "initMatrix("),
    row(205, OPK_MULTI_ARG, 14, "MT", "randMatrix", "randMatrix("),
    row(206, OPK_MULTI_ARG, 14, "MT", "Augment", "Augment("),
    row(207, OPK_MULTI_ARG, 14, "MT", "Stack", "Stack("),
    row(208, OPK_MULTI_ARG, 14, "MT", "rowScaleAdd", "rowScaleAdd("),
    row(209, OPK_MULTI_ARG, 14, "MT", "colScaleAdd", "colScaleAdd("),
    row(210, OPK_MULTI_ARG, 14, "MT", "subMatrix", "subMatrix("),
    row(211, OPK_MULTI_ARG, 14, "MT", "rowDel", "rowDel("),
    row(212, OPK_MULTI_ARG, 14, "MT", "colDel", "colDel("),
    row(213, OPK_MULTI_ARG, 14, "MT", "Resize", "Resize("),
    row(214, OPK_MULTI_ARG, 14, "MT", "Replace", "Replace("),
    row(215, OPK_ONE_ARG, 14, "MT", "outMatrix", "outMatrix("),
    row(216, OPK_MULTI_ARG, 14, "T", "normalPdf", "normalPdf("),
    row(217, OPK_MULTI_ARG, 14, "T", "normalCdf", "normalCdf("),
    row(218, OPK_MULTI_ARG, 14, "T", "tPdf", "tPdf("),
    row(219, OPK_MULTI_ARG, 14, "T", "tCdf", "tCdf("),
    row(220, OPK_MULTI_ARG, 14, "T", "chiSqPdf", "chiSqPdf("),
    row(221, OPK_MULTI_ARG, 14, "T", "chiSqCdf", "chiSqCdf("),
    row(222, OPK_MULTI_ARG, 14, "T", "FPdf", "FPdf("),
    row(223, OPK_MULTI_ARG, 14, "T", "FCdf", "FCdf("),
    row(224, OPK_MULTI_ARG, 14, "T", "binomPdf", "binomPdf("),
    row(225, OPK_MULTI_ARG, 14, "T", "binomCdf", "binomCdf("),
    row(226, OPK_MULTI_ARG, 14, "T", "poissonPdf", "poissonPdf("),
    row(227, OPK_MULTI_ARG, 14, "T", "poissonCdf", "poissonCdf("),
    row(228, OPK_MULTI_ARG, 14, "T", "geometPdf", "geometPdf("),
    row(229, OPK_MULTI_ARG, 14, "T", "geometCdf", "geometCdf("),
    row(230, OPK_MULTI_ARG, 14, "T", "weibullPdf", "weibullPdf("),
    row(231, OPK_MULTI_ARG, 14, "T", "weibullCdf", "weibullCdf("),
    row(232, OPK_MULTI_ARG, 14, "T", "gammaPdf", "gammaPdf("),
    row(233, OPK_MULTI_ARG, 14, "T", "gammaCdf", "gammaCdf("),
    row(234, OPK_MULTI_ARG, 14, "T", "exponPdf", "exponPdf("),
    row(235, OPK_MULTI_ARG, 14, "T", "exponCdf", "exponCdf("),
    row(236, OPK_MULTI_ARG, 14, "T", "Line", "Line("),
    row(237, OPK_MULTI_ARG, 14, "T", "Point", "Point("),
    row(238, OPK_MULTI_ARG, 14, "T", "Color", "Color("),
    row(239, OPK_MULTI_ARG, 14, "T", "Rect", "Rect("),
    row(240, OPK_MULTI_ARG, 14, "T", "fillRect", "fillRect("),
    row(241, OPK_MULTI_ARG, 14, "T", "Circle", "Circle("),
    row(242, OPK_MULTI_ARG, 14, "T", "fillCirc", "fillCirc("),
    row(243, OPK_MULTI_ARG, 14, "T", "Ellipse", "Ellipse("),
    row(244, OPK_MULTI_ARG, 14, "T", "fillEllip", "fillEllip("),
    row(245, OPK_NO_ARG, 14, "T", "clrDraw()", "clrDraw()"),
    row(246, OPK_NO_ARG, 14, "T", "updateDraw()", "updateDraw()"),
    row(247, OPK_MULTI_ARG, 14, "T", "moveTo", "moveTo("),
    row(248, OPK_MULTI_ARG, 14, "T", "lineTo", "lineTo("),
    row(249, OPK_MULTI_ARG, 14, "LT", "drawListY", "drawListY("),
    row(250, OPK_MULTI_ARG, 14, "LT", "drawListXY", "drawListXY("),
    row(251, OPK_MULTI_ARG, 14, "T", "initDraw", "initDraw("),
    row(252, OPK_BINARY, 14, "R", "U_ASCII_44", ","),
    row(253, OPK_BINARY, 14, "R", "", ""),
    row(254, OPK_BINARY, 14, "R", "", ""),
    row(255, OPK_PREFIX, 14, "R", "", ""),
}};
// clang-format on

// Each row's descriptor field: the position of the last descriptor of its
// opcode, as the start-up walk over the descriptors would leave it.
constexpr std::array<operator_entry, OPCODE_COUNT> with_descriptors(std::array<operator_entry, OPCODE_COUNT> rows) {
    // The walk goes upwards and overwrites, so the last descriptor of an opcode wins: if positions
    // 3 and 4 both carried opcode 19, row 19 would end with 4. A row whose opcode never turns up
    // keeps -1, the value that means no descriptor.
    for (std::size_t d = 0; d < argument_descriptor_rows.size(); ++d) {
        const int op = argument_descriptor_rows[d].opcode;
        // The test keeps the index below inside the array. A descriptor with an opcode outside
        // 0-255 is passed over here without a message, and the second loop of
        // descriptors_fit_kinds is what turns it into a compile error.
        if (op >= 0 && op < OPCODE_COUNT) {
            // The field is 16 bits wide, so positions up to 32767 fit; the explicit cast means the
            // compiler would not warn if the descriptor table ever grew beyond that.
            rows[static_cast<std::size_t>(op)].argument_descriptor = static_cast<std::int16_t>(d);
        }
    }
    // The parameter was taken by value, so the edits went into a copy and written_rows itself
    // keeps -1 in every descriptor field.
    return rows;
}

// This is the finished table. The checks and derived facts below read it rather than written_rows,
// because the descriptor check needs the filled field. Building it as constexpr lets the
// static_asserts look at the very rows the program will use.
constexpr std::array<operator_entry, OPCODE_COUNT> rows = with_descriptors(written_rows);

// Lookups use the opcode directly as an array index, so row i must hold opcode i. If rows 5 and 6
// were swapped, position 5 would hold opcode 6 and the result would be false.
constexpr bool in_opcode_order() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // This also catches a row left out of the list. The array would then be padded at its end
        // with a default entry, whose opcode is 0, and position 255 would not match.
        if (rows[i].opcode != static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
// One assertion covers two mistakes, a row out of place and an unknown flag letter, since row()
// reports the latter through an opcode of -1. When it fires and the order looks right, check the
// flag strings.
static_assert(in_opcode_order(), "operator rows must be written in opcode order with known flags");

// Every function (kinds 3-8) has a descriptor and nothing else has one; a one-argument function takes one argument, a
// function of kind 3 at least two.
constexpr bool descriptors_fit_kinds() {
    // The first loop looks from the rows towards the descriptors; the second, further down, looks
    // at the descriptors themselves. Both are needed, because a descriptor with an opcode out of
    // range never reaches a row.
    for (const operator_entry& e : rows) {
        // The comparison relies on the numbering of operator_kind: the operators are 0-2 and the
        // functions start at OPK_MULTI_ARG, which is 3. A new operator kind numbered above 2 would
        // be taken for a function here and be required to have a descriptor.
        const bool wants = e.kind >= OPK_MULTI_ARG;
        // The two conditions must agree, so this rejects both a function without a descriptor and
        // an operator that has one. Row 5, a binary operator, must keep -1, while row 7, a
        // one-argument function, must have a position of 0 or more.
        if (wants != (e.argument_descriptor >= 0)) {
            return false;
        }
        // Operators have -1 here, which must not be used as an index, so the argument count is
        // looked up only for rows that have a descriptor.
        if (e.argument_descriptor >= 0) {
            const int count = argument_descriptor_rows[static_cast<std::size_t>(e.argument_descriptor)].count;
            // Only kinds 3 and 4 have their count tested. For the calculus functions, the
            // functions written with "()" and the custom calls, any count passes, so a wrong one
            // there will not stop the build.
            if ((e.kind == OPK_ONE_ARG && count != 1) || (e.kind == OPK_MULTI_ARG && count < 2)) {
                return false;
            }
        }
    }
    // with_descriptors skips an entry whose opcode is outside 0-255, so it leaves no trace in the
    // rows; it has to be looked for in the descriptor table itself.
    for (const argument_descriptor& d : argument_descriptor_rows) {
        if (d.opcode < 0 || d.opcode >= OPCODE_COUNT) {
            return false;
        }
    }
    return true;
}
// Adding a function therefore takes two edits, its row here and a descriptor with the same opcode
// in argument_descriptor_rows.h; with only one of them done the build stops at this line.
static_assert(descriptors_fit_kinds());

// level_directions uses the precedence of a row as an array index without testing it, and this
// check states the range it depends on, 0 to 14.
constexpr bool precedences_in_range() {
    for (const operator_entry& e : rows) {
        if (e.precedence < 0 || e.precedence >= PRECEDENCE_LEVELS) {
            return false;
        }
    }
    return true;
}
// Raising a precedence to 15 or more fails here unless PRECEDENCE_LEVELS is raised too; the
// assertion on LOWEST_BINDING_PRECEDENCE further down would then need its constant changed as
// well.
static_assert(precedences_in_range());

// Per level: the right-to-left flag of the row with the highest opcode there.
constexpr std::array<bool, PRECEDENCE_LEVELS> level_directions() {
    // The braces set every level to false first, so a level that no row uses, such as 4, comes out
    // as left to right.
    std::array<bool, PRECEDENCE_LEVELS> right_to_left{};
    for (const operator_entry& e : rows) {  // in opcode order: the last row of a level decides
        // Plain assignment, not an "or", is what makes the last row count. At level 14 row 251
        // writes false, then rows 252 to 255 write true, so the level ends right to left. Level 5
        // ends with row 57, which has no R, so it runs left to right.
        right_to_left[static_cast<std::size_t>(e.precedence)] = e.right_to_left != 0;
    }
    return right_to_left;
}
// Worked out once at compile time, so level_right_to_left is a plain array read at run time and
// the assertions below can test the result.
constexpr std::array<bool, PRECEDENCE_LEVELS> directions = level_directions();

constexpr int find_highest_precedence() {
    // Starting at 0 is correct because precedences_in_range has already ruled out negative levels.
    int highest = 0;
    for (const operator_entry& e : rows) {
        highest = e.precedence > highest ? e.precedence : highest;
    }
    return highest;
}
constexpr int highest_level = find_highest_precedence();
// The header constant is written by hand while highest_level is computed from the rows. This keeps
// the two equal, so code may use either one as the last level to bind.
static_assert(highest_level == LOWEST_BINDING_PRECEDENCE);
// Level 14 gets its direction from row 255 alone. Dropping the R there would turn the whole level
// round even with the flag still on rows 252 to 254, and this line would stop the build.
static_assert(directions[0] && directions[14], "prefix roots and function arguments bind right to left");
// With this direction 2^3^2 gives 8^2 = 64; right to left it would give 2^9 = 512. The last row of
// level 3 is 26, inv_power, so an R added to that row would change how power groups too.
static_assert(!directions[3], "power binds left to right: 2^3^2 is (2^3)^2");

// The row handed out for an opcode outside the table. Only the opcode differs from the member
// defaults, so its kind is OPK_BINARY, just like multiply; a caller that must tell a bad opcode
// apart has to look for opcode -1, not at the kind.
constexpr operator_entry no_row = [] {
    operator_entry e;
    e.opcode = -1;
    return e;
}();

}  // namespace

// The public copy of the checked rows. The header declares it extern, which gives this const
// object external linkage, and its initializer is a constant expression, so it is ready before any
// start-up code in other source files reads it.
const std::array<operator_entry, OPCODE_COUNT> operator_table = rows;

// Returns a reference to an object that lives as long as the program, either a table row or
// no_row, so callers may keep it and need no null test.
const operator_entry& operator_row(int opcode) {
    // Both ends are tested while the value is still signed: 255 is the last opcode accepted, and
    // 256 and -1 both give no_row. Without the lower test, -1 would become a huge index in the
    // cast below.
    if (opcode < 0 || opcode >= OPCODE_COUNT) {
        return no_row;
    }
    return operator_table[static_cast<std::size_t>(opcode)];
}

// The answer belongs to the level, not to a single operator. Level 14 gives true even for
// functions such as sin, whose own row has no right-to-left flag.
bool level_right_to_left(int precedence) {
    // Levels such as -1 or 15 answer false, the same as a real left-to-right level, so the result
    // cannot be used to test whether a level exists.
    if (precedence < 0 || precedence >= PRECEDENCE_LEVELS) {
        return false;
    }
    return directions[static_cast<std::size_t>(precedence)];
}

// The value is itself a level in use, so a loop over the levels must include it: 0 to 14 is
// fifteen passes, and stopping one short would leave out the functions and the argument
// separators.
int highest_precedence() { return highest_level; }

}  // namespace vexlor
