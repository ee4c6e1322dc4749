#pragma once
// The parts of compute_scalar, one file each: the functions of the
// scientific library, and the commands (memory clearing, statistics, random
// numbers, distributions, plot set-up and drawing).

#include <array>
#include <cstddef>

#include "core/value.h"
#include "expression/parse/operation_list.h"
#include "expression/tables/argument_descriptors.h"

namespace vexlor {

struct calculator;

// One scalar step: the operation, its operands (cut in Base-n mode) and the
// two facts that choose between real and complex forms.
struct scalar_step {
    const operation* op = nullptr;
    std::array<calc_value, MAX_ARGUMENTS> v{};
    int count = 0;
    bool real = false;         // every operand has imaginary part 0
    bool real_branch = false;  // real and the real complex format, or a plot evaluation

    [[nodiscard]] calc_value a() const { return v[0]; }
    [[nodiscard]] calc_value b() const { return v[1]; }
    [[nodiscard]] double re(std::size_t i) const { return v[i].re; }
};

// The functions of the scientific library by opcode. Sets `handled` false
// for an opcode that is not one of them.
calc_value compute_library_function(calculator& calc, const scalar_step& s, bool& handled);

// The same for the operation `opcode` with the operands `a` and `b` (b is 0
// for a function of one argument) and the real-branch fact: the fast tier
// calls the very routines of the scalar step through it.
calc_value compute_library_call(calculator& calc, int opcode, calc_value a, calc_value b, bool real_branch,
                                bool& handled);

// The routine compute_library_call reaches for `opcode`, resolved once (the
// fast tier keeps it per instruction); null when there is none.
using library_routine = calc_value (*)(calculator& calc, calc_value a, calc_value b, bool real_branch);
library_routine library_routine_of(int opcode);

// Whether the routine of the pure library function `opcode`, given real
// finite operands, raises a watched floating-point flag (overflow, invalid,
// division by zero) only together with a result that is not finite: then a
// finite result needs no test of the flags. The plain library calls (exp,
// sin, floor, pow ...) behind a test of the operand's domain.
bool flags_follow_result(int opcode, bool real_branch);

// Whether `opcode` is a library function that only computes with its
// operands and the settings (the elementary, part, angle and special
// functions; not the dates and times, the polar forms or Error(1)).
bool is_pure_library_opcode(int opcode);

// The commands by opcode: clrMem, the statistics functions, the random
// generators, the distributions, initPlot, dispStatsList and the drawing
// functions. Sets `handled` false for an opcode that is not one of them.
calc_value compute_command(calculator& calc, const scalar_step& s, bool& handled);

}  // namespace vexlor
