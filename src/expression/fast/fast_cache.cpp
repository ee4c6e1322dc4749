/*
 * Finds the lowered program of an operation list, or lowers it into a cache entry. The entry used
 * last is tried first, then any entry with the same revision and count, and then entries are
 * replaced in rotation. An entry whose pins are not zero is never overwritten, and a null result
 * means there is no program to run for this call.
 */
#include "expression/fast/fast_cache.h"

#include <cstddef>

#include "core/calculator.h"
#include "expression/fast/fast_lower.h"
#include "expression/tables/operator_facts.h"

namespace vexlor {

namespace {

fast_settings_key current_key(const calculator& calc, bool for_plot) {
    return {calc.settings.angle, calc.settings.face, calc.settings.complex, for_plot};
}

// Overwrites p, so the caller must have checked that its pins are zero.
fast_program* lowered(calculator& calc, const operation_list& list, const fast_settings_key& key, fast_program& p) {
    p.revision = list.revision;
    p.count = list.count;
    lower_operation_list(calc, list, key, p);
    return &p;
}

// Whether a calculus call in the list runs parts of it again within one run.
bool repeats_inside(const operation_list& list) {
    for (int i = 0; i < list.count; ++i) {
        if (opcode_kind(list.operations[static_cast<std::size_t>(i)].opcode) == OPK_EXPR_ARG) {
            return true;
        }
    }
    return false;
}

// Whether the list is worth lowering now: it ran before, or repeats inside
// this run. A list met for the first time is noted.
bool seen_before(fast_tier_state& t, const operation_list& list) {
    if (repeats_inside(list)) {
        return true;
    }
    for (const std::uint32_t r : t.seen) {
        if (r == list.revision) {
            return true;
        }
    }
    // The notes form a ring: a new one replaces the oldest, and a list whose note is gone counts
    // as new again.
    t.seen[static_cast<std::size_t>(t.next_seen)] = list.revision;
    t.next_seen = (t.next_seen + 1) % FAST_SEEN_ENTRIES;
    return false;
}

}  // namespace

fast_program* find_fast_program(calculator& calc, const operation_list& list, bool for_plot) {
    fast_tier_state& t = calc.expression.fast;
    if (!t.enabled) {
        return nullptr;
    }
    const fast_settings_key key = current_key(calc, for_plot);
    // Revision 0 does not identify a list, so a match by revision could return another list's
    // program.
    if (list.revision == 0) {
        return t.scratch.pins == 0 ? lowered(calc, list, key, t.scratch) : nullptr;
    }
    fast_program& last = t.cache[static_cast<std::size_t>(t.last_used)];
    if (last.revision == list.revision && last.count == list.count && last.key == key) {
        return &last;
    }
    for (std::size_t i = 0; i < t.cache.size(); ++i) {
        fast_program& p = t.cache[i];
        if (p.revision == list.revision && p.count == list.count) {
            t.last_used = static_cast<int>(i);
            if (p.key == key) {
                return &p;
            }
            // Changed settings replace the program in its own entry, so one list does not fill
            // several. While that entry is pinned, no second copy is made.
            return p.pins == 0 ? lowered(calc, list, key, p) : nullptr;
        }
    }
    if (!t.lower_at_first_run && !seen_before(t, list)) {
        return nullptr;
    }
    // One round at most, stepping over pinned entries. With four entries, next_victim 3 pinned and
    // 0 free, entry 0 is taken and next_victim becomes 1.
    for (int tries = 0; tries < FAST_CACHE_ENTRIES; ++tries) {
        fast_program& p = t.cache[static_cast<std::size_t>(t.next_victim)];
        const int victim = t.next_victim;
        t.next_victim = (t.next_victim + 1) % FAST_CACHE_ENTRIES;
        if (p.pins == 0) {
            t.last_used = victim;
            return lowered(calc, list, key, p);
        }
    }
    return nullptr;
}

}  // namespace vexlor
