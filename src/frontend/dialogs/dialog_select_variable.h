#pragma once
// "Select Variable": the store (dialog 157) and recall (dialog 170) choice of
// the STO and RCL keys. Both list the 90 named variables, the matrices
// [A]-[J] and the lists {A}-{J} with what each holds; the recall dialog also
// lists the matrix answer and the list answer and has the "By Value?" check
// box, which inserts a scalar variable's value instead of its key.

#include <cstdint>

#include "platform/dialog.h"

namespace vexlor {

struct calculator;

inline constexpr int STORE_VARIABLE_DIALOG = 157;
inline constexpr int RECALL_VARIABLE_DIALOG = 170;

// Control ids of both dialogs.
inline constexpr int VARIABLE_LIST_ID = 1043;  // list view: "Variable", "Value"
inline constexpr int BY_VALUE_ID = 1045;       // check box "By Value?" (recall only)

// The variable numbers the dialogs answer: memory indexes 0-109 (0-89 the
// named variables, 90-99 [A]-[J], 100-109 {A}-{J}), and in the recall dialog
// the key codes of the two answers.
inline constexpr int VARIABLE_MATRIX_ANSWER = 1299;
inline constexpr int VARIABLE_LIST_ANSWER = 1300;

enum class variable_dialog_purpose : std::uint8_t { STORE, RECALL };

// Runs dialog 157 (STORE) or 170 (RECALL) and answers what the key
// dispatcher hands on:
//   STORE:  3000 + d, the store key of the chosen variable d (0-109);
//   RECALL: 2000 + d, the recall key of the chosen variable d (0-109);
//           1299 or 1300 for the matrix or list answer;
//   KEY_DONE (-2) when the dialog was cancelled, and when "By Value?" was
//           ticked for a scalar variable: its value has then been inserted
//           into the entry line (insert_memory_value) and nothing is left to
//           insert. For a matrix or list the box is disabled.
// The dialog opens on the first variable, R0. The caller refuses the key beforehand while an error is
// pending or a program runs, and repaints the window afterwards.
std::int32_t run_select_variable_dialog(calculator& calc, variable_dialog_purpose purpose);

// The templates, for the platform tests.
const dialog_template& store_variable_template();
const dialog_template& recall_variable_template();

}  // namespace vexlor
