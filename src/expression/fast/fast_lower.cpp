// The fast subset: the arithmetic, comparison and logic operators, the pure
// library functions of one or two real arguments (a function of two takes
// them through one argument separator just before it), reads of the memory
// variables 0-89, Ans and literals, and a store into a memory variable as the
// last operation of a segment. Everything else ends the segment.

#include "expression/fast/fast_lower.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "core/calculator.h"
#include "core/errors.h"
#include "core/memory.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/dispatch/compute_scalar.h"
#include "expression/fast/fast_functions.h"
#include "expression/fast/fast_run.h"
#include "expression/run/evaluator.h"
#include "expression/tables/argument_descriptors.h"
#include "expression/tables/opcodes.h"
#include "expression/tables/operator_facts.h"
#include "format/fp_protection.h"

namespace vexlor {

namespace {

constexpr int NO_REGISTER = -1;

// The instruction of an operator the tier computes itself, or LIBRARY.
bool operator_code(int opcode, fast_code& code) {
    switch (opcode) {
        case OP_PLUS:
            code = fast_code::ADD;
            return true;
        case OP_MINUS:
            code = fast_code::SUBTRACT;
            return true;
        case OP_MULTIPLY:
        case OP_MULTIPLY_IMPLICIT:
        case OP_MULTIPLY_BEFORE_FUNCTION:
            code = fast_code::MULTIPLY;
            return true;
        case OP_DIVIDE:
            code = fast_code::DIVIDE;
            return true;
        case OP_EQUAL:
            code = fast_code::EQUAL;
            return true;
        case OP_NOT_EQUAL:
            code = fast_code::NOT_EQUAL;
            return true;
        case OP_GREATER:
            code = fast_code::GREATER;
            return true;
        case OP_GREATER_EQUAL:
            code = fast_code::GREATER_EQUAL;
            return true;
        case OP_LESS:
            code = fast_code::LESS;
            return true;
        case OP_LESS_EQUAL:
            code = fast_code::LESS_EQUAL;
            return true;
        case OP_AND:
            code = fast_code::AND;
            return true;
        case OP_OR:
            code = fast_code::OR;
            return true;
        case OP_XOR:
            code = fast_code::XOR;
            return true;
        case OP_NOT:
            code = fast_code::NOT;
            return true;
        default:
            code = fast_code::LIBRARY;
            return is_pure_library_opcode(opcode);
    }
}

bool takes_a_real(argument_type t) {
    return t == ARG_REAL || t == ARG_COMPLEX || t == ARG_OPTIONAL_REAL || t == ARG_REAL_ELEMENTWISE;
}

bool is_function_kind(int kind) { return kind == OPK_ONE_ARG || kind == OPK_MULTI_ARG; }

// How many arguments a function takes when given `given` of them, 0 when
// that is not a call the tier can make: every declared place takes a real,
// and a missing optional last place is filled with 0, as the argument check
// does.
int function_arity(int opcode, int given, bool& fill_zero) {
    const argument_descriptor* d = descriptor_of(opcode);
    fill_zero = false;
    if (d == nullptr || d->count < 1 || d->count > 2) {
        return 0;
    }
    for (int i = 0; i < d->count; ++i) {
        if (!takes_a_real(d->types[static_cast<std::size_t>(i)])) {
            return 0;
        }
    }
    if (given == d->count) {
        return given;
    }
    if (given == d->count - 1 && d->types[static_cast<std::size_t>(d->count - 1)] == ARG_OPTIONAL_REAL) {
        fill_zero = true;
        return d->count;
    }
    return 0;
}

struct lowering {
    lowering(calculator& c, const operation_list& l, fast_program& prog) : calc(c), list(l), p(prog) {}

    calculator& calc;
    const operation_list& list;
    fast_program& p;
    bool for_plot = false;
    int next_register = TEMP_SLOT_COUNT;
    int zero_register = NO_REGISTER;
    int instruction_count = 0;
    int writeback_count = 0;
    std::array<bool, OPERATION_LIMIT> repeat_start{};
    std::array<int, OPERATION_LIMIT> separators_of_call{};
    std::array<bool, FAST_REGISTER_COUNT> is_constant{};
    // The register holding a slot's value: for the whole list the folded
    // constants, inside the open segment also what the segment computed.
    std::array<int, TEMP_SLOT_COUNT> constant_of_slot{};
    // The open segment.
    bool open = false;
    fast_segment seg;
    std::array<int, TEMP_SLOT_COUNT> slot_register{};
    std::array<bool, TEMP_SLOT_COUNT> written{};
    std::array<int, NAMED_VARIABLE_COUNT> memory_register{};
    int ans_register = NO_REGISTER;
};

int new_register(lowering& w) {
    if (w.next_register >= FAST_REGISTER_COUNT) {
        return NO_REGISTER;
    }
    w.is_constant[static_cast<std::size_t>(w.next_register)] = false;
    return w.next_register++;
}

int new_constant(lowering& w, calc_value v) {
    const int r = new_register(w);
    if (r != NO_REGISTER) {
        w.p.registers[static_cast<std::size_t>(r)] = v.re;
        w.is_constant[static_cast<std::size_t>(r)] = true;
    }
    return r;
}

bool emit(lowering& w, fast_instruction in) {
    if (w.instruction_count >= FAST_INSTRUCTION_LIMIT) {
        return false;
    }
    w.p.instructions[static_cast<std::size_t>(w.instruction_count++)] = in;
    return true;
}

// A register that holds a value read at the start of the segment.
int load(lowering& w, fast_code code, int what, int& cached) {
    if (cached != NO_REGISTER) {
        return cached;
    }
    const int r = new_register(w);
    if (r == NO_REGISTER || !emit(w, {code, 0, static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(what), 0})) {
        return NO_REGISTER;
    }
    cached = r;
    return r;
}

// The register of operand `d` inside the open segment, NO_REGISTER when the
// operand is outside the subset (a list, a matrix, i, a random number, a
// statistics value, a setting).
int operand_register(lowering& w, const operand_descriptor& d) {
    if (d.is_temporary) {
        if (d.slot < 0 || d.slot >= TEMP_SLOT_COUNT) {
            return NO_REGISTER;
        }
        const auto s = static_cast<std::size_t>(d.slot);
        if (w.slot_register[s] != NO_REGISTER) {
            return w.slot_register[s];
        }
        if (w.constant_of_slot[s] != NO_REGISTER) {
            return w.constant_of_slot[s];
        }
        // Computed before the segment by the full path: read from the slot.
        if (!emit(w, {fast_code::LOAD_SLOT, 0, static_cast<std::uint16_t>(s), static_cast<std::uint16_t>(s), 0})) {
            return NO_REGISTER;
        }
        w.slot_register[s] = static_cast<int>(s);
        return static_cast<int>(s);
    }
    switch (d.source) {
        case SRC_LITERAL:
            return std::isfinite(d.value) ? new_constant(w, real_value(d.value)) : NO_REGISTER;
        case SRC_ANS:
            return load(w, fast_code::LOAD_ANS, 0, w.ans_register);
        case SRC_MEMORY:
            if (d.index < 0 || d.index >= NAMED_VARIABLE_COUNT) {
                return NO_REGISTER;
            }
            return load(w, fast_code::LOAD_MEMORY, d.index, w.memory_register[static_cast<std::size_t>(d.index)]);
        default:
            return NO_REGISTER;
    }
}

void open_segment(lowering& w, int at) {
    w.open = true;
    w.seg = {};
    w.seg.first_op = static_cast<std::int16_t>(at);
    w.seg.first_instruction = static_cast<std::int16_t>(w.instruction_count);
    w.slot_register.fill(NO_REGISTER);
    w.written.fill(false);
    w.memory_register.fill(NO_REGISTER);
    w.ans_register = NO_REGISTER;
}

void close_segment(lowering& w, int end_op) {
    if (!w.open) {
        return;
    }
    w.open = false;
    fast_segment& s = w.seg;
    s.end_op = static_cast<std::int16_t>(end_op);
    if (s.end_op <= s.first_op || w.p.segment_count >= FAST_SEGMENT_LIMIT) {
        w.instruction_count = s.first_instruction;
        return;
    }
    s.end_instruction = static_cast<std::int16_t>(w.instruction_count);
    s.first_writeback = static_cast<std::int16_t>(w.writeback_count);
    for (int slot = 0; slot < TEMP_SLOT_COUNT; ++slot) {
        if (!w.written[static_cast<std::size_t>(slot)]) {
            continue;
        }
        if (w.writeback_count >= FAST_WRITEBACK_LIMIT) {
            w.instruction_count = s.first_instruction;
            return;
        }
        w.p.writeback[static_cast<std::size_t>(w.writeback_count++)] = {
            static_cast<std::int16_t>(slot),
            static_cast<std::uint16_t>(w.slot_register[static_cast<std::size_t>(slot)])};
    }
    s.end_writeback = static_cast<std::int16_t>(w.writeback_count);
    w.p.segment_at[static_cast<std::size_t>(s.first_op)] = static_cast<std::int16_t>(w.p.segment_count);
    w.p.segments[static_cast<std::size_t>(w.p.segment_count++)] = s;
}

// The computation of an operation inside a segment, found by the analysis.
struct fast_step {
    fast_code code = fast_code::ADD;
    const operation* op = nullptr;  // the operation whose scalar step this is
    int operands = 0;               // as the full path counts them
    std::array<const operand_descriptor*, 2> from{};
    bool fill_zero = false;  // the second operand is the filled optional 0
    int covered = 1;         // operations it stands for (2: separator and function)
};

// Whether operation `at` (with its separator, if any) is in the subset.
bool analyse(const lowering& w, int at, fast_step& step) {
    const operation& op = w.list.operations[static_cast<std::size_t>(at)];
    const int kind = opcode_kind(op.opcode);
    if (op.result_slot < 0 || op.result_slot >= TEMP_SLOT_COUNT) {
        return false;
    }
    if (op.opcode == OP_ARGUMENT_SEPARATOR) {
        // sep(a, b) then f: f(a, b) when this is the call's only separator.
        if (at + 1 >= w.list.count || op.call_id < 0 || op.call_id >= OPERATION_LIMIT ||
            w.separators_of_call[static_cast<std::size_t>(op.call_id)] != 1 ||
            w.repeat_start[static_cast<std::size_t>(at + 1)]) {
            return false;
        }
        const operation& f = w.list.operations[static_cast<std::size_t>(at + 1)];
        if (f.call_id != op.call_id || !is_function_kind(opcode_kind(f.opcode)) || !f.operands[0].is_temporary ||
            f.result_slot < 0 || f.result_slot >= TEMP_SLOT_COUNT || !operator_code(f.opcode, step.code) ||
            step.code != fast_code::LIBRARY) {
            return false;
        }
        bool fill = false;
        if (function_arity(f.opcode, 2, fill) != 2 || fill) {
            return false;
        }
        step.op = &f;
        step.operands = 2;
        step.from = {&op.operands[0], &op.operands[1]};
        step.covered = 2;
        return true;
    }
    if (!operator_code(op.opcode, step.code)) {
        return false;
    }
    step.op = &op;
    if (kind == OPK_BINARY) {
        step.operands = 2;
        step.from = {&op.operands[0], &op.operands[1]};
        return true;
    }
    if (kind == OPK_PREFIX || kind == OPK_POSTFIX) {
        step.operands = 1;
        step.from = {&op.operands[0], nullptr};
        return true;
    }
    if (!is_function_kind(kind) || op.call_id < 0 || op.call_id >= OPERATION_LIMIT ||
        w.separators_of_call[static_cast<std::size_t>(op.call_id)] != 0) {
        return false;
    }
    bool fill = false;
    step.operands = function_arity(op.opcode, 1, fill);
    step.fill_zero = fill;
    step.from = {&op.operands[0], nullptr};
    return step.operands > 0;
}

// Computes a step on constants by the full path's scalar step. False (and
// the error state as it was) when it fails or gives no finite real.
bool fold(lowering& w, const fast_step& step, std::span<const calc_value> values, calc_value& out) {
    const error_state saved = w.calc.errors;
    const fp_protection guard = begin_fp_protection();
    out = compute_scalar(w.calc, *step.op, values, w.for_plot);
    const bool failed = end_fp_protection(w.calc, guard) || error_pending(w.calc);
    if (failed) {
        w.calc.errors = saved;
        return false;
    }
    // A register holds a real part only: an imaginary part of -0 stays with
    // the full path.
    return out.im == 0.0 && !std::signbit(out.im) && std::isfinite(out.re);
}

void set_slot(lowering& w, int slot, int reg) {
    const auto s = static_cast<std::size_t>(slot);
    w.slot_register[s] = reg;
    w.written[s] = true;
    w.constant_of_slot[s] = w.is_constant[static_cast<std::size_t>(reg)] ? reg : NO_REGISTER;
}

// Lowers the step into the open segment; false when it cannot be.
bool lower_step(lowering& w, const fast_step& step) {
    std::array<int, 2> regs{NO_REGISTER, NO_REGISTER};
    for (int i = 0; i < 2; ++i) {
        if (step.from[static_cast<std::size_t>(i)] != nullptr) {
            regs[static_cast<std::size_t>(i)] = operand_register(w, *step.from[static_cast<std::size_t>(i)]);
            if (regs[static_cast<std::size_t>(i)] == NO_REGISTER) {
                return false;
            }
        }
    }
    if (step.fill_zero || regs[1] == NO_REGISTER) {
        regs[1] = w.zero_register;
    }
    bool constant = true;
    std::array<calc_value, 2> values{};
    for (int i = 0; i < step.operands; ++i) {
        const auto r = static_cast<std::size_t>(regs[static_cast<std::size_t>(i)]);
        constant = constant && w.is_constant[r];
        values[static_cast<std::size_t>(i)] = real_value(w.p.registers[r]);
    }
    const int slot = step.op->result_slot;
    if (constant) {
        calc_value v;
        if (!fold(w, step, std::span<const calc_value>(values.data(), static_cast<std::size_t>(step.operands)), v)) {
            return false;  // it fails whatever the variables hold: the full path says how
        }
        const int c = new_constant(w, v);
        if (c == NO_REGISTER) {
            return false;
        }
        set_slot(w, slot, c);
        return true;
    }
    fast_code code = step.code;
    const bool real_branch = w.p.key.complex == ST_REAL || w.for_plot;
    if (code == fast_code::LIBRARY && step.op->opcode == OP_POWER && real_branch &&
        w.is_constant[static_cast<std::size_t>(regs[1])]) {
        const double exponent = w.p.registers[static_cast<std::size_t>(regs[1])];
        if (exponent == 2.0) {
            code = fast_code::POWER_2;
        } else if (exponent == 3.0) {
            code = fast_code::POWER_3;
        } else if (exponent >= 4.0 && exponent <= 16.0 && exponent == std::floor(exponent)) {
            code = fast_code::POWER_N;
        }
    }
    fast_routine routine = nullptr;
    if (code == fast_code::LIBRARY || code == fast_code::POWER_2 || code == fast_code::POWER_3 ||
        code == fast_code::POWER_N) {
        routine = library_routine_of(step.op->opcode);
        if (routine == nullptr) {
            return false;
        }
        fast_code own = code;
        if (code == fast_code::LIBRARY && fast_own_function(step.op->opcode, real_branch, own)) {
            code = own;
        } else if (code == fast_code::LIBRARY && flags_follow_result(step.op->opcode, real_branch)) {
            code = fast_code::LIBRARY_CLEAN;
        }
    }
    if (!emit(w, {code, step.op->opcode, static_cast<std::uint16_t>(slot), static_cast<std::uint16_t>(regs[0]),
                  static_cast<std::uint16_t>(regs[1]), routine})) {
        return false;
    }
    set_slot(w, slot, slot);
    return true;
}

// A store of the segment's value into a memory variable, made after the run.
bool lower_store(lowering& w, const operation& op) {
    if (op.index < 0 || op.index >= NAMED_VARIABLE_COUNT || op.result_slot < 0 || op.result_slot >= TEMP_SLOT_COUNT) {
        return false;
    }
    const int r = operand_register(w, op.operands[0]);
    if (r == NO_REGISTER) {
        return false;
    }
    w.seg.store_index = op.index;
    w.seg.store_register = static_cast<std::uint16_t>(r);
    set_slot(w, op.result_slot, r);
    return true;
}

}  // namespace

void lower_operation_list(calculator& calc, const operation_list& list, const fast_settings_key& key, fast_program& p) {
    p.key = key;
    p.angle = fast_angle_of(key.angle, key.face);
    p.whole = false;
    p.result_register = -1;
    p.segment_count = 0;
    p.segment_at.fill(NO_SEGMENT);
    if (list.compile_error || list.plain_operand || list.count <= 0 || list.count > OPERATION_LIMIT ||
        key.face == BASE_MODE) {
        return;  // Base-n mode cuts every operand and result to the word size
    }
    lowering w(calc, list, p);
    w.for_plot = key.for_plot;
    w.constant_of_slot.fill(NO_REGISTER);
    w.zero_register = new_constant(w, {});
    for (int i = 0; i < list.count; ++i) {
        const operation& op = list.operations[static_cast<std::size_t>(i)];
        if (opcode_kind(op.opcode) == OPK_EXPR_ARG) {
            w.repeat_start[static_cast<std::size_t>(calculus_repeat_start(list, i))] = true;
        }
        if (op.opcode == OP_ARGUMENT_SEPARATOR && op.call_id >= 0 && op.call_id < OPERATION_LIMIT) {
            ++w.separators_of_call[static_cast<std::size_t>(op.call_id)];
        }
    }
    int i = 0;
    while (i < list.count) {
        const operation& op = list.operations[static_cast<std::size_t>(i)];
        if (w.repeat_start[static_cast<std::size_t>(i)]) {
            // A calculus call runs again from here: what the slots hold then
            // is read from them, as the full path does.
            close_segment(w, i);
            w.constant_of_slot.fill(NO_REGISTER);
        }
        if (!w.open) {
            open_segment(w, i);
        }
        const int mark = w.instruction_count;
        const int registers = w.next_register;
        fast_step step;
        if (op.opcode == OP_STORE_MEMORY) {
            if (lower_store(w, op)) {
                close_segment(w, i + 1);
                ++i;
                continue;
            }
        } else if (analyse(w, i, step) && lower_step(w, step)) {
            i += step.covered;
            continue;
        }
        // Outside the subset: the segment ends before it and the full path
        // runs it; what it writes is no longer a known constant.
        w.instruction_count = mark;
        w.next_register = registers;
        close_segment(w, i);
        if (op.result_slot >= 0 && op.result_slot < TEMP_SLOT_COUNT) {
            w.constant_of_slot[static_cast<std::size_t>(op.result_slot)] = NO_REGISTER;
        }
        ++i;
    }
    close_segment(w, list.count);
    thread_program(p);
    p.whole = p.segment_count == 1 && p.segments[0].first_op == 0 && p.segments[0].end_op == list.count;
    if (p.whole) {
        // Of a whole list's slots only slot 0, the result, is read after
        // the run.
        fast_segment& s = p.segments[0];
        int kept = s.first_writeback;
        for (int k = s.first_writeback; k < s.end_writeback; ++k) {
            if (p.writeback[static_cast<std::size_t>(k)].slot == 0) {
                p.result_register = p.writeback[static_cast<std::size_t>(k)].reg;
                p.writeback[static_cast<std::size_t>(kept++)] = p.writeback[static_cast<std::size_t>(k)];
            }
        }
        s.end_writeback = static_cast<std::int16_t>(kept);
    }
}

}  // namespace vexlor
