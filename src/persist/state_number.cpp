#include "persist/state_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vexlor {

std::string state_number_text(double x) {
    if (x == 0.0) {
        return "0.0";
    }
    if (std::isnan(x)) {
        return "nan";
    }
    if (std::isinf(x)) {
        return x < 0 ? "-inf" : "inf";
    }
    // 14 significant digits as a rule; when they do not give the same
    // double back, 17 (which always do), so a load restores every value
    // exactly.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.13e", x);
    if (std::strtod(buffer, nullptr) != x) {
        std::snprintf(buffer, sizeof buffer, "%.16e", x);
    }
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // Cut trailing zeros, keeping one digit after the point.
    while (mantissa.size() >= 2 && mantissa.back() == '0' && mantissa[mantissa.size() - 2] != '.') {
        mantissa.pop_back();
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent == 0) {
        return mantissa;
    }
    return mantissa + "e" + std::to_string(exponent);
}

double read_state_number(std::string_view text) {
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace vexlor
