// The start-up check of the operator and argument tables. The built-in
// tables are proved consistent at compile time; this check keeps the boxes a
// faulty table has always produced, and lets a test feed it faulty tables.

#include "expression/tables/operator_table_check.h"

#include <cstddef>

#include "core/errors.h"

namespace vexlor {

namespace {

constexpr std::string_view CAPTION = "Opps";

// Searches by opcode rather than by index, so a descriptor still finds its row when the rows are
// out of order. The first of duplicate rows wins, and the pointer is valid only as long as the
// caller's rows.
const operator_entry* find_row(std::span<const operator_entry> rows, int opcode) {
    for (const operator_entry& r : rows) {
        if (r.opcode == opcode) {
            return &r;
        }
    }
    return nullptr;
}

// Counts filled places wherever they stand; an ARG_NONE between two types does not end the count.
int used_places(const argument_descriptor& d) {
    int used = 0;
    for (const argument_type t : d.types) {
        used += t != ARG_NONE ? 1 : 0;
    }
    return used;
}

}  // namespace

int check_operator_tables(calculator& calc, std::span<const operator_entry> rows,
                          std::span<const argument_descriptor> descriptors) {
    int boxes = 0;
    const auto warn = [&](std::string_view text) {
        warning_box(calc, CAPTION, text);
        ++boxes;
    };
    for (const argument_descriptor& d : descriptors) {
        if (used_places(d) != d.count) {
            warn("Function Argument Count is Incorrect");
        }
        const operator_entry* row = find_row(rows, d.opcode);
        if (row == nullptr) {
            warn("Function argument for function op-code could not be found");
            // The kind test below reads the row, so a descriptor without one stops here, possibly
            // with two boxes already shown for it.
            continue;
        }
        if ((row->kind == OPK_ONE_ARG && d.count != 1) || (row->kind == OPK_MULTI_ARG && d.count < 2)) {
            warn("A short function needs an argument count of 1 and a function needs an argument count > 1");
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].opcode != static_cast<int>(i)) {
            warn("Operator table is out of order");
            // One box stands for the whole table: a missing row 5 would leave opcode 6 at index 5
            // and displace the later rows too.
            break;
        }
    }
    for (const operator_entry& r : rows) {
        int expected = -1;
        for (std::size_t d = 0; d < descriptors.size(); ++d) {
            if (descriptors[d].opcode == r.opcode) {
                // There is no early exit, so the last match wins: descriptors 2 and 7 of one
                // opcode give 7.
                expected = static_cast<int>(d);
            }
        }
        if (r.argument_descriptor != expected) {
            warn("Operator argument descriptor is wrong");
            break;
        }
    }
    return boxes;
}

int prepare_operator_tables(calculator& calc) {
    return check_operator_tables(calc, operator_table, argument_descriptors);
}

}  // namespace vexlor
