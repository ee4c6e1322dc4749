#pragma once
// The built-in argument descriptor rows as constant data, for the files that
// derive from them at compile time (the operator table's descriptor fields).
// Other code uses argument_descriptors.h.

#include <array>
#include <cstddef>
#include <initializer_list>

#include "expression/tables/argument_descriptors.h"

namespace vexlor {

namespace descriptor_rows_detail {

inline constexpr argument_type REAL = ARG_REAL;
inline constexpr argument_type CPLX = ARG_COMPLEX;
inline constexpr argument_type MAT = ARG_MATRIX;
inline constexpr argument_type LIST = ARG_LIST;
inline constexpr argument_type VAR = ARG_VARIABLE;
inline constexpr argument_type OPT = ARG_OPTIONAL_REAL;
inline constexpr argument_type ELEM = ARG_REAL_ELEMENTWISE;

// A row: the opcode, the argument count as written, and the types of the
// places in use (the rest stay ARG_NONE). The count is written out rather
// than derived so that the start-up check can catch a row whose count and
// types disagree.
constexpr argument_descriptor desc(int opcode, int count, std::initializer_list<argument_type> types) {
    argument_descriptor d;
    d.opcode = opcode;
    d.count = count;
    std::size_t i = 0;
    for (const argument_type t : types) {
        if (i < d.types.size()) {
            d.types[i] = t;
        }
        ++i;
    }
    return d;
}

}  // namespace descriptor_rows_detail

// clang-format off
inline constexpr std::array<argument_descriptor, ARGUMENT_DESCRIPTOR_COUNT> argument_descriptor_rows = [] {
    using namespace descriptor_rows_detail;
    return std::array<argument_descriptor, ARGUMENT_DESCRIPTOR_COUNT>{{
        desc(143, 1, {CPLX}),  // Func2(
        desc(7, 1, {CPLX}),  // sin(
        desc(8, 1, {CPLX}),  // cos(
        desc(9, 1, {CPLX}),  // tan(
        desc(11, 1, {CPLX}),  // ln(
        desc(12, 1, {CPLX}),  // log(
        desc(21, 1, {CPLX}),  // asin(
        desc(22, 1, {CPLX}),  // acos(
        desc(23, 1, {CPLX}),  // atan(
        desc(29, 1, {CPLX}),  // sinh(
        desc(30, 1, {CPLX}),  // cosh(
        desc(31, 1, {CPLX}),  // tanh(
        desc(32, 1, {CPLX}),  // asinh(
        desc(33, 1, {CPLX}),  // acosh(
        desc(34, 1, {CPLX}),  // atanh(
        desc(144, 1, {CPLX}),  // Gamma(
        desc(135, 1, {CPLX}),  // Conj(
        desc(136, 1, {CPLX}),  // Real(
        desc(137, 1, {CPLX}),  // Imag(
        desc(138, 1, {CPLX}),  // Angle(
        desc(159, 1, {CPLX}),  // toHMS(
        desc(160, 1, {CPLX}),  // fromHMS(
        desc(163, 1, {CPLX}),  // degToRad(
        desc(164, 1, {CPLX}),  // radToDeg(
        desc(63, 1, {CPLX}),  // NOT(

        desc(142, 2, {CPLX, CPLX}),  // Func1(
        desc(184, 2, {CPLX, CPLX}),  // Max(
        desc(185, 2, {CPLX, CPLX}),  // Min(
        desc(146, 2, {CPLX, CPLX}),  // Beta(

        desc(18, 1, {ELEM}),  // abs(
        desc(145, 1, {ELEM}),  // Sign(
        desc(48, 1, {ELEM}),  // iPart(
        desc(49, 1, {ELEM}),  // fPart(
        desc(50, 1, {ELEM}),  // Floor(
        desc(51, 1, {ELEM}),  // Ceil(
        desc(161, 1, {ELEM}),  // Mant(
        desc(162, 1, {ELEM}),  // Xpon(

        desc(19, 2, {ELEM, REAL}),  // Round(
        desc(20, 2, {ELEM, REAL}),  // Trunc(

        desc(186, 1, {REAL}),  // randSeed(
        desc(189, 1, {REAL}),  // randPois(
        desc(77, 1, {REAL}),  // Iden(
        desc(158, 1, {REAL}),  // Error(
        desc(167, 1, {REAL}),  // DATE()
        desc(166, 1, {REAL}),  // TIME()
        desc(171, 1, {REAL}),  // dayOfWeek(
        desc(165, 1, {REAL}),  // delay(
        desc(172, 1, {REAL}),  // clrMem(
        desc(173, 1, {REAL}),  // entStats(
        desc(174, 1, {REAL}),  // getStatsX(
        desc(175, 1, {REAL}),  // getStatsY(
        desc(178, 1, {REAL}),  // dispStatsList()
        desc(179, 1, {REAL}),  // initPlot()
        desc(245, 1, {REAL}),  // clrDraw()
        desc(246, 1, {REAL}),  // updateDraw()
        desc(123, 1, {REAL}),  // XtoList()
        desc(124, 1, {REAL}),  // YtoList()
        desc(180, 1, {REAL}),  // fnMin(
        desc(181, 1, {REAL}),  // fnMax(
        desc(182, 1, {REAL}),  // fnRoot(
        desc(183, 1, {REAL}),  // fnDeriv(

        desc(4, 2, {REAL, REAL}),  // fmod(
        desc(52, 2, {REAL, REAL}),  // nPr(
        desc(53, 2, {REAL, REAL}),  // nCr(
        desc(187, 2, {REAL, REAL}),  // randNorm(
        desc(188, 2, {REAL, REAL}),  // randBin(
        desc(190, 2, {REAL, REAL}),  // randInt(
        desc(194, 2, {REAL, REAL}),  // atan2(
        desc(192, 2, {REAL, REAL}),  // lcm(
        desc(193, 2, {REAL, REAL}),  // gcd(
        desc(147, 2, {REAL, REAL}),  // Jn(
        desc(148, 2, {REAL, REAL}),  // Yn(
        desc(139, 2, {REAL, REAL}),  // zDeg(
        desc(140, 2, {REAL, REAL}),  // zRad(
        desc(141, 2, {REAL, REAL}),  // zPhase(
        desc(168, 2, {REAL, REAL}),  // deltaDAYS(
        desc(169, 2, {REAL, REAL}),  // deltaDAYS30(
        desc(170, 2, {REAL, REAL}),  // DATE+(
        desc(176, 2, {REAL, REAL}),  // putStatsX(
        desc(177, 2, {REAL, REAL}),  // putStatsY(
        desc(205, 2, {REAL, REAL}),  // randMatrix(
        desc(218, 2, {REAL, REAL}),  // tPdf(
        desc(220, 2, {REAL, REAL}),  // chiSqPdf(
        desc(226, 2, {REAL, REAL}),  // poissonPdf(
        desc(227, 2, {REAL, REAL}),  // poissonCdf(
        desc(228, 2, {REAL, REAL}),  // geometPdf(
        desc(229, 2, {REAL, REAL}),  // geometCdf(
        desc(234, 2, {REAL, REAL}),  // exponPdf(
        desc(237, 2, {REAL, REAL}),  // Point(
        desc(247, 2, {REAL, REAL}),  // moveTo(
        desc(248, 2, {REAL, REAL}),  // lineTo(

        desc(191, 2, {CPLX, REAL}),  // logb(

        desc(204, 3, {REAL, REAL, REAL}),  // initMatrix(
        desc(216, 3, {REAL, REAL, REAL}),  // normalPdf(
        desc(219, 3, {REAL, REAL, REAL}),  // tCdf(
        desc(221, 3, {REAL, REAL, REAL}),  // chiSqCdf(
        desc(222, 3, {REAL, REAL, REAL}),  // FPdf(
        desc(224, 3, {REAL, REAL, REAL}),  // binomPdf(
        desc(225, 3, {REAL, REAL, REAL}),  // binomCdf(
        desc(230, 3, {REAL, REAL, REAL}),  // weibullPdf(
        desc(232, 3, {REAL, REAL, REAL}),  // gammaPdf(
        desc(235, 3, {REAL, REAL, REAL}),  // exponCdf(
        desc(238, 3, {REAL, REAL, REAL}),  // Color(
        desc(241, 3, {REAL, REAL, REAL}),  // Circle(
        desc(242, 3, {REAL, REAL, REAL}),  // fillCirc(

        desc(217, 4, {REAL, REAL, REAL, REAL}),  // normalCdf(
        desc(223, 4, {REAL, REAL, REAL, REAL}),  // FCdf(
        desc(231, 4, {REAL, REAL, REAL, REAL}),  // weibullCdf(
        desc(233, 4, {REAL, REAL, REAL, REAL}),  // gammaCdf(
        desc(236, 4, {REAL, REAL, REAL, REAL}),  // Line(
        desc(239, 4, {REAL, REAL, REAL, REAL}),  // Rect(
        desc(240, 4, {REAL, REAL, REAL, REAL}),  // fillRect(
        desc(243, 4, {REAL, REAL, REAL, REAL}),  // Ellipse(
        desc(244, 4, {REAL, REAL, REAL, REAL}),  // fillEllip(
        desc(251, 4, {REAL, REAL, REAL, REAL}),  // initDraw(

        desc(202, 1, {MAT}),  // rowSize(
        desc(203, 1, {MAT}),  // colSize(
        desc(133, 1, {MAT}),  // matixToList(
        desc(215, 1, {MAT}),  // outMatrix(
        desc(73, 1, {MAT}),  // solveLU(
        desc(74, 1, {MAT}),  // solveQR(
        desc(75, 1, {MAT}),  // solveCH(
        desc(76, 1, {MAT}),  // solveSV(
        desc(70, 1, {MAT}),  // Det(
        desc(72, 1, {MAT}),  // rref(
        desc(78, 1, {MAT}),  // Diag(
        desc(79, 1, {MAT}),  // Trace(
        desc(80, 1, {MAT}),  // Rank(
        desc(81, 1, {MAT}),  // SVL(
        desc(82, 1, {MAT}),  // LU_L(
        desc(83, 1, {MAT}),  // LU_U(
        desc(84, 1, {MAT}),  // LU_P(
        desc(85, 1, {MAT}),  // Cholesky(
        desc(86, 1, {MAT}),  // QR_Q(
        desc(87, 1, {MAT}),  // QR_R(
        desc(88, 1, {MAT}),  // SVD_U(
        desc(89, 1, {MAT}),  // SVD_V(
        desc(91, 1, {MAT}),  // Norm(
        desc(92, 1, {MAT}),  // rowNorm(
        desc(93, 1, {MAT}),  // colNorm(
        desc(90, 1, {MAT}),  // Cond(
        desc(96, 1, {MAT}),  // eigenVal(
        desc(97, 1, {MAT}),  // eigenVec(

        desc(211, 2, {MAT, REAL}),  // rowDel(
        desc(212, 2, {MAT, REAL}),  // colDel(

        desc(195, 3, {MAT, REAL, REAL}),  // rowSwap(
        desc(196, 3, {MAT, REAL, REAL}),  // colSwap(
        desc(197, 3, {MAT, REAL, REAL}),  // rowScale(
        desc(198, 3, {MAT, REAL, REAL}),  // colScale(
        desc(201, 3, {MAT, REAL, REAL}),  // getElem(
        desc(213, 3, {MAT, REAL, REAL}),  // Resize(

        desc(199, 4, {MAT, REAL, REAL, REAL}),  // putElem(
        desc(200, 4, {MAT, REAL, REAL, REAL}),  // putElemDirect(
        desc(208, 4, {MAT, REAL, REAL, REAL}),  // rowScaleAdd(
        desc(209, 4, {MAT, REAL, REAL, REAL}),  // colScaleAdd(

        desc(210, 5, {MAT, REAL, REAL, REAL, REAL}),  // subMatrix(

        desc(206, 2, {MAT, MAT}),  // Augment(
        desc(207, 2, {MAT, MAT}),  // Stack(
        desc(94, 2, {MAT, MAT}),  // dotP(
        desc(95, 2, {MAT, MAT}),  // crossP(

        desc(214, 4, {MAT, MAT, REAL, REAL}),  // Replace(

        desc(98, 1, {LIST}),  // listMax(
        desc(99, 1, {LIST}),  // listMean(
        desc(100, 1, {LIST}),  // listMedian(
        desc(101, 1, {LIST}),  // listMin(
        desc(102, 1, {LIST}),  // listProd(
        desc(103, 1, {LIST}),  // listStdDev(
        desc(104, 1, {LIST}),  // listSum(
        desc(105, 1, {LIST}),  // listVariance(
        desc(106, 1, {LIST}),  // cumSum(
        desc(111, 1, {LIST}),  // deltaList(
        desc(129, 1, {LIST}),  // DFT(
        desc(130, 1, {LIST}),  // IDFT(
        desc(107, 1, {LIST}),  // sortA(
        desc(108, 1, {LIST}),  // sortD(
        desc(112, 1, {LIST}),  // listSize(
        desc(114, 1, {LIST}),  // reverse(
        desc(116, 1, {LIST}),  // listToX(
        desc(117, 1, {LIST}),  // listToY(
        desc(118, 1, {LIST}),  // outList(
        desc(125, 1, {LIST}),  // listType(
        desc(127, 1, {LIST}),  // sortKeyInit(

        desc(134, 2, {LIST, REAL}),  // listToMatrix(
        desc(113, 2, {LIST, REAL}),  // listResize(
        desc(122, 2, {LIST, REAL}),  // getListElem(
        desc(131, 2, {LIST, REAL}),  // setListTopRow(

        desc(115, 2, {LIST, CPLX}),  // listPos(

        desc(109, 2, {LIST, LIST}),  // augList(
        desc(126, 2, {LIST, LIST}),  // sortKey(

        desc(119, 3, {LIST, REAL, REAL}),  // subList(
        desc(128, 3, {LIST, REAL, REAL}),  // delSubList(
        desc(132, 3, {LIST, REAL, REAL}),  // swapListElem(

        desc(120, 3, {LIST, REAL, CPLX}),  // putListElem(
        desc(121, 3, {LIST, REAL, CPLX}),  // putListElemDir(

        desc(110, 2, {REAL, CPLX}),  // initList(

        desc(249, 2, {LIST, OPT}),  // drawListY(

        desc(250, 3, {LIST, LIST, OPT}),  // drawListXY(

        desc(149, 5, {REAL, VAR, REAL, REAL, OPT}),  // fnInt(

        desc(150, 3, {REAL, VAR, REAL}),  // fnDeriv(

        desc(151, 4, {REAL, VAR, REAL, REAL}),  // fnMin(
        desc(152, 4, {REAL, VAR, REAL, REAL}),  // fnMax(
        desc(155, 4, {REAL, VAR, REAL, REAL}),  // fnRoot(

        desc(153, 3, {CPLX, VAR, CPLX}),  // fnEval(

        desc(154, 4, {CPLX, VAR, REAL, REAL}),  // Seq(
        desc(156, 4, {CPLX, VAR, REAL, REAL}),  // Summ(
        desc(157, 4, {CPLX, VAR, REAL, REAL}),  // Prod(
    }};
}();
// clang-format on

}  // namespace vexlor
