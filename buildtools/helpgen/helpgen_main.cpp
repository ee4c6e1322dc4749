// vexlor-helpgen TEMPLATE OUTPUT: writes the help file: the template with
// the function reference generated from the catalogs' help texts, the list
// of the built-in programs and the statements of one of them, so that the
// manual cannot drift from the calculator.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "common/charset.h"
#include "core/calculator.h"
#include "expression/tables/key_text.h"
#include "frontend/catalog/help_reference.h"
#include "frontend/text_syntax/text_syntax.h"
#include "persist/engine_start.h"
#include "platform/scripted/scripted_platform.h"
#include "program/builtin/builtin_programs.h"
#include "program/format/program_files.h"
#include "program/format/program_statement.h"
#include "program/format/statement_display.h"

namespace {

constexpr std::string_view BUILTIN_LIST_MARK = "@BUILTIN_LIST@";
constexpr std::string_view LISTING_MARK = "@GCD_LISTING@";
constexpr std::string_view LISTED_PROGRAM = "Greatest Common Divisor";

// Joins the quoted names with commas and a final "and": three names give A, B and C, two give A
// and B. With no names the result is empty, which replace() refuses.
std::string builtin_list() {
    std::string out;
    const auto names = vexlor::builtin_program_names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            out += i + 1 == names.size() ? " and " : ", ";
        }
        // Only the name is escaped; the quote entities are added afterwards, or their ampersands
        // would be escaped too.
        out += "&ldquo;" + vexlor::html_escape(vexlor::to_utf8(names[i])) + "&rdquo;";
    }
    return out;
}

// The statements of a built-in program as the batch front end lists them.
std::string listing(std::string_view name) {
    // The listing uses a calculator of its own on a scripted platform, and the engine has to be
    // started before a program is loaded.
    vexlor::scripted_platform sys;
    vexlor::calculator calc(sys);
    vexlor::start_engine(calc);
    calc.program.current.builtin = true;
    // The empty result makes replace() fail, so main stops instead of writing a manual without the
    // listing.
    if (vexlor::load_program(calc, name) < 1) {
        return {};
    }
    const vexlor::program_record& p = calc.program.current;
    const vexlor::text_syntax_context tc = vexlor::text_syntax_context_of(calc);
    vexlor::key_text_context kc;
    kc.mark = calc.settings.mark;
    std::string out;
    for (int i = 0; i < p.count; ++i) {
        const vexlor::program_statement& st = p.statements[static_cast<std::size_t>(i)];
        // Expression statements are written in the text syntax from their key codes, of which only
        // the first key_count are in use; all other statements take their display text.
        std::string text =
            st.code == vexlor::ST_EXPRESS
                ? vexlor::write_text(
                      std::span<const vexlor::key_code>(st.keys.data(), static_cast<std::size_t>(st.key_count)), tc)
                : vexlor::to_utf8(vexlor::statement_display_text(p, i, kc));
        // Statements are numbered from 1, and the last one gets no line break, so the text after
        // the mark follows directly.
        out += std::to_string(i + 1) + ": " + vexlor::html_escape(text) + (i + 1 < p.count ? "\n" : "");
    }
    return out;
}

// Replaces the first occurrence only. An empty replacement counts as a failure, just like a
// missing mark, and leaves the text as it was.
bool replace(std::string& text, std::string_view mark, const std::string& by) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos || by.empty()) {
        return false;
    }
    text.replace(at, mark.size(), by);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vexlor-helpgen TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vexlor-helpgen: cannot read %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string page = vexlor::build_help_file(text);
    // The tests run from left to right, so the calculator for the listing is only built once the
    // page exists and the list of names is in place.
    if (page.empty() || !replace(page, BUILTIN_LIST_MARK, builtin_list()) ||
        !replace(page, LISTING_MARK, listing(LISTED_PROGRAM))) {
        std::fprintf(stderr, "vexlor-helpgen: %s lacks a mark, or its data is missing\n", argv[1]);
        return 1;
    }
    // The page goes to a temporary file first, so a failed write leaves an earlier output file
    // untouched.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << page;
        // The flush brings out errors of bytes still in the buffer before the result is tested.
        // The block then closes the file, since Windows does not rename an open one.
        if (!out.flush()) {
            std::fprintf(stderr, "vexlor-helpgen: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "vexlor-helpgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
