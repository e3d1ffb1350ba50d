/*
 * Checks the tone generator: its angular step, the packed sample words and the byte image. Each
 * word packs two signed 16-bit samples, the low half read by first and the high half by second. A
 * length n gives n + 11 words, and the tests treat only words from index 11 on as samples.
 * toneImage is a 44-byte header followed by four bytes per frame.
 */
#include "pitch_table/tone.h"

#include <gtest/gtest.h>

using namespace pitch_table;

namespace {
// Keeps the low 16 bits and reads them as signed.
std::int16_t first(std::uint32_t word) {
    return static_cast<std::int16_t>(word & 0xFFFF);
}
// Shifting the unsigned 32-bit word leaves just the high 16 bits, read as signed.
std::int16_t second(std::uint32_t word) {
    return static_cast<std::int16_t>(word >> 16);
}
} // namespace

TEST(Tone, AnchorFramesStartAtPhaseTwelve) {
    // Compared exactly: the float result widened to double must match this value bit for bit.
    EXPECT_EQ(double(angularStep(440.0f)), 0.06268937885761261);
    const std::vector<std::uint32_t> w = toneWords(440.0f, 100);
    ASSERT_EQ(w.size(), 111u);
    EXPECT_EQ(first(w[11]), 12754); // word 12
    EXPECT_EQ(second(w[11]), 10454);
    EXPECT_EQ(first(w[12]), 10573);
    EXPECT_EQ(second(w[12]), 12627);
}

TEST(Tone, OneSecondHeaderByteForByte) {
    const std::string image = toneImage(440.0f, 44100);
    // 44 header bytes plus 4 × 44100 = 176400 sample bytes.
    ASSERT_EQ(image.size(), 176444u);
    const unsigned char header[44] = {
        0x52, 0x49, 0x46, 0x46, 0x34, 0xb1, 0x02, 0x00, 0x57, 0x41, 0x56, 0x45, 0x66, 0x6d, 0x74,
        0x20, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x44, 0xac, 0x00, 0x00, 0x10, 0xb1,
        0x02, 0x00, 0x04, 0x00, 0x10, 0x00, 0x64, 0x61, 0x74, 0x61, 0x10, 0xb1, 0x02, 0x00};
    EXPECT_EQ(image.substr(0, 44), std::string(reinterpret_cast<const char*>(header), 44));
}

// At frequency 0, every sample word holds 32767 in its low half and 0 in its high half.
TEST(Tone, SilentFrequencyGivesAConstantImage) {
    const std::vector<std::uint32_t> w = toneWords(0.0f, 500);
    for (std::size_t j = 11; j < w.size(); ++j) {
        ASSERT_EQ(first(w[j]), 32767) << j;
        ASSERT_EQ(second(w[j]), 0) << j;
    }
}

TEST(Tone, PeaksAtFullScaleAndRefusesNegativeLengths) {
    const std::vector<std::uint32_t> w = toneWords(440.0f, 44100);
    int highest = -40000, lowest = 40000;
    for (std::size_t j = 11; j < w.size(); ++j) {
        highest = std::max<int>(highest, first(w[j]));
        lowest = std::min<int>(lowest, second(w[j]));
    }
    // Over one second, each half must reach within 67 of the 16-bit limits.
    EXPECT_GT(highest, 32700);
    EXPECT_LT(lowest, -32700);
    // Length 0 yields the header alone, while a negative length throws.
    EXPECT_EQ(toneImage(440.0f, 0).size(), 44u);
    EXPECT_THROW(toneWords(440.0f, -1), std::invalid_argument);
}
