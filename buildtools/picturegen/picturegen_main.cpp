// picturegen OUTPUT.cpp
// Draws the calculator's picture set and writes it as a C++ source: one
// constant byte array per picture and the table of named resources that
// pictures/picture_set.h declares. The output depends on nothing but this
// program's own tables, so every machine writes the same bytes.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "picture_set.h"

namespace {

using vexlor::picturegen::encoded_picture;
using vexlor::picturegen::picture_kind;

void write_bytes(std::ostringstream& out, const std::string& bytes) {
    int column = 0;
    for (const char c : bytes) {
        const auto v = static_cast<unsigned>(static_cast<unsigned char>(c));
        out << v << ',';
        if (++column == 24) {
            out << '\n';
            column = 0;
        }
    }
    out << '\n';
}

std::string source_of(const vexlor::picturegen::picture_set& set) {
    std::ostringstream out;
    out << "// Written by buildtools/picturegen: the calculator's pictures. Not to be edited.\n"
           "#include <array>\n#include <cstdint>\n\n#include \"pictures/picture_set.h\"\n\n"
           "namespace vexlor {\n\nnamespace {\n\n";
    std::size_t rows = 0;
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const encoded_picture& p = set.pictures[i];
        out << "// " << p.name << "\nconstexpr std::uint8_t picture_" << i << "[] = {\n";
        write_bytes(out, p.bytes);
        out << "};\n\n";
        rows += p.kind == picture_kind::BOTH ? 2 : 1;
    }
    out << "constexpr std::array<resource_entry, " << rows << "> picture_table{{\n";
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const encoded_picture& p = set.pictures[i];
        if (p.kind != picture_kind::BITMAP) {
            out << "    {resource_kind::GIF, \"" << p.name << "\", picture_" << i << "},\n";
        }
        if (p.kind != picture_kind::GIF) {
            out << "    {resource_kind::BITMAP, \"" << p.name << "\", picture_" << i << "},\n";
        }
    }
    out << "}};\n\n}  // namespace\n\n"
           "std::span<const resource_entry> picture_resources() { return picture_table; }\n\n"
           "}  // namespace vexlor\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picturegen OUTPUT.cpp\n";
        return 2;
    }
    const vexlor::picturegen::picture_set set = vexlor::picturegen::generate_picture_set();
    if (!set.problems.empty()) {
        for (const std::string& p : set.problems) {
            std::cerr << "picturegen: " << p << '\n';
        }
        return 1;
    }
    const std::string text = source_of(set);
    // Rewrite the file only when it changes, so that an unchanged picture
    // set does not recompile the library.
    {
        std::ifstream old(argv[1], std::ios::binary);
        if (old) {
            std::ostringstream current;
            current << old.rdbuf();
            if (current.str() == text) {
                return 0;
            }
        }
    }
    const std::string temporary = std::string(argv[1]) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::cerr << "picturegen: cannot write " << temporary << '\n';
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::cerr << "picturegen: cannot replace " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
