/*
 * Turns a name such as {A} or [C] and a written value into a list or matrix variable of the
 * calculator, and prints variables back. Setting runs in a fixed order: the name is parsed, the
 * value is read completely, and only then is the old content cleared and replaced. A value that
 * cannot be read therefore leaves the variable as it was. Both commands end in the same printing
 * step, so setting shows what was stored rather than what was typed.
 */
#include "cli_variables.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "cli_session.h"
#include "core/calculator.h"
#include "frontend/text_syntax/plain_result_text.h"
#include "frontend/text_syntax/value_text.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"

namespace vexlor::cli {

namespace {

// A list variable {A}-{J} or a matrix variable [A]-[J].
struct variable_name {
    bool ok = false;
    bool matrix = false;
    int index = 0;
};

// The brackets must match and the letter must be a capital: "[C]" gives a matrix with index 2,
// while "{A]" and "{a}" leave ok false.
variable_name parse_name(std::string_view name) {
    variable_name v;
    if (name.size() != 3 || name[1] < 'A' || name[1] > 'J') {
        return v;
    }
    if ((name[0] == '{' && name[2] == '}') || (name[0] == '[' && name[2] == ']')) {
        v.ok = true;
        v.matrix = name[0] == '[';
        v.index = name[1] - 'A';
    }
    return v;
}

void error_line(std::ostream& out, std::string_view what) { out << "Input Error: " << what << '\n'; }

constexpr std::string_view NAME_HELP = "name a list {A}-{J} or a matrix [A]-[J]";

void show(calculator& calc, const variable_name& v, std::ostream& out) {
    // Writing the elements must not leave an error behind.
    const error_state before = calc.errors;
    const std::string text =
        v.matrix ? matrix_plain_text(calc, calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(v.index)])
                 : list_plain_text(calc, calc.listmatrix.lists.list_vars[static_cast<std::size_t>(v.index)]);
    calc.errors = before;
    out << text << '\n';
}

// Clearing comes first, so an undefined reading leaves the variable cleared. std::copy checks no
// bounds: r.rows must fit into list.elements.
void store_list_text(calculator& calc, int index, const list_text_reading& r) {
    clear_list(calc, index);
    if (!r.defined) {
        return;
    }
    list_var& list = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
    std::copy(r.rows.begin(), r.rows.end(), list.elements.begin());
    // last_row is the index of the last element, not a count: {1 2 3} stores 2.
    list.last_row = static_cast<int>(r.rows.size()) - 1;
    list.defined = true;
}

void store_matrix_text(calculator& calc, int index, const matrix_text_reading& r) {
    clear_matrix(calc, index);
    if (!r.defined) {
        return;
    }
    matrix_var& m = calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)];
    for (int i = 0; i < r.row_count; ++i) {
        for (int j = 0; j < r.col_count; ++j) {
            // r.elements holds the rows one after another. For [[1 2][3 4]], row 1 and column 0
            // give 1 * 2 + 0 = 2, the element 3.
            m.at(i, j) = r.elements[static_cast<std::size_t>(i * r.col_count + j)];
        }
    }
    m.last_row = r.row_count - 1;
    m.last_col = r.col_count - 1;
    m.defined = true;
}

}  // namespace

void set_variable_command(session& s, std::string_view arguments, std::ostream& out) {
    const std::size_t blank = arguments.find_first_of(" \t");
    const variable_name v = parse_name(arguments.substr(0, blank));
    if (!v.ok || blank == std::string_view::npos) {
        // A bad name is reported ahead of a missing value.
        error_line(out, v.ok ? "a value follows the name" : NAME_HELP);
        return;
    }
    calculator& calc = *s.calc;
    const std::string_view value = arguments.substr(blank + 1);
    // Taken from the calculator for every command, so the value is read under its current state.
    const value_text_context context = value_text_context_of(calc);
    if (v.matrix) {
        const matrix_text_reading r = read_matrix_text(value, context);
        if (!r.ok) {
            error_line(out, r.error);
            return;
        }
        store_matrix_text(calc, v.index, r);
    } else {
        const list_text_reading r = read_list_text(value, context);
        if (!r.ok) {
            error_line(out, r.error);
            return;
        }
        store_list_text(calc, v.index, r);
    }
    show(calc, v, out);
}

void show_variable_command(session& s, std::string_view arguments, std::ostream& out) {
    // The whole argument text has to be the name; anything behind it, even a blank, makes it
    // invalid.
    const variable_name v = parse_name(arguments);
    if (!v.ok) {
        error_line(out, NAME_HELP);
        return;
    }
    show(*s.calc, v, out);
}

}  // namespace vexlor::cli
