#pragma once
// The cache of program texts used while programs run, so that "call",
// "return call" and custom-function calls do not read the file each time.
// Ten slots, each holding a program's lines (at most 4000 bytes of text and
// 300 lines; a longer program is not kept) and, beside them, the program as
// it was parsed from them, so that a hit costs a copy and no parsing.

#include <array>
#include <cstdint>
#include <vector>

#include "program/format/program_statement.h"

namespace vexlor {

inline constexpr int PROGRAM_CACHE_SLOTS = 10;
inline constexpr int CACHE_TEXT_LIMIT = 4000;
inline constexpr int CACHE_LINE_LIMIT = 300;
inline constexpr int NO_CACHE_SLOT = -1;

struct program_cache_slot {
    program_name name;
    std::array<char, CACHE_TEXT_LIMIT> text{};               // the lines without separators
    std::array<std::int16_t, CACHE_LINE_LIMIT> line_ends{};  // end offset of each line
    int line_count = 0;                                      // 0: the slot is free
    int statement_count = 0;
};

struct program_cache {
    std::array<program_cache_slot, PROGRAM_CACHE_SLOTS> slots{};
    // The slot whose program is in the statement array now.
    int current = NO_CACHE_SLOT;
    // The parsed programs of the slots (allocated on first use).
    std::vector<program_record> parsed;
    // Counts every change of the slots (a slot filled, the cache emptied).
    std::uint64_t revision = 1;
};

}  // namespace vexlor
