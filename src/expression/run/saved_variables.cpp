/*
 * Keeps a bounded stack of variable values in the run state, so that nested calculus calls unwind
 * in reverse order of saving.
 */
#include "expression/run/saved_variables.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"

namespace vexlor {

bool push_saved_variable(calculator& calc, int memory_index, bool fn_int) {
    saved_variables& s = calc.expression.run.saved;
    if (s.count >= SAVED_VARIABLE_LIMIT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return false;
    }
    s.entries[static_cast<std::size_t>(s.count)] = {memory_index, memory_recall(calc, memory_index), fn_int};
    ++s.count;
    return true;
}

void pop_saved_variable(calculator& calc) {
    saved_variables& s = calc.expression.run.saved;
    if (s.count == 0) {
        return;
    }
    // The top entry sits at count - 1, so the count is lowered before it serves as the index.
    --s.count;
    const saved_variable& v = s.entries[static_cast<std::size_t>(s.count)];
    memory_store(calc, v.memory_index, v.value);
}

bool fn_int_active(const calculator& calc) {
    const saved_variables& s = calc.expression.run.saved;
    // The whole stack is searched because another calculus call may have saved its variable above
    // that of the fnInt.
    for (int i = 0; i < s.count; ++i) {
        if (s.entries[static_cast<std::size_t>(i)].fn_int) {
            return true;
        }
    }
    return false;
}

void restore_saved_variables(calculator& calc) {
    // Order matters when a variable was saved twice: saved as 5 and then as 2, it gets 2 back
    // first and ends as 5.
    while (calc.expression.run.saved.count > 0) {
        pop_saved_variable(calc);
    }
}

}  // namespace vexlor
