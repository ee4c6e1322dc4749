#include "core/memory.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {

// A slot index outside the memory is a fault of the caller: the index check
// box names the routine, and nothing is read or written.
bool slot_ok(calculator& calc, std::string_view routine, int index) {
    if (index < 0 || index >= MEMORY_SLOT_COUNT) {
        array_index_bug(calc, routine, index);
        return false;
    }
    return true;
}

calc_value& slot(calculator& calc, int index) { return calc.memory.values[static_cast<std::size_t>(index)]; }

void part_not_defined(calculator& calc) { warning_box(calc, "Bug", "Memory constant type not defined"); }

}  // namespace

void clear_memory(calculator& calc) {
    for (int i = 0; i < MEMORY_SLOT_COUNT; ++i) {
        memory_before_write(calc.memory, i);
    }
    calc.memory.values.fill(calc_value{});
}

double memory_get_part(calculator& calc, int index, int part) {
    if (part != 0 && part != 1) {
        part_not_defined(calc);
        return 0.0;
    }
    if (!slot_ok(calc, "memory_get_part", index)) {
        return 0.0;
    }
    const calc_value v = slot(calc, index);
    return part == 0 ? v.re : v.im;
}

void memory_set_part(calculator& calc, int index, double value, int part) {
    if (part != 0 && part != 1) {
        part_not_defined(calc);
        return;
    }
    if (!slot_ok(calc, "memory_set_part", index)) {
        return;
    }
    memory_before_write(calc.memory, index);
    calc_value& v = slot(calc, index);
    (part == 0 ? v.re : v.im) = value;
}

void memory_set(calculator& calc, int index, double re, double im) { memory_store(calc, index, {re, im}); }

void memory_store(calculator& calc, int index, calc_value value) {
    if (slot_ok(calc, "memory_store", index)) {
        memory_before_write(calc.memory, index);
        slot(calc, index) = value;
    }
}

calc_value memory_recall(calculator& calc, int index) {
    if (!slot_ok(calc, "memory_recall", index)) {
        return {};
    }
    return slot(calc, index);
}

void memory_copy_out(const calculator& calc, memory_values& out) { out = calc.memory.values; }

// No news for the watch: a caller that copied the memory out and writes it
// back in has only changed it in between.
void memory_copy_in(calculator& calc, const memory_values& in) { calc.memory.values = in; }

}  // namespace vexlor
