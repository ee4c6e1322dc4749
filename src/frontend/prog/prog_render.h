#pragma once
// The program editor's statement list on the PROG face: the statements from
// the top row with their numbers, the cursor's statement inverted and marked
// by "right_arrow", "up_arrow" and "down_arrow" when statements lie above
// or below the rows shown, "Empty Program" for a program without statements.

#include "graphics/surface.h"

namespace vexlor {

struct calculator;

void draw_statement_list(calculator& calc, surface& target);

}  // namespace vexlor
