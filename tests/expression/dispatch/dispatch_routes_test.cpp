// One representative call of every opcode of the operator table, typed as
// keys, compiled and evaluated: none may end in "Unexpected Error" (the sign
// of an opcode without a route), and a well-typed call must not be refused
// as a type or count error either.

#include <gtest/gtest.h>

#include <string>

#include "core/memory.h"
#include "core/unit_table.h"
#include "dispatch_fixture.h"
#include "expression/tables/argument_descriptors.h"
#include "expression/tables/key_codes.h"
#include "expression/tables/operator_table.h"
#include "stats/stats_entry.h"

namespace vexlor {
namespace {

using namespace testing::keys;
using namespace testing::dispatch_keys;
using testing::operator+;

key_code key_of(int opcode) {
    for (const operator_key& k : operator_keys()) {
        if (k.opcode == opcode) {
            return k.code;
        }
    }
    return 0;
}

// The keys of one argument of the declared type.
std::vector<key_code> argument_keys(int opcode, argument_type t) {
    switch (t) {
        case ARG_MATRIX:
            return {RECALL_MATRIX_A};
        case ARG_LIST:
            return {RECALL_LIST_A};
        case ARG_VARIABLE:
            return {RECALL_X};
        case ARG_OPTIONAL_REAL:
            return {K0};
        default:
            return {opcode == 165 ? K0 : K1};  // delay(0) returns at once
    }
}

std::vector<key_code> representative_call(int opcode) {
    const key_code key = key_of(opcode);
    switch (opcode) {
        case 1:
            return {K2, OPEN, K3, CLOSE};  // 2(3)
        case 2:
            return {K2, SIN, K1, CLOSE};  // 2sin(1)
        case 38:
            return {K3, STORE_A};
        case 39:
            return {K3, 1523};  // 3 > xMax
        case 40:
            return {K3, conversion_key(0, 1)};
        case 252:
            return {FMOD, K7, COMMA, K3, CLOSE};
        case 253:
        case 254:
            return {OPEN_BRACE, K1, COMMA, K2, COMMA, K3, CLOSE_BRACE};
        case 255:
            return {OPEN_BRACE, COMMA, K5, CLOSE_BRACE};
        case 142:
            return {KEY_FUNC1, name_char_key('f'), K1, CLOSE};
        case 143:
            return {KEY_FUNC2, name_char_key('f')};
        default:
            break;
    }
    const operator_entry& row = operator_row(opcode);
    switch (row.kind) {
        case OPK_BINARY:
            return {K2, key, K3};
        case OPK_PREFIX:
            return {key, K2};
        case OPK_POSTFIX:
            return {row.matrix_function != 0 ? RECALL_MATRIX_A : K2, key};
        case OPK_NO_ARG:
            return {key};
        default:
            break;
    }
    std::vector<key_code> k{key};
    const argument_descriptor* d = descriptor_of(opcode);
    for (int i = 0; d != nullptr && i < d->count; ++i) {
        if (i > 0) {
            k.push_back(COMMA);
        }
        k = k + argument_keys(opcode, d->types[static_cast<std::size_t>(i)]);
    }
    k.push_back(CLOSE);
    return k;
}

// Errors that mean the call never reached its routine: no route, or a
// well-typed call refused by the routing.
bool misrouted(int kind) {
    return kind == ERR_UNEXPECTED || kind == ERR_DATA_TYPE || kind == ERR_FUNCTION_ARGUMENT_TYPE ||
           kind == ERR_FUNCTION_ARGUMENT_COUNT || kind == ERR_INVALID_SYNTAX;
}

class EveryOpcode : public testing::dispatch_fixture {
protected:
    void prepare() {
        load_builtin_units(calc);
        set_list(0, testing::reals({1, 2, 3}));
        set_matrix(0, {{2, 1}, {1, 3}});
        calc.settings.stats_var = STATS_DOUBLE_VAR;
        for (const double v : {1.0, 2.0, 2.0, 4.5, 3.0, 7.0}) {
            stats_add_value(calc, real_value(v));
        }
    }
};

TEST_F(EveryOpcode, ReachesItsRoute) {
    for (int opcode = 0; opcode < OPCODE_COUNT; ++opcode) {
        prepare();
        run(representative_call(opcode));
        const std::string what = std::to_string(opcode) + " " + std::string(operator_row(opcode).display_text);
        if (opcode == 142 || opcode == 143) {
            EXPECT_EQ(error_text(), "Program Not Found") << what;  // there are no programs to call
            continue;
        }
        EXPECT_FALSE(error_pending(calc) && misrouted(calc.errors.last_kind)) << what << ": " << error_text();
    }
}

}  // namespace
}  // namespace vexlor
