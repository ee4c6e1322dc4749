/*
 * Serves bytes from the current span and, once that is used up, refills it through the file
 * callback if there is one; the end is remembered.
 */
#include "graphics/gif_input.h"

#include <algorithm>

namespace vexlor {

bool gif_byte_reader::next(std::uint8_t& out) {
    while (position_ >= current_.size()) {
        if (ended_ || read_block_ == nullptr || !*read_block_) {
            ended_ = true;
            return false;
        }
        // Capped so that a count above the block's size cannot stretch the span past it.
        const std::size_t got = std::min((*read_block_)(block_), block_.size());
        if (got == 0) {
            ended_ = true;
            return false;
        }
        current_ = std::span<const std::uint8_t>(block_.data(), got);
        position_ = 0;
    }
    out = current_[position_++];
    return true;
}

}  // namespace vexlor
