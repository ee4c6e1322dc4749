/*
 * Turns a surface into GIF data by numbering its colours in the order they first appear and
 * writing each pixel as its number; an absent surface or one of more than 256 colours gives no
 * result.
 */
#include <cstdint>
#include <map>

#include "graphics/gif_writer.h"
#include "picture_book.h"

namespace vexlor::picturegen {

std::optional<std::string> encode_picture(const surface& image) {
    if (image.absent()) {
        return std::nullopt;
    }
    std::vector<colour> palette;
    std::map<colour, std::uint8_t> index_of;
    std::vector<std::uint8_t> indices;
    indices.reserve(image.pixels.size());
    for (const colour c : image.pixels) {
        auto it = index_of.find(c);
        if (it == index_of.end()) {
            // Tested before the cast: 255 is the last number a byte holds.
            if (palette.size() == 256) {
                return std::nullopt;
            }
            it = index_of.emplace(c, static_cast<std::uint8_t>(palette.size())).first;
            palette.push_back(c);
        }
        indices.push_back(it->second);
    }
    return encode_gif(image.width, image.height, palette, indices);
}

}  // namespace vexlor::picturegen
