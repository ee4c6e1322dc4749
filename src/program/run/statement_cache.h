#pragma once
// The compiled statement cache: an expression statement that ran before is
// not compiled again. An entry is found by program name, statement index
// and the statement's keys (compared exactly); for a statement that recalls
// a stored function also by a checksum that covers the stored functions'
// definitions. A statement that hits its last entry again (its hint) and
// recalls no stored function is found by its index and keys alone, without
// the checksum walk or the name compare. Two pools: 100 entries for lists of at
// most 10 items, 20 for longer ones; when a pool is full the entry used
// longest ago is replaced.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "expression/parse/operation_list.h"
#include "program/format/program_statement.h"

namespace vexlor {

struct calculator;

inline constexpr int SMALL_POOL_SIZE = 100;
inline constexpr int LARGE_POOL_SIZE = 20;
inline constexpr int SMALL_LIST_ITEMS = 10;
inline constexpr int CHECKSUM_DEPTH_LIMIT = 11;

struct compiled_statement {
    program_name program;
    int statement = -1;  // -1: free
    int key_count = 0;
    std::int64_t checksum = 0;
    bool recalls = false;                              // a key recalls a stored function: the checksum must match too
    std::array<key_code, STATEMENT_KEY_LIMIT> keys{};  // the first key_count are the statement's
    std::uint64_t used = 0;                            // the use counter when last hit
    operation_list list;
};

struct statement_cache {
    std::vector<compiled_statement> entries;  // small pool first, then the large one
    std::uint64_t use_counter = 0;
    operation_list scratch;          // a compilation that is not kept
    std::uint64_t compilations = 0;  // how many statements were compiled (for tests)
};

// The checksum of `keys`: the sum over positions i of key + 128 i, where a
// recall of a stored function (1600-1649) counts its definition's checksum
// (one level deeper) and a store into one (1650-1699) counts 0. Depth 11
// raises "Memory Limit Error".
std::int64_t statement_checksum(calculator& calc, std::span<const key_code> keys, int depth = 0);

// The operation list of `keys`, statement `index` of program `program`:
// from the cache when it holds it, else compiled now (and kept when it
// compiled without error). Null after an error of the checksum.
const operation_list* compiled_statement_list(calculator& calc, std::string_view program, int index,
                                              std::span<const key_code> keys, std::int16_t& hint);

// Forgets every entry.
void clear_statement_cache(calculator& calc);

}  // namespace vexlor
