#pragma once
// The lowered programs of the operation lists run lately, kept in the fast
// tier's record by the list's revision (a number the parser gives every list
// it writes; copies share it) and lowered again when the settings the
// arithmetic reads change.

#include <cstddef>

#include "core/calculator.h"
#include "expression/fast/fast_program.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

// The program of `list` for the current settings and `for_plot`, lowered now
// when it is not kept yet. Null when the tier is switched off, or every
// entry is in use by runs around this one: then run the full path. A list
// without a revision (built by hand) is lowered afresh into a scratch entry.
fast_program* find_fast_program(calculator& calc, const operation_list& list, bool for_plot);

// The same, with the list run last looked at first, here: a plot or a
// calculus call runs one list over and over.
inline fast_program* fast_program_for(calculator& calc, const operation_list& list, bool for_plot) {
    fast_tier_state& t = calc.expression.fast;
    fast_program& last = t.cache[static_cast<std::size_t>(t.last_used)];
    if (t.enabled && list.revision != 0 && last.revision == list.revision && last.count == list.count &&
        last.key == fast_settings_key{calc.settings.angle, calc.settings.face, calc.settings.complex, for_plot}) {
        return &last;
    }
    return find_fast_program(calc, list, for_plot);
}

}  // namespace vexlor
