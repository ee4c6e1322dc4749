/*
 * Turns an operand descriptor into an argument record that holds a scalar value or a reference to
 * a matrix or list. A temporary is looked up in the run's slots, where the slot's type picks the
 * field to fill; a direct operand is chosen by its source, and memory operands are split further
 * by index range. Errors are left pending in the calculator and not returned, so a caller has to
 * test for them before using the record.
 */
#include "expression/run/operand_fetch.h"

#include <cstddef>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/setup_variables.h"
#include "listmatrix/list/list_storage.h"
#include "listmatrix/matrix/matrix_storage.h"
#include "science/random/random_generator.h"
#include "stats/stats_values.h"

namespace vexlor {

namespace {

constexpr int MATRIX_NAME_BASE = 90;  // [A] .. [J]
constexpr int LIST_NAME_BASE = 100;   // {A} .. {J}

argument_record fetch_temporary(const calculator& calc, int slot) {
    argument_record r;
    // A slot outside the table gives an empty record without raising an error, unlike a bad memory
    // index.
    if (slot < 0 || slot >= TEMP_SLOT_COUNT) {
        return r;
    }
    const temp_slot& t = calc.expression.run.slots[static_cast<std::size_t>(slot)];
    switch (t.type) {
        case TEMP_MATRIX:
            r.matrix_ref = matrix_temp_ref(slot);
            break;
        case TEMP_LIST:
            r.list_ref = list_temp_ref(slot);
            break;
        case TEMP_SCALAR:
            r.value = t.value;
            break;
    }
    return r;
}

argument_record fetch_memory(calculator& calc, int index) {
    argument_record r;
    if (index >= 0 && index < NAMED_VARIABLE_COUNT) {
        r.value = memory_recall(calc, index);
        // The index travels with the value because a calculus function takes its variable by
        // memory index, not by value.
        r.memory_index = index;
    } else if (index >= MATRIX_NAME_BASE && index < MATRIX_NAME_BASE + 10) {
        // Subtracting the base gives a reference from 0 to 9: index 93 becomes matrix reference 3,
        // [D], and index 109 becomes list reference 9, {J}.
        r.matrix_ref = index - MATRIX_NAME_BASE;
    } else if (index >= LIST_NAME_BASE && index < LIST_NAME_BASE + 10) {
        r.list_ref = index - LIST_NAME_BASE;
    } else {
        raise_error(calc, ERR_UNEXPECTED);
    }
    return r;
}

}  // namespace

argument_record fetch_operand(calculator& calc, const operand_descriptor& d) {
    if (d.is_temporary) {
        return fetch_temporary(calc, d.slot);
    }
    argument_record r;
    switch (d.source) {
        case SRC_LITERAL:
            r.value = real_value(d.value);
            break;
        case SRC_ANS:
            r.value = calc.memory.ans;
            break;
        case SRC_MATRIX_ANS:
            r.matrix_ref = MATRIX_ANSWER;
            break;
        case SRC_LIST_ANS:
            r.list_ref = LIST_ANSWER;
            break;
        case SRC_RANDOM:
            // This fetch has a side effect, so fetching the same operand twice gives two separate
            // draws.
            r.value = real_value(random_number(calc));
            break;
        case SRC_MEMORY:
            return fetch_memory(calc, d.index);
        case SRC_STATS:
            r.value = real_value(stats_value(calc, static_cast<int>(d.index)));
            break;
        case SRC_IMAGINARY:
            r.value = {0.0, 1.0};
            break;
        case SRC_SETTING:
            r.value = read_setting(calc, static_cast<int>(d.index));
            break;
        case SRC_NONE:
            raise_error(calc, ERR_UNEXPECTED);
            break;
    }
    return r;
}

}  // namespace vexlor
