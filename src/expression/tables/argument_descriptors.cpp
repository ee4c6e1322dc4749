/*
 * Publishes the constant descriptor rows as one shared array and finds an opcode's row through the
 * index held in the operator table. The rows are checked at compile time, so a miscounted or
 * duplicated row stops the build.
 */
#include "expression/tables/argument_descriptors.h"

#include <cstddef>

#include "expression/tables/argument_descriptor_rows.h"
#include "expression/tables/operator_table.h"

namespace vexlor {

namespace {

// The number of places in use must be the count, and a count runs 1-5.
constexpr bool counts_match_types() {
    for (const argument_descriptor& d : argument_descriptor_rows) {
        int used = 0;
        for (const argument_type t : d.types) {
            // An optional argument counts as a place in use: fnInt( has REAL, VAR, REAL, REAL and
            // OPT, which gives 5.
            used += t != ARG_NONE ? 1 : 0;
        }
        // The lower limit also catches a row left at its defaults, where 0 places in use would
        // match a count of 0.
        if (used != d.count || d.count < 1 || d.count > 5) {
            return false;
        }
    }
    return true;
}
static_assert(counts_match_types(), "every argument descriptor's count must match its types");

// No opcode has two descriptors.
constexpr bool opcodes_unique() {
    for (std::size_t a = 0; a < argument_descriptor_rows.size(); ++a) {
        for (std::size_t b = a + 1; b < argument_descriptor_rows.size(); ++b) {
            if (argument_descriptor_rows[a].opcode == argument_descriptor_rows[b].opcode) {
                return false;
            }
        }
    }
    return true;
}
static_assert(opcodes_unique(), "an opcode has at most one argument descriptor");

}  // namespace

const std::array<argument_descriptor, ARGUMENT_DESCRIPTOR_COUNT> argument_descriptors = argument_descriptor_rows;

const argument_descriptor* descriptor_of(int opcode) {
    const int d = operator_row(opcode).argument_descriptor;
    // An index outside the array means that the opcode has no descriptor.
    if (d < 0 || d >= ARGUMENT_DESCRIPTOR_COUNT) {
        return nullptr;
    }
    return &argument_descriptors[static_cast<std::size_t>(d)];
}

}  // namespace vexlor
