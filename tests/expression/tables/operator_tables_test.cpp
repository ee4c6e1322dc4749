// Cross-checks of the operator table, the operator keys and the argument
// descriptors against each other and against their written form. A typo in
// any of the 256 rows, 249 keys or 206 descriptors fails one of these.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "expression/tables/argument_descriptors.h"
#include "expression/tables/key_codes.h"
#include "expression/tables/operator_table.h"

namespace vexlor {
namespace {

// The operator keys as the key layout lists them (key code -> opcode);
// 351-368 follow 350 and run up to 369 consecutively.
constexpr std::string_view written_operator_keys =
    "5→7; 6→8; 7→9; 8→10; 9→14; 11→11; 12→12; 13→13; 14→15; 15→27; 16→35; 17→16; 18→17; 19→18; 20→252; "
    "31→0; 32→3; 36→5; 37→6; 105→21; 106→22; 107→23; 108→20; 109→40; 111→24; 112→25; 113→26; 114→4; "
    "115→28; 116→36; 119→19; 123→56; 124→48; 125→52; 167→50; 168→51; 169→135; 170→136; 171→137; 172→138; "
    "173→57; 174→49; 175→53; 176→144; 177→145; 178→139; 179→140; 180→141; 181→142; 182→143; 197→248; "
    "198→247; 199→246; 200→165; 205→29; 206→30; 207→31; 208→172; 209→173; 210→174; 211→175; 212→176; "
    "213→177; 214→178; 215→179; 216→37; 305→32; 306→33; 307→34; "
    "350→216; 369→235; 382→169; 383→171; 384→170; 385→168; 386→167; 387→166; "
    "388→69; 389→68; 390→67; 391→66; 392→65; 393→64; 394→63; 395→62; 396→61; 397→60; 398→132; 399→131; "
    "400→184; 401→185; 402→187; 403→191; 404→194; 405→192; 406→193; 407→146; 408→195; 409→196; 410→197; "
    "411→198; 412→199; 413→201; 414→202; 415→203; 416→204; 417→206; 418→208; 419→209; 420→210; 421→188; "
    "422→189; 423→190; 424→207; 425→211; 426→212; 427→213; 428→205; 429→214; 430→147; 431→148; 432→78; "
    "433→215; 434→200; 435→118; 436→119; 437→120; 438→121; 439→122; 440→125; 441→126; 442→127; 443→128; "
    "444→129; 445→130; 446→186; 447→249; 448→250; 449→251; 450→98; 451→99; 452→100; 453→101; 454→102; "
    "455→103; 456→104; 457→105; 458→106; 459→107; 460→108; 461→134; 462→133; 463→109; 464→110; 465→111; "
    "466→112; 467→113; 468→149; 469→114; 470→115; 471→116; 472→117; 473→123; 474→124; 475→151; 476→152; "
    "477→150; 478→153; 479→156; 480→157; 481→154; 482→158; 483→155; 484→159; 485→160; 486→161; 487→162; "
    "488→163; 489→164; 490→245; 491→238; 492→237; 493→236; 494→239; 495→240; 496→241; 497→242; 498→243; "
    "499→244; 505→41; 506→42; 507→43; 508→44; 509→45; 540→47; 605→46; 606→54; 607→55; 1007→58; 1008→59; "
    "1200→70; 1201→77; 1202→72; 1203→73; 1204→71; 1205→79; 1206→80; 1207→81; 1208→82; 1209→83; 1210→84; "
    "1211→85; 1212→86; 1213→87; 1214→88; 1215→89; 1216→92; 1217→93; 1218→94; 1219→95; 1220→74; 1221→75; "
    "1222→76; 1223→91; 1224→90; 1225→96; 1226→97; 1996→183; 1997→182; 1998→181; 1999→180.; ";

// Reads the written list into a map from key code to opcode and then adds the run that the list
// leaves out. A code listed twice is reported as a failure and keeps its first opcode.
std::map<int, int> parse_operator_keys() {
    std::map<int, int> keys;
    const std::string_view arrow = "→";
    std::size_t at = 0;
    while (at < written_operator_keys.size()) {
        // When no separator follows, find gives npos, and the minimum turns that into the end of
        // the list. Adding 2 further down then still ends the loop instead of wrapping around.
        const std::size_t end = std::min(written_operator_keys.find("; ", at), written_operator_keys.size());
        const std::string_view pair = written_operator_keys.substr(at, end - at);
        const std::size_t a = pair.find(arrow);
        const int code = std::stoi(std::string(pair.substr(0, a)));
        // The arrow takes several bytes in UTF-8, so its size is added and not 1. std::stoi stops
        // at the first character that is no digit, so "180." reads as 180.
        const int op = std::stoi(std::string(pair.substr(a + arrow.size())));
        EXPECT_TRUE(keys.emplace(code, op).second) << "key " << code << " listed twice";
        at = end + 2;
    }
    // The offset continues the neighbours on both sides: 350 has 216, 351 gets 217, 368 gets 234
    // and 369 has 235. A code that was already written would not be added again, and the caller's
    // check of the size would show it.
    for (int code = 351; code <= 368; ++code) {
        keys.emplace(code, code - 134);
    }
    return keys;
}

bool contains(std::initializer_list<int> set, int v) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The opcodes of each precedence level below 14; every other row is at 14.
const std::array<std::vector<int>, 14> levels{{
    {15, 24, 25, 27},
    {10, 14, 17, 28, 35, 36, 37, 56, 58, 59, 71},
    {41, 47},
    {13, 26},
    {},
    {0, 1, 2, 3, 16, 40, 46, 57},
    {5, 6},
    {54, 55},
    {42},
    {43, 44, 45},
    {64, 65, 66, 67, 68, 69},
    {62},
    {60, 61},
    {38, 39},
}};

// Searches the levels from the lowest up and falls back to 14 for an opcode that is in none of
// them: 16 is found at level 5, while 7 gives 14. Level 4 is empty, so it is never returned.
int expected_precedence(int op) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        if (std::find(levels[level].begin(), levels[level].end(), op) != levels[level].end()) {
            return static_cast<int>(level);
        }
    }
    return 14;
}

// The order of the tests matters. Prefix and postfix opcodes are picked out by name first, because
// many also sit below level 14 and would pass the binary test: 15 is at level 0 and must come out
// as a prefix.
operator_kind expected_kind(int op) {
    // Levels 0-13: prefix roots, postfix operators, binary operators.
    if (contains({15, 24, 25, 27, 41, 47, 16, 255}, op)) {
        return OPK_PREFIX;
    }
    if (contains({10, 14, 17, 28, 35, 36, 37, 56, 58, 59, 71, 40, 38, 39}, op)) {
        return OPK_POSTFIX;
    }
    // Whatever is left below level 14 is binary. 252, 253 and 254 stand at level 14 among the
    // functions, so they have to be named.
    if (expected_precedence(op) < 14 || contains({252, 253, 254}, op)) {
        return OPK_BINARY;
    }
    if (contains({7,   8,   9,   21,  22,  23,  29,  30,  31,  32,  33,  34,  11,  12,  18,  48,  49,  50,  51,
                  63,  135, 136, 137, 138, 144, 145, 158, 159, 160, 161, 162, 163, 164, 165, 171, 172, 173, 174,
                  175, 186, 189, 70,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,
                  87,  88,  89,  90,  91,  92,  93,  96,  97,  133, 202, 203, 215, 98,  99,  100, 101, 102, 103,
                  104, 105, 106, 107, 108, 111, 112, 114, 116, 117, 118, 125, 127, 129, 130},
                 op)) {
        return OPK_ONE_ARG;
    }
    if ((op >= 149 && op <= 157) || (op >= 180 && op <= 183)) {
        return OPK_EXPR_ARG;
    }
    if (contains({123, 124, 166, 167, 178, 179, 245, 246}, op)) {
        return OPK_NO_ARG;
    }
    if (op == 142) {
        return OPK_CUSTOM;
    }
    if (op == 143) {
        return OPK_CUSTOM_NO_ARG;
    }
    // The remainder counts as a function of several arguments, so a function opcode missing from
    // the lists above would be expected to have this kind.
    return OPK_MULTI_ARG;
}

bool expected_matrix_flag(int op) { return (op >= 70 && op <= 97) || op == 133 || (op >= 195 && op <= 215); }
// 133 lies between list opcodes but counts as a matrix function, so the range stops at 132 and 134
// is named separately.
bool expected_list_flag(int op) {
    return (op >= 98 && op <= 132) || op == 134 || op == 249 || op == 250 || op == 123 || op == 124;
}
// Derives the flag from the expected level and kind. The levels 10 to 12 come first because their
// operators are binary and would otherwise reach the final false: 64 at level 10 gives true, 5 at
// level 6 gives false. Among functions of one argument, 7 is an exception and gives false, while
// 63 gives true.
bool expected_text_flag(int op) {
    const operator_kind k = expected_kind(op);
    if (expected_precedence(op) >= 10 && expected_precedence(op) <= 12) {
        return true;  // the comparisons and the logic words
    }
    if (k == OPK_MULTI_ARG || k == OPK_NO_ARG || k == OPK_CUSTOM || k == OPK_CUSTOM_NO_ARG) {
        return true;
    }
    if (k == OPK_ONE_ARG) {
        return !contains({7, 8, 9, 21, 22, 23, 29, 30, 31, 32, 33, 34}, op);
    }
    if (k == OPK_EXPR_ARG) {
        return !contains({149, 150, 156, 157, 183}, op);
    }
    return false;
}

// The row index has to equal the opcode, since other tests here index the table by opcode
// directly.
TEST(OperatorTables, EveryRowHasItsOpcodeKindPrecedenceAndFlags) {
    for (int op = 0; op < OPCODE_COUNT; ++op) {
        const operator_entry& e = operator_table[static_cast<std::size_t>(op)];
        SCOPED_TRACE(op);
        EXPECT_EQ(e.opcode, op);
        // Comparing addresses shows that the lookup hands out the table row itself and not a copy.
        EXPECT_EQ(&operator_row(op), &e);
        EXPECT_EQ(e.kind, expected_kind(op));
        EXPECT_EQ(e.precedence, expected_precedence(op));
        // The flags are numbers in the table, so they are reduced to true or false before the
        // comparison.
        EXPECT_EQ(e.right_to_left != 0, contains({15, 24, 25, 27, 252, 253, 254, 255}, op));
        EXPECT_EQ(e.base_n_operator != 0, contains({41, 42, 43, 44, 45, 46, 47, 54, 55}, op));
        EXPECT_EQ(e.matrix_function != 0, expected_matrix_flag(op));
        EXPECT_EQ(e.list_function != 0, expected_list_flag(op));
        EXPECT_EQ(e.name_as_text != 0, expected_text_flag(op));
    }
}

// 256 is the first opcode past the table. The row lookup still gives a row that can be read, with
// opcode -1 and no name, whereas the descriptor lookup gives a null pointer that a caller has to
// test for.
TEST(OperatorTables, OutOfRangeOpcodesGiveTheSentinelRow) {
    for (const int op : {-1, 256, 258, 100000}) {
        EXPECT_EQ(operator_row(op).opcode, -1);
        EXPECT_TRUE(operator_row(op).name.empty());
        EXPECT_EQ(descriptor_of(op), nullptr);
    }
}

// The name of a function row is its display text without the final "("
// (kind 6: the display text itself), except the rows drawn by a picture of
// their own.
TEST(OperatorTables, NamesFollowDisplayTexts) {
    const std::map<int, std::string_view> own_pictures{{81, "SLV"},        {149, "INTEGRAL"},    {150, "DERIVATIVE"},
                                                       {156, "SUMMATION"}, {157, "U_ASCII_168"}, {183, "DERIVATIVE"},
                                                       {142, "Func1"},     {143, "Func2"},       {252, "U_ASCII_44"}};
    for (const operator_entry& e : operator_table) {
        SCOPED_TRACE(e.opcode);
        // These rows are compared with their listed name and skip the rule below, which would fail
        // for them: 149 is drawn as INTEGRAL and not by its display text.
        if (const auto it = own_pictures.find(e.opcode); it != own_pictures.end()) {
            EXPECT_EQ(e.name, it->second);
            continue;
        }
        // This has to be tested before the wider range below, because such a text ends in "()" and
        // not in "(".
        if (e.kind == OPK_NO_ARG) {
            EXPECT_TRUE(e.display_text.ends_with("()"));
            EXPECT_EQ(e.name, e.display_text);
        } else if (e.kind >= OPK_MULTI_ARG) {
            // Stops the test on failure, because the next line takes one off the length, which
            // would wrap around for an empty text.
            ASSERT_TRUE(e.display_text.ends_with("("));
            EXPECT_EQ(e.name, e.display_text.substr(0, e.display_text.size() - 1));
        }
    }
    // Only the inserted and the hidden operators have no picture.
    for (const operator_entry& e : operator_table) {
        EXPECT_EQ(e.name.empty(), contains({39, 40, 253, 254, 255}, e.opcode)) << e.opcode;
    }
    // The loops above do not look at the display text of plain operators, so a few are spelled out
    // here; the spaces around them are part of the text.
    EXPECT_EQ(operator_table[26].display_text, " Rt ");
    EXPECT_EQ(operator_table[38].display_text, " > ");
    EXPECT_EQ(operator_table[57].display_text, " d% ");
    EXPECT_EQ(operator_table[133].name, "matixToList");
    EXPECT_EQ(operator_table[81].display_text, "SVL(");
    EXPECT_EQ(operator_table[225].display_text, "binomCdf(");
    EXPECT_EQ(operator_table[235].display_text, "exponCdf(");
}

// Compares the written list with the key table in both directions. Seven opcodes have no key,
// which leaves 256 - 7 = 249 keys, one for each other opcode.
TEST(OperatorTables, EveryOperatorKeyDecodesToItsOpcodeAndEachOpcodeHasOneKey) {
    const std::map<int, int> written = parse_operator_keys();
    ASSERT_EQ(written.size(), 249U);
    const std::span<const operator_key> keys = operator_keys();
    ASSERT_EQ(keys.size(), written.size());
    std::map<int, int> keys_of_opcode;
    for (const auto& [code, op] : written) {
        SCOPED_TRACE(code);
        const token_info t = decode_key_code(static_cast<key_code>(code));
        EXPECT_EQ(t.kind, TOK_OPERATOR);
        EXPECT_EQ(t.opcode, op);
        EXPECT_TRUE(t.name.empty());
        EXPECT_EQ(key_opcode(static_cast<key_code>(code)), op);
        ++keys_of_opcode[op];
    }
    for (const operator_key& k : keys) {
        // With at, a key that is not in the written list throws and fails the test, where the
        // index operator would quietly add it with opcode 0.
        EXPECT_EQ(written.at(k.code), k.opcode) << k.code;
    }
    for (int op = 0; op < OPCODE_COUNT; ++op) {
        const bool keyless = contains({1, 2, 38, 39, 253, 254, 255}, op);
        // The index operator gives 0 for an opcode that was never counted, which is the value
        // expected for the opcodes without a key.
        EXPECT_EQ(keys_of_opcode[op], keyless ? 0 : 1) << op;
    }
    // The codes of other classes never decode as operators.
    for (int code = 0; code < KEY_CONVERSION; ++code) {
        const token_info t = decode_key_code(static_cast<key_code>(code));
        // Covers the non-operator codes too, so a code that wrongly decodes as an operator fails
        // even though no table lists it.
        EXPECT_EQ(t.kind == TOK_OPERATOR, written.contains(code)) << code;
    }
}

// Level 14 holds rows of both directions. Its highest opcode is 255, which runs right to left, so
// the whole level does. Levels outside 0 to 14 give false.
TEST(OperatorTables, LevelDirectionsAndHighestLevel) {
    EXPECT_EQ(highest_precedence(), 14);
    for (int level = 0; level < PRECEDENCE_LEVELS; ++level) {
        EXPECT_EQ(level_right_to_left(level), level == 0 || level == 14) << level;
    }
    EXPECT_FALSE(level_right_to_left(-1));
    EXPECT_FALSE(level_right_to_left(15));
    // The direction is that of the row with the highest opcode at the level.
    for (int level = 0; level < PRECEDENCE_LEVELS; ++level) {
        // The rows are in opcode order, so the last match is the highest opcode. At level 4 there
        // is no match, top stays at -1 and the comparison is skipped.
        int top = -1;
        for (const operator_entry& e : operator_table) {
            top = e.precedence == level ? e.opcode : top;
        }
        if (top >= 0) {
            EXPECT_EQ(level_right_to_left(level), operator_table[static_cast<std::size_t>(top)].right_to_left != 0);
        }
    }
}

// Counts the used places wherever they stand. A gap between them would not show here, which is why
// the test below also checks place by place.
int used_places(const argument_descriptor& d) {
    return static_cast<int>(
        std::count_if(d.types.begin(), d.types.end(), [](argument_type t) { return t != ARG_NONE; }));
}

// Checks each descriptor by itself and then against the table row it names. The row holds the
// index of its descriptor and the descriptor holds the opcode of its row, so a change to one table
// must be carried over to the other.
TEST(OperatorTables, DescriptorsMatchTheirRows) {
    std::set<int> with_descriptor;
    for (std::size_t i = 0; i < argument_descriptors.size(); ++i) {
        const argument_descriptor& d = argument_descriptors[i];
        SCOPED_TRACE(d.opcode);
        // These two stop the test on failure, because the opcode is used as an index into the
        // operator table further down.
        ASSERT_GE(d.opcode, 0);
        ASSERT_LT(d.opcode, OPCODE_COUNT);
        EXPECT_TRUE(with_descriptor.insert(d.opcode).second) << "two descriptors";
        EXPECT_EQ(used_places(d), d.count);
        EXPECT_GE(d.count, 1);
        EXPECT_LE(d.count, 5);
        // The places in use come first; an optional real only comes last.
        for (int p = 0; p < MAX_ARGUMENTS; ++p) {
            const argument_type t = d.types[static_cast<std::size_t>(p)];
            EXPECT_EQ(t != ARG_NONE, p < d.count) << p;
            // For {L, L, O} the count is 3, so the optional real has to be at place 2.
            if (t == ARG_OPTIONAL_REAL) {
                EXPECT_EQ(p, d.count - 1);
            }
        }
        const operator_entry& row = operator_table[static_cast<std::size_t>(d.opcode)];
        EXPECT_EQ(row.argument_descriptor, static_cast<int>(i));
        EXPECT_EQ(descriptor_of(d.opcode), &d);
        // Functions written with "()" have a descriptor as well, with a count of 1 and not 0;
        // clrDraw() is one of them.
        if (row.kind == OPK_ONE_ARG || row.kind == OPK_NO_ARG || row.kind == OPK_CUSTOM_NO_ARG) {
            EXPECT_EQ(d.count, 1);
        }
        if (row.kind == OPK_MULTI_ARG) {
            EXPECT_GE(d.count, 2);
        }
        // A calculus function with an expression takes its variable second;
        // no other function takes a variable.
        const bool has_variable = std::find(d.types.begin(), d.types.end(), ARG_VARIABLE) != d.types.end();
        // The count is part of the condition because of opcode 183, which has the expression kind
        // but takes a single real and no variable.
        EXPECT_EQ(has_variable, row.kind == OPK_EXPR_ARG && d.count > 1);
        if (has_variable) {
            EXPECT_EQ(d.types[1], ARG_VARIABLE);
            EXPECT_EQ(std::count(d.types.begin(), d.types.end(), ARG_VARIABLE), 1);
        }
        // A matrix or list first argument belongs to a matrix or list function.
        if (d.types[0] == ARG_MATRIX) {
            EXPECT_NE(row.matrix_function, 0);
        }
        // The rule holds in one direction only: initList( is a list function although its first
        // argument is a real.
        if (d.types[0] == ARG_LIST) {
            EXPECT_NE(row.list_function, 0);
        }
    }
    // Every function of kinds 3-8 (NOT( among them) has one; nothing else.
    EXPECT_EQ(operator_table[63].kind, OPK_ONE_ARG);
    for (const operator_entry& e : operator_table) {
        // Together with the check for two descriptors above, this gives each function row exactly
        // one descriptor and other rows none. A negative index in the row stands for none.
        const bool wants = e.kind >= OPK_MULTI_ARG;
        EXPECT_EQ(with_descriptor.contains(e.opcode), wants) << e.opcode;
        EXPECT_EQ(e.argument_descriptor >= 0, wants) << e.opcode;
    }
}

// A few signatures spelled out, one per group and the ones easy to get wrong.
TEST(OperatorTables, SignaturesOfNamedFunctions) {
    using T = std::vector<argument_type>;
    // An opcode without a descriptor gives an empty list, so the comparison fails with a readable
    // message instead of following a null pointer.
    const auto types_of = [](int op) {
        const argument_descriptor* d = descriptor_of(op);
        T t;
        for (int p = 0; d != nullptr && p < d->count; ++p) {
            t.push_back(d->types[static_cast<std::size_t>(p)]);
        }
        return t;
    };
    const argument_type R = ARG_REAL, C = ARG_COMPLEX, M = ARG_MATRIX, L = ARG_LIST, V = ARG_VARIABLE,
                        O = ARG_OPTIONAL_REAL, E = ARG_REAL_ELEMENTWISE;
    const std::vector<std::pair<int, T>> cases{
        {7, {C}},                // sin(
        {63, {C}},               // NOT(
        {143, {C}},              // Func2(
        {142, {C, C}},           // Func1(
        {18, {E}},               // abs(
        {19, {E, R}},            // Round(
        {191, {C, R}},           // logb(
        {224, {R, R, R}},        // binomPdf(
        {225, {R, R, R}},        // binomCdf( : x, n, p
        {235, {R, R, R}},        // exponCdf( : lower, upper, lambda
        {217, {R, R, R, R}},     // normalCdf(
        {251, {R, R, R, R}},     // initDraw(
        {210, {M, R, R, R, R}},  // subMatrix(
        {214, {M, M, R, R}},     // Replace(
        {110, {R, C}},           // initList(
        {115, {L, C}},           // listPos(
        {120, {L, R, C}},        // putListElem(
        {250, {L, L, O}},        // drawListXY(
        {149, {R, V, R, R, O}},  // fnInt(
        {150, {R, V, R}},        // fnDeriv(
        {153, {C, V, C}},        // fnEval(
        {157, {C, V, R, R}},     // Prod(
        {183, {R}},              // fnDeriv( of the plot
        {245, {R}},              // clrDraw()
    };
    for (const auto& [op, expected] : cases) {
        EXPECT_EQ(types_of(op), expected) << op;
    }
}

}  // namespace
}  // namespace vexlor
