/*
 * Compresses palette indices into GIF image data. append_lzw_image_data writes the code size byte
 * and brings the indices into range, lzw_encoder replaces strings already seen by their codes, and
 * code_packer joins the codes into bytes and sub-blocks. With code size 2 the indices 1, 1, 1, 1
 * become clear 4, then 1, 6 and 1 in 3 bits each, and end 5 in 4 bits. Output is appended as it is
 * produced, so finish must come last to push out the partial byte and block.
 */
#include "graphics/lzw_encode.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vexlor {

namespace {

constexpr int TABLE_CODES = 4096;
constexpr int MAX_BITS = 12;
constexpr std::size_t SUB_BLOCK = 255;

// Packs codes into sub-blocks.
struct code_packer {
    std::string& out;
    std::array<char, SUB_BLOCK> block{};
    std::size_t used = 0;
    std::uint32_t bits = 0;
    int bit_count = 0;

    void put_byte(std::uint32_t b) {
        block[used++] = static_cast<char>(b & 0xFFU);
        if (used == block.size()) {
            flush_block();
        }
    }
    void flush_block() {
        if (used > 0) {
            out.push_back(static_cast<char>(used));
            out.append(block.data(), used);
            used = 0;
        }
    }
    // Fewer than 8 bits wait between calls, so a 12-bit code brings the buffer to at most 19 of
    // its 32 bits.
    void put(int code, int width) {
        bits |= static_cast<std::uint32_t>(code) << bit_count;
        bit_count += width;
        while (bit_count >= 8) {
            put_byte(bits);
            bits >>= 8;
            bit_count -= 8;
        }
    }
    void finish() {
        if (bit_count > 0) {
            put_byte(bits);
            bits = 0;
            bit_count = 0;
        }
        flush_block();
        out.push_back('\0');
    }
};

struct lzw_encoder {
    code_packer packer;
    int min_code_size;
    int clear;
    int width;
    int next;
    std::vector<std::int32_t> keys = std::vector<std::int32_t>(LZW_HASH_SLOTS, -1);  // -1: free slot
    std::vector<std::uint16_t> codes = std::vector<std::uint16_t>(LZW_HASH_SLOTS, 0);

    lzw_encoder(std::string& out, int size)
        : packer{out}, min_code_size(size), clear(1 << size), width(size + 1), next(clear + 2) {}

    // Writes a code of the string table; the code width grows once the next
    // code to be defined no longer fits it.
    void emit(int code) {
        packer.put(code, width);
        // Tested after the code is written, in step with the decoder, which defines its entries
        // one code later. With code size 2, next is 8 at the third code after a clear, so the
        // fourth is the first to take 4 bits.
        if (next > (1 << width) - 1 && width < MAX_BITS) {
            ++width;
        }
    }

    // The clear code goes out in the old width, which the decoder still uses. The codes array
    // needs no wipe, as it is read only where a key matches.
    void restart() {
        packer.put(clear, width);
        std::fill(keys.begin(), keys.end(), -1);
        width = min_code_size + 1;
        next = clear + 2;
    }

    void run(std::span<const std::uint8_t> indices) {
        packer.put(clear, width);
        if (indices.empty()) {
            packer.put(clear + 1, width);
            packer.finish();
            return;
        }
        int prefix = indices[0];
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const int c = indices[i];
            // The prefix stays below 4096, so the pair fits one non-negative number that cannot
            // equal the free mark -1.
            const std::int32_t key = (c << MAX_BITS) | prefix;
            auto slot = static_cast<std::size_t>((prefix ^ (c << 8)) % LZW_HASH_SLOTS);
            bool found = false;
            while (keys[slot] != -1) {
                if (keys[slot] == key) {
                    prefix = codes[slot];
                    found = true;
                    break;
                }
                // Fewer than 4096 of the 9973 slots are in use and 9973 is prime, so the steps
                // reach a free slot; a new string is stored in that slot.
                slot = (slot + LZW_HASH_PROBE) % LZW_HASH_SLOTS;
            }
            if (found) {
                continue;
            }
            emit(prefix);
            prefix = c;
            if (next < TABLE_CODES) {
                codes[slot] = static_cast<std::uint16_t>(next++);
                keys[slot] = key;
            } else {
                restart();
            }
        }
        // The last string is still pending here. Writing it may widen the codes, and the end code
        // must follow in that new width.
        emit(prefix);
        packer.put(clear + 1, width);
        packer.finish();
    }
};

}  // namespace

void append_lzw_image_data(std::string& out, std::span<const std::uint8_t> indices, int min_code_size) {
    min_code_size = std::clamp(min_code_size, 2, 8);
    out.push_back(static_cast<char>(min_code_size));
    const int limit = 1 << min_code_size;
    std::vector<std::uint8_t> checked;
    if (min_code_size < 8 &&
        std::any_of(indices.begin(), indices.end(), [limit](std::uint8_t v) { return v >= limit; })) {
        // An index the code size cannot carry would corrupt the table; it is
        // cut to the code size's range.
        checked.assign(indices.begin(), indices.end());
        for (std::uint8_t& v : checked) {
            v = static_cast<std::uint8_t>(v & (limit - 1));
        }
        indices = checked;
    }
    lzw_encoder encoder(out, min_code_size);
    encoder.run(indices);
}

}  // namespace vexlor
