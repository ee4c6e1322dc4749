// make_click_sound OUTPUT.wav: writes the key click of the desktop program,
// data/click.wav. The click is 12 ms of two decaying tones (2 kHz and
// 5.3 kHz) with a short attack and a fade to silence at the end, as mono
// 16-bit PCM at 44.1 kHz. The output is the same on every run, so the
// committed file can be checked against it (the click_sound_reproducible
// test).

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t SAMPLE_RATE = 44100;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint16_t CHANNELS = 1;
constexpr int SAMPLE_COUNT = 529;  // 12 ms
constexpr int ATTACK_SAMPLES = 8;
constexpr int FADE_SAMPLES = 64;
constexpr double DECAY_SECONDS = 0.002;
constexpr double LOW_TONE_HZ = 2000.0;
constexpr double HIGH_TONE_HZ = 5300.0;
constexpr double LOW_SHARE = 0.7;
constexpr double PEAK = 0.6 * 32767.0;

void put_u16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFFU));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put_u32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xFFU));
    }
}

void put_tag(std::vector<unsigned char>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(tag[i]));
    }
}

std::int16_t sample_at(int n) {
    const double t = static_cast<double>(n) / static_cast<double>(SAMPLE_RATE);
    const double tone = LOW_SHARE * std::sin(2.0 * std::numbers::pi * LOW_TONE_HZ * t) +
                        (1.0 - LOW_SHARE) * std::sin(2.0 * std::numbers::pi * HIGH_TONE_HZ * t);
    double envelope = std::exp(-t / DECAY_SECONDS);
    if (n < ATTACK_SAMPLES) {
        envelope *= static_cast<double>(n) / static_cast<double>(ATTACK_SAMPLES);
    }
    const int from_end = SAMPLE_COUNT - 1 - n;
    if (from_end < FADE_SAMPLES) {
        envelope *= static_cast<double>(from_end) / static_cast<double>(FADE_SAMPLES);
    }
    return static_cast<std::int16_t>(std::lround(PEAK * envelope * tone));
}

std::vector<unsigned char> click_wav() {
    constexpr std::uint32_t data_bytes = SAMPLE_COUNT * (BITS_PER_SAMPLE / 8U) * CHANNELS;
    constexpr std::uint16_t block_align = CHANNELS * (BITS_PER_SAMPLE / 8U);
    std::vector<unsigned char> out;
    put_tag(out, "RIFF");
    put_u32(out, 36U + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16U);  // the size of a plain PCM format chunk
    put_u16(out, 1U);   // PCM
    put_u16(out, CHANNELS);
    put_u32(out, SAMPLE_RATE);
    put_u32(out, SAMPLE_RATE * block_align);
    put_u16(out, block_align);
    put_u16(out, BITS_PER_SAMPLE);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (int n = 0; n < SAMPLE_COUNT; ++n) {
        put_u16(out, static_cast<std::uint16_t>(sample_at(n)));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_click_sound OUTPUT.wav\n", stderr);
        return 2;
    }
    const std::vector<unsigned char> wav = click_wav();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_click_sound: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
