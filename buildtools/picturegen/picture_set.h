#pragma once
// The whole picture set: every picture drawn, checked against the list of
// names and written as GIF data.

#include <string>
#include <vector>

#include "picture_names.h"

namespace vexlor::picturegen {

struct encoded_picture {
    std::string name;  // with its skin suffix where it exists per skin
    picture_kind kind = picture_kind::GIF;
    std::string bytes;  // GIF87a data
};

struct picture_set {
    std::vector<encoded_picture> pictures;  // in drawing order
    // What went wrong: a listed picture not drawn, a picture drawn twice or
    // not listed, one that could not be written. Empty when all is well.
    std::vector<std::string> problems;
};

picture_set generate_picture_set();

// Every name the set must hold (suffixes included), with its kind.
struct expected_picture {
    std::string name;
    picture_kind kind = picture_kind::GIF;
};
std::vector<expected_picture> expected_pictures();

}  // namespace vexlor::picturegen
