// The function catalog: its thirteen categories and its 192 entries, each
// category's entries in catalog order.

#include <array>
#include <cstddef>

#include "frontend/catalog/catalog_tables.h"

namespace vexlor {

namespace {

// Indexed by the value of function_category, so the order here must follow the enumeration: index
// 3 is DISTRIBUTION_FUNCTION and gives "Distribution Function". The same index is the row in the
// dialog's category list. One name too many fails to compile, but one too few leaves an empty name
// at the end, so a new category needs the enumeration, FUNCTION_CATEGORY_COUNT and this list
// changed together. The last name has no entries in the table below, because custom functions are
// listed at run time.
constexpr std::array<std::string_view, FUNCTION_CATEGORY_COUNT> category_names{{
    "General Math Function",
    "Complex Function",
    "Probability Function",
    "Distribution Function",
    "Variable based Function",
    "List Math Function",
    "List Command Function",
    "Matrix Math Function",
    "Matrix Command Function",
    "Drawing Command Function",
    "Date/Time Function",
    "Miscellaneous Function",
    "Custom Function",
}};

// Builds one row of the table with the category in front, although the struct starts with the key;
// the different types of the arguments keep a swapped order from passing unnoticed. The signature
// is a view, so it must refer to text that lives as long as the table, as string literals do. The
// table has a fixed size: a row too many fails to compile, while a row too few leaves an entry
// with key 0 and no signature, which would be listed under GENERAL_MATH_FUNCTION, the default
// category. FUNCTION_ENTRY_COUNT therefore has to change with the rows.
constexpr function_entry e(function_category c, key_code key, std::string_view signature) {
    return function_entry{key, c, signature};
}

// clang-format off
constexpr std::array<function_entry, FUNCTION_ENTRY_COUNT> entries{{
    e(GENERAL_MATH_FUNCTION, 404, "atan2(y, x)"),
    e(GENERAL_MATH_FUNCTION, 430, "Bessel Jn(order, x)"),
    e(GENERAL_MATH_FUNCTION, 431, "Bessel Yn(order, x)"),
    e(GENERAL_MATH_FUNCTION, 407, "Beta(z1, z2)"),
    e(GENERAL_MATH_FUNCTION, 168, "Ceiling(z)"),
    e(GENERAL_MATH_FUNCTION, 488, "degToRad(z)"),
    e(GENERAL_MATH_FUNCTION, 482, "Error(n)"),
    e(GENERAL_MATH_FUNCTION, 167, "Floor(z)"),
    e(GENERAL_MATH_FUNCTION, 114, "fmod(x,y)"),
    e(GENERAL_MATH_FUNCTION, 174, "Fractional Part(z)"),
    e(GENERAL_MATH_FUNCTION, 176, "Gamma(z)"),
    e(GENERAL_MATH_FUNCTION, 406, "gcd(n1, n2)"),
    e(GENERAL_MATH_FUNCTION, 124, "Integer Part(z)"),
    e(GENERAL_MATH_FUNCTION, 405, "lcm(n1, n2)"),
    e(GENERAL_MATH_FUNCTION, 403, "logb(z, base)"),
    e(GENERAL_MATH_FUNCTION, 486, "Mant(z)"),
    e(GENERAL_MATH_FUNCTION, 400, "Max(z1, z2)"),
    e(GENERAL_MATH_FUNCTION, 401, "Min(z1, z2)"),
    e(GENERAL_MATH_FUNCTION, 489, "radToDeg(z)"),
    e(GENERAL_MATH_FUNCTION, 119, "Round(z, n)"),
    e(GENERAL_MATH_FUNCTION, 177, "Sign(x)"),
    e(GENERAL_MATH_FUNCTION, 108, "Trunc(z, n)"),
    e(GENERAL_MATH_FUNCTION, 487, "Xpon(z)"),

    e(COMPLEX_FUNCTION, 169, "Complex Conjugate(z)"),
    e(COMPLEX_FUNCTION, 171, "Complex Imaginary Part(z)"),
    e(COMPLEX_FUNCTION, 19, "Complex Magnitude(z)"),
    e(COMPLEX_FUNCTION, 172, "Complex Polar Angle(z)"),
    e(COMPLEX_FUNCTION, 170, "Complex Real Part(z)"),
    e(COMPLEX_FUNCTION, 178, "zDeg(modulus, phase angle)"),
    e(COMPLEX_FUNCTION, 180, "zPhase(modulus, phase angle)"),
    e(COMPLEX_FUNCTION, 179, "zRad(modulus, phase angle)"),

    e(PROBABILITY_FUNCTION, 175, "nCr(n, r)"),
    e(PROBABILITY_FUNCTION, 125, "nPr(n, r)"),
    e(PROBABILITY_FUNCTION, 421, "randBin(p, n)"),
    e(PROBABILITY_FUNCTION, 423, "randInt(lower, upper)"),
    e(PROBABILITY_FUNCTION, 402, "randNorm(mean, std dev)"),
    e(PROBABILITY_FUNCTION, 118, "Random Number"),
    e(PROBABILITY_FUNCTION, 422, "randPois(x)"),
    e(PROBABILITY_FUNCTION, 446, "randSeed(x)"),

    e(DISTRIBUTION_FUNCTION, 358, "binomPdf(x, n, p)"),
    e(DISTRIBUTION_FUNCTION, 359, "binomCdf(x, n, p)"),
    e(DISTRIBUTION_FUNCTION, 354, "chiSqPdf(x, df)"),
    e(DISTRIBUTION_FUNCTION, 355, "chiSqCdf(lower, upper, df)"),
    e(DISTRIBUTION_FUNCTION, 368, "exponPdf(x, lambda)"),
    e(DISTRIBUTION_FUNCTION, 369, "exponCdf(lower, upper, lambda)"),
    e(DISTRIBUTION_FUNCTION, 356, "FPdf(x, n, d)"),
    e(DISTRIBUTION_FUNCTION, 357, "FCdf(lower, upper, n, d)"),
    e(DISTRIBUTION_FUNCTION, 366, "gammaPdf(x, alpha, lambda)"),
    e(DISTRIBUTION_FUNCTION, 367, "gammaCdf(lower, upper, alpha, lambda)"),
    e(DISTRIBUTION_FUNCTION, 362, "geometPdf(x, p)"),
    e(DISTRIBUTION_FUNCTION, 363, "geometCdf(x, p)"),
    e(DISTRIBUTION_FUNCTION, 350, "normalPdf(x, u, sigma)"),
    e(DISTRIBUTION_FUNCTION, 351, "normalCdf(lower, upper, u, sigma)"),
    e(DISTRIBUTION_FUNCTION, 360, "poissonPdf(x, u)"),
    e(DISTRIBUTION_FUNCTION, 361, "poissonCdf(x, u)"),
    e(DISTRIBUTION_FUNCTION, 352, "tPdf(x, df)"),
    e(DISTRIBUTION_FUNCTION, 353, "tCdf(lower, upper, df)"),
    e(DISTRIBUTION_FUNCTION, 364, "weibullPdf(x, alpha, beta)"),
    e(DISTRIBUTION_FUNCTION, 365, "weibullCdf(lower, upper, alpha, beta)"),

    e(VARIABLE_BASED_FUNCTION, 477, "fnDeriv(expression, variable, value)"),
    e(VARIABLE_BASED_FUNCTION, 478, "fnEval(expression, variable, value)"),
    e(VARIABLE_BASED_FUNCTION, 468, "fnInt(expression, variable, lower, upper [, tolerance])"),
    e(VARIABLE_BASED_FUNCTION, 476, "fnMax(expression, variable, lower, upper)"),
    e(VARIABLE_BASED_FUNCTION, 475, "fnMin(expression, variable, lower, upper)"),
    e(VARIABLE_BASED_FUNCTION, 483, "fnRoot(expression, variable, lower, upper)"),
    e(VARIABLE_BASED_FUNCTION, 480, "Product(expression, variable, start, end)"),
    e(VARIABLE_BASED_FUNCTION, 481, "Seq(expression, variable, begin, end)"),
    e(VARIABLE_BASED_FUNCTION, 479, "Summation(expression, variable, start, end)"),

    e(LIST_MATH_FUNCTION, 458, "cumSum(list)"),
    e(LIST_MATH_FUNCTION, 465, "deltaList(list)"),
    e(LIST_MATH_FUNCTION, 444, "DFT(list)"),
    e(LIST_MATH_FUNCTION, 445, "IDFT(list)"),
    e(LIST_MATH_FUNCTION, 450, "listMax(list)"),
    e(LIST_MATH_FUNCTION, 451, "listMean(list)"),
    e(LIST_MATH_FUNCTION, 452, "listMedian(list)"),
    e(LIST_MATH_FUNCTION, 453, "listMin(list)"),
    e(LIST_MATH_FUNCTION, 454, "listProd(list)"),
    e(LIST_MATH_FUNCTION, 455, "listStdDev(list)"),
    e(LIST_MATH_FUNCTION, 456, "listSum(list)"),
    e(LIST_MATH_FUNCTION, 457, "listVariance(list)"),
    e(LIST_MATH_FUNCTION, 481, "Seq(expression, variable, begin, end)"),

    e(LIST_COMMAND_FUNCTION, 463, "augList(list1, list2)"),
    e(LIST_COMMAND_FUNCTION, 443, "delSubList(list, row1, row2)"),
    e(LIST_COMMAND_FUNCTION, 447, "drawListY(list [, fit y?])"),
    e(LIST_COMMAND_FUNCTION, 448, "drawListXY(list1, list2 [, x & y fitting?])"),
    e(LIST_COMMAND_FUNCTION, 439, "getListElem(list, row)"),
    e(LIST_COMMAND_FUNCTION, 464, "initList(rows, value)"),
    e(LIST_COMMAND_FUNCTION, 470, "listPos(list, x)"),
    e(LIST_COMMAND_FUNCTION, 467, "listResize(list, size)"),
    e(LIST_COMMAND_FUNCTION, 466, "listSize(list)"),
    e(LIST_COMMAND_FUNCTION, 461, "listToMatrix(list, rows)"),
    e(LIST_COMMAND_FUNCTION, 471, "listToX(list)"),
    e(LIST_COMMAND_FUNCTION, 472, "listToY(list)"),
    e(LIST_COMMAND_FUNCTION, 440, "listType(list)"),
    e(LIST_COMMAND_FUNCTION, 462, "matrixToList(matrix)"),
    e(LIST_COMMAND_FUNCTION, 435, "outList(list)"),
    e(LIST_COMMAND_FUNCTION, 437, "putListElem(list, row, value)"),
    e(LIST_COMMAND_FUNCTION, 438, "putListElemDirect(list, row, value)"),
    e(LIST_COMMAND_FUNCTION, 469, "reverse(list)"),
    e(LIST_COMMAND_FUNCTION, 399, "setListTopRow(list, row)"),
    e(LIST_COMMAND_FUNCTION, 459, "sortA(list)"),
    e(LIST_COMMAND_FUNCTION, 460, "sortD(list)"),
    e(LIST_COMMAND_FUNCTION, 441, "sortKey(key list, list)"),
    e(LIST_COMMAND_FUNCTION, 442, "sortKeyInit(list)"),
    e(LIST_COMMAND_FUNCTION, 436, "subList(list, row1, row2)"),
    e(LIST_COMMAND_FUNCTION, 398, "swapListElem(list, row1, row2)"),
    e(LIST_COMMAND_FUNCTION, 473, "XtoList()"),
    e(LIST_COMMAND_FUNCTION, 474, "YtoList()"),

    e(MATRIX_MATH_FUNCTION, 1211, "Cholesky(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1217, "colNorm(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1224, "Cond(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1219, "crossP(matrix1, matrix2)"),
    e(MATRIX_MATH_FUNCTION, 1200, "Determinant(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1218, "dotP(matrix1, matrix2)"),
    e(MATRIX_MATH_FUNCTION, 1225, "eigenVal(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1226, "eigenVec(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1208, "LU_L(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1210, "LU_P(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1209, "LU_U(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1223, "Norm(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1212, "QR_Q(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1213, "QR_R(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1206, "Rank(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1216, "rowNorm(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1202, "rref(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1207, "SLV(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1221, "solveCH(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1203, "solveLU(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1220, "solveQR(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1222, "solveSV(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1214, "SVD_U(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1215, "SVD_V(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1205, "Trace(matrix)"),
    e(MATRIX_MATH_FUNCTION, 1204, "Transpose"),

    e(MATRIX_COMMAND_FUNCTION, 417, "Augment(matrix1, matrix2)"),
    e(MATRIX_COMMAND_FUNCTION, 426, "colDelete(matrix, col)"),
    e(MATRIX_COMMAND_FUNCTION, 411, "colScale(matrix, col, scale)"),
    e(MATRIX_COMMAND_FUNCTION, 419, "colScaleAdd(matrix, col1, col2, scale)"),
    e(MATRIX_COMMAND_FUNCTION, 415, "colSize(matrix)"),
    e(MATRIX_COMMAND_FUNCTION, 409, "colSwap(matrix, col1, col2)"),
    e(MATRIX_COMMAND_FUNCTION, 432, "Diag(matrix)"),
    e(MATRIX_COMMAND_FUNCTION, 413, "getElem(matrix, row, col)"),
    e(MATRIX_COMMAND_FUNCTION, 1201, "Identity(size)"),
    e(MATRIX_COMMAND_FUNCTION, 416, "initMatrix(rows, cols, value)"),
    e(MATRIX_COMMAND_FUNCTION, 461, "listToMatrix(list, rows)"),
    e(MATRIX_COMMAND_FUNCTION, 462, "matrixToList(matrix)"),
    e(MATRIX_COMMAND_FUNCTION, 433, "outMatrix(matrix)"),
    e(MATRIX_COMMAND_FUNCTION, 412, "putElem(matrix, row, col, value)"),
    e(MATRIX_COMMAND_FUNCTION, 434, "putElemDirect(matrix, row, col, value)"),
    e(MATRIX_COMMAND_FUNCTION, 428, "randMatrix(rows, cols)"),
    e(MATRIX_COMMAND_FUNCTION, 429, "Replace(matrix1, matrix2, row, col)"),
    e(MATRIX_COMMAND_FUNCTION, 427, "Resize(matrix, rows, cols)"),
    e(MATRIX_COMMAND_FUNCTION, 425, "rowDelete(matrix, row)"),
    e(MATRIX_COMMAND_FUNCTION, 410, "rowScale(matrix, row, scale)"),
    e(MATRIX_COMMAND_FUNCTION, 418, "rowScaleAdd(matrix, row1, row2, scale)"),
    e(MATRIX_COMMAND_FUNCTION, 414, "rowSize(matrix)"),
    e(MATRIX_COMMAND_FUNCTION, 408, "rowSwap(matrix, row1, row2)"),
    e(MATRIX_COMMAND_FUNCTION, 424, "Stack(matrix1, matrix2)"),
    e(MATRIX_COMMAND_FUNCTION, 420, "subMatrix(matrix, row1, col1, row2, col2)"),

    e(DRAWING_COMMAND_FUNCTION, 496, "Circle(x, y, radius)"),
    e(DRAWING_COMMAND_FUNCTION, 490, "clrDraw()"),
    e(DRAWING_COMMAND_FUNCTION, 491, "Color(red, green, blue)"),
    e(DRAWING_COMMAND_FUNCTION, 447, "drawListY(list [, fit y?])"),
    e(DRAWING_COMMAND_FUNCTION, 448, "drawListXY(list1, list2 [, x & y fitting?])"),
    e(DRAWING_COMMAND_FUNCTION, 498, "Ellipse(x, y, x radius, y radius)"),
    e(DRAWING_COMMAND_FUNCTION, 497, "fillCirc(x, y, radius)"),
    e(DRAWING_COMMAND_FUNCTION, 499, "fillEllip(x, y, x radius, y radius)"),
    e(DRAWING_COMMAND_FUNCTION, 495, "fillRect(x1, y1, x2, y2)"),
    e(DRAWING_COMMAND_FUNCTION, 449, "initDraw(clear drawing?, init plot?, show plots?, show grid?)"),
    e(DRAWING_COMMAND_FUNCTION, 493, "Line(x1, y1, x2, y2)"),
    e(DRAWING_COMMAND_FUNCTION, 197, "lineTo(x, y)"),
    e(DRAWING_COMMAND_FUNCTION, 198, "moveTo(x, y)"),
    e(DRAWING_COMMAND_FUNCTION, 492, "Point(x, y)"),
    e(DRAWING_COMMAND_FUNCTION, 494, "Rect(x1, y1, x2, y2)"),
    e(DRAWING_COMMAND_FUNCTION, 199, "updateDraw()"),

    e(DATE_TIME_FUNCTION, 386, "DATE()"),
    e(DATE_TIME_FUNCTION, 384, "DATE+(date, days)"),
    e(DATE_TIME_FUNCTION, 383, "dayOfWeek(date)"),
    e(DATE_TIME_FUNCTION, 385, "deltaDAYS(date1, date2)"),
    e(DATE_TIME_FUNCTION, 382, "deltaDAYS30(date1, date2)"),
    e(DATE_TIME_FUNCTION, 387, "TIME()"),
    e(DATE_TIME_FUNCTION, 485, "fromHMS(z)"),
    e(DATE_TIME_FUNCTION, 484, "toHMS(z)"),

    e(MISCELLANEOUS_FUNCTION, 208, "clrMem(n)"),
    e(MISCELLANEOUS_FUNCTION, 200, "delay(n)"),
    e(MISCELLANEOUS_FUNCTION, 214, "dispStatsList()"),
    e(MISCELLANEOUS_FUNCTION, 209, "entStats(value)"),
    e(MISCELLANEOUS_FUNCTION, 210, "getStatsX(index)"),
    e(MISCELLANEOUS_FUNCTION, 211, "getStatsY(index)"),
    e(MISCELLANEOUS_FUNCTION, 215, "initPlot()"),
    e(MISCELLANEOUS_FUNCTION, 212, "putStatsX(index, value)"),
    e(MISCELLANEOUS_FUNCTION, 213, "putStatsY(index, value)"),
}};
// clang-format on

}  // namespace

// Gives the name for a category number, which is also its row in the dialog. The function catalog
// calls it for 0 to FUNCTION_CATEGORY_COUNT - 1 when it fills its first list. The view returned
// refers to a string literal, so a caller can keep it without copying.
std::string_view function_category_name(int category) {
    // The parameter is a plain int and can hold numbers outside the enumeration, such as
    // CATALOG_NONE, which is -1. Both ends are tested: -1 and 13 give an empty view, 0 and 12 the
    // first and the last name.
    if (category < 0 || category >= FUNCTION_CATEGORY_COUNT) {
        return {};
    }
    // The cast is right only after the test above; a negative number would turn into a huge index,
    // and operator[] of std::array does not promise a range check.
    return category_names[static_cast<std::size_t>(category)];
}

// Hands out a view of the constant table, with nothing copied, so it is cheap to call in a loop
// and stays valid while the program runs. The order of the rows matters to the callers: the dialog
// filters them by category and lists the matches as they come, so moving a row here moves it on
// screen. When a function stands in two categories, both rows must carry the same signature and
// the same key, because the dialog looks the chosen text up across the whole table and takes the
// first match. An example is listToMatrix, with key 461 among the list and the matrix commands.
std::span<const function_entry> function_entries() { return entries; }

// Searches the help texts from the front and stops at the first one with this key, so a second
// help with the same key would not be reached. A function listed in two categories shares one
// help, since the search knows only the key: Seq has 481 in both places and shows the same
// paragraph. The time grows with the number of helps, which matters little for one lookup per
// selected row.
const help_text* find_function_help(key_code key) {
    // The loop variable has to be a reference. Its address is returned, and with a copy the
    // pointer would dangle as soon as the function ends. For the same reason function_helps() must
    // refer to storage that outlives this call. The caller does not own the result and must not
    // delete it.
    for (const help_text& h : function_helps()) {
        if (h.key == key) {
            return &h;
        }
    }
    // Callers have to test for this before they use the result; the function catalog then shows
    // NO_DESCRIPTION instead of calling describe.
    return nullptr;
}

// Joins the parts of a help into one paragraph. With the text "Adds.", the example "1+2" and the
// result "3" it gives "Adds. Example: 1+2 gives 3." The result is a string of its own, so it does
// not depend on the views in the help once it is returned.
std::string describe(const help_text& help) {
    // An empty text is replaced by the notice, but an example is still added after it. The
    // constructor is called explicitly because std::string does not convert from a string_view by
    // itself.
    std::string text(help.text.empty() ? NO_DESCRIPTION : help.text);
    // Only the example decides whether the second sentence appears. A result without an example is
    // left out, and an example without a result would end in "gives .", so the two have to be
    // filled in together.
    if (!help.example.empty()) {
        // The leading space parts this from the text, and no punctuation is added, so the help
        // text has to bring its own full stop.
        text += " Example: ";
        text += help.example;
        text += " gives ";
        text += help.result;
        // Closes the sentence, so a result in the table should not end with a full stop of its
        // own: "3." would be shown as "3..".
        text += ".";
    }
    return text;
}

}  // namespace vexlor
