// The drawing canvas is not part of the calculator yet. Until it is, the
// drawing commands have checked their arguments and given 0, and these calls
// have nothing to act on. The statistics list is the front end's dialog,
// reached through its hook.

#include "expression/dispatch/command_calls.h"

#include "core/calculator.h"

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

void open_stats_list_dialog(calculator& calc) {
    if (calc.hooks.open_stats_list != nullptr) {
        calc.hooks.open_stats_list(calc);
    }
}

}  // namespace vexlor
