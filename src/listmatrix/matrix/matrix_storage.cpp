/*
 * Resolves matrix references, copies and clears matrices, and moves finished results to where they
 * are kept. An operation fills matrix_result, finish_matrix_result cleans it and copies it to the
 * temporary of a slot, and the reference returned can be an operand of the next operation or the
 * source of a store. matrix_result is shared by all of them, so a result must be handed on before
 * another operation begins.
 */
#include "listmatrix/matrix/matrix_storage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {

// Accepts 0 to 10, so the answer matrix counts as valid here, unlike in is_named_matrix.
bool valid_matrix_index(int index) { return index >= 0 && index < MATRIX_VAR_COUNT; }

// Rows and columns kept inside the 31 by 31 block even for a damaged header.
int used(int last) { return std::clamp(last + 1, 0, MATRIX_STRIDE); }

}  // namespace

// References form one number range: 0 to 9 are the named matrices, 10 the answer, and 11 to 20 the
// temporaries of slots 0 to 9. The pointer leads into the store itself, so a later write to that
// matrix shows through it. Null is returned only after an error has been raised.
const matrix_var* get_matrix_ref(calculator& calc, int ref) {
    matrix_store& store = calc.listmatrix.matrices;
    const matrix_var* m = nullptr;
    if (ref < 0) {
        raise_error(calc, ERR_DATA_TYPE);
        return nullptr;
    }
    if (ref < MATRIX_VAR_COUNT) {
        m = &store.matrix_vars[static_cast<std::size_t>(ref)];
    } else if (ref < MATRIX_TEMP_REF_BASE + MATRIX_TEMP_COUNT) {
        m = &store.temp_matrices[static_cast<std::size_t>(ref - MATRIX_TEMP_REF_BASE)];
    } else {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return nullptr;
    }
    if (!m->defined) {
        raise_error(calc, ERR_MATRIX_SIZE_NOT_DEFINED);
        return nullptr;
    }
    return m;
}

void copy_matrix(matrix_var& dst, const matrix_var& src) {
    dst.last_row = src.last_row;
    dst.last_col = src.last_col;
    dst.defined = src.defined;
    // An undefined source passes on its header alone; the old elements of dst stay but no longer
    // count.
    if (!src.defined) {
        return;
    }
    const int rows = used(src.last_row);
    const int cols = used(src.last_col);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            dst.at(i, j) = src.at(i, j);
        }
    }
}

void copy_matrix_resized(matrix_var& dst, const matrix_var& src) {
    const int rows = src.defined ? used(src.last_row) : 0;
    const int cols = src.defined ? used(src.last_col) : 0;
    for (int i = 0; i < MATRIX_MAX_SIZE; ++i) {
        for (int j = 0; j < MATRIX_MAX_SIZE; ++j) {
            // Writing the whole 30 by 30 area means a caller may set any legal size afterwards. A
            // 2 by 2 source enlarged to 3 by 3 finds zeros in its third row and column.
            dst.at(i, j) = i < rows && j < cols ? src.at(i, j) : 0.0;
        }
    }
    dst.last_row = src.last_row;
    dst.last_col = src.last_col;
    dst.defined = src.defined;
}

void clear_matrix(calculator& calc, int index) {
    if (!valid_matrix_index(index)) {
        array_index_bug(calc, "clear_matrix", index);
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    matrix_var& m = calc.listmatrix.matrices.matrix_vars[i];
    m.elements.fill(0.0);
    m.last_row = 0;
    m.last_col = 0;
    m.defined = false;
    // The editor position goes back to the top left, as the old one could lie outside whatever is
    // stored here next.
    calc.listmatrix.matrices.editor[i] = {};
}

void clear_all_matrices(calculator& calc) {
    // Stops before index 10, so the answer matrix survives.
    for (int i = 0; i < MATRIX_ANSWER; ++i) {
        clear_matrix(calc, i);
    }
}

short_text matrix_size_text(const calculator& calc, int index) {
    short_text text;
    if (!valid_matrix_index(index)) {
        return text;
    }
    const matrix_var& m = calc.listmatrix.matrices.matrix_vars[static_cast<std::size_t>(index)];
    if (m.defined) {
        std::snprintf(text.chars.data(), text.chars.size(), "%d by %d", m.rows(), m.cols());
    } else {
        std::snprintf(text.chars.data(), text.chars.size(), "Undefined");
    }
    return text;
}

void store_matrix(calculator& calc, int matrix_index, int ref) {
    // Only the named matrices can be targets; the answer is written through set_matrix_answer.
    if (matrix_index < 0 || matrix_index >= MATRIX_ANSWER) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    const matrix_var* src = get_matrix_ref(calc, ref);
    if (src == nullptr) {
        return;
    }
    matrix_store& store = calc.listmatrix.matrices;
    // The source is taken into matrix_result before the hook runs, so the final copy does not
    // depend on the source any more. This overwrites any result still waiting there.
    copy_matrix(store.matrix_result, *src);
    if (calc.listmatrix.hooks.before_matrix_write != nullptr) {
        calc.listmatrix.hooks.before_matrix_write(calc, matrix_index);
    }
    copy_matrix(store.matrix_vars[static_cast<std::size_t>(matrix_index)], store.matrix_result);
}

// Magnitudes below the limit become a plain 0.0, which also removes a negative sign; a NaN fails
// the comparison and passes unchanged.
double matrix_scalar_result(double value) { return std::fabs(value) < MATRIX_CLEAN_LIMIT ? 0.0 : value; }

int finish_matrix_result(calculator& calc, int slot) {
    if (slot < 0 || slot >= MATRIX_TEMP_COUNT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        // -1 is no valid reference: get_matrix_ref would answer it with the data type error.
        return -1;
    }
    matrix_store& store = calc.listmatrix.matrices;
    matrix_var& result = store.matrix_result;
    // A negative last index comes from deleting the only row or column. The header is reset to 0
    // so that rows() and cols() do not report 0 for the stored matrix.
    if (result.last_row < 0 || result.last_col < 0) {
        result.last_row = 0;
        result.last_col = 0;
        result.defined = false;
    } else {
        result.defined = true;
        const int rows = used(result.last_row);
        const int cols = used(result.last_col);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < cols; ++j) {
                result.at(i, j) = matrix_scalar_result(result.at(i, j));
            }
        }
    }
    copy_matrix(store.temp_matrices[static_cast<std::size_t>(slot)], result);
    return matrix_temp_ref(slot);
}

// Expects finish_matrix_result to have filled the same slot first. An undefined temporary makes
// the answer undefined too.
void set_matrix_answer(calculator& calc, int slot) {
    if (slot < 0 || slot >= MATRIX_TEMP_COUNT) {
        array_index_bug(calc, "set_matrix_answer", slot);
        return;
    }
    matrix_store& store = calc.listmatrix.matrices;
    copy_matrix(store.matrix_vars[MATRIX_ANSWER], store.temp_matrices[static_cast<std::size_t>(slot)]);
}

}  // namespace vexlor
