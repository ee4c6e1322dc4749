#pragma once
// Running the same evaluations in two calculators, one on the fast tier and
// one on the full path alone, and telling the first difference: the value's
// bits, the error (kind, message, info), Ans and its kind, and every memory
// variable.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/run/evaluator.h"
#include "expression/run/execute.h"

namespace vexlor::testing {

struct tier_outcome {
    calc_value value;
    error_state errors;
    memory_state memory;
};

inline bool same_bits(calc_value a, calc_value b) {
    return std::bit_cast<std::uint64_t>(a.re) == std::bit_cast<std::uint64_t>(b.re) &&
           std::bit_cast<std::uint64_t>(a.im) == std::bit_cast<std::uint64_t>(b.im);
}

inline std::string shown(calc_value v) {
    return std::to_string(v.re) + (v.im == 0.0 ? "" : " " + std::to_string(v.im) + "i");
}

// One evaluation in a session: the keys through execute_key_sequence when
// `list` is null, else the list. Two calculators, one with the fast tier
// switched off, given the same settings, values and evaluations, must stay
// alike in everything the tiers decide.
inline tier_outcome evaluate_in(calculator& calc, std::span<const key_code> keys, const operation_list* list,
                                bool for_plot) {
    tier_outcome out;
    if (list == nullptr) {
        out.value = execute_key_sequence(calc, keys, for_plot);
    } else {
        begin_evaluation(calc);
        out.value = run_evaluation(calc, *list, for_plot);
    }
    out.errors = calc.errors;
    out.memory = calc.memory;
    return out;
}

// "" when both tiers agree, else what differs.
inline std::string tier_difference(const tier_outcome& full, const tier_outcome& fast) {
    if (!same_bits(full.value, fast.value)) {
        return "value " + shown(full.value) + " on the full path, " + shown(fast.value) + " on the fast tier";
    }
    const error_state& a = full.errors;
    const error_state& b = fast.errors;
    if (a.error_pending != b.error_pending || (a.error_pending && (a.last_kind != b.last_kind))) {
        return "error " + std::to_string(a.error_pending ? a.last_kind : -1) + " on the full path, " +
               std::to_string(b.error_pending ? b.last_kind : -1) + " on the fast tier";
    }
    if (a.error_pending && (a.message.view() != b.message.view() || a.info.view() != b.info.view())) {
        return "error text \"" + std::string(a.message.view()) + "\" / \"" + std::string(a.info.view()) +
               "\" on the full path, \"" + std::string(b.message.view()) + "\" / \"" + std::string(b.info.view()) +
               "\" on the fast tier";
    }
    if (!same_bits(full.memory.ans, fast.memory.ans) || full.memory.last_result != fast.memory.last_result) {
        return "Ans " + shown(full.memory.ans) + " on the full path, " + shown(fast.memory.ans) + " on the fast tier";
    }
    for (std::size_t i = 0; i < full.memory.values.size(); ++i) {
        if (!same_bits(full.memory.values[i], fast.memory.values[i])) {
            return "memory " + std::to_string(i) + ": " + shown(full.memory.values[i]) + " on the full path, " +
                   shown(fast.memory.values[i]) + " on the fast tier";
        }
    }
    return "";
}

}  // namespace vexlor::testing
