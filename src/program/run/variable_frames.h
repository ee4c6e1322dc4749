#pragma once
// Variable frames: a program level's copy of the memory variables, named
// matrices and lists it changed, put back when the level ends. Each is saved
// when the level first writes it (the memory's write watch for the scalars).

namespace vexlor {

struct calculator;

// Opens a frame: nothing saved yet; the memory's watch saves each of the 95
// scalar variables into it at its first write.
void push_variable_frame(calculator& calc);
// Closes the top frame: restores every scalar, matrix and list it saved; the
// watch goes back to the frame below. Does nothing without a frame.
void pop_variable_frame(calculator& calc);
// Closes every frame, the innermost first.
void pop_all_variable_frames(calculator& calc);

// Before named list / matrix `index` (0-9) changes: the top frame saves it
// once (an undefined one is saved as undefined).
void save_list_before_write(calculator& calc, int index);
void save_matrix_before_write(calculator& calc, int index);
// The list / matrix keeps its changes: no frame puts it back.
void make_list_global(calculator& calc, int index);
void make_matrix_global(calculator& calc, int index);

// "out": scalar variable `index` (0-94) keeps its value after every level
// ends: it is written into every open frame that saved it.
void publish_variable(calculator& calc, int index);

}  // namespace vexlor
