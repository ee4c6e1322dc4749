#pragma once
// The state of a program run: the flags, the program counter, the five
// stacks, the menu, the variable frames, the open output files and the
// remembered input expressions.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/bounded_text.h"
#include "core/memory.h"
#include "expression/run/function_store.h"
#include "listmatrix/list/list_record.h"
#include "listmatrix/matrix/matrix_record.h"
#include "program/format/program_statement.h"

namespace vexlor {

inline constexpr int PROGRAM_STACK_LIMIT = 100;  // block, call, gosub, function call stacks; menu items
inline constexpr int CUSTOM_NESTING_LIMIT = 5;   // run levels, the user's program included
inline constexpr int MENU_TEXT_ROOM = 40;
inline constexpr int OUTPUT_FILE_LIMIT = 100;
inline constexpr int FRAME_MATRIX_COUNT = 10;
inline constexpr int FRAME_LIST_COUNT = 10;

enum block_kind : int { BLOCK_WHILE = 0, BLOCK_IF = 1, BLOCK_LOOP = 2 };

struct block_entry {
    int kind = BLOCK_WHILE;
    std::int16_t start = 0;
    std::int16_t after_end = 0;   // index of the matching "end" + 1
    std::int16_t else_next = -1;  // index of the matching "else" + 1, or -1
    double limit = 0.0;           // loops only
};

// A frame of the call stack ("call") or of the function call stack (custom
// functions).
struct call_frame {
    std::int16_t block_top = 0;
    std::int16_t block_depth = 0;
    std::int16_t gosub_depth = 0;
    std::int16_t statement = 0;  // the calling statement, or the program counter
    program_name name;
    bool builtin = false;  // the program was a built-in one
};

struct menu_item {
    bounded_text<MENU_TEXT_ROOM> text;
    int label = 0;
};

// One level's copy of each memory variable, named matrix and list as it was
// before the level first changed it.
struct variable_frame {
    memory_values scalars{};  // valid where `scalar_saved` has the slot's bit
    memory_marks scalar_saved{};
    std::array<bool, FRAME_MATRIX_COUNT> matrix_saved{};
    std::array<bool, FRAME_LIST_COUNT> list_saved{};
    std::array<std::unique_ptr<matrix_var>, FRAME_MATRIX_COUNT> matrices;
    std::array<std::unique_ptr<list_var>, FRAME_LIST_COUNT> lists;
};

struct output_file {
    program_name program;
    std::string contents;       // written out whole after every line
    bool write_failed = false;  // told once; the run goes on without the file
};

struct run_state {
    bool running = false;
    int level = 0;  // 0 idle, 1 the user's program, +1 per custom function
    bool user_run = false;
    int counter = 0;  // the next statement
    bool waiting = false;
    bool input_is_function = false;
    int input_target = 0;  // variable number ("in") or program function number ("in f()")
    bool paused = false;

    std::array<block_entry, PROGRAM_STACK_LIMIT> blocks{};
    int block_top = 0;    // entries in use
    int block_depth = 0;  // entries that belong to the current program

    std::array<call_frame, PROGRAM_STACK_LIMIT> calls{};
    int call_depth = 0;

    std::array<std::int16_t, PROGRAM_STACK_LIMIT> gosubs{};
    int gosub_depth = 0;

    std::array<call_frame, PROGRAM_STACK_LIMIT> function_calls{};
    int function_call_depth = 0;

    std::array<menu_item, PROGRAM_STACK_LIMIT> menu{};
    int menu_count = 0;
    short_text menu_title;

    std::vector<variable_frame> frames;  // grown once, reused
    int frame_count = 0;

    std::vector<output_file> outputs;  // at most OUTPUT_FILE_LIMIT

    std::uint32_t start_ticks = 0;

    // The key codes last typed at an "in" prompt for each of the variables
    // 0-89 (the program functions hold their own expressions).
    std::array<stored_function, NAMED_VARIABLE_COUNT> remembered{};

    // A plot is owed once the outermost custom-function evaluation ends.
    bool plot_owed = false;
    // The label line a program's output shows (empty: none).
    short_text label_line;
};

}  // namespace vexlor
