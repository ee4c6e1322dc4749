// The faces of BASE-n, COMP and STATS: one plate, and per face an overlay
// of keys with their labels and shifted legends. Key rectangles come from
// the keypad's own button table.

#include <array>

#include "face_plate.h"
#include "frontend/keypad/calc_buttons.h"
#include "key_art.h"
#include "picture_book.h"

namespace vexlor::picturegen {

namespace {

using K = key_face;
using R = key_role;

// Row i is button i of calc_buttons; the mode buttons (43-48) and the
// display arrows (50, 51) are drawn elsewhere.
using face_keys = std::array<key_face, CALC_BUTTON_COUNT>;

// clang-format off
constexpr face_keys base_face{{
    {"2nd", "", "", R::BLUE_SHIFT}, {"Dec", "", "", R::FUNCTION}, {"16 bit", "", "", R::FUNCTION},
    {"(", "{", "", R::FUNCTION}, {")", "}", "", R::FUNCTION},
    {"Not", "Mod", "", R::FUNCTION}, {"And", "<<", "", R::FUNCTION}, {"Or", ">>", "", R::FUNCTION},
    {"Xor", "", "", R::FUNCTION}, {"Xnor", "", "", R::FUNCTION}, {"RCL", "STO", "", R::FUNCTION},
    {"A", "", "", R::LIGHT}, {"B", "", "", R::LIGHT}, {"C", "", "", R::LIGHT},
    {"D", "", "", R::LIGHT}, {"E", "", "", R::LIGHT}, {"F", "", "", R::LIGHT},
    {"→Dec", "", "", R::FUNCTION}, {"→Hex", "", "", R::FUNCTION}, {"→Bin", "→Oct", "", R::FUNCTION},
    {"Del", "Entry", "", R::CLEAR}, {"←", "", "", R::SPECIAL}, {"→", "", "", R::SPECIAL},
    {"7", "", "", R::DIGIT}, {"8", "", "", R::DIGIT}, {"9", "", "", R::DIGIT},
    {"Σ+", "Σ−", "", R::FUNCTION}, {"AC", "M Clr", "", R::CLEAR},
    {"4", "", "", R::DIGIT}, {"5", "", "", R::DIGIT}, {"6", "", "", R::DIGIT},
    {"×", "", "", R::OPERATOR}, {"÷", "", "", R::OPERATOR},
    {"1", "", "", R::DIGIT}, {"2", "", "", R::DIGIT}, {"3", "", "", R::DIGIT},
    {"+", "", "", R::OPERATOR}, {"−", "", "", R::OPERATOR},
    {"0", "", "", R::DIGIT}, {"", "", "", R::DIGIT}, {"Neg", "", "", R::DIGIT},
    {"Ans", "", "", R::DIGIT}, {"=", "", "", R::EQUALS},
    {}, {}, {}, {}, {}, {},
    {"Run", "", "", R::FUNCTION}, {}, {},
}};

// COMP has two shift keys, so a row can carry two legends beside its label: button 24 is 8 with
// nCr and nPr. A row's position is its button number, so the six empty rows after = must stay:
// they hold places 43 to 48 and keep Run at 49.
constexpr face_keys comp_face{{
    {"3rd", "", "", R::ORANGE_SHIFT}, {"2nd", "", "", R::BLUE_SHIFT}, {"hyp", "", "", R::SPECIAL},
    {"(", "{", "", R::FUNCTION}, {")", "}", "", R::FUNCTION},
    {"sin", "sin⁻¹", "", R::FUNCTION}, {"cos", "cos⁻¹", "", R::FUNCTION}, {"tan", "tan⁻¹", "", R::FUNCTION},
    {"x⁻¹", "Cnst", "", R::FUNCTION}, {"x²", "Conv", "", R::FUNCTION}, {"RCL", "STO", "", R::FUNCTION},
    {"ln", "eˣ", "", R::FUNCTION}, {"log", "10ˣ", "", R::FUNCTION}, {"yˣ", "ˣ√y", "", R::FUNCTION},
    {"√", "Test", "", R::FUNCTION}, {"³√", "x³", "", R::FUNCTION}, {"RAD", "DRG", "", R::FUNCTION},
    {"(−)", "π", "e", R::FUNCTION}, {"n!", "i", "", R::FUNCTION}, {",", "abs", "", R::SPECIAL},
    {"Del", "Entry", "", R::CLEAR}, {"←", "", "", R::SPECIAL}, {"→", "", "", R::SPECIAL},
    {"7", "△%", "%", R::DIGIT}, {"8", "nCr", "nPr", R::DIGIT}, {"9", "Math", "Vars", R::DIGIT},
    {"Σ+", "Plot", "x,t,θ", R::FUNCTION}, {"AC", "Σ−", "M Clr", R::CLEAR},
    {"4", "", "", R::DIGIT}, {"5", "", "", R::DIGIT}, {"6", "", "", R::DIGIT},
    {"×", "", "", R::OPERATOR}, {"÷", "", "", R::OPERATOR},
    {"1", "", "", R::DIGIT}, {"2", "", "", R::DIGIT}, {"3", "", "", R::DIGIT},
    {"+", "", "", R::OPERATOR}, {"−", "", "", R::OPERATOR},
    {"0", "", "", R::DIGIT}, {".", "", "", R::DIGIT}, {"EXP", "", "", R::DIGIT},
    {"Ans", "", "", R::DIGIT}, {"=", "", "", R::EQUALS},
    {}, {}, {}, {}, {}, {},
    {"Run", "", "", R::FUNCTION}, {}, {},
}};

// The digits, operators and = keep the button numbers they have in COMP (7 is button 23, = is 42),
// while the function keys above them differ. The bars, hats and small subscripts used here, as in
// xσₙ₋₁, are characters that draw_text.cpp treats specially; a new raised or lowered character
// needs a case in its map_char().
constexpr face_keys stats_face{{
    {"2nd", "", "", R::BLUE_SHIFT}, {"1 var", "", "", R::FUNCTION}, {"List", "", "", R::FUNCTION},
    {"(", "{", "", R::FUNCTION}, {")", "}", "", R::FUNCTION},
    {"Σxy", "", "", R::FUNCTION}, {"x̄w", "ȳw", "", R::FUNCTION}, {"x̂", "a", "", R::LIGHT_LABEL},
    {"ŷ", "b", "", R::LIGHT_LABEL}, {"LinR", "r", "", R::LIGHT}, {"RCL", "STO", "", R::FUNCTION},
    {"x̄", "ȳ", "", R::FUNCTION}, {"Σx", "Σy", "", R::FUNCTION}, {"Σx²", "Σy²", "", R::FUNCTION},
    {"xσₙ", "yσₙ", "", R::FUNCTION}, {"xσₙ₋₁", "yσₙ₋₁", "", R::FUNCTION}, {"n", "xMin", "", R::FUNCTION},
    {"(−)", "xMax", "", R::FUNCTION}, {"Σ−", "yMin", "", R::FUNCTION}, {"ClrΣ", "yMax", "", R::FUNCTION},
    {"Del", "Entry", "", R::CLEAR}, {"←", "", "", R::SPECIAL}, {"→", "", "", R::SPECIAL},
    {"7", "Summary", "", R::DIGIT}, {"8", "Stats Plot", "", R::DIGIT}, {"9", "", "", R::DIGIT},
    {"Σ+", "", "", R::FUNCTION}, {"AC", "M Clr", "", R::CLEAR},
    {"4", "", "", R::DIGIT}, {"5", "", "", R::DIGIT}, {"6", "", "", R::DIGIT},
    {"×", "", "", R::OPERATOR}, {"÷", "", "", R::OPERATOR},
    {"1", "", "", R::DIGIT}, {"2", "", "", R::DIGIT}, {"3", "", "", R::DIGIT},
    {"+", "", "", R::OPERATOR}, {"−", "", "", R::OPERATOR},
    {"0", "", "", R::DIGIT}, {".", "", "", R::DIGIT}, {"EXP", "", "", R::DIGIT},
    {"Ans", "", "", R::DIGIT}, {"=", "", "", R::EQUALS},
    {}, {}, {}, {}, {}, {},
    {"Run", "", "", R::FUNCTION}, {}, {},
}};
// clang-format on

bool is_big_key(int index) { return index >= 23 && index <= 42; }
// Picks the buttons whose rows are filled in: 0 to 42 and Run at 49. The mode buttons from 43 on
// and the arrows at 50 and 51 are left out, as their rows are empty.
bool is_face_key(int index) { return index < CALC_FIRST_MODE_BUTTON || index == CALC_RUN_BUTTON; }

// Draws one face's keys on an empty overlay of its own. The table gives the texts and roles,
// calc_buttons the places and the skin the colours, so moving a button in the keypad moves its
// picture too.
surface face_overlay(const face_keys& keys, const skin_colours& skin) {
    surface s = empty_overlay();
    for (int i = 0; i < CALC_BUTTON_COUNT; ++i) {
        if (!is_face_key(i)) {
            continue;
        }
        // The same index picks the table row and the button rectangle, so the two arrays have to
        // stay in the same order.
        const key_face& k = keys[static_cast<std::size_t>(i)];
        // Buttons 23 to 42, from 7 to =, are drawn as big keys. That range also takes in Σ+ and AC
        // at 26 and 27; Run at 49 is a small key.
        draw_face_key(s, calc_buttons[static_cast<std::size_t>(i)], k, skin, is_big_key(i));
    }
    return s;
}

}  // namespace

// The faces' key tables, for the key pictures drawn in key_pictures.cpp.
const key_face& comp_key(int index) { return comp_face[static_cast<std::size_t>(index)]; }
// Returns a reference into a table that lives as long as the program, so callers may keep it. The
// index is not checked and must lie between 0 and CALC_BUTTON_COUNT - 1.
const key_face& stats_key(int index) { return stats_face[static_cast<std::size_t>(index)]; }
// The same button can mean something else here: button 11 is A in BASE-n, ln in COMP and x̄ in
// STATS, so a caller has to ask for the table of the right face.
const key_face& base_key(int index) { return base_face[static_cast<std::size_t>(index)]; }

// Adds four pictures per skin: the common plate and the three overlays. The picture names are the
// same for each skin; the skin passed along with them tells the pictures apart.
void draw_calc_faces(picture_book& book) {
    for (const skin_colours& skin : skins) {
        // Drawn once per skin and not once per face, so a change to this plate shows in BASE-n,
        // COMP and STATS alike.
        book.add_skinned("background_gif", skin, face_plate(skin, display_layout::CALC));
        book.add_skinned("base_calculator_gif", skin, face_overlay(base_face, skin));
        book.add_skinned("calculator_gif", skin, face_overlay(comp_face, skin));
        book.add_skinned("stat_calculator_gif", skin, face_overlay(stats_face, skin));
    }
}

}  // namespace vexlor::picturegen
