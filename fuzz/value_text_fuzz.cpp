// The readers of numbers, lists and matrices as text (the batch front end's
// variable commands and the editors' clipboard) on arbitrary text, then the
// same text pasted into the list and the matrix editor. Whatever is read
// stays within 999 rows and 30 by 30, with finite numbers.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/calculator.h"
#include "frontend/editors/editor_keyboard.h"
#include "frontend/text_syntax/value_text.h"
#include "fuzz/fuzz_support.h"
#include "listmatrix/editor/editor_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlor;
    using namespace vexlor::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const value_text_context context{};
    if (const auto v = read_value_text(text, context);
        v.has_value() && !(std::isfinite(v->re) && std::isfinite(v->im))) {
        std::abort();
    }
    const list_text_reading l = read_list_text(text, context);
    if (l.ok && l.rows.size() > static_cast<std::size_t>(LIST_MAX_ROWS)) {
        std::abort();
    }
    const matrix_text_reading m = read_matrix_text(text, context);
    if (m.ok && (m.row_count > MATRIX_MAX_SIZE || m.col_count > MATRIX_MAX_SIZE ||
                 m.elements.size() != static_cast<std::size_t>(m.row_count * m.col_count))) {
        std::abort();
    }
    const auto f = started_calculator();
    calculator& calc = f->calc;
    for (const calc_face face : {LIST_MODE, MATRIX_MODE}) {
        calc.settings.face = face;
        paste_into_editor(calc, text);
        paste_into_editor(calc, text);  // again from the cursor, into what the first paste made
    }
    if (current_list_var(calc).defined && current_list_var(calc).rows() > LIST_MAX_ROWS) {
        std::abort();
    }
    const matrix_var& mv = current_matrix_var(calc);
    if (mv.defined && (mv.rows() > MATRIX_MAX_SIZE || mv.cols() > MATRIX_MAX_SIZE)) {
        std::abort();
    }
    return 0;
}
