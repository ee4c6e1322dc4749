#pragma once
// The parser's working records: the nodes (operands and operators of the
// item list, brackets left out) and one binding per operator node. They
// live for one parse only.

#include <array>
#include <cstddef>
#include <cstdint>

#include "expression/compile/item_list.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

struct calculator;

inline constexpr int NODE_LIMIT = 100;
inline constexpr int BINDING_LIMIT = 100;

struct expr_node {
    bool is_operator = false;
    std::int32_t opcode = NO_ITEM_OPCODE;
    operand_source source = SRC_NONE;
    std::int16_t index = 0;  // memory, setting or statistics index
    double value = 0.0;
    std::uint8_t from_unit = 0;
    std::uint8_t to_unit = 0;
    std::int16_t call_id = NO_CALL;
    position_key key = 0;
    position_key end_key = 0;  // functions only
    std::int16_t calculus_id = NO_CALL;
    function_name name;
};

struct operator_binding {
    int node = 0;
    std::int16_t result_slot = NO_SLOT;  // until bound
    int consumer = -1;                   // the binding that took this result
    position_key group_key = 0;          // the node's key, or a function's argument key
    position_key end_key = 0;
    bool done = false;     // looked at in its group's pass
    bool pending = false;  // waits for an operand that is not bound yet
};

// An array whose elements are left unset when it is made: each is set
// when it is taken into use, and only those are read. It spares clearing
// the whole workspace (about 11 KB) for every parse.
template <typename T, std::size_t N>
struct unset_array {
    union {
        std::array<T, N> items;
    };
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): left unset on purpose
    unset_array() {}
    T& operator[](std::size_t i) { return items[i]; }
    const T& operator[](std::size_t i) const { return items[i]; }
};

struct parse_workspace {
    // nodes[0, node_count) and bindings[0, binding_count) are the ones made.
    unset_array<expr_node, NODE_LIMIT> nodes;
    int node_count = 0;
    unset_array<operator_binding, BINDING_LIMIT> bindings;
    int binding_count = 0;
    std::array<bool, TEMP_SLOT_COUNT> slot_in_use{};
};

// Builds the nodes and bindings of `items` (call ids, calculus ids and
// position keys included) and sets the list's highest call id.
void build_nodes(calculator& calc, const item_list& items, parse_workspace& w, operation_list& out);

// Binds the operators by precedence into the operations of `out`.
void bind_operators(calculator& calc, parse_workspace& w, operation_list& out);

// Gives every calculus operation its nesting level.
void nest_check(calculator& calc, operation_list& out);

}  // namespace vexlor
