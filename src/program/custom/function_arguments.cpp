/*
 * Binds a function argument by its keys rather than its value, so that the called program can
 * evaluate it again and again as one of f1() to f9(). The calling list keeps the keys of its
 * calls; bind_function_argument finds those of this call, cuts out the wanted argument, expands
 * the program functions it recalls and stores the result as the new definition. The definition is
 * written only after every check has passed, so a failure leaves the old one in place.
 */
#include "program/custom/function_arguments.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "core/calculator.h"
#include "core/errors.h"
#include "expression/compile/compiler.h"
#include "expression/tables/key_codes.h"

namespace vexlor {

namespace {

constexpr int PROGRAM_FUNCTION_RECALL_FIRST = 1618;  // f1() .. f9(): 1618 .. 1626

struct key_buffer {
    std::array<std::uint16_t, FUNCTION_ARGUMENT_KEY_LIMIT> keys{};
    int count = 0;
    bool overflow = false;

    // A key that does not fit is dropped and the overflow flag stays set, so callers may go on
    // adding and test the flag once at the end.
    void add(int key) {
        if (count >= FUNCTION_ARGUMENT_KEY_LIMIT) {
            overflow = true;
            return;
        }
        keys[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(key);
    }
};

// Gives the function's index from 0, or -1 for other keys: 1618 gives 0, 1626 gives 8, 1627 gives
// -1.
int program_function_of(int key) {
    const int n = key - PROGRAM_FUNCTION_RECALL_FIRST;
    return n >= 0 && n < PROGRAM_FUNCTION_COUNT ? n : -1;
}

// Appends `keys` with every defined program function it recalls replaced by
// its keys in parentheses (an undefined one stays a recall and fails when it
// is compiled). Functions that recall each other stop at the expansion depth
// of the compiler.
void expand_into(key_buffer& out, std::span<const std::uint16_t> keys,
                 const std::array<stored_function, PROGRAM_FUNCTION_COUNT>& functions, int depth) {
    for (const std::uint16_t k : keys) {
        const int f = program_function_of(k);
        if (f < 0 || !functions[static_cast<std::size_t>(f)].defined()) {
            out.add(k);
            continue;
        }
        if (depth >= FUNCTION_EXPANSION_LIMIT) {
            out.overflow = true;
            return;
        }
        const stored_function& body = functions[static_cast<std::size_t>(f)];
        // The parentheses keep the body together: with f1() as X+1, 2*f1() becomes 2*(X+1), not
        // 2*X+1.
        out.add(KEY_START_PAREN);
        expand_into(out, std::span<const std::uint16_t>(body.keys.data(), static_cast<std::size_t>(body.count)),
                    functions, depth + 1);
        out.add(KEY_END_PAREN);
        // Ends the outer levels as well, so functions that recall each other do not try every
        // remaining branch once the limit is hit.
        if (out.overflow) {
            return;
        }
    }
}

// The keys of argument `argument` among the call's argument keys.
std::span<const std::uint16_t> argument_keys(std::span<const std::uint16_t> call, int argument) {
    int depth = 0;
    int seen = 0;
    std::size_t start = 0;
    // Runs one step past the keys so that the end closes the last argument like a separator. In
    // X,(1,2),3 the separator inside the parentheses is at depth 1 and does not count, so argument
    // 1 is (1,2). An argument number past the last gives an empty span.
    for (std::size_t j = 0; j <= call.size(); ++j) {
        const bool at_end = j == call.size();
        const int k = at_end ? 0 : call[j];
        if (!at_end && opens_key_group(k)) {
            ++depth;
        } else if (!at_end && closes_key_group(k)) {
            --depth;
        } else if (at_end || (depth == 0 && is_separator_key(k))) {
            if (seen == argument) {
                return call.subspan(start, j - start);
            }
            ++seen;
            start = j + 1;
        }
    }
    return {};
}

}  // namespace

bool bind_function_argument(calculator& calc, const operation_list* list, const operation& op, int argument,
                            int function_number, const std::array<stored_function, PROGRAM_FUNCTION_COUNT>& before) {
    const call_key_text* text = list != nullptr ? &list->call_keys : nullptr;
    if (text == nullptr || op.index < 0 || op.index >= text->count) {
        raise_error(calc, ERR_MEMORY_LIMIT);  // the call's keys did not fit
        return false;
    }
    const auto offset = static_cast<std::size_t>(op.index);
    // A call is stored as its key count followed by its keys. With offset 4 and length 3 the keys
    // are at 5 to 7, so the text must hold at least 8 entries.
    const std::size_t length = text->keys[offset];
    if (offset + 1 + length > static_cast<std::size_t>(text->count)) {
        raise_error(calc, ERR_UNEXPECTED);
        return false;
    }
    const std::span<const std::uint16_t> call(text->keys.data() + offset + 1, length);
    const std::span<const std::uint16_t> keys = argument_keys(call, argument);
    key_buffer expanded;
    // Expanding first keeps a function from recalling itself: binding f1()+1 to f1() while f1() is
    // X stores (X)+1.
    expand_into(expanded, keys, before, 0);
    if (expanded.overflow) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return false;
    }
    if (expanded.count == 0) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return false;
    }
    // function_number must be a valid index; the caller takes it from a variable already sorted as
    // a program function. The caller's context brings the old definition back after the run.
    stored_function& target = calc.functions.program[static_cast<std::size_t>(function_number)];
    target.count = expanded.count;
    std::copy_n(expanded.keys.begin(), expanded.count, target.keys.begin());
    return true;
}

}  // namespace vexlor
