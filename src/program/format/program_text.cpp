/*
 * Turns a program record into lines of text and applies such lines to a record one at a time. The
 * writer puts a statement's code line ahead of its other fields, and the reader depends on that
 * order: a code line appends an empty statement, and the field lines after it fill the last one
 * appended. A refused line returns false and leaves emptying the record to the caller, with
 * clear_program at hand for it. Two further functions translate the description between its stored
 * form and the form shown to the user.
 */
#include "program/format/program_text.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "core/calculator.h"
#include "core/errors.h"

namespace vexlor {

namespace {

constexpr std::string_view NEWER_REVISION_TEXT =
    "The program requires a more recent revision of Vexlor in order to load.";
constexpr std::string_view NEWER_STATEMENT_TEXT =
    "This program requires a more recent revision of Vexlor in order to load.";
constexpr std::string_view PROGRAM_ERROR_CAPTION = "Program Error";

void put_number(std::string& out, std::string_view prefix, int value) {
    out += prefix;
    out += std::to_string(value);
    out += "\r\n";
}

// The decimal number at the start of `text` as the C library reads it: blanks
// first, a sign, digits; anything else ends it (no digits: 0).
long leading_number(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // Once the value has reached 1,000,000,000, further digits are passed over without being
        // added: 12345678901 gives 1234567890.
        if (value < 1'000'000'000L) {
            value = value * 10 + (text[at] - '0');
        }
        ++at;
    }
    return negative ? -value : value;
}

// Keeps the low 16 bits and reads them as signed, so 40000 becomes -25536 and 65535 becomes -1.
std::int16_t to_int16(long v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

// A text field: a value that does not fit leaves it empty, with the bounded
// copy's box unless quiet.
template <std::size_t N>
void set_text_field(calculator& calc, bounded_text<N>& field, std::string_view value, bool quiet) {
    // The extra 1 means a field of N takes at most N - 1 characters.
    if (quiet && value.size() + 1 > N) {
        field.clear();
        return;
    }
    field.assign(calc.system(), value);
}

void box(calculator& calc, line_options options, std::string_view text) {
    if (!options.quiet) {
        warning_box(calc, PROGRAM_ERROR_CAPTION, text);
    }
}

}  // namespace

std::string program_text(const program_record& program) {
    std::string out;
    out += "N: ";
    out += program.name.view();
    out += "\r\n";
    out += "V: ";
    out += PROGRAM_FORMAT_VERSION;
    out += "\r\n";
    for (int i = 0; i < program.count; ++i) {
        const program_statement& s = program.statements[static_cast<std::size_t>(i)];
        put_number(out, "I: ", s.code);
        // The description belongs to the program, yet it is written only behind a statement of
        // this kind; without such a statement it does not appear in the text.
        if (s.code == ST_DESCRIPTION) {
            out += "Z: ";
            out += program.description.view();
            out += "\r\n";
        }
        if (!s.text.empty()) {
            out += "T: ";
            out += s.text.view();
            out += "\r\n";
        }
        if (s.key_count > 0) {
            out += "E: ";
            // A comma follows the last key too, because the reader stores a number only when it
            // meets a comma. Keys 5 and 12 give "E: 5,12,".
            for (int k = 0; k < s.key_count && k < STATEMENT_KEY_LIMIT; ++k) {
                out += std::to_string(s.keys[static_cast<std::size_t>(k)]);
                out += ',';
            }
            out += "\r\n";
        }
        const std::pair<std::string_view, int> fields[] = {
            {"C: ", s.compare}, {"0: ", s.operand_a},      {"1: ", s.operand_b},
            {"L: ", s.label},   {"F: ", s.function_index}, {"P: ", s.pause ? 1 : 0},
        };
        for (const auto& [prefix, value] : fields) {
            // Zero values are left out; on reading, such a field keeps what empty_statement() gave
            // it.
            if (value != 0) {
                put_number(out, prefix, value);
            }
        }
    }
    return out;
}

void clear_program(program_record& program) {
    // Needs the old count, so this loop has to come before the count is reset.
    for (int i = 0; i < program.count; ++i) {
        program.statements[static_cast<std::size_t>(i)] = empty_statement();
    }
    program.count = 0;
    program.description.clear();
}

bool parse_program_line(calculator& calc, program_record& program, std::string_view line, line_options options) {
    // The value may be empty, but the letter, colon and blank must all be there.
    if (line.size() < 3 || line[1] != ':' || line[2] != ' ') {
        return false;
    }
    const std::string_view value = line.substr(3);
    // Taken before a code line can raise the count, so it is the statement the field lines belong
    // to.
    program_statement* last =
        program.count > 0 ? &program.statements[static_cast<std::size_t>(program.count - 1)] : nullptr;
    switch (line[0]) {
        case 'N':
            // The name is accepted but not stored; program.name stays as it was.
            return true;
        case 'V':
            // Byte order of the first three characters against "2.6".
            if (!options.builtin && value.substr(0, 3) > std::string_view("2.6")) {
                box(calc, options, NEWER_REVISION_TEXT);
                return false;
            }
            return true;
        case 'I': {
            const long code = leading_number(value);
            // A full program is refused with the same message as a code that is too high, and the
            // count is left unchanged.
            if (code > STATEMENT_CODE_LIMIT || program.count >= PROGRAM_STATEMENT_LIMIT) {
                box(calc, options, NEWER_STATEMENT_TEXT);
                return false;
            }
            program_statement& s = program.statements[static_cast<std::size_t>(program.count++)];
            // Resets the slot first, so that fields missing from the text cannot keep values from
            // an earlier use.
            s = empty_statement();
            s.code = static_cast<int>(code);
            return true;
        }
        case 'Z':
            // Goes to the program itself and so needs no statement before it. A value that is too
            // long does not make the line fail.
            set_text_field(calc, program.description, value, options.quiet);
            return true;
        case 'T':
        case 'C':
        case '0':
        case '1':
        case 'L':
        case 'F':
        case 'P':
        case 'E':
            break;
        default:
            return false;
    }
    if (last == nullptr) {
        return true;  // a field before any statement has nowhere to go
    }
    switch (line[0]) {
        case 'T':
            set_text_field(calc, last->text, value, options.quiet);
            break;
        case 'C':
            last->compare = to_int16(leading_number(value));
            break;
        case '0':
            last->operand_a = to_int16(leading_number(value));
            break;
        case '1':
            last->operand_b = to_int16(leading_number(value));
            break;
        case 'L':
            last->label = to_int16(leading_number(value));
            break;
        case 'F':
            last->function_index = to_int16(leading_number(value));
            break;
        case 'P':
            // Looks at the first character alone; an empty value clears the flag.
            last->pause = !value.empty() && value.front() == '1';
            break;
        case 'E': {
            int n = 0;
            std::size_t start = 0;
            // "12,7," stores 12 at the first comma and 7 at the second, giving two keys. Digits
            // after the last comma are dropped, and reading stops at the key limit.
            for (std::size_t i = 0; i < value.size() && n < STATEMENT_KEY_LIMIT; ++i) {
                if (value[i] == ',') {
                    last->keys[static_cast<std::size_t>(n++)] =
                        static_cast<key_code>(leading_number(value.substr(start, i - start)) & 0xFFFF);
                    start = i + 1;
                }
            }
            // Replaces the count, so a second key line overwrites the first instead of extending
            // it.
            last->key_count = n;
            break;
        }
        default:
            break;
    }
    return true;
}

std::string description_for_display(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Pairs are taken from the left: "~~~" gives a line break and then one tilde.
        if (stored[i] == '~' && i + 1 < stored.size() && stored[i + 1] == '~') {
            out += "\r\n";
            ++i;
        } else if (stored[i] == '\x07') {
            out += '~';
        } else {
            out += stored[i];
        }
    }
    return out;
}

std::string description_for_storage(std::string_view shown) {
    std::string out;
    for (const char c : shown) {
        // CR LF gives "~~", the pair that description_for_display turns back into one break. A
        // real tilde has to become byte 7, or two of them side by side would read as a break.
        if (c == '\r' || c == '\n') {
            out += '~';
        } else if (c == '~') {
            out += '\x07';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vexlor
