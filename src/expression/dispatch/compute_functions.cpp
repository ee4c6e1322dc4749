// The scalar functions of the scientific library, by opcode: each row names
// the family entry point and its operation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/calculator.h"
#include "expression/calculus/calculus_route.h"
#include "expression/dispatch/compute_internal.h"
#include "expression/tables/operator_table.h"
#include "science/functions/math_functions.h"

namespace vexlor {

namespace {

// Maps opcodes to calls of the scientific library through one table, built at compile time, that
// gives each opcode a family and an operation. compute_library_call looks up the row and switches
// on the family to reach the entry point; compute_library_function feeds it from a scalar step.
// The table of function pointers is derived from the same rows and ends in the same switch, so
// both ways reach the same code. The two predicates read the rows too, and answer false for
// families they do not name. A new family therefore needs a case in the switch and a decision in
// each predicate.
enum class family : std::uint8_t {
    NONE,
    TRIG,
    ATAN2,
    POWER,
    POWER2,
    PART,
    PART2,
    ANGLE,
    POLAR,
    SPECIAL,
    SPECIAL2,
    TIME,
    DATE2,
    TIME_NOW,
    DATE_TODAY,
    FNINT_ERROR,
};

// `op` has a meaning only together with `f`: the same number may stand for different operations in
// two families. It must be cast back to the enumeration of its own family, as the switch in
// compute_library_call does.
struct library_route {
    // The default marks an opcode without a library function, so a row that is not set needs no
    // further entry.
    family f = family::NONE;
    std::uint8_t op = 0;  // the family's operation enumerator
};

// Packs the enumerators of different enumerations into one row type by narrowing them to a byte,
// so each must lie in 0 to 255. The plain 0 is passed for families that have a single operation
// and ignore `op`.
template <typename E>
constexpr library_route route(family f, E op) {
    return {f, static_cast<std::uint8_t>(op)};
}

// Indexed by opcode: entry 7 holds TRIG with SIN, while entry 5 is not set and stays NONE. Because
// the table is evaluated at compile time, an opcode outside the array stops the build. A second
// `set` for the same opcode would silently replace the first.
constexpr std::array<library_route, OPCODE_COUNT> library_routes = [] {
    std::array<library_route, OPCODE_COUNT> r{};
    auto set = [&r](int opcode, library_route x) { r[static_cast<std::size_t>(opcode)] = x; };
    set(4, route(family::PART2, part2_op::FMOD));
    set(7, route(family::TRIG, trig_op::SIN));
    set(8, route(family::TRIG, trig_op::COS));
    set(9, route(family::TRIG, trig_op::TAN));
    set(10, route(family::POWER, power_op::RECIPROCAL));
    set(11, route(family::POWER, power_op::LN));
    set(12, route(family::POWER, power_op::LOG));
    set(13, route(family::POWER2, power2_op::POWER));
    set(14, route(family::POWER, power_op::SQUARE));
    set(15, route(family::POWER, power_op::SQUARE_ROOT));
    set(16, route(family::POWER, power_op::NEGATE));
    set(17, route(family::SPECIAL, special_op::FACTORIAL));
    set(18, route(family::POWER, power_op::ABS));
    set(19, route(family::PART2, part2_op::ROUND));
    set(20, route(family::PART2, part2_op::TRUNC));
    set(21, route(family::TRIG, trig_op::ASIN));
    set(22, route(family::TRIG, trig_op::ACOS));
    set(23, route(family::TRIG, trig_op::ATAN));
    set(24, route(family::POWER, power_op::EXP));
    set(25, route(family::POWER, power_op::TEN_POWER));
    set(26, route(family::POWER2, power2_op::ROOT));
    set(27, route(family::POWER, power_op::CUBE_ROOT));
    set(28, route(family::POWER, power_op::CUBE));
    set(29, route(family::TRIG, trig_op::SINH));
    set(30, route(family::TRIG, trig_op::COSH));
    set(31, route(family::TRIG, trig_op::TANH));
    set(32, route(family::TRIG, trig_op::ASINH));
    set(33, route(family::TRIG, trig_op::ACOSH));
    set(34, route(family::TRIG, trig_op::ATANH));
    set(35, route(family::ANGLE, angle_op::FROM_DEGREES));
    set(36, route(family::ANGLE, angle_op::FROM_RADIANS));
    set(37, route(family::ANGLE, angle_op::FROM_GRADIANS));
    set(48, route(family::PART, part_op::IPART));
    set(49, route(family::PART, part_op::FPART));
    set(50, route(family::PART, part_op::FLOOR));
    set(51, route(family::PART, part_op::CEIL));
    set(52, route(family::SPECIAL2, special2_op::NPR));
    set(53, route(family::SPECIAL2, special2_op::NCR));
    set(56, route(family::PART, part_op::PERCENT));
    set(57, route(family::PART2, part2_op::PERCENT_CHANGE));
    set(135, route(family::ANGLE, angle_op::CONJ));
    set(136, route(family::ANGLE, angle_op::REAL));
    set(137, route(family::ANGLE, angle_op::IMAG));
    set(138, route(family::ANGLE, angle_op::ANGLE));
    set(139, route(family::POLAR, polar_op::Z_DEG));
    set(140, route(family::POLAR, polar_op::Z_RAD));
    set(141, route(family::POLAR, polar_op::Z_PHASE));
    set(144, route(family::SPECIAL, special_op::GAMMA));
    set(145, route(family::PART, part_op::SIGN));
    set(146, route(family::SPECIAL2, special2_op::BETA));
    set(147, route(family::SPECIAL2, special2_op::BESSEL_J));
    set(148, route(family::SPECIAL2, special2_op::BESSEL_Y));
    set(158, route(family::FNINT_ERROR, 0));
    set(159, route(family::TIME, time_op::TO_HMS));
    set(160, route(family::TIME, time_op::FROM_HMS));
    set(161, route(family::PART, part_op::MANT));
    set(162, route(family::PART, part_op::XPON));
    set(163, route(family::ANGLE, angle_op::DEGREES_TO_RADIANS));
    set(164, route(family::ANGLE, angle_op::RADIANS_TO_DEGREES));
    set(165, route(family::TIME, time_op::DELAY));
    set(166, route(family::TIME_NOW, 0));
    set(167, route(family::DATE_TODAY, 0));
    set(168, route(family::DATE2, date2_op::DELTA_DAYS));
    set(169, route(family::DATE2, date2_op::DELTA_DAYS30));
    set(170, route(family::DATE2, date2_op::DATE_ADD));
    set(171, route(family::TIME, time_op::DAY_OF_WEEK));
    set(184, route(family::PART2, part2_op::MAX));
    set(185, route(family::PART2, part2_op::MIN));
    set(191, route(family::POWER2, power2_op::LOG_BASE));
    set(192, route(family::SPECIAL2, special2_op::LCM));
    set(193, route(family::SPECIAL2, special2_op::GCD));
    set(194, route(family::ATAN2, 0));
    return r;
}();

}  // namespace

// Decides by family, not by single operation: 184 (MAX, in PART2) is pure, 165 (DELAY, in TIME) is
// not. The range is tested first because indexing the array does no check of its own.
bool is_pure_library_opcode(int opcode) {
    if (opcode < 0 || opcode >= OPCODE_COUNT) {
        return false;
    }
    switch (library_routes[static_cast<std::size_t>(opcode)].f) {
        case family::TRIG:
        case family::ATAN2:
        case family::POWER:
        case family::POWER2:
        case family::PART:
        case family::PART2:
        case family::ANGLE:
        case family::SPECIAL:
        case family::SPECIAL2:
            return true;
        // POLAR, the date and time families, FNINT_ERROR and NONE end here, and so would a new
        // family until it is listed above.
        default:
            return false;
    }
}

// Passes on the first two operands, which is as many as a library route takes. For a function of
// one argument `b` is the untouched second entry of the step's array.
calc_value compute_library_function(calculator& calc, const scalar_step& s, bool& handled) {
    return compute_library_call(calc, s.op->opcode, s.a(), s.b(), s.real_branch, handled);
}

calc_value compute_library_call(calculator& calc, int opcode, calc_value a, calc_value b, bool real_branch,
                                bool& handled) {
    // The range test has to come before the table lookup. `handled` is then true for every opcode
    // in range, and is taken back at the end if the row turns out to be NONE.
    handled = opcode >= 0 && opcode < OPCODE_COUNT;
    if (!handled) {
        return {};
    }
    const library_route r = library_routes[static_cast<std::size_t>(opcode)];
    switch (r.f) {
        case family::TRIG:
            // The cast undoes the narrowing done by route(). Only the TRIG, POWER and POWER2 entry
            // points receive `real_branch`; the other families get no say in the choice between
            // real and complex forms.
            return trig_function(calc, static_cast<trig_op>(r.op), a, real_branch);
        case family::ATAN2:
            return atan2_function(calc, a, b);
        case family::POWER:
            return power_function(calc, static_cast<power_op>(r.op), a, real_branch);
        case family::POWER2:
            return power_function2(calc, static_cast<power2_op>(r.op), a, b, real_branch);
        case family::PART:
            return part_function(calc, static_cast<part_op>(r.op), a);
        case family::PART2:
            return part_function2(calc, static_cast<part2_op>(r.op), a, b);
        case family::ANGLE:
            return angle_function(calc, static_cast<angle_op>(r.op), a);
        case family::POLAR:
            return polar_function(calc, static_cast<polar_op>(r.op), a, b);
        case family::SPECIAL:
            return special_function(calc, static_cast<special_op>(r.op), a);
        case family::SPECIAL2:
            return special_function2(calc, static_cast<special2_op>(r.op), a, b);
        case family::TIME:
            return time_function(calc, static_cast<time_op>(r.op), a);
        case family::DATE2:
            return date_function2(calc, static_cast<date2_op>(r.op), a, b);
        case family::TIME_NOW:
            return time_now(calc);
        case family::DATE_TODAY:
            return date_today(calc);
        case family::FNINT_ERROR:
            // Takes a second input from the calculator besides the operand, the last error
            // estimate, so equal operands can give different results. That keeps this family out
            // of is_pure_library_opcode.
            return fnint_error_estimate(calc, a, last_fnint_error_estimate(calc));
        // Named instead of a default case, so that a compiler with switch warnings on can report a
        // family that has no case here.
        case family::NONE:
            break;
    }
    handled = false;
    return {};
}

namespace {

// Fixes the opcode as a template argument, which turns the general call into a plain function with
// the signature of library_routine. `handled` is dropped because the table below offers a pointer
// just for rows that have a family.
template <int OPCODE>
calc_value routine_of(calculator& calc, calc_value a, calc_value b, bool real_branch) {
    bool handled = false;
    return compute_library_call(calc, OPCODE, a, b, real_branch, handled);
}

// Expands to one entry per opcode in rising order, so that the position in the array is the
// opcode: entry 7 is the address of routine_of<7>, entry 5 is null. The sequence must start at 0
// and have no gaps.
template <int... OPCODES>
constexpr std::array<library_routine, OPCODE_COUNT> routines_of(std::integer_sequence<int, OPCODES...>) {
    return {(library_routes[static_cast<std::size_t>(OPCODES)].f == family::NONE ? nullptr : &routine_of<OPCODES>)...};
}

constexpr std::array<library_routine, OPCODE_COUNT> library_routines =
    routines_of(std::make_integer_sequence<int, OPCODE_COUNT>{});

}  // namespace

// Gives null both for an opcode out of range and for one without a library row, so the caller has
// to test the pointer before calling it.
library_routine library_routine_of(int opcode) {
    return opcode >= 0 && opcode < OPCODE_COUNT ? library_routines[static_cast<std::size_t>(opcode)] : nullptr;
}

// A true answer lets the caller skip the test of the floating-point flags, so a wrong true would
// hide a fault behind a finite result, while a wrong false costs one needless test. Operations are
// therefore named one by one and everything else answers false.
bool flags_follow_result(int opcode, bool real_branch) {
    if (opcode < 0 || opcode >= OPCODE_COUNT) {
        return false;
    }
    const library_route r = library_routes[static_cast<std::size_t>(opcode)];
    switch (r.f) {
        case family::TRIG:
            // sin, cos, tan (the angle unit's factor is below 1) and atan
            // take the real formula for every real operand; the library
            // raises nothing for a finite one.
            switch (static_cast<trig_op>(r.op)) {
                case trig_op::SIN:
                case trig_op::COS:
                case trig_op::TAN:
                case trig_op::ATAN:
                case trig_op::SINH:
                case trig_op::COSH:
                case trig_op::TANH:
                    return true;
                // The inverse functions other than ATAN come here: ASIN, ACOS, ASINH, ACOSH and
                // ATANH.
                default:
                    return false;
            }
        case family::POWER:
            switch (static_cast<power_op>(r.op)) {
                // An overflow shows in the result itself: e to the 1000th is beyond the range of a
                // double and becomes infinity, which the caller sees without the flags.
                case power_op::EXP:
                case power_op::SQUARE:
                case power_op::CUBE:
                case power_op::RECIPROCAL:
                case power_op::ABS:
                    return true;
                case power_op::LN:
                case power_op::LOG:
                case power_op::SQUARE_ROOT:
                    return real_branch;  // the operand's domain is tested first
                // NEGATE, TEN_POWER and CUBE_ROOT answer false, on the real branch too.
                default:
                    return false;
            }
        case family::POWER2:
            // The real power: pow after the tests of a zero or negative base.
            return real_branch && static_cast<power2_op>(r.op) == power2_op::POWER;
        case family::PART:
            switch (static_cast<part_op>(r.op)) {
                case part_op::FLOOR:
                case part_op::CEIL:
                case part_op::SIGN:
                case part_op::PERCENT:
                    return true;
                default:
                    return false;
            }
        // Being pure is not enough for a true answer: GCD in SPECIAL2 and MAX in PART2 are pure,
        // yet their flags still have to be tested.
        default:
            return false;
    }
}

}  // namespace vexlor
