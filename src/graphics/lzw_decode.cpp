#include "graphics/lzw_decode.h"

#include <array>
#include <cstddef>

namespace vexlor {

namespace {

// Takes the code bits out of the sub-blocks.
struct code_reader {
    gif_byte_reader& in;
    int block_left = 0;
    std::uint32_t bits = 0;
    int bit_count = 0;

    // The next code of `width` bits. False when there is none: `stop` is then
    // END (the data were closed) or TRUNCATED.
    bool read(int width, int& code, lzw_outcome& stop) {
        while (bit_count < width) {
            if (block_left == 0) {
                std::uint8_t length = 0;
                if (!in.next(length)) {
                    stop = lzw_outcome::TRUNCATED;
                    return false;
                }
                if (length == 0) {
                    stop = lzw_outcome::END;
                    return false;
                }
                block_left = length;
            }
            std::uint8_t byte = 0;
            if (!in.next(byte)) {
                stop = lzw_outcome::TRUNCATED;
                return false;
            }
            --block_left;
            bits |= static_cast<std::uint32_t>(byte) << bit_count;
            bit_count += 8;
        }
        code = static_cast<int>(bits & ((1U << width) - 1U));
        bits >>= width;
        bit_count -= width;
        return true;
    }
};

struct lzw_tables {
    std::array<std::uint16_t, LZW_TABLE_SIZE> prefix{};
    std::array<std::uint8_t, LZW_TABLE_SIZE> suffix{};
    std::array<std::uint8_t, LZW_TABLE_SIZE> first{};  // first index of each entry's string
    std::array<std::uint8_t, LZW_TABLE_SIZE> text{};   // one string, written backwards
};

// The string of `code` at the end of tables.text; returns its length.
std::size_t expand(lzw_tables& t, int code, int roots) {
    std::size_t at = t.text.size();
    while (code >= roots) {
        t.text[--at] = t.suffix[static_cast<std::size_t>(code)];
        code = t.prefix[static_cast<std::size_t>(code)];
    }
    t.text[--at] = static_cast<std::uint8_t>(code);
    return t.text.size() - at;
}

}  // namespace

lzw_outcome lzw_decode(gif_byte_reader& in, int min_code_size,
                       const std::function<bool(std::span<const std::uint8_t>)>& emit) {
    if (min_code_size < 1 || min_code_size > 8) {
        return lzw_outcome::BAD_CODE;
    }
    lzw_tables t;
    const int clear = 1 << min_code_size;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        t.first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    int width = min_code_size + 1;
    int next = clear + 2;
    int previous = -1;
    code_reader reader{in};
    for (;;) {
        int code = 0;
        lzw_outcome stop = lzw_outcome::END;
        if (!reader.read(width, code, stop)) {
            return stop;
        }
        if (code == clear) {
            width = min_code_size + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) {
            return lzw_outcome::END;
        }
        if (previous < 0) {
            // After a clear only a single pixel can come.
            if (code > clear) {
                return lzw_outcome::BAD_CODE;
            }
        } else if (code > next || (code == next && next >= LZW_TABLE_SIZE)) {
            return lzw_outcome::BAD_CODE;
        } else if (next < LZW_TABLE_SIZE) {
            // The new entry is the previous string and the first index of this
            // one (which, for the code being defined right now, is the first
            // index of the previous string).
            const int head = code < next ? code : previous;
            t.prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previous);
            t.suffix[static_cast<std::size_t>(next)] = t.first[static_cast<std::size_t>(head)];
            t.first[static_cast<std::size_t>(next)] = t.first[static_cast<std::size_t>(previous)];
            ++next;
            if (next == (1 << width) && width < LZW_MAX_BITS) {
                ++width;
            }
        }
        const std::size_t length = expand(t, code, clear);
        if (!emit(std::span<const std::uint8_t>(t.text.data() + (t.text.size() - length), length))) {
            return lzw_outcome::END;
        }
        previous = code;
    }
}

}  // namespace vexlor
