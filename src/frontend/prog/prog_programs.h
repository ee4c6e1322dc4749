#pragma once
// The programs the PROG face works on: choosing, creating, copying and
// deleting them on the way in, saving the edited program on the way out,
// and the run key, which saves, then runs the edited program or one chosen.

#include <string_view>

namespace vexlor {

struct calculator;

inline constexpr std::string_view NAME_IN_USE_TEXT = "Program name in use";

// The switch to the PROG face: refused while a program runs; else "Select
// Program" and its action. Returns whether the face is PROG now with a
// program to edit (false also when the action waits for a name on the
// alpha keyboard, or was cancelled).
bool enter_prog_face(calculator& calc);

// The name typed for a new program (`copy` false) or a copy: "Program name
// in use" when a program file of that name exists; else the new empty
// program, or the copy saved under the name, becomes the program in the
// editor and the face becomes PROG.
void finish_program_name(calculator& calc, std::string_view name, bool copy);

// Writes the program in the editor to its file (built-in programs are not
// written); the name and editor position are remembered either way.
void save_edited_program(calculator& calc);

// The run key of every face: with an error shown nothing; while a program
// runs it stops it; in the PROG face the edited program (saved first by the
// caller) runs when it has statements and is no custom function; otherwise
// "Select Program to Run" chooses the program. A started run shows the
// COMP face.
void program_run_key(calculator& calc);

// The window title of the PROG face: the edited program's name.
void set_prog_title(calculator& calc);

}  // namespace vexlor
