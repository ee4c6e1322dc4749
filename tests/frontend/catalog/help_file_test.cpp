// The help file as it ships: generated from the manual's template and the
// catalogs' help texts, with every link leading somewhere in the file.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frontend/catalog/catalog_tables.h"
#include "frontend/catalog/help_reference.h"

namespace vexlor {
namespace {

// Reads the finished help page as plain text and checks it by string searches: its links, its
// texts against the catalog tables, and the nesting of its elements. The path is fixed at compile
// time by VEXLOR_HELP_FILE, so the page has to be generated before these tests run. A file that
// cannot be opened gives an empty string and no error here.
std::string read_help_file() {
    // Binary mode keeps the bytes as they are, without any translation of line ends.
    std::ifstream in(VEXLOR_HELP_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The values of attribute `name` ("id", "href") in the page, in order.
std::vector<std::string> attribute_values(const std::string& page, const std::string& name) {
    std::vector<std::string> out;
    // The leading space keeps "id" from matching the end of a longer attribute name such as
    // data-id.
    const std::string key = " " + name + "=\"";
    for (std::size_t at = page.find(key); at != std::string::npos; at = page.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        // The value runs up to the next quotation mark, so href="#fn-168" gives #fn-168.
        out.push_back(page.substr(from, page.find('"', from) - from));
    }
    return out;
}

class help_file : public ::testing::Test {
protected:
    std::string page = read_help_file();
};

TEST_F(help_file, every_link_leads_to_an_anchor_of_the_file) {
    // Stops on a missing or cut-off file; with an empty page the loops below would pass without
    // checking a thing.
    ASSERT_GT(page.size(), 10000U) << VEXLOR_HELP_FILE;
    std::set<std::string> ids;
    for (const std::string& id : attribute_values(page, "id")) {
        // insert() reports false on a repeated id, which would leave a link with two possible
        // targets.
        EXPECT_TRUE(ids.insert(id).second) << "id used twice: " << id;
    }
    const std::vector<std::string> links = attribute_values(page, "href");
    EXPECT_GT(links.size(), 40U);
    for (const std::string& link : links) {
        // front() is undefined on an empty string, so this has to stop the test first.
        ASSERT_FALSE(link.empty());
        EXPECT_EQ(link.front(), '#') << "the help file links only within itself: " << link;
        // substr(1) drops the leading # because the ids are stored without it.
        EXPECT_TRUE(ids.contains(link.substr(1))) << "dead link " << link;
    }
}

TEST_F(help_file, the_reference_is_the_catalogs_own) {
    // A placeholder still in the page means the generator did not replace it.
    EXPECT_EQ(page.find(HELP_REFERENCE_MARK), std::string::npos);
    EXPECT_EQ(page.find("@BUILTIN_LIST@"), std::string::npos);
    EXPECT_EQ(page.find("@GCD_LISTING@"), std::string::npos);
    for (const function_entry& e : function_entries()) {
        // The closing quotation mark is part of the search, so fn-16 cannot be found inside
        // fn-168.
        EXPECT_NE(page.find("id=\"fn-" + std::to_string(e.key) + "\""), std::string::npos) << e.signature;
    }
    for (const help_text& h : function_helps()) {
        // The page holds the texts in escaped form, so the table's text has to be escaped before
        // the search.
        EXPECT_NE(page.find(html_escape(h.text)), std::string::npos) << h.key;
    }
    for (const variable_entry& v : variable_entries()) {
        EXPECT_NE(page.find(html_escape(v.help.text)), std::string::npos) << v.name;
    }
    EXPECT_NE(page.find("Greatest Common Divisor"), std::string::npos);
    EXPECT_NE(page.find("1: Program Description"), std::string::npos);
}

TEST_F(help_file, its_elements_are_closed_in_order) {
    // These elements have no closing tag and must stay off the stack, or the next closing tag
    // would not match.
    const std::set<std::string> empty{"meta", "br", "hr", "img", "input", "link", "!DOCTYPE"};
    std::vector<std::string> open;
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        // Skips a comment as a whole, since a tag inside it does not count as markup.
        if (page.compare(at, 4, "<!--") == 0) {
            at = page.find("-->", at);
            ASSERT_NE(at, std::string::npos);
            continue;
        }
        const std::size_t end = page.find('>', at);
        ASSERT_NE(end, std::string::npos);
        std::string tag = page.substr(at + 1, end - at - 1);
        const bool closing = !tag.empty() && tag.front() == '/';
        // Cuts the tag down to its name: a href="#x" becomes a, and /p becomes p. Without a space
        // or line break the count is huge, and substr takes the rest.
        tag = tag.substr(closing ? 1 : 0, tag.find_first_of(" \n", closing ? 1 : 0) - (closing ? 1 : 0));
        if (empty.contains(tag)) {
            continue;
        }
        if (!closing) {
            open.push_back(tag);
            continue;
        }
        // Has to come before back(), which is undefined on an empty vector.
        ASSERT_FALSE(open.empty()) << "</" << tag << "> closes nothing";
        ASSERT_EQ(open.back(), tag) << "</" << tag << "> closes <" << open.back() << "> at " << at;
        open.pop_back();
    }
    // Names left on the stack were opened but never closed.
    EXPECT_TRUE(open.empty());
}

}  // namespace
}  // namespace vexlor
