#pragma once
// The reference part of the help file, generated from the catalogs' own
// tables and help texts so that the two never disagree: the functions by
// category, the tests and the variables, as an HTML fragment.

#include <string>
#include <string_view>

namespace vexlor {

// The line of the help file's template that the reference replaces.
inline constexpr std::string_view HELP_REFERENCE_MARK = "<!-- function reference -->";

// The reference as HTML: a section "reference" with one sub-section per
// function category (ids "category-0" ...), the tests ("tests") and the
// variables ("variables"). Each function has the id "fn-<key code>" where it
// is first listed; an entry listed a second time links there.
std::string help_reference_html();

// The template with its reference mark replaced by the reference; empty
// when the template has no mark.
std::string build_help_file(std::string_view template_text);

// `text` with the HTML special characters escaped.
std::string html_escape(std::string_view text);

}  // namespace vexlor
