#pragma once
// The fast tier's lowered form of an operation list: the runs of operations
// that compute on plain real numbers, each turned into a compact program over
// a register file, with every operation on constants folded beforehand.
//
// Registers 0-99 stand for the temporary slots; the registers above hold the
// folded constants and the values read from memory and Ans. A segment covers
// the operations [first_op, end_op) of the list: running it reads its inputs
// into registers, runs its instructions, and on success writes the slots it
// computed back (and makes its final store); on any doubt it is abandoned and
// the same operations run on the full path instead. All fixed arrays: a run
// allocates nothing.

#include <array>
#include <cstdint>

#include "core/settings.h"
#include "core/value.h"
#include "expression/parse/operation_list.h"

namespace vexlor {

enum class fast_code : std::uint8_t {
    LOAD_MEMORY,  // r[dst] = memory a (a real, finite value, else abandon)
    LOAD_ANS,     // r[dst] = Ans (the same test)
    LOAD_SLOT,    // r[dst] = temporary slot a (a real, finite scalar)
    ADD,
    SUBTRACT,
    MULTIPLY,
    DIVIDE,  // a zero divisor abandons the run
    EQUAL,
    NOT_EQUAL,
    GREATER,
    GREATER_EQUAL,
    LESS,
    LESS_EQUAL,
    AND,
    OR,
    XOR,
    NOT,
    LIBRARY,        // r[dst] = the library function `opcode` of r[a] (and r[b]); the flags are tested after the run
    LIBRARY_CLEAN,  // the same for a routine that raises a watched flag only with a result that is not finite
    POWER_2,        // r[a]^2 (r[b] is the constant 2) in the real branch: LIBRARY_CLEAN where pow must be called
    POWER_3,        // r[a]^3 likewise
    // The fast tier's own library functions (fast_functions.h) of r[a] (and
    // r[b]); an operand they would raise an error for abandons the run.
    NEGATE,
    ABS,
    FLOOR,
    CEIL,
    SIGN,
    SQUARE,
    CUBE,
    RECIPROCAL,
    SIN,
    COS,
    TAN,
    ATAN,
    SINH,
    COSH,
    TANH,
    EXP,
    TEN_POWER,
    LN,  // the real branch only, as the next three
    LOG10,
    SQUARE_ROOT,
    POWER,    // r[a]^r[b]
    POWER_N,  // r[a]^r[b] for the constant r[b] an integer 4 ... 16 (the real branch)
    // The same as POWER_2, POWER_3, POWER_N and SQUARE_ROOT with the checks
    // built for fused multiply-adds, chosen for the steps when the
    // processor has them.
    POWER_2_FMA,
    POWER_3_FMA,
    POWER_N_FMA,
    SQUARE_ROOT_FMA,
};

struct calculator;

// What the circular functions read from the settings, fixed when a list is
// lowered.
struct fast_angle {
    double to_radians = 1.0;    // the angle unit's factor to radians
    double from_radians = 1.0;  // and back
    bool snap = true;           // results below 1e-14 become 0 (every face but PLOT)
};

// A library function's routine, resolved when the list is lowered.
using fast_routine = calc_value (*)(calculator& calc, calc_value a, calc_value b, bool real_branch);

struct fast_instruction {
    fast_code code = fast_code::ADD;
    std::int16_t opcode = 0;  // LIBRARY: the operation's opcode
    std::uint16_t dst = 0;
    std::uint16_t a = 0;  // register, or the memory index or slot of a load
    std::uint16_t b = 0;
    fast_routine routine = nullptr;  // LIBRARY, LIBRARY_CLEAN, POWER_2, POWER_3
};

// The threaded form of the instructions that a run executes: each step
// computes its value and calls the next step's handler with it (a tail
// call), so that a value used by the next step stays in a register.
struct fast_step_context;
struct fast_thread_step;
using fast_handler = double (*)(const fast_thread_step* step, double* r, double acc, fast_step_context& cx);

struct fast_thread_step {
    fast_handler run = nullptr;
    std::uint16_t dst = 0;
    std::uint16_t a = 0;
    std::uint16_t b = 0;
    std::uint16_t instruction = 0;  // the instruction it runs (for its routine)
};

inline constexpr int FAST_EXTRA_REGISTERS = 2 * OPERATION_LIMIT;
inline constexpr int FAST_REGISTER_COUNT = TEMP_SLOT_COUNT + FAST_EXTRA_REGISTERS;
inline constexpr int FAST_INSTRUCTION_LIMIT = 3 * OPERATION_LIMIT;
inline constexpr int FAST_SEGMENT_LIMIT = OPERATION_LIMIT;
inline constexpr int FAST_WRITEBACK_LIMIT = 2 * OPERATION_LIMIT;
inline constexpr std::int16_t NO_SEGMENT = -1;

struct fast_segment {
    std::int16_t first_op = 0;
    std::int16_t end_op = 0;
    std::int16_t first_instruction = 0;
    std::int16_t end_instruction = 0;
    std::int16_t first_step = 0;       // its threaded form: steps[first_step ...], ended by a final step
    std::int16_t first_writeback = 0;  // slots to write back: writeback[first_writeback, end_writeback)
    std::int16_t end_writeback = 0;
    std::int16_t store_index = -1;     // the memory index the final operation stores into, or -1
    std::uint16_t store_register = 0;  // the value it stores
};

// Writing a computed slot back: slot <- register.
struct fast_writeback {
    std::int16_t slot = 0;
    std::uint16_t reg = 0;
};

// What the lowered form depends on besides the list: the settings the
// arithmetic reads and the plot flag of the run. A change re-lowers.
struct fast_settings_key {
    angle_unit angle = RADIAN;
    calc_face face = COMP_MODE;
    complex_format complex = ST_REAL;
    bool for_plot = false;

    friend bool operator==(const fast_settings_key&, const fast_settings_key&) = default;
};

struct fast_program {
    std::uint32_t revision = 0;  // the list's revision; 0: the entry is free
    int count = 0;               // the list's operation count (a second check of the revision)
    fast_settings_key key;
    fast_angle angle;  // what the circular functions read from the key
    int pins = 0;      // runs using the entry now: it is not replaced meanwhile
    // The whole list is segment 0 (no calculus, no other operation).
    bool whole = false;
    int result_register = -1;  // of a whole list: the register its result (slot 0) is in, or -1
    int segment_count = 0;
    // What a run touches comes first, close together.
    std::array<fast_segment, FAST_SEGMENT_LIMIT> segments{};
    // The register file: the folded constants stay in it between runs.
    std::array<double, FAST_REGISTER_COUNT> registers{};  // real parts: every value here is real
    std::array<fast_thread_step, FAST_INSTRUCTION_LIMIT + FAST_SEGMENT_LIMIT> steps{};
    std::array<std::int16_t, OPERATION_LIMIT> segment_at{};  // by first operation, or NO_SEGMENT
    std::array<fast_instruction, FAST_INSTRUCTION_LIMIT> instructions{};
    std::array<fast_writeback, FAST_WRITEBACK_LIMIT> writeback{};
};

inline constexpr int FAST_CACHE_ENTRIES = 8;
inline constexpr int FAST_SEEN_ENTRIES = 32;

// The record of the fast tier, one member of the expression state.
struct fast_tier_state {
    bool enabled = true;  // off: every list runs on the full path (the tests compare the tiers)
    std::array<fast_program, FAST_CACHE_ENTRIES> cache{};
    int next_victim = 0;
    int last_used = 0;
    fast_program scratch;  // a list without a revision is lowered here for each run
    // A list is lowered when it runs a second time (or at its first run when
    // a calculus call repeats it inside the run): the lists met once lately,
    // by revision. An entry run once (the execute key, a line of a batch)
    // spares the lowering. The tests comparing the tiers lower at once.
    bool lower_at_first_run = false;
    std::array<std::uint32_t, FAST_SEEN_ENTRIES> seen{};
    int next_seen = 0;
};

}  // namespace vexlor
