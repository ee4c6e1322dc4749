#include "persist/startup_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "common/charset.h"
#include "core/calculator.h"
#include "core/errors.h"
#include "platform/platform.h"

namespace vexlor {

namespace {

// One choice of an enumerated setting and the text that stands for it.
struct named_choice {
    std::string_view text;
    int value;
};

// What a number outside its setting's range becomes, when read and when
// written.
enum class out_of_range : std::uint8_t {
    DEFAULT,  // the default
    CLAMP,    // the nearer end of the range
};

// One start-up setting. An enumerated setting lists its choices with the
// fallback last: a stored text that names none of them reads as the
// fallback, and a value none of them has writes the fallback's text. A
// setting without choices is a decimal number within low..high; one outside
// is taken as `beyond` says.
struct startup_row {
    std::string_view keyword;
    std::span<const named_choice> choices;
    int default_value;
    int low;
    int high;
    out_of_range beyond;
    int (*get)(const calculator& calc);
    void (*set)(calculator& calc, int value);
};

constexpr int ANY_LOW = std::numeric_limits<int>::min();
constexpr int ANY_HIGH = std::numeric_limits<int>::max();
constexpr int HIGHEST_SKIN = 2;  // colourful, dark, light

constexpr std::array<named_choice, 4> FORMAT_CHOICES{{
    {"FIX", FIX},
    {"SCIENTIFIC", SCIENTIFIC},
    {"ENGINEERING", ENGINEERING},
    {"NORM", NORM},
}};
constexpr std::array<named_choice, 2> MARK_CHOICES{{
    {"COMMA_POINT", COMMA_POINT},
    {"DECIMAL_POINT", DECIMAL_POINT},
}};
constexpr std::array<named_choice, 3> ANGLE_CHOICES{{
    {"RADIAN", RADIAN},
    {"GRADIAN", GRADIAN},
    {"DEGREE", DEGREE},
}};
constexpr std::array<named_choice, 6> FACE_CHOICES{{
    {"BASE_MODE", BASE_MODE},
    {"STATS_MODE", STATS_MODE},
    {"PLOT_MODE", PLOT_MODE},
    {"MATRIX_MODE", MATRIX_MODE},
    {"LIST_MODE", LIST_MODE},
    {"COMP_MODE", COMP_MODE},
}};
constexpr std::array<named_choice, 3> BITS_CHOICES{{
    {"BITS_8", BITS_8},
    {"BITS_32", BITS_32},
    {"BITS_16", BITS_16},
}};
constexpr std::array<named_choice, 4> BASE_CHOICES{{
    {"U_BIN", U_BIN},
    {"U_OCT", U_OCT},
    {"U_HEX", U_HEX},
    {"U_DEC", U_DEC},
}};
constexpr std::array<named_choice, 2> STATS_VAR_CHOICES{{
    {"STATS_DOUBLE_VAR", STATS_DOUBLE_VAR},
    {"STATS_SINGLE_VAR", STATS_SINGLE_VAR},
}};
constexpr std::array<named_choice, 4> REGRESSION_CHOICES{{
    {"R_LOGARITHMIC", R_LOGARITHMIC},
    {"R_EXPON", R_EXPON},
    {"R_POWER", R_POWER},
    {"R_LINEAR", R_LINEAR},
}};
constexpr std::array<named_choice, 2> CLICK_CHOICES{{
    {"ON", 1},
    {"OFF", 0},
}};
constexpr std::array<named_choice, 4> DYNAMIC_MODE_CHOICES{{
    {"BASE_MODE", BASE_MODE},
    {"MATRIX_MODE", MATRIX_MODE},
    {"LIST_MODE", LIST_MODE},
    {"STATS_MODE", STATS_MODE},
}};
constexpr std::array<named_choice, 3> COMPLEX_CHOICES{{
    {"ST_COMPLEX_R", ST_COMPLEX_R},
    {"ST_COMPLEX_P", ST_COMPLEX_P},
    {"ST_REAL", ST_REAL},
}};

// A face read from the store is shown without the usual mode change, so a
// plot face draws its plot afresh at the first paint.
void set_face_from_store(calculator& calc, int value) {
    calc.settings.face = static_cast<calc_face>(value);
    if (calc.settings.face == PLOT_MODE) {
        calc.settings.plot.replot_needed = true;
    }
}

// In the order the settings are read and written.
constexpr std::array<startup_row, STARTUP_SETTING_COUNT> STARTUP_ROWS{{
    {"precision",
     {},
     4,
     0,
     10,
     out_of_range::DEFAULT,
     [](const calculator& c) { return c.settings.decimal_digits; },
     [](calculator& c, int v) { c.settings.decimal_digits = v; }},
    {"format", FORMAT_CHOICES, NORM, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.format); },
     [](calculator& c, int v) { c.settings.format = static_cast<number_format>(v); }},
    {"point_and_seperator", MARK_CHOICES, DECIMAL_POINT, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.mark); },
     [](calculator& c, int v) { c.settings.mark = static_cast<decimal_mark>(v); }},
    {"angle_unit", ANGLE_CHOICES, RADIAN, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.angle); },
     [](calculator& c, int v) { c.settings.angle = static_cast<angle_unit>(v); }},
    {"display_mode", FACE_CHOICES, COMP_MODE, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.face); }, set_face_from_store},
    {"base_bits", BITS_CHOICES, BITS_16, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.bits); },
     [](calculator& c, int v) { c.settings.bits = static_cast<word_size>(v); }},
    {"base_unit", BASE_CHOICES, U_DEC, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.base); },
     [](calculator& c, int v) { c.settings.base = static_cast<number_base>(v); }},
    {"stats_var", STATS_VAR_CHOICES, STATS_SINGLE_VAR, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.stats_var); },
     [](calculator& c, int v) { c.settings.stats_var = static_cast<stats_vars>(v); }},
    {"regress_type", REGRESSION_CHOICES, R_LINEAR, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.regression); },
     [](calculator& c, int v) { c.settings.regression = static_cast<regression_model>(v); }},
    {"button_click", CLICK_CHOICES, 0, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return c.settings.key_click ? 1 : 0; },
     [](calculator& c, int v) { c.settings.key_click = v != 0; }},
    // The colour is written as the signed decimal of its 32 bits, so every
    // value comes back as it was.
    {"display_color",
     {},
     static_cast<int>(WHITE),
     ANY_LOW,
     ANY_HIGH,
     out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.display.settings.display_colour); },
     [](calculator& c, int v) { c.display.settings.display_colour = static_cast<colour>(v); }},
    {"brightness",
     {},
     128,
     0,
     255,
     out_of_range::CLAMP,
     [](const calculator& c) { return c.display.settings.brightness; },
     [](calculator& c, int v) { c.display.settings.brightness = v; }},
    {"skin",
     {},
     0,
     0,
     HIGHEST_SKIN,
     out_of_range::DEFAULT,
     [](const calculator& c) { return c.display.settings.skin; },
     [](calculator& c, int v) { c.display.settings.skin = v; }},
    {"dynamic_mode", DYNAMIC_MODE_CHOICES, STATS_MODE, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.keypad.dynamic_mode); },
     [](calculator& c, int v) { c.keypad.dynamic_mode = static_cast<calc_face>(v); }},
    {"scaler_type", COMPLEX_CHOICES, ST_REAL, 0, 0, out_of_range::DEFAULT,
     [](const calculator& c) { return static_cast<int>(c.settings.complex); },
     [](calculator& c, int v) { c.settings.complex = static_cast<complex_format>(v); }},
}};

// The stored text as an 8-bit value text: up to its first zero byte, and
// empty when it would not fit the value room.
std::string stored_text(platform& sys, std::string_view keyword) {
    std::optional<std::string> text = sys.read_setting(keyword);
    if (!text) {
        return {};
    }
    text->resize(std::min(text->size(), text->find('\0')));
    if (text->size() >= STARTUP_VALUE_ROOM) {
        return {};
    }
    return *text;
}

// The whole text as a decimal number, or nothing.
std::optional<int> decimal_value(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A number of a setting without choices, brought into its range.
int in_range(const startup_row& row, int value) {
    if (value >= row.low && value <= row.high) {
        return value;
    }
    if (row.beyond == out_of_range::CLAMP) {
        return std::clamp(value, row.low, row.high);
    }
    return row.default_value;
}

void apply_stored_text(calculator& calc, const startup_row& row, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (row.choices.empty()) {
        if (const std::optional<int> value = decimal_value(text)) {
            row.set(calc, in_range(row, *value));
        }
        return;
    }
    for (const named_choice& choice : row.choices) {
        if (choice.text == text) {
            row.set(calc, choice.value);
            return;
        }
    }
    row.set(calc, row.choices.back().value);
}

std::string text_to_store(const calculator& calc, const startup_row& row) {
    const int value = row.get(calc);
    if (row.choices.empty()) {
        return std::to_string(in_range(row, value));
    }
    for (const named_choice& choice : row.choices) {
        if (choice.value == value) {
            return std::string(choice.text);
        }
    }
    return std::string(row.choices.back().text);
}

}  // namespace

void load_startup_settings(calculator& calc) {
    for (const startup_row& row : STARTUP_ROWS) {
        row.set(calc, row.default_value);
    }
    if (const std::string fault = calc.system().settings_store_fault(); !fault.empty()) {
        warning_box(calc, STARTUP_SETTINGS_CAPTION, std::string(STARTUP_UNREADABLE_TEXT) + from_utf8(fault));
        return;
    }
    for (const startup_row& row : STARTUP_ROWS) {
        apply_stored_text(calc, row, stored_text(calc.system(), row.keyword));
    }
}

void save_startup_settings(calculator& calc) {
    // A store that could not be read is left alone; the user heard of it at
    // the start.
    if (!calc.system().settings_store_fault().empty()) {
        return;
    }
    std::array<std::string, STARTUP_SETTING_COUNT> texts;
    std::array<setting_text, STARTUP_SETTING_COUNT> pairs;
    for (std::size_t i = 0; i < STARTUP_ROWS.size(); ++i) {
        texts[i] = text_to_store(calc, STARTUP_ROWS[i]);
        pairs[i] = {STARTUP_ROWS[i].keyword, texts[i]};
    }
    if (!calc.system().write_settings(pairs)) {
        warning_box(calc, STARTUP_SETTINGS_CAPTION, STARTUP_UNSAVED_TEXT);
    }
}

}  // namespace vexlor
