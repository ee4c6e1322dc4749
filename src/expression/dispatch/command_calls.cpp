// The drawing canvas and the statistics dialogs are not part of the
// calculator yet. Until they are, the commands that hand over to them have
// checked their arguments and given 0, and these calls have nothing to act on.

#include "expression/dispatch/command_calls.h"

namespace vexlor {

void draw_on_canvas(calculator& calc, int opcode, std::span<const double> args) {
    (void)calc;
    (void)opcode;
    (void)args;
}

void clear_drawing_canvas(calculator& calc) { (void)calc; }

void draw_lists_on_canvas(calculator& calc, int x_ref, int y_ref, int fit) {
    (void)calc;
    (void)x_ref;
    (void)y_ref;
    (void)fit;
}

void open_stats_list_dialog(calculator& calc) { (void)calc; }

}  // namespace vexlor
