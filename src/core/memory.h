#pragma once
// The memory variables, the last scalar answer Ans and the kind of the last
// result. Slots 0-89 are the named variables (0-9 R0-R9, 10-35 A-Z, 36-61
// a-z, 62-89 the Greek letters); slots 90-94 have no name but are saved and
// restored with the others. The matrices and lists that share the memory
// index space (90-109) live in the list and matrix storage.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/value.h"

namespace vexlor {

struct calculator;

inline constexpr int MEMORY_SLOT_COUNT = 95;
inline constexpr int NAMED_VARIABLE_COUNT = 90;  // memory indices 0-89

// Well-known memory indices.
inline constexpr int MEMORY_T = 55;
inline constexpr int MEMORY_X = 59;
inline constexpr int MEMORY_Y = 60;
inline constexpr int MEMORY_THETA = 69;

using memory_values = std::array<calc_value, MEMORY_SLOT_COUNT>;

// The kind of the last evaluation's result; at most one kind is set.
enum class result_kind : unsigned char { NONE, SCALAR, MATRIX, LIST };

// A watch on the writes of the slots: while `copy` is set, the first write
// of each slot copies the slot's old value to copy[slot] and sets its bit in
// `marks` (program runs keep what their level changed this way).
inline constexpr int MEMORY_WATCH_WORDS = (MEMORY_SLOT_COUNT + 63) / 64;
using memory_marks = std::array<std::uint64_t, MEMORY_WATCH_WORDS>;

struct memory_watch {
    calc_value* copy = nullptr;
    memory_marks* marks = nullptr;
};

struct memory_state {
    memory_values values{};
    memory_watch watch;
    calc_value ans{};  // the last scalar answer
    result_kind last_result = result_kind::NONE;

    [[nodiscard]] bool scalar_result() const { return last_result == result_kind::SCALAR; }
    [[nodiscard]] bool matrix_result() const { return last_result == result_kind::MATRIX; }
    [[nodiscard]] bool list_result() const { return last_result == result_kind::LIST; }
};

// Tells the watch (if any) that slot `index` (0 ... MEMORY_SLOT_COUNT-1) is
// about to be written.
inline void memory_before_write(memory_state& m, int index) {
    if (m.watch.copy == nullptr) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    std::uint64_t& word = (*m.watch.marks)[i / 64];
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if ((word & bit) == 0) {
        word |= bit;
        m.watch.copy[i] = m.values[i];
    }
}

// Every slot becomes 0 + 0i (Ans and the result kind stay).
void clear_memory(calculator& calc);

// The real part (part 0) or the imaginary part (part 1) of a slot. Any other
// part selector shows "Memory constant type not defined" captioned "Bug" and
// gives 0.
double memory_get_part(calculator& calc, int index, int part);
// Writes one part of a slot; a bad part selector shows the same box and
// changes nothing.
void memory_set_part(calculator& calc, int index, double value, int part);

void memory_set(calculator& calc, int index, double re, double im);
void memory_store(calculator& calc, int index, calc_value value);
calc_value memory_recall(calculator& calc, int index);

// The whole memory copied out to, or in from, a caller's array (plots and
// programs evaluate with temporary variable values and put all back).
void memory_copy_out(const calculator& calc, memory_values& out);
void memory_copy_in(calculator& calc, const memory_values& in);

}  // namespace vexlor
