#pragma once
// The argument signatures of the functions: one row per operator of kinds
// 3-8 (the functions, NOT( among them).
// Operation dispatch checks the arguments of a call against its row; the
// operator table's argument_descriptor field names the row of each opcode.

#include <array>
#include <cstdint>

namespace vexlor {

enum argument_type : std::uint8_t {
    ARG_REAL = 0,
    ARG_COMPLEX = 1,  // a real or complex scalar
    ARG_MATRIX = 2,
    ARG_LIST = 3,
    // A memory variable, passed by its memory index: the variable of a
    // calculus function.
    ARG_VARIABLE = 4,
    // A real that may be left out as the last argument; left out it is
    // 1e-9 for fnInt and 0 otherwise.
    ARG_OPTIONAL_REAL = 5,
    // A real, complex, matrix or list argument applied to each element.
    ARG_REAL_ELEMENTWISE = 6,
    ARG_NONE = 7,  // an unused place
};

inline constexpr int MAX_ARGUMENTS = 6;
inline constexpr int ARGUMENT_DESCRIPTOR_COUNT = 206;

struct argument_descriptor {
    std::int32_t opcode = 0;
    std::int32_t count = 0;  // 1-5: the number of places other than ARG_NONE
    std::array<argument_type, MAX_ARGUMENTS> types{ARG_NONE, ARG_NONE, ARG_NONE, ARG_NONE, ARG_NONE, ARG_NONE};
};

// The rows, grouped by signature.
extern const std::array<argument_descriptor, ARGUMENT_DESCRIPTOR_COUNT> argument_descriptors;

// The descriptor of an opcode (through its row's argument_descriptor
// field), or nullptr for an opcode without one or outside 0-255.
const argument_descriptor* descriptor_of(int opcode);

}  // namespace vexlor
