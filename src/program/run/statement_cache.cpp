/*
 * Keeps the compiled operation lists of program statements, so that a statement run again need not
 * be compiled again. A lookup tries the entry named by the statement's hint, then takes a checksum
 * that also covers recalled stored functions and searches the pools, and compiles only when both
 * fail. Entries live in one array, the small pool first. A use counter stamps each hit, and a full
 * pool gives up its entry with the oldest stamp.
 */
#include "program/run/statement_cache.h"

#include <cstddef>
#include <cstring>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/run/execute.h"

namespace vexlor {

namespace {

constexpr int RECALL_FIRST = 1600;
constexpr int RECALL_LAST = 1649;
constexpr int STORE_LAST = 1699;
constexpr int PLOT_RECALL_LAST = 1617;
constexpr int PROGRAM_RECALL_FIRST = 1618;
constexpr int PROGRAM_RECALL_LAST = 1626;

// Keys 1600 to 1617 give plot functions 0 to 17, and 1618 to 1626 give program functions 0 to 8;
// other keys give null.
const stored_function* function_of(const calculator& calc, int key) {
    if (key >= PROGRAM_RECALL_FIRST && key <= PROGRAM_RECALL_LAST) {
        return &calc.functions.program[static_cast<std::size_t>(key - PROGRAM_RECALL_FIRST)];
    }
    if (key >= RECALL_FIRST && key <= PLOT_RECALL_LAST) {
        return &calc.functions.plot[static_cast<std::size_t>(key - RECALL_FIRST)];
    }
    return nullptr;
}

void ensure_pools(statement_cache& c) {
    if (c.entries.size() != static_cast<std::size_t>(SMALL_POOL_SIZE + LARGE_POOL_SIZE)) {
        c.entries.assign(static_cast<std::size_t>(SMALL_POOL_SIZE + LARGE_POOL_SIZE), compiled_statement{});
    }
}

// The stored name equals `name` (compared without measuring the stored one).
bool same_name(const program_name& stored, std::string_view name) {
    // The terminator test rejects a longer stored name: with "AB" stored and "A" asked for, the
    // character at index 1 is 'B'.
    return name.size() < stored.chars.size() && stored.chars[name.size()] == '\0' &&
           std::memcmp(stored.chars.data(), name.data(), name.size()) == 0;
}

// The entry was compiled from exactly `keys` at statement `index` (the
// checksum alone would let two keys that trade places pass).
bool same_keys(const compiled_statement& e, int index, std::span<const key_code> keys) {
    return e.statement == index && e.key_count == static_cast<int>(keys.size()) &&
           std::memcmp(e.keys.data(), keys.data(), keys.size() * sizeof(key_code)) == 0;
}

bool matches(const compiled_statement& e, std::string_view program, int index, std::span<const key_code> keys,
             std::int64_t sum) {
    return same_keys(e, index, keys) && e.checksum == sum && same_name(e.program, program);
}

bool recalls_stored_function(std::span<const key_code> keys) {
    for (const key_code key : keys) {
        // A key below 1600 becomes a huge unsigned number, so one comparison tests both ends of
        // the range.
        if (static_cast<unsigned>(key - RECALL_FIRST) <= static_cast<unsigned>(RECALL_LAST - RECALL_FIRST)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Adds key + 128 * position for ordinary keys, so keys 10 and 20 give 10 + 148 = 158. A recall key
// adds the checksum of the function it names, which lets an edit of that function show in the sum;
// store keys add nothing. A function that recalls itself ends at the depth limit with an error
// instead of recursing forever.
std::int64_t statement_checksum(calculator& calc, std::span<const key_code> keys, int depth) {
    if (depth >= CHECKSUM_DEPTH_LIMIT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return 0;
    }
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int key = keys[i];
        if (static_cast<unsigned>(key - RECALL_FIRST) > static_cast<unsigned>(STORE_LAST - RECALL_FIRST)) {
            sum += key + 128 * static_cast<std::int64_t>(i);  // no stored function: the common case
        } else if (key <= RECALL_LAST) {
            const stored_function* f = function_of(calc, key);
            if (f != nullptr) {
                sum += statement_checksum(
                    calc, std::span<const key_code>(f->keys.data(), static_cast<std::size_t>(f->count)), depth + 1);
                if (error_pending(calc)) {
                    return 0;
                }
            }
        }
    }
    return sum;
}

// The returned pointer refers to a pool entry or to the scratch list, so it holds only until a
// later call compiles into that place. Null means the checksum ended with an error pending.
const operation_list* compiled_statement_list(calculator& calc, std::string_view program, int index,
                                              std::span<const key_code> keys, std::int16_t& hint) {
    statement_cache& c = calc.program.compiled;
    const int key_count = static_cast<int>(keys.size());
    const bool kept = key_count <= STATEMENT_KEY_LIMIT;  // a longer list is never kept
    ++c.use_counter;
    const int entry_count = static_cast<int>(c.entries.size());
    // The statement's own entry: the keys are the same, so is the list it
    // compiles to, unless a recalled stored function changed.
    compiled_statement* own = nullptr;
    if (kept && hint >= 0 && hint < entry_count) {
        compiled_statement& e = c.entries[static_cast<std::size_t>(hint)];
        if (same_keys(e, index, keys)) {
            // Without recalls, equal keys compile to the same list, so neither the checksum nor
            // the program name is compared.
            if (!e.recalls) {
                e.used = c.use_counter;
                return &e.list;
            }
            own = &e;
        }
    }
    const std::int64_t sum = statement_checksum(calc, keys, 0);
    if (error_pending(calc)) {
        return nullptr;
    }
    if (own != nullptr && own->checksum == sum && same_name(own->program, program)) {
        own->used = c.use_counter;
        return &own->list;
    }
    for (int i = 0; kept && i < entry_count; ++i) {
        compiled_statement& e = c.entries[static_cast<std::size_t>(i)];
        if (matches(e, program, index, keys, sum)) {
            e.used = c.use_counter;
            hint = static_cast<std::int16_t>(i);
            return &e.list;
        }
    }
    ensure_pools(c);
    ++c.compilations;
    compile_key_sequence(calc, keys, c.scratch);
    if (c.scratch.compile_error || !kept) {
        return &c.scratch;  // running it raises the error again
    }
    // The item count is the one compile_key_sequence just left in the compiler, so it must be read
    // before anything else compiles.
    const bool small = calc.expression.compiler.items.count <= SMALL_LIST_ITEMS;
    const int first = small ? 0 : SMALL_POOL_SIZE;
    const int last = small ? SMALL_POOL_SIZE : SMALL_POOL_SIZE + LARGE_POOL_SIZE;
    int chosen = first;
    // A free slot wins at once; otherwise the lowest stamp does, so stamps 7, 3 and 9 choose the
    // second slot.
    for (int i = first; i < last; ++i) {
        const compiled_statement& e = c.entries[static_cast<std::size_t>(i)];
        if (e.statement < 0) {
            chosen = i;
            break;
        }
        if (e.used < c.entries[static_cast<std::size_t>(chosen)].used) {
            chosen = i;
        }
    }
    compiled_statement& e = c.entries[static_cast<std::size_t>(chosen)];
    e.program.clear();
    // The name goes in before the other fields: if that fails, the old keys and list still belong
    // together, and the new list is used from scratch without being kept.
    if (!e.program.assign(calc.system(), program)) {
        return &c.scratch;
    }
    e.statement = index;
    e.key_count = key_count;
    e.checksum = sum;
    e.recalls = recalls_stored_function(keys);
    std::memcpy(e.keys.data(), keys.data(), keys.size() * sizeof(key_code));
    e.used = c.use_counter;
    e.list = c.scratch;
    hint = static_cast<std::int16_t>(chosen);
    return &e.list;
}

// Marks the entries free but keeps the pool storage. A hint still held by a statement then finds
// no match, since -1 differs from its index.
void clear_statement_cache(calculator& calc) {
    for (compiled_statement& e : calc.program.compiled.entries) {
        e.statement = -1;
        e.used = 0;
    }
}

}  // namespace vexlor
