#pragma once
// The display text of a statement, as the editor's statement list shows it
// after its number ("if (A = 0)", "in A, \"First Number\"", "out B (p)").

#include <string>

#include "expression/tables/key_text.h"
#include "program/format/program_statement.h"

namespace vexlor {

// The text of statement `index` of `program`. An expression statement
// gives the text form of its key codes (the editor draws their pictures
// instead).
std::string statement_display_text(const program_record& program, int index, const key_text_context& context);

// The text form of a statement's key codes.
std::string expression_text(std::span<const key_code> keys, const key_text_context& context);

}  // namespace vexlor
