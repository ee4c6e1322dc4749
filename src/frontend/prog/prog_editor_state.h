#pragma once
// The program editor's part of the calculator state: the values last chosen
// in the statement dialogs (the new-statement template takes its carried
// fields from them, and each dialog opens on them again), and what the
// "Select Program" dialog remembers between its openings.

#include <cstdint>

#include "common/bounded_text.h"

namespace vexlor {

// The texts typed for statements may be longer than a statement holds; the
// copy into the statement then leaves its text empty.
inline constexpr std::size_t EDITOR_TEXT_ROOM = 120;
inline constexpr std::size_t CHOSEN_PROGRAM_ROOM = 40;

struct prog_editor_state {
    // The fields of the statement last chosen, in the statement's own form.
    std::int16_t compare = 0;
    std::int16_t operand_a = 0;
    std::int16_t operand_b = 0;
    std::int16_t label = 0;
    std::int16_t function_index = 0;
    bool pause = false;
    // The text last typed (prompt, label text, program name, menu text,
    // message, or the argument text of "func(").
    bounded_text<EDITOR_TEXT_ROOM> text;

    // The dialogs' own last choices where they differ from the fields above.
    int variable_row = 0;        // the variable lists (loop, in, out, fout)
    int function_row = 0;        // "Select Function"
    int menu_row = 0;            // "Select Menu Function"
    bool custom_prompt = false;  // "Custom Prompt?" of in and in f()
    bool text_label = false;     // "Text Label?" of out

    // "Select Program": the program last chosen, its type and the action.
    bounded_text<CHOSEN_PROGRAM_ROOM> chosen_name;
    bool chosen_builtin = false;
    int chosen_action = 1;
    // The program a copy is made of while its new name is typed.
    bounded_text<CHOSEN_PROGRAM_ROOM> copy_source;
    bool copy_source_builtin = false;
};

}  // namespace vexlor
