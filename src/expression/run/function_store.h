#pragma once
// The stored functions: the plot functions (six per plot type, four types)
// and the program functions f1()..f9(). Each is an expression held as its
// key codes; a count of 0 means undefined. Expressions recall them (the
// definition is compiled in place, in hidden parentheses) and store into
// them (the expression before the store key becomes the definition).

#include <array>
#include <cstdint>

namespace vexlor {

inline constexpr int STORED_FUNCTION_ROOM = 106;  // key codes per function
inline constexpr int PLOT_FUNCTION_TYPES = 4;     // function, polar, parametric, 3D
inline constexpr int PLOT_SLOTS_PER_TYPE = 6;
inline constexpr int PLOT_FUNCTION_COUNT = PLOT_FUNCTION_TYPES * PLOT_SLOTS_PER_TYPE;
inline constexpr int PROGRAM_FUNCTION_COUNT = 9;

struct stored_function {
    std::array<std::uint16_t, STORED_FUNCTION_ROOM> keys{};  // key codes
    int count = 0;                                           // 0: undefined

    [[nodiscard]] bool defined() const { return count > 0; }
};

struct function_store {
    // Plot function n = 6 * plot type + slot.
    std::array<stored_function, PLOT_FUNCTION_COUNT> plot{};
    std::array<stored_function, PROGRAM_FUNCTION_COUNT> program{};  // f1()..f9()
};

}  // namespace vexlor
