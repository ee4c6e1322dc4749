// Building and editing lists: augList, initList, listResize, reverse,
// subList, delSubList, swapListElem, putListElem, getListElem,
// putListElemDir, listSize, listPos, listType, outList, setListTopRow, and the
// whole-list "=" and "<>". All but putListElemDir work on copies.

#include <algorithm>
#include <utility>

#include "core/calculator.h"
#include "core/errors.h"
#include "listmatrix/list/list_functions.h"
#include "listmatrix/list/list_internal.h"
#include "listmatrix/list/list_storage.h"
#include "science/functions/scalar_helpers.h"

namespace vexlor {

using list_detail::at;
using list_detail::list_row_arg;

namespace {

// The list-building functions here write to this one buffer, and only after their argument checks,
// so a call that fails a check leaves its previous contents alone.
list_var& result_of(calculator& calc) { return calc.listmatrix.lists.list_result; }

// The two rows of a range argument, in ascending order; false after an error.
bool row_range(calculator& calc, const list_var& list, double row1, double row2, int& first, int& last) {
    first = list_row_arg(calc, list, row1);
    if (first < 0) {
        return false;
    }
    last = list_row_arg(calc, list, row2);
    if (last < 0) {
        return false;
    }
    // Callers use the range as first to last inclusive and compute its length as last - first + 1,
    // so the order must be ascending. Arguments 5 and 2 give first = 1 and last = 4.
    if (last < first) {
        std::swap(first, last);
    }
    return true;
}

// True for the references that may index list_vars as a stored list. LIST_ANSWER itself is
// excluded.
bool is_named_list(int ref) { return ref >= 0 && ref < LIST_ANSWER; }

}  // namespace

void list_augment(calculator& calc, int ref1, int ref2) {
    const list_var* a = get_list_ref(calc, ref1);
    if (a == nullptr) {
        return;
    }
    const list_var* b = get_list_ref(calc, ref2);
    if (b == nullptr) {
        return;
    }
    // The copies below do no bounds checking, so the combined size is tested first. Lists of 600
    // and 400 rows would need 1000 and are refused.
    if (a->rows() + b->rows() > LIST_MAX_ROWS) {
        raise_error(calc, ERR_LIST_SIZE);
        return;
    }
    list_var& result = result_of(calc);
    std::copy_n(a->elements.begin(), at(a->rows()), result.elements.begin());
    // The second list starts at index a->rows(), directly after the first. With 3 and 2 rows it
    // fills indexes 3 and 4, and last_row becomes 4.
    std::copy_n(b->elements.begin(), at(b->rows()), result.elements.begin() + a->rows());
    result.last_row = a->rows() + b->rows() - 1;
    result.defined = true;
}

void list_init(calculator& calc, double rows, calc_value value) {
    // Checking rows - 1 yields the zero-based last row directly, so the fill count is last + 1 and
    // at least one row is written.
    const int last = to_int_arg(calc, rows - 1.0, 0, LIST_MAX_ROWS - 1, ERR_LIST_SIZE);
    if (error_pending(calc)) {
        return;
    }
    list_var& result = result_of(calc);
    std::fill_n(result.elements.begin(), at(last + 1), value);
    result.last_row = last;
    result.defined = true;
}

void list_resize(calculator& calc, int ref, double size) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    const int last = to_int_arg(calc, size - 1.0, 0, LIST_MAX_ROWS - 1, ERR_LIST_SIZE);
    if (error_pending(calc)) {
        return;
    }
    list_var& result = result_of(calc);
    // Counts the rows that survive. A 5-row list resized to 8 keeps 5 and zeroes indexes 5 to 7.
    // Resized to 3 it keeps 3, and the fill range is empty because kept equals last + 1.
    const int kept = std::min(last, list->last_row) + 1;
    std::copy_n(list->elements.begin(), at(kept), result.elements.begin());
    std::fill(result.elements.begin() + kept, result.elements.begin() + last + 1, calc_value{});
    result.last_row = last;
    result.defined = true;
}

void list_reverse(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    list_var& result = result_of(calc);
    std::reverse_copy(list->elements.begin(), list->elements.begin() + list->rows(), result.elements.begin());
    result.last_row = list->last_row;
    result.defined = true;
}

void list_sub(calculator& calc, int ref, double row1, double row2) {
    const list_var* list = get_list_ref(calc, ref);
    int first = 0;
    int last = 0;
    if (list == nullptr || !row_range(calc, *list, row1, row2, first, last)) {
        return;
    }
    list_var& result = result_of(calc);
    // The end iterator is exclusive, hence last + 1. Since first never exceeds last here, the
    // result has at least one row.
    std::copy(list->elements.begin() + first, list->elements.begin() + last + 1, result.elements.begin());
    result.last_row = last - first;
    result.defined = true;
}

void list_delete_sub(calculator& calc, int ref, double row1, double row2) {
    const list_var* list = get_list_ref(calc, ref);
    int first = 0;
    int last = 0;
    if (list == nullptr || !row_range(calc, *list, row1, row2, first, last)) {
        return;
    }
    list_var& result = result_of(calc);
    // Copies the rows before the range, then continues at out with the rows after it. Deleting
    // rows 2 to 4 of 6 gives first = 1 and last = 3, so indexes 0, 4 and 5 remain and last_row is
    // 5 - 3 = 2.
    auto out = std::copy(list->elements.begin(), list->elements.begin() + first, result.elements.begin());
    std::copy(list->elements.begin() + last + 1, list->elements.begin() + list->rows(), out);
    // Deleting every row leaves last_row at -1: the result becomes undefined.
    result.last_row = list->last_row - (last - first + 1);
    result.defined = true;
}

void list_swap_elements(calculator& calc, int ref, double row1, double row2) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    const int a = list_row_arg(calc, *list, row1);
    if (a < 0) {
        return;
    }
    const int b = list_row_arg(calc, *list, row2);
    if (b < 0) {
        return;
    }
    // Both rows are validated before the copy is made, and the exchange happens in the copy, so
    // the operand keeps its order. Equal row numbers simply give an unchanged copy.
    list_var& result = result_of(calc);
    copy_list(result, *list);
    std::swap(result.elements[at(a)], result.elements[at(b)]);
}

void list_put_element(calculator& calc, int ref, double row, calc_value value) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    const int r = list_row_arg(calc, *list, row);
    if (r < 0) {
        return;
    }
    list_var& result = result_of(calc);
    // The whole list is copied first, because the result must carry the other rows and the size as
    // well as the new value.
    copy_list(result, *list);
    result.elements[at(r)] = value;
}

calc_value list_get_element(calculator& calc, int ref, double row) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    const int r = list_row_arg(calc, *list, row);
    // A zero return can be a stored zero or the outcome of a bad row. Only the pending error tells
    // them apart.
    return r < 0 ? calc_value{} : list->elements[at(r)];
}

calc_value list_put_element_direct(calculator& calc, int ref, double row, calc_value value) {
    // The write further down indexes list_vars with ref directly, so any other kind of reference
    // must be turned away before that point.
    if (!is_named_list(ref)) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return {};
    }
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    const int r = list_row_arg(calc, *list, row);
    if (r < 0) {
        return {};
    }
    // The hook runs after every check and before the assignment, so it still sees the old element,
    // and a rejected call does not trigger it.
    if (calc.listmatrix.hooks.before_list_write != nullptr) {
        calc.listmatrix.hooks.before_list_write(calc, ref);
    }
    calc.listmatrix.lists.list_vars[at(ref)].elements[at(r)] = value;
    return value;
}

calc_value list_size(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    return list == nullptr ? calc_value{} : real_value(static_cast<double>(list->rows()));
}

calc_value list_position(calculator& calc, int ref, calc_value x) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    for (int i = 0; i <= list->last_row; ++i) {
        // The comparison is exact, with no tolerance. A row computed as 0.1 + 0.2 is not found by
        // searching for 0.3.
        if (list->elements[at(i)].re == x.re && list->elements[at(i)].im == x.im) {
            // Positions count from 1, which leaves 0 free to mean that no row matched.
            return real_value(static_cast<double>(i + 1));
        }
    }
    return {};
}

calc_value list_type(calculator& calc, int ref) {
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return {};
    }
    return real_value(list_is_complex(*list) ? 1.0 : 0.0);
}

void list_out(calculator& calc, int ref) {
    if (calc.errors.program_running && !is_named_list(ref)) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return;
    }
    const list_var* list = get_list_ref(calc, ref);
    if (list == nullptr) {
        return;
    }
    copy_list(result_of(calc), *list);
    // The hook is called after the last use of list, so nothing here depends on that pointer once
    // the hook has run. Temporaries and the answer list skip it.
    if (is_named_list(ref) && calc.listmatrix.hooks.make_list_global != nullptr) {
        calc.listmatrix.hooks.make_list_global(calc, ref);
    }
}

calc_value list_set_top_row(calculator& calc, int ref, double row) {
    // The answer list has an editor entry too, so the bound includes LIST_ANSWER, unlike
    // is_named_list. The list is not looked up, so its contents and size play no part.
    if (ref < 0 || ref > LIST_ANSWER) {
        raise_error(calc, ERR_FUNCTION_ARGUMENT_TYPE);
        return {};
    }
    const int r = to_int_arg(calc, row - 1.0, 0, LIST_MAX_ROWS - 1, ERR_LIST_INDEX_RANGE);
    if (error_pending(calc)) {
        return {};
    }
    // A row that is valid but too far down is clamped instead of refused, and the caller gets the
    // row actually set. Row 999 becomes index 998, is cut to 991 and returns 992.
    const int top = std::min(r, LIST_EDITOR_MAX_TOP);
    calc.listmatrix.lists.editor[at(ref)].top_row = top;
    return real_value(static_cast<double>(top + 1));
}

calc_value lists_equal(calculator& calc, int ref1, int ref2) {
    const list_var* a = get_list_ref(calc, ref1);
    if (a == nullptr) {
        return {};
    }
    const list_var* b = get_list_ref(calc, ref2);
    if (b == nullptr) {
        return {};
    }
    // Different sizes are an ordinary "not equal" result here, not an error. The check also keeps
    // the loop below within both lists.
    if (a->last_row != b->last_row) {
        return real_value(0.0);
    }
    for (int i = 0; i <= a->last_row; ++i) {
        const calc_value x = a->elements[at(i)];
        const calc_value y = b->elements[at(i)];
        if (x.re != y.re || x.im != y.im) {
            return real_value(0.0);
        }
    }
    return real_value(1.0);
}

calc_value lists_differ(calculator& calc, int ref1, int ref2) {
    const calc_value same = lists_equal(calc, ref1, ref2);
    // lists_equal returns 0 after an error, which the inversion below would turn into 1, so the
    // error has to be tested first.
    if (error_pending(calc)) {
        return {};
    }
    return real_value(same.re == 0.0 ? 1.0 : 0.0);
}

}  // namespace vexlor
