/*
 * Turns integer list references into records of the calculator's list_store and moves lists
 * between named variables, the shared list_result and the stack-level temporaries. List routines
 * read operands through get_list_ref and build in list_result; finish_list_result copies that into
 * a temporary, from which set_list_answer can fill {List Ans}. list_result is a single shared
 * buffer, so a result has to be handed over before the next one is built. Failed lookups and
 * hand-overs raise an error on the calculator and return nullptr, false or -1.
 */
#include "listmatrix/list/list_storage.h"

#include <algorithm>
#include <cstdio>

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {

// Accepts {List Ans} (10) as well; store_list has its own, narrower test that refuses it.
bool valid_list_index(int index) { return index >= 0 && index < LIST_VAR_COUNT; }

std::size_t row_index(int row) { return static_cast<std::size_t>(row); }

// The rows a list record holds, kept inside the record even for a damaged
// header.
std::size_t used_rows(const list_var& list) { return row_index(std::clamp(list.last_row + 1, 0, LIST_ROOM)); }

}  // namespace

// The pointer aims at the live record, not at a copy, so a later write to that list shows through
// it.
const list_var* get_list_ref(calculator& calc, int ref) {
    list_store& store = calc.listmatrix.lists;
    const list_var* list = nullptr;
    if (ref < 0) {
        raise_error(calc, ERR_DATA_TYPE);
        return nullptr;
    }
    if (ref < LIST_VAR_COUNT) {
        list = &store.list_vars[static_cast<std::size_t>(ref)];
    } else if (ref < LIST_TEMP_REF_BASE + LIST_TEMP_COUNT) {
        // Relies on LIST_TEMP_REF_BASE being equal to LIST_VAR_COUNT: the branch above takes 0-10,
        // so the difference here starts at 0. Reference 13 gives temp_lists[2].
        list = &store.temp_lists[static_cast<std::size_t>(ref - LIST_TEMP_REF_BASE)];
    } else {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return nullptr;
    }
    if (!list->defined) {
        raise_error(calc, ERR_LIST_SIZE_NOT_DEFINED);
        return nullptr;
    }
    return list;
}

void copy_list(list_var& dst, const list_var& src) {
    dst.defined = src.defined;
    // The old rows of dst stay in place here, so readers must test `defined` before they touch
    // elements.
    if (!src.defined) {
        dst.last_row = 0;
        return;
    }
    dst.last_row = src.last_row;
    // Rows of dst past the new last_row keep their earlier contents; copy_list_checked is the
    // variant that zeroes them.
    std::copy_n(src.elements.begin(), used_rows(src), dst.elements.begin());
}

bool copy_list_checked(calculator& calc, list_var& dst, const list_var& src) {
    // A refused copy leaves dst as it was, whereas copy_list would mark it undefined.
    if (!src.defined) {
        raise_error(calc, ERR_LIST_SIZE_NOT_DEFINED);
        return false;
    }
    dst.defined = true;
    dst.last_row = src.last_row;
    // The cap keeps the start of the fill from passing its end. With 3 rows, rows 0-2 are copied
    // and rows 3-998 zeroed.
    const auto used = std::min(used_rows(src), row_index(LIST_MAX_ROWS));
    std::copy_n(src.elements.begin(), used, dst.elements.begin());
    std::fill(dst.elements.begin() + static_cast<std::ptrdiff_t>(used), dst.elements.begin() + LIST_MAX_ROWS,
              calc_value{});
    return true;
}

void clear_list(calculator& calc, int index) {
    if (!valid_list_index(index)) {
        array_index_bug(calc, "clear_list", index);
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    list_var& list = calc.listmatrix.lists.list_vars[i];
    list.defined = false;
    list.last_row = 0;
    std::fill(list.elements.begin(), list.elements.begin() + LIST_MAX_ROWS, calc_value{});
    calc.listmatrix.lists.editor[i] = {};
}

void clear_all_lists(calculator& calc) {
    for (int i = 0; i < LIST_ANSWER; ++i) {
        clear_list(calc, i);
    }
}

void clear_list_answer(calculator& calc) { clear_list(calc, LIST_ANSWER); }

short_text list_size_text(const calculator& calc, int index) {
    short_text text;
    if (!valid_list_index(index)) {
        return text;
    }
    const list_var& list = calc.listmatrix.lists.list_vars[static_cast<std::size_t>(index)];
    if (list.defined) {
        std::snprintf(text.chars.data(), text.chars.size(), "%d rows", list.last_row + 1);
    } else {
        std::snprintf(text.chars.data(), text.chars.size(), "Undefined");
    }
    return text;
}

bool list_is_complex(const list_var& list) {
    if (!list.defined) {
        return false;
    }
    // Looks at used rows only: copy_list can leave old complex rows beyond last_row, and those
    // must not turn a real list complex.
    const auto end = list.elements.begin() + static_cast<std::ptrdiff_t>(used_rows(list));
    return std::any_of(list.elements.begin(), end, [](const calc_value& v) { return v.im != 0.0; });
}

void store_list(calculator& calc, int list_index, int ref) {
    if (list_index < 0 || list_index >= LIST_ANSWER) {
        raise_error(calc, ERR_DATA_TYPE);
        return;
    }
    const list_var* src = get_list_ref(calc, ref);
    if (src == nullptr) {
        return;
    }
    list_store& store = calc.listmatrix.lists;
    // The result is taken first: the source may be the variable itself.
    copy_list(store.list_result, *src);
    // Runs after the source has been accepted and before the variable changes, so the hook still
    // finds the old rows, and a bad source never triggers it.
    if (calc.listmatrix.hooks.before_list_write != nullptr) {
        calc.listmatrix.hooks.before_list_write(calc, list_index);
    }
    copy_list(store.list_vars[static_cast<std::size_t>(list_index)], store.list_result);
}

int finish_list_result(calculator& calc, int slot) {
    if (slot < 0 || slot >= LIST_TEMP_COUNT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return -1;
    }
    list_store& store = calc.listmatrix.lists;
    list_var& result = store.list_result;
    // The flag is derived from last_row, so a routine that deletes its last row signals this with
    // -1. The record is reset to 0 because rows() and the copies expect a non-negative last_row.
    if (result.last_row < 0) {
        result.defined = false;
        result.last_row = 0;
    } else {
        result.defined = true;
    }
    copy_list(store.temp_lists[static_cast<std::size_t>(slot)], result);
    return list_temp_ref(slot);
}

int store_list_literal(calculator& calc, int slot, std::span<const calc_value> rows) {
    // An empty literal is refused too; it would otherwise give a last_row of -1 on a list marked
    // defined.
    if (rows.size() > static_cast<std::size_t>(LIST_MAX_ROWS) || rows.empty()) {
        raise_error(calc, ERR_LIST_SIZE);
        return -1;
    }
    if (slot < 0 || slot >= LIST_TEMP_COUNT) {
        raise_error(calc, ERR_MEMORY_LIMIT);
        return -1;
    }
    list_var& list = calc.listmatrix.lists.temp_lists[static_cast<std::size_t>(slot)];
    // Writes straight into the temporary, so list_result keeps what it held.
    std::copy(rows.begin(), rows.end(), list.elements.begin());
    list.last_row = static_cast<int>(rows.size()) - 1;
    list.defined = true;
    return list_temp_ref(slot);
}

void set_list_answer(calculator& calc, int slot) {
    if (slot < 0 || slot >= LIST_TEMP_COUNT) {
        array_index_bug(calc, "set_list_answer", slot);
        return;
    }
    list_store& store = calc.listmatrix.lists;
    copy_list(store.list_vars[LIST_ANSWER], store.temp_lists[static_cast<std::size_t>(slot)]);
}

}  // namespace vexlor
