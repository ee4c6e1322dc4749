#pragma once
// The operands of one operation as the dispatch routes it: an operator's
// fetched operands (left, then right), or a function's checked arguments in
// written order. Shared by the dispatch files; not an interface of the
// expression engine.

#include <array>
#include <span>

#include "core/value.h"
#include "expression/run/evaluation_state.h"

namespace vexlor {

struct operation_operands {
    std::array<argument_record, ARGUMENT_LIMIT> args{};
    int count = 0;

    [[nodiscard]] std::span<const argument_record> used() const {
        return {args.data(), static_cast<std::size_t>(count)};
    }
};

inline bool is_matrix_operand(const argument_record& r) { return r.matrix_ref >= 0; }
inline bool is_list_operand(const argument_record& r) { return r.list_ref >= 0; }
inline bool is_scalar_operand(const argument_record& r) { return r.matrix_ref < 0 && r.list_ref < 0; }

inline bool any_matrix_operand(const operation_operands& o) {
    for (const argument_record& r : o.used()) {
        if (is_matrix_operand(r)) {
            return true;
        }
    }
    return false;
}

inline bool any_list_operand(const operation_operands& o) {
    for (const argument_record& r : o.used()) {
        if (is_list_operand(r)) {
            return true;
        }
    }
    return false;
}

}  // namespace vexlor
