#pragma once
// `vexlor-cli --list KIND`: every name the text syntax reads, one a line,
// as a person types it and with what it is: functions with their argument
// form, units with their long name and property, constants with value and
// unit, variables with their kind, setup variables with value and meaning.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "expression/tables/key_codes.h"

namespace vexlor {
struct calculator;
}

namespace vexlor::cli {

enum class list_kind { FUNCTIONS, UNITS, CONSTANTS, VARIABLES, SETTINGS };

// The kind named "functions", "units", "constants", "variables" or
// "settings"; false for any other word.
bool list_kind_named(std::string_view word, list_kind& kind);

struct list_row {
    std::string name;    // as typed: it reads back as `keys`
    std::string form;    // as listed ("binomPdf(x, n, p)"); the name when empty
    std::string detail;  // what it is
    std::vector<key_code> keys;
};

std::vector<list_row> list_rows(list_kind kind, calculator& calc);

// The rows, the form and the detail in two columns.
void print_list(list_kind kind, calculator& calc, std::ostream& out);

}  // namespace vexlor::cli
