#pragma once
// Connects the program layer to the layers below it: custom-function calls
// in expressions, the program cache's reset before each entry evaluation,
// and the variable frames' saving of lists and matrices before a change.

namespace vexlor {

struct calculator;

void install_program_engine(calculator& calc);

}  // namespace vexlor
