#pragma once
// Evaluation errors. A routine that finds an error calls raise_error and
// returns a harmless value; only the first error of an evaluation is kept,
// and every stage tests error_pending after each step and stops.

#include <source_location>
#include <string_view>

#include "core/calculator.h"
#include "core/error_state.h"

namespace vexlor {

// The message of an error kind; kinds without a message of their own give
// "Unexpected Error". Kind 37 has no fixed text: it gives "" here.
std::string_view error_message(int kind);

// Records `kind` as the evaluation's error unless one is already pending;
// always leaves error_pending set. Returns 1.
int raise_error(calculator& calc, int kind, std::source_location where = std::source_location::current());

inline bool error_pending(const calculator& calc) { return calc.errors.error_pending; }

// Clears the pending error (an evaluation starts, or the entry line is edited).
void clear_error(calculator& calc);

// Shows the index-check box "%s @ %d" captioned "Array Index Bug".
void array_index_bug(calculator& calc, std::string_view routine, int index);

// Shows a warning box through the calculator's platform.
void warning_box(calculator& calc, std::string_view caption, std::string_view text);

}  // namespace vexlor
