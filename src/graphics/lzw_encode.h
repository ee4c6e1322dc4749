#pragma once
// The LZW compression of GIF image data, shared by the canvas writer and the
// general encoder. The string table holds at most 4096 codes and is found
// through a hash of 9973 slots: slot = (prefix XOR next index * 256) mod 9973,
// probing on by 2039 slots (mod 9973) while a slot holds another string. A
// clear code starts the data; when the next code would need 13 bits a clear
// code is written and the table restarts.

#include <cstdint>
#include <span>
#include <string>

namespace vexlor {

inline constexpr int LZW_HASH_SLOTS = 9973;
inline constexpr int LZW_HASH_PROBE = 2039;

// Appends to `out` the image data of `indices` (each below 2^min_code_size,
// min_code_size 2-8): the minimum code size byte, the codes packed least
// significant bit first into sub-blocks of up to 255 bytes each preceded by
// its length, the end code, and the zero-length sub-block that closes the
// data.
void append_lzw_image_data(std::string& out, std::span<const std::uint8_t> indices, int min_code_size);

}  // namespace vexlor
