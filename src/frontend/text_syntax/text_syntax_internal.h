#pragma once
// What the parts of the text reader share: the roles of the names in the
// vocabulary.

#include <cstdint>

namespace vexlor::text_syntax_detail {

enum name_role : std::uint8_t {
    ROLE_PLAIN = 0,         // the key of the name
    ROLE_MINUS = 1,         // "-": minus, negation or Base-n negation by what stands before it
    ROLE_CONVENIENCE = 2,   // a name the calculator writes differently ("pi", "√", ...)
    ROLE_WRITTEN_ONLY = 3,  // read only as written, blanks and all (" a ", the regression a)
    ROLE_WORD = 4,          // a convenience read only apart from other letters ("pi", "Ans")
};

}  // namespace vexlor::text_syntax_detail
