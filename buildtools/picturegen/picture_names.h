#pragma once
// Every picture the calculator asks for, by name: the one list the picture
// generator draws and the picture tests check against. A name that exists
// per skin is listed plainly and produced with the suffixes "_0", "_1" and
// "_2". Pictures are GIF resources (faces, keys, overlays), bitmaps (glyphs,
// token pictures, small-number pictures, tabs) or, where different views
// take the same small picture either way, both.

#include <array>
#include <cstdint>
#include <string_view>

namespace vexlor::picturegen {

enum class picture_kind : std::uint8_t { GIF, BITMAP, BOTH };

struct picture_name {
    std::string_view name;
    picture_kind kind = picture_kind::GIF;
    bool per_skin = false;
};

namespace detail {
constexpr picture_name skinned(std::string_view n) { return {n, picture_kind::GIF, true}; }
constexpr picture_name gif(std::string_view n) { return {n, picture_kind::GIF, false}; }
constexpr picture_name bitmap(std::string_view n) { return {n, picture_kind::BITMAP, false}; }
constexpr picture_name both(std::string_view n) { return {n, picture_kind::BOTH, false}; }
}  // namespace detail

// clang-format off
inline constexpr std::array picture_names{
    // Faces, backgrounds and overlays, 240 by 320.
    detail::skinned("background_gif"), detail::skinned("calculator_gif"), detail::skinned("base_calculator_gif"),
    detail::skinned("stat_calculator_gif"), detail::skinned("prog_calculator_gif"),
    detail::skinned("PROGRAM_BACKGROUND_GIF"), detail::skinned("PLOT_BACKGROUND_GIF"),
    detail::skinned("plot_calculator_function_gif"), detail::skinned("plot_calculator_3d_gif"),
    detail::skinned("LIST_BACKGROUND_GIF"), detail::skinned("list_gif"), detail::skinned("MATRIX_BACKGROUND_GIF"),
    detail::skinned("matrix_gif"), detail::gif("periodic_gif"),
    // Keys that exist per skin.
    detail::skinned("small_button_gif"), detail::skinned("small_light_button_gif"),
    detail::skinned("stop_button_gif"), detail::skinned("ac_button_gif"), detail::skinned("red_ac_button_gif"),
    detail::skinned("comma_button_gif"), detail::skinned("stats_button_gif"), detail::skinned("list_button_gif"),
    detail::skinned("matrix_button_gif"), detail::skinned("blue_dot_button_gif"),
    detail::skinned("blue_shift_button_gif"), detail::skinned("orange_dot_button_gif"),
    detail::skinned("orange_shift_button_gif"),
    // Keys in one version.
    detail::gif("small_dot_button_gif"), detail::gif("hyp_button_gif"), detail::gif("white_dot_button_gif"),
    detail::gif("left_arrow_button_gif"), detail::gif("right_arrow_button_gif"),
    detail::gif("left_arrow_button_red_gif"), detail::gif("right_arrow_button_red_gif"),
    // Indicator labels, drawn over a blank small key.
    detail::gif("run_button_gif"), detail::gif("1_var_gif"), detail::gif("2_var_gif"), detail::gif("linr_gif"),
    detail::gif("logr_gif"), detail::gif("expr_gif"), detail::gif("powr_gif"), detail::gif("bin_gif"),
    detail::gif("oct_gif"), detail::gif("dec_gif"), detail::gif("hex_gif"), detail::gif("rad_gif"),
    detail::gif("deg_gif"), detail::gif("grad_gif"), detail::gif("8_bit_gif"), detail::gif("16_bit_gif"),
    detail::gif("32_bit_gif"),
    // The mode line and its buttons.
    detail::gif("ENUM_LINE"), detail::gif("enun_base"), detail::gif("enun_comp"), detail::gif("enun_stats"),
    detail::gif("enun_prog"), detail::gif("enun_plot"), detail::gif("enun_matrix"), detail::gif("enun_list"),
    detail::gif("enun_base_dark"), detail::gif("enun_stats_dark"), detail::gif("enun_matrix_dark"),
    detail::gif("enun_list_dark"),
    // The alpha keyboard, its caps key and its prompts.
    detail::gif("alpha_entry_gif"), detail::both("alpha_shift_button"), detail::both("dot_alpha_shift_button"),
    detail::both("alpha_program_name"), detail::both("alpha_input_prompt"), detail::both("alpha_output_text_label"),
    detail::both("alpha_output_text"), detail::both("alpha_menu_item"), detail::both("alpha_menu_title"),
    detail::both("alpha_constant_name"), detail::both("alpha_constant_unit"), detail::both("alpha_program_error"),
    // LEDs of the PLOT face.
    detail::both("green_led_gif"), detail::both("red_led_gif"), detail::both("green_trace_led"),
    detail::both("grey_trace_led"),
    // Plot dialogs: the colour boxes, the coordinate systems, the samples.
    detail::both("BLUE_BOX"), detail::both("RED_BOX"), detail::both("GREEN_BOX"), detail::both("PURPLE_BOX"),
    detail::both("ORANGE_BOX"), detail::both("TEAL_BOX"), detail::both("FUNCTION"), detail::both("POLAR"),
    detail::both("PARAMETRIC"), detail::both("CARTESIAN"), detail::both("CYLINDRICAL"), detail::both("SPHERICAL"),
    detail::gif("PLOT_SAMPLE_GIF"),
    // Display arrows and markers.
    detail::both("LOWER_LEFT_BUTTON"), detail::both("LOWER_RIGHT_BUTTON"), detail::bitmap("left_arrow"),
    detail::bitmap("right_arrow"), detail::bitmap("up_arrow"), detail::bitmap("down_arrow"),
    detail::bitmap("CHECKERED_BRUSH"),
    // Entry-line characters with pictures of their own.
    detail::bitmap("0_dig"), detail::bitmap("1_dig"), detail::bitmap("2_dig"), detail::bitmap("3_dig"),
    detail::bitmap("4_dig"), detail::bitmap("5_dig"), detail::bitmap("6_dig"), detail::bitmap("7_dig"),
    detail::bitmap("8_dig"), detail::bitmap("9_dig"), detail::bitmap("decimal"), detail::bitmap("neg"),
    detail::bitmap("Exp"), detail::bitmap("hex_A"), detail::bitmap("hex_B"), detail::bitmap("hex_C"),
    detail::bitmap("hex_D"), detail::bitmap("hex_E"), detail::bitmap("hex_F"), detail::bitmap("underline"),
    detail::bitmap("base_bin"), detail::bitmap("base_dec"), detail::bitmap("base_hex"), detail::bitmap("base_oct"),
    // Token pictures of the operator table.
    detail::bitmap("multiply"), detail::bitmap("divide"), detail::bitmap("pluss"), detail::bitmap("minus"),
    detail::bitmap("sin"), detail::bitmap("cos"), detail::bitmap("tan"), detail::bitmap("invert"),
    detail::bitmap("power"), detail::bitmap("squared"), detail::bitmap("square_root"),
    detail::bitmap("factorial"), detail::bitmap("asin"), detail::bitmap("acos"), detail::bitmap("atan"),
    detail::bitmap("inv_ln"), detail::bitmap("inv_log"), detail::bitmap("inv_power"), detail::bitmap("cube_root"),
    detail::bitmap("cube"), detail::bitmap("sinh"), detail::bitmap("cosh"), detail::bitmap("tanh"),
    detail::bitmap("asinh"), detail::bitmap("acosh"), detail::bitmap("atanh"), detail::bitmap("angle_deg"),
    detail::bitmap("angle_rad"), detail::bitmap("angle_grad"), detail::bitmap("save_m"), detail::bitmap("and"),
    detail::bitmap("or"), detail::bitmap("xor"), detail::bitmap("xnor"), detail::bitmap("mod"),
    detail::bitmap("not"), detail::bitmap("base_neg"), detail::bitmap("shl"), detail::bitmap("shr"),
    detail::bitmap("percent"), detail::bitmap("percent_chg"), detail::bitmap("regress_x"),
    detail::bitmap("regress_y"), detail::bitmap("transpose"), detail::bitmap("INTEGRAL"),
    detail::bitmap("DERIVATIVE"), detail::bitmap("SUMMATION"),
    // Token pictures of the fixed keys and the statistics results.
    detail::bitmap("start_paren"), detail::bitmap("end_paren"), detail::bitmap("start_brack_1"),
    detail::bitmap("end_brack_1"), detail::bitmap("start_brack_2"), detail::bitmap("end_brack_2"),
    detail::bitmap("ans"), detail::bitmap("pi"), detail::bitmap("rand_num"), detail::bitmap("imaginary"),
    detail::bitmap("e_constant"), detail::bitmap("m_ans"), detail::bitmap("l_ans"), detail::bitmap("sum_xy"),
    detail::bitmap("weighted_mean"), detail::bitmap("weighted_mean_y"), detail::bitmap("mean_x"),
    detail::bitmap("sum_x"), detail::bitmap("sum2_x"), detail::bitmap("std_dev_x"), detail::bitmap("std_dev-1_x"),
    detail::bitmap("mean_y"), detail::bitmap("sum_y"), detail::bitmap("sum2_y"), detail::bitmap("std_dev_y"),
    detail::bitmap("std_dev-1_y"), detail::bitmap("xmin"), detail::bitmap("xmax"), detail::bitmap("ymin"),
    detail::bitmap("ymax"), detail::bitmap("slope"), detail::bitmap("intercept"), detail::bitmap("corr_coef"),
    detail::bitmap("stats_count"),
    // Small-number pictures of the editors and the plot labels.
    detail::bitmap("SMALL_0"), detail::bitmap("SMALL_1"), detail::bitmap("SMALL_2"), detail::bitmap("SMALL_3"),
    detail::bitmap("SMALL_4"), detail::bitmap("SMALL_5"), detail::bitmap("SMALL_6"), detail::bitmap("SMALL_7"),
    detail::bitmap("SMALL_8"), detail::bitmap("SMALL_9"), detail::bitmap("SMALL_START_PAREN"),
    detail::bitmap("SMALL_END_PAREN"), detail::bitmap("SMALL_PLUSS"), detail::bitmap("SMALL_COMMA"),
    detail::bitmap("SMALL_MINUS"), detail::bitmap("SMALL_DP"), detail::bitmap("SMALL_EQUAL"),
    detail::bitmap("SMALL_E"), detail::bitmap("SMALL_E_TO_X"), detail::bitmap("SMALL_IMAG"),
    detail::bitmap("SMALL_XMIN"), detail::bitmap("SMALL_XMAX"), detail::bitmap("SMALL_YMIN"),
    detail::bitmap("SMALL_YMAX"), detail::bitmap("SMALL_XDIV"), detail::bitmap("SMALL_YDIV"),
    detail::bitmap("SMALL_OVERFLOW"), detail::bitmap("SMALL_DIV_BY_ZERO"), detail::bitmap("SMALL_DOMAIN"),
    detail::bitmap("SMALL_SYNTAX_ERROR"), detail::bitmap("SMALL_NO_DATA"), detail::bitmap("SMALL_DATA_TYPE"),
    detail::bitmap("SMALL_NO_ROOT_FOUND"), detail::bitmap("SMALL_NO_INTERSECT_FOUND"),
    detail::bitmap("SMALL_UNDEFINED"), detail::bitmap("SMALL_ERROR"), detail::bitmap("SMALL_CALC_VALUE"),
    detail::bitmap("SMALL_CALC_ROOT"), detail::bitmap("SMALL_CALC_MINIMUM"), detail::bitmap("SMALL_CALC_MAXIMUM"),
    detail::bitmap("SMALL_CALC_INTERSECT"), detail::bitmap("SMALL_CALC_SLOPE"), detail::bitmap("SMALL_XTRACE"),
    detail::bitmap("SMALL_YTRACE"), detail::bitmap("SMALL_THETA"), detail::bitmap("SMALL_RTRACE"),
    detail::bitmap("SMALL_T"), detail::bitmap("SMALL_XTTRACE"), detail::bitmap("SMALL_YTTRACE"),
    detail::bitmap("SMALL_X_3D"), detail::bitmap("SMALL_Y_3D"), detail::bitmap("SMALL_Z_3D"),
    detail::bitmap("SMALL_R_3D"), detail::bitmap("SMALL_THETA_3D"), detail::bitmap("SMALL_THETA_A_3D"),
    detail::bitmap("SMALL_THETA_B_3D"),
    // The variable tabs of the list and matrix editors.
    detail::bitmap("MATRIX_A"), detail::bitmap("MATRIX_B"), detail::bitmap("MATRIX_C"), detail::bitmap("MATRIX_D"),
    detail::bitmap("MATRIX_E"), detail::bitmap("MATRIX_F"), detail::bitmap("MATRIX_G"), detail::bitmap("MATRIX_H"),
    detail::bitmap("MATRIX_I"), detail::bitmap("MATRIX_J"), detail::bitmap("MATRIX_ANS"), detail::bitmap("LIST_ANS"),
};
// clang-format on

// The characters with a glyph bitmap "U_ASCII_<code>": the calculator's own
// marks (25-27 exponent and polar marks, 29-31 the narrow binary digits),
// printable ASCII, the right arrow and the Greek letters.
constexpr bool has_glyph(int code) {
    return (code >= 25 && code <= 27) || (code >= 29 && code <= 126) || code == 128 || (code >= 144 && code <= 171);
}

}  // namespace vexlor::picturegen
