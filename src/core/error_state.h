#pragma once
// The record of the evaluation error (see core/errors.h for the routines).

#include <string_view>

#include "common/bounded_text.h"

namespace vexlor {

enum error_kind : int {
    ERR_OVERFLOW = 0,  // kind 1 is an overflow too
    ERR_DIVISION_BY_ZERO = 2,
    ERR_MATH = 3,
    ERR_DOMAIN = 4,
    ERR_INVALID_SYNTAX = 5,
    ERR_NO_STATS_DATA = 6,
    ERR_NO_STATS_Y_DATA = 7,
    ERR_MEMORY_LIMIT = 8,
    ERR_UNEXPECTED = 9,
    ERR_PROGRAM_CODE = 10,
    ERR_MATRIX_SIZE_MISMATCH = 11,
    ERR_MATRIX_NOT_SQUARE = 12,
    ERR_MATRIX_SIZE = 13,
    ERR_MATRIX_SINGULAR = 14,
    ERR_MATRIX_SIZE_NOT_DEFINED = 15,
    ERR_DATA_TYPE = 16,
    ERR_MATRIX_INDEX_RANGE = 17,
    ERR_FUNCTION_ARGUMENT_COUNT = 18,
    ERR_FUNCTION_ARGUMENT_TYPE = 19,
    ERR_MATRIX_NOT_POSITIVE_DEF = 20,
    ERR_MATRIX_NOT_SYMMETRIC = 21,
    ERR_LIST_SIZE_NOT_DEFINED = 22,
    ERR_LIST_INDEX_RANGE = 23,
    ERR_LIST_SIZE = 24,
    ERR_LIST_SIZE_MISMATCH = 25,
    ERR_OPERATION_CANCELED = 26,
    ERR_CANT_NEST_FNINT = 27,
    ERR_PARENTHESIS_LEVEL = 28,
    ERR_PARENTHESIS_UNBALANCED = 29,
    ERR_NO_ROOT_FOUND = 30,
    ERR_NO_INTERSECTION_FOUND = 31,
    ERR_TOHMS_NOT_LAST = 32,
    ERR_FUNCTION_NEST_LIMIT = 33,
    ERR_UNDEFINED_FUNCTION_VAR = 34,
    ERR_CANT_NEST_FUNCTION_VAR = 35,
    ERR_PROGRAM_NOT_FOUND = 36,
    ERR_PROGRAM_MESSAGE = 37,
    ERR_PROGRAM_STOPPED = 38,
    ERR_PROGRAM_NESTING_LIMIT = 39,
    ERR_NOT_2_VARIABLE_STATS = 40,
    ERR_STATS_SIZE = 41,
    ERR_INVALID_DATE = 42,
};

// The version text written into the error info.
inline constexpr std::string_view ERROR_INFO_VERSION = "2.6A";

struct error_state {
    bool error_pending = false;
    int last_kind = 0;
    short_text message;             // the kind's message, or "%s (line %d)" in a program
    bounded_text<200> info;         // "v%s, %s, %d": version, source file, line
    bool in_program = false;        // the error happened while a program ran
    bounded_text<25> program_name;  // the program and its 0-based line, for the editor
    int program_line = 0;
    // The text a program's own error statement hands over (kind 37).
    short_text program_message;
    // Whether the result line holds a number (cleared by every error).
    bool result_is_number = true;

    // Kept up to date by the program interpreter while a program runs, so
    // that an error names the program line it happened on.
    bool program_running = false;
    bool program_waiting_for_input = false;
    int program_current_line = 0;  // 0-based
    bounded_text<25> running_program_name;

    // Set while plot functions are evaluated (the error state is put back
    // afterwards): as in the PLOT face, the info of the first error is kept
    // and later errors only record their kind and message.
    bool plotting = false;
};

}  // namespace vexlor
