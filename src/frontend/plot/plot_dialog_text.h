#pragma once
// Texts the plot dialogs share: numbers as the result format shows them and
// read back from an edit field, and a stored function written out as text.

#include <optional>
#include <string>
#include <string_view>

#include "common/bounded_text.h"
#include "expression/run/function_store.h"

namespace vexlor {

struct calculator;

// The value in the current result format; the undefined value as "Error".
short_text plot_number_text(calculator& calc, double value);

// The number a field holds: the whole text a decimal number (a decimal
// comma accepted when the decimal mark is the comma), finite and not the
// undefined value; nothing otherwise.
std::optional<double> read_plot_number(const calculator& calc, std::string_view text);

// The stored function's key codes written out as text.
std::string function_text(const calculator& calc, const stored_function& f);

}  // namespace vexlor
