/*
 * Keeps the constant list in calc.units in step with the user's constants file. load_constants
 * starts from the built-in text, then writes the list out or replaces it with the file's, and
 * sorts last. add_constant and delete_constant change the list in memory, save it and load it
 * again; a failed save skips the reload, which would bring the file's old list back.
 */
#include "tools/constants/constants_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "common/file_io.h"
#include "core/builtin_unit_text.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "core/unit_table.h"
#include "core/unit_text_parser.h"
#include "format/format_number.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

constexpr std::string_view ERROR_CAPTION = "Error";

void file_box(calculator& calc, std::string_view what, file_result r) {
    std::array<char, 160> text{};
    std::snprintf(text.data(), text.size(), "The constants file %.*s: %.*s", static_cast<int>(what.size()), what.data(),
                  static_cast<int>(describe(r).size()), describe(r).data());
    warning_box(calc, ERROR_CAPTION, text_of(text));
}

void sort_constants(unit_tables& tables) {
    const auto first = tables.constants.begin();
    // Only the used entries are sorted. Of names that differ only in case, the one listed first
    // stays first and is the one find_constant returns.
    std::stable_sort(first, first + tables.constant_count, [](const constant_entry& a, const constant_entry& b) {
        return compare_ignoring_case(a.name.view(), b.name.view()) < 0;
    });
}

// Writes the list in its present order. A constant without a unit keeps the empty place: ratio
// with the value 1.5 becomes "Cons: ratio, , 1.5".
std::string constants_text(const unit_tables& tables) {
    std::string text;
    for (int i = 0; i < tables.constant_count; ++i) {
        const constant_entry& c = tables.constants[static_cast<std::size_t>(i)];
        text += "Cons: ";
        text += c.name.view();
        text += ", ";
        text += c.unit.view();
        text += ", ";
        text += c.value.view();
        text += "\r\n";
    }
    return text;
}

// The file's constants in place of the built-in ones. Whatever goes wrong,
// the list ends up holding constants: the built-in ones when the file gives
// none.
void read_constants_file(calculator& calc, const std::filesystem::path& path) {
    std::string text;
    // The whole text is read before the tables are touched, so a failed read leaves the built-in
    // constants in use. Failing to open or read is silent; other failures get a box.
    const file_result r = read_whole_file(path, text, CONSTANTS_FILE_LIMIT);
    if (r == file_result::OPEN_FAILED || r == file_result::READ_FAILED) {
        return;
    }
    if (r != file_result::OK) {
        file_box(calc, "was not read", r);
        return;
    }
    unit_tables& tables = calc.units;
    const int builtin_count = tables.constant_count;
    const std::array<constant_entry, MAX_CONSTANTS> builtin = tables.constants;
    // With the count at 0 the file's constants replace the list, and the count after parsing shows
    // whether there were any. The copies above are needed because parsing fills the same entries.
    tables.constant_count = 0;
    parse_unit_text(calc, tables, text);
    if (tables.constant_count == 0) {
        warning_box(calc, ERROR_CAPTION,
                    "The constants file holds no constant; the built-in constants are used and the file is kept.");
        tables.constants = builtin;
        tables.constant_count = builtin_count;
    }
}

}  // namespace

std::filesystem::path constants_file_path(calculator& calc) {
    return calc.system().user_data_folder() / std::string(CONSTANTS_FILE_NAME);
}

void load_constants(calculator& calc, bool rewrite, const replace_steps& steps) {
    load_builtin_units(calc);
    const std::filesystem::path path = constants_file_path(calc);
    std::error_code ec;
    // This overload sets ec instead of throwing, and returns false then too. That is why ec is
    // tested below: a path that cannot be examined must not pass for a first start and have its
    // file replaced.
    const bool exists = std::filesystem::exists(path, ec);
    if (rewrite) {
        // The user's change is told when it could not be written.
        if (const file_result r = replace_file(path, constants_text(calc.units), steps); r != file_result::OK) {
            file_box(calc, "could not be written", r);
        }
    } else if (!exists && !ec) {
        // The first start's file: one that cannot be created is silently
        // not written (the built-in constants are in use either way).
        (void)replace_file(path, constants_text(calc.units), steps);
    } else {
        read_constants_file(calc, path);
    }
    // Sorting follows the writing, so a file made from the built-in constants keeps the order of
    // the built-in text while the list in memory is sorted.
    sort_constants(calc.units);
}

bool save_constants(calculator& calc, const replace_steps& steps) {
    const file_result r = replace_file(constants_file_path(calc), constants_text(calc.units), steps);
    if (r != file_result::OK) {
        file_box(calc, "could not be written", r);
        return false;
    }
    return true;
}

int find_constant(const calculator& calc, std::string_view name) {
    for (int i = 0; i < calc.units.constant_count; ++i) {
        if (compare_ignoring_case(calc.units.constants[static_cast<std::size_t>(i)].name.view(), name) == 0) {
            return i;
        }
    }
    return -1;
}

bool add_constant(calculator& calc, std::string_view name, std::string_view unit) {
    unit_tables& tables = calc.units;
    // The refusals come before the first change, so a refused constant leaves the list and the
    // file as they were.
    if (tables.constant_count >= MAX_CONSTANTS) {
        warning_box(calc, "Limit", "Reached maximum number of constants");
        return false;
    }
    if (find_constant(calc, name) >= 0) {
        warning_box(calc, ERROR_CAPTION, "Constant name in use");
        return false;
    }
    if (name.size() > constant_name::capacity || unit.size() > constant_unit::capacity) {
        std::array<char, 160> text{};
        std::snprintf(text.data(), text.size(), "A text is too long for its field: %.*s", static_cast<int>(name.size()),
                      name.data());
        warning_box(calc, ERROR_CAPTION, text_of(text));
        return false;
    }
    // Only the real part of Ans is stored.
    short_text value = format_number(calc.settings, calc.memory.ans.re, NORM, 10, false);
    // Commas separate the fields of a file line, so a value formatted as 1,5 is stored as 1.5.
    std::replace(value.chars.begin(), value.chars.end(), ',', '.');
    constant_entry& entry = tables.constants[static_cast<std::size_t>(tables.constant_count)];
    entry = constant_entry{};
    entry.name.assign(calc.system(), name);
    entry.unit.assign(calc.system(), unit);
    entry.value.assign(calc.system(), value.view());
    ++tables.constant_count;
    if (!save_constants(calc)) {
        // The file still holds the old list: reading it again would drop
        // the new constant, so the list in memory is kept as it is.
        sort_constants(tables);
        return true;
    }
    load_constants(calc, false);
    return true;
}

bool delete_constant(calculator& calc, std::string_view name) {
    std::array<char, 160> question{};
    std::snprintf(question.data(), question.size(), "Delete Constant: %.*s?", static_cast<int>(name.size()),
                  name.data());
    if (!calc.system().ask_yes_no("Delete Constant?", text_of(question), box_icon::WARNING)) {
        return false;
    }
    // The question comes before the search, so a name that is not in the list is asked about too
    // and then gives false.
    const int index = find_constant(calc, name);
    if (index < 0) {
        return false;
    }
    unit_tables& tables = calc.units;
    const auto first = tables.constants.begin();
    // Closes the gap: with 5 constants and index 1, entries 2 to 4 move to 1 to 3, the count drops
    // to 4 and the leftover slot 4 is cleared. The ranges may overlap because the target starts
    // before the source.
    std::move(first + index + 1, first + tables.constant_count, first + index);
    --tables.constant_count;
    tables.constants[static_cast<std::size_t>(tables.constant_count)] = constant_entry{};
    // An empty list is not saved; the rewrite brings the built-in constants back. If saving a
    // shorter list fails, the constant is gone from memory only, and the result is still true.
    if (tables.constant_count == 0) {
        load_constants(calc, true);
    } else if (save_constants(calc)) {
        load_constants(calc, false);
    }
    return true;
}

}  // namespace vexlor
