// The periodic table's element line reader on arbitrary lines: every field
// stays within its room, and every row of every form is a terminated text
// within its buffer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tools/periodic/element.h"

namespace {

template <typename Text>
void check_terminated(const Text& t) {
    if (std::memchr(t.chars.data(), '\0', t.chars.size()) == nullptr) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the element; the rest is its line.
    const int index = data[0] % 109;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    element_data e;
    read_element_line(line, index, e);
    if (e.index != index) {
        std::abort();
    }
    for (const element_field& field : e.fields) {
        check_terminated(field);
    }
    for (int row = 0; row < ELEMENT_ROW_COUNT; ++row) {
        for (const element_form form : {ROW_NAME, ROW_CELL, ROW_LINE}) {
            check_terminated(element_row(e, row, form));
        }
        check_terminated(element_constant_text(e, row));
    }
    return 0;
}
