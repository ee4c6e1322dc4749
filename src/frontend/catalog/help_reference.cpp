/*
 * Builds an HTML reference out of the catalog tables and puts it into a help template. The table
 * of contents comes first, and its links must use the same id strings as the headings written
 * further down. Functions, tests and variables are then walked in table order, and their help
 * texts all go through one helper that writes the description. Text taken from the tables is
 * escaped on its way out, while the literal markup around it is appended as it stands. Nothing is
 * kept between calls, so each call rebuilds the whole fragment.
 */
#include "frontend/catalog/help_reference.h"

#include <set>
#include <string>

#include "frontend/catalog/catalog_tables.h"

namespace vexlor {

namespace {

// Appends one dd element to the caller's string. The example decides alone whether the example
// sentence appears: a result without an example is not shown, and an example with an empty result
// would give an empty code element.
void paragraph(std::string& out, const help_text& help) {
    out += "<dd>";
    out += html_escape(help.text);
    if (!help.example.empty()) {
        out += " <span class=\"example\">Example: <code>";
        out += html_escape(help.example);
        out += "</code> gives <code>";
        out += html_escape(help.result);
        out += "</code>.</span>";
    }
    out += "</dd>\n";
}

}  // namespace

// Works in a single pass over the input, so the ampersand of an entity just written is not escaped
// again. Single quotes pass through unchanged, so the output suits element text and double-quoted
// attributes.
std::string html_escape(std::string_view text) {
    std::string out;
    // A lower bound: the string still grows when a character turns into an entity.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string help_reference_html() {
    std::string out;
    out += "<h2 id=\"reference\">Function reference</h2>\n";
    out +=
        "<p>Every function of the function catalog (the Math key), with the help text the catalog shows. "
        "The examples are written as you would type them into <code>vexlor-cli</code>; each gives the "
        "result shown in a fresh calculator with the complex format a+bi.</p>\n";
    out += "<ul class=\"columns\">\n";
    // Stops before CUSTOM_FUNCTION, which gets its own link below because its section is fixed
    // prose and not a list of entries.
    for (int c = 0; c < CUSTOM_FUNCTION; ++c) {
        out += "<li><a href=\"#category-" + std::to_string(c) + "\">" + html_escape(function_category_name(c)) +
               "</a></li>\n";
    }
    out += "<li><a href=\"#category-" + std::to_string(CUSTOM_FUNCTION) + "\">" +
           html_escape(function_category_name(CUSTOM_FUNCTION)) + "</a></li>\n";
    out += "<li><a href=\"#tests\">Tests</a></li>\n<li><a href=\"#variables\">Variables</a></li>\n</ul>\n";

    // Declared outside the category loop so that a key repeated in another category is recognised
    // too.
    std::set<key_code> listed;
    for (int c = 0; c < CUSTOM_FUNCTION; ++c) {
        out += "<h3 id=\"category-" + std::to_string(c) + "\">" + html_escape(function_category_name(c)) + "</h3>\n";
        out += "<dl class=\"reference\">\n";
        for (const function_entry& e : function_entries()) {
            if (e.category != c) {
                continue;
            }
            const std::string id = "fn-" + std::to_string(e.key);
            // The insertion fails when the key was listed before. Such an entry becomes a link
            // without an id of its own, because an id may occur once in an HTML document.
            if (!listed.insert(e.key).second) {
                out += "<dt><code>" + html_escape(e.signature) + "</code></dt>\n<dd>See <a href=\"#" + id +
                       "\"><code>" + html_escape(e.signature) + "</code></a>.</dd>\n";
                continue;
            }
            out += "<dt id=\"" + id + "\"><code>" + html_escape(e.signature) + "</code></dt>\n";
            const help_text* help = find_function_help(e.key);
            // A function without help still gets a description, the NO_DESCRIPTION text; its empty
            // example keeps the example sentence out.
            paragraph(out, help != nullptr ? *help : help_text{e.key, NO_DESCRIPTION, {}, {}});
        }
        out += "</dl>\n";
    }
    out += "<h3 id=\"category-" + std::to_string(CUSTOM_FUNCTION) + "\">" +
           html_escape(function_category_name(CUSTOM_FUNCTION)) + "</h3>\n";
    out +=
        "<p>Lists the custom functions among your programs (a program whose first statement is "
        "<code>func(</code>, see <a href=\"#programs\">Programs</a>), as <code>name(val1, val2)</code>, with "
        "the description of the program. Choosing one inserts its call. " +
        html_escape(NO_CUSTOM_FUNCTIONS_NOTE) + "</p>\n";

    out +=
        "<h3 id=\"tests\">Tests</h3>\n<p>The test catalog (the Test key) inserts a comparison or a logical "
        "operator.</p>\n<dl class=\"reference\">\n";
    for (const test_entry& t : test_entries()) {
        out += "<dt><code>" + html_escape(t.text) + "</code></dt>\n";
        paragraph(out, t.help);
    }
    out += "</dl>\n";

    out +=
        "<h3 id=\"variables\">Variables</h3>\n<p>The variable catalog (the Vars key) reads a variable or, "
        "with the action &ldquo;Write to variable&rdquo;, stores the result into it. The setup variables "
        "count from 1.</p>\n";
    // Leaves out the alphabetical group, which holds the same variables again and would list each
    // of them twice.
    for (int g = 0; g < ALPHABETICAL_GROUP; ++g) {
        out += "<h4>" + html_escape(variable_group_name(g)) + "</h4>\n<dl class=\"reference\">\n";
        for (const std::uint8_t i : variable_group_order(g)) {
            // The order holds row numbers of the variable table, not entries, hence the second
            // lookup.
            const variable_entry& v = variable_entries()[i];
            out += "<dt><code>" + html_escape(v.name) + "</code></dt>\n";
            paragraph(out, v.help);
        }
        out += "</dl>\n";
    }
    return out;
}

std::string build_help_file(std::string_view template_text) {
    // Finds the first mark; a later one would stay in the output as text.
    const std::size_t at = template_text.find(HELP_REFERENCE_MARK);
    if (at == std::string_view::npos) {
        return {};
    }
    std::string out(template_text.substr(0, at));
    out += help_reference_html();
    // Resumes after the mark's full length, so the mark itself does not reach the output.
    out += template_text.substr(at + HELP_REFERENCE_MARK.size());
    return out;
}

}  // namespace vexlor
