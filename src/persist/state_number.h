#pragma once
// The number text of state files: 0 is "0.0"; any other value has 13 digits
// after the point in exponent form (16 when 13 would not read back as the
// same double), trailing zeros cut down to one digit
// after the point, the exponent without "+" and leading zeros and left out
// when it is 0: 100 -> "1.0e2", 0.5 -> "5.0e-1", 1.5 -> "1.5",
// -2.5e-12 -> "-2.5e-12". Infinities and NaN are written "inf", "-inf" and
// "nan", which the reader's decimal conversion takes back.

#include <string>
#include <string_view>

namespace vexlor {

std::string state_number_text(double x);

// The standard decimal conversion of the leading number of `text`; 0 when
// there is none.
double read_state_number(std::string_view text);

}  // namespace vexlor
