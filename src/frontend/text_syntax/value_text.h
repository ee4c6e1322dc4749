#pragma once
// Numbers, lists and matrices as plain text, for the desktop clipboard of the
// list and matrix editors and the variable commands of the batch front end.
//
// A number is read as the result line prints it or as the text syntax writes
// it: "12", "-2.5", "1.5E-3", "1e-3", "3+i", "1-2.5i", "-i", "2i", "1+2(i)",
// polar "2e^(0.5i)", "e^(-i)" (the angle in the current angle unit), with the
// decimal comma under the comma decimal mark. A list is written "{1 2.5 3-i}",
// a matrix "[[1 2][3 4]]"; between elements blanks, and under the decimal
// point also commas.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/value.h"

namespace vexlor {

struct calculator;
struct list_var;
struct matrix_var;

// What reading a number depends on.
struct value_text_context {
    decimal_mark mark = DECIMAL_POINT;
    double radians_per_unit = 1.0;  // the angle unit of the polar form
};

value_text_context value_text_context_of(const calculator& calc);

// One number; nothing for a text that is not exactly one finite number.
std::optional<calc_value> read_value_text(std::string_view text, const value_text_context& context);

// A list or a matrix read from text. `defined` false for "{}" and "[]".
struct list_text_reading {
    bool ok = false;
    std::string error;  // what is wrong, when not ok
    bool defined = false;
    std::vector<calc_value> rows;
};
struct matrix_text_reading {
    bool ok = false;
    std::string error;
    bool defined = false;
    int row_count = 0;
    int col_count = 0;
    std::vector<double> elements;  // row by row
};

// "{...}": up to 999 numbers. An element that is no number or more than 999
// of them is an error.
list_text_reading read_list_text(std::string_view text, const value_text_context& context);
// "[[...][...]]": rows of equal length, up to 30 by 30, real numbers only.
matrix_text_reading read_matrix_text(std::string_view text, const value_text_context& context);

// The shortest text that reads back as exactly `x` ("0.1", "-2.5e-07"), with
// the decimal comma under the comma decimal mark; "inf" and "nan" for the
// values that are no numbers.
std::string exact_number_text(double x, decimal_mark mark);
// A value at full precision in the text syntax: "1.5", "1+2(i)", "-(i)".
std::string exact_value_text(calc_value v, decimal_mark mark);

// Splits a line of pasted text into cells at tabs, commas (under the decimal
// point), semicolons and blanks; empty cells between two tabs are kept as
// empty, blanks alone never make one.
std::vector<std::string_view> split_cells(std::string_view line, decimal_mark mark);

}  // namespace vexlor
