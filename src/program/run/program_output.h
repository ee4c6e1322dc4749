#pragma once
// What a running program shows: input prompts, outputs, texts, the label
// line, the menu, and the lines of its output file.

#include <string_view>

#include "common/file_io.h"

#include "program/format/program_statement.h"

namespace vexlor {

struct calculator;

inline constexpr int PROGRAM_MENU_DIALOG = 201;
inline constexpr int PROGRAM_MENU_LIST_ID = 1001;
inline constexpr std::string_view RUNNING_TEXT = "Running...";

// Shows `text` on the result line (unless the run is silent).
void show_program_text(calculator& calc, std::string_view text, bool is_prompt);
// Shows `text` on the label line (unless the run is silent).
void show_label_line(calculator& calc, std::string_view text);

// "in" / "in f()": the prompt, and the entry line filled for editing.
void show_input_prompt(calculator& calc, const program_statement& s);
// "out": the label, then "%s=%s" (or "Ans=%s"); the value published into
// every variable frame.
void show_output(calculator& calc, const program_statement& s);
// "fout": appends "%s=\t%s\r\n" to the program's output file.
void write_output_file(calculator& calc, const program_statement& s, const replace_steps& steps = SYSTEM_REPLACE_STEPS);

// "Menu Display": the item chosen (0-based), or -1 for Cancel or none.
int display_program_menu(calculator& calc);

}  // namespace vexlor
