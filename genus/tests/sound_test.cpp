/*
 * Checks the tone, WAV and player code against fixed figures. ToneSynth::setup derives the
 * envelope lengths and table from a duration, and buildTone comes after it, since it reads them to
 * fill a 44-byte header and 16-bit mono samples at 44100 Hz into a byte image. fnWavYaz writes
 * what riffFile makes of that image as NAME.WAV, checked by riffProblem and by offsets in a
 * temporary folder per test. GenusPlayer reads a list line and a tonic text into pitchFreq and
 * steps pitchIndex with tick, while checkPitches and checkDuration sort texts into problem kinds.
 */
#include "genus/mod_wav.h"
#include "genus/player.h"
#include "genus/tests/riff_check.h"
#include "genus/tone.h"
#include "runtime/numbers.h"
#include "runtime/test_support/separator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace genus {
namespace {

namespace fs = std::filesystem;

// The tonic has more digits than a double holds and is passed as text, because the player reads
// its tonic from text.
const char* const initialTonic = "261.6255653005986346778499935233";

std::uint32_t le32(const ByteBuffer& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// Reads sample n of the 16-bit little-endian data after the 44-byte header; sample 6615 sits at
// bytes 13274 and 13275.
std::int16_t sampleAt(const ByteBuffer& b, std::size_t n) {
    return static_cast<std::int16_t>(b[44 + 2 * n] | b[45 + 2 * n] << 8);
}

// A folder of its own under the system's temporary folder, removed afterwards.
class WavFolder : public ::testing::Test {
protected:
    // The random number in the folder name keeps runs side by side apart; TearDown removes the
    // folder whatever the test did.
    void SetUp() override {
        std::random_device random;
        folder = fs::temp_directory_path() / ("quenlo_test_" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A file that cannot be opened gives an empty buffer.
    ByteBuffer readFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return ByteBuffer(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
};

TEST(Envelope, FiguresForThreeDurations) {
    struct Case {
        const char* name;
        double seconds;
        std::int32_t millis, attack, decay, release, data, sustain;
        std::size_t entries;
    };
    // Halving the duration halves the figures, and halves go to the even neighbour: decay 6615 / 2
    // = 3307.5 becomes 3308, and release 24255 / 2 = 12127.5 becomes 12128. At 15 ms the data is
    // 1323 bytes, an odd count.
    const Case cases[] = {
        {"one second", 1.0, 1000, 13230, 6615, 24255, 88200, 44100, 44100},
        {"half a second rounds halves to even", 0.5, 500, 6615, 3308, 12128, 44100, 22049, 22050},
        {"odd data length", 0.015, 15, 198, 99, 364, 1323, 662, 662},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToneSynth synth;
        synth.setup(c.seconds);
        EXPECT_EQ(synth.toneMillis, c.millis);
        EXPECT_EQ(synth.attackLen, c.attack);
        EXPECT_EQ(synth.decayLen, c.decay);
        EXPECT_EQ(synth.releaseLen, c.release);
        EXPECT_EQ(synth.dataLen, c.data);
        EXPECT_EQ(synth.sustainLen, c.sustain);
        EXPECT_EQ(synth.envelope.size(), c.entries);
        EXPECT_EQ(synth.envelope[0], 0.0);
        // The table's last entry equals fnY at twice its index, so entry i stands for byte
        // position 2i of the data.
        EXPECT_DOUBLE_EQ(synth.envelope.back(), synth.fnY(2.0 * (c.entries - 1)));
    }
}

TEST(Envelope, ShapeOfTheOneSecondTone) {
    ToneSynth synth;
    synth.setup(1);
    // In byte positions, entry 6616 is fnY(13232), just past the attack's peak at 13230. Entry
    // 9923 is fnY(19846), past attack plus decay at 19845 and on the sustain level 0.67. The
    // release starts at 88200 − 24255 = 63945 and reaches 0 at the last byte, 88199.
    EXPECT_EQ(runtime::numberToText(synth.envelope[6616]), runtime::numberToText(0.99990022675737));
    EXPECT_EQ(synth.envelope[9923], 0.67);
    EXPECT_EQ(synth.fnY(13230), 1.0);
    EXPECT_EQ(synth.fnY(6615), 0.5);
    EXPECT_EQ(synth.fnY(88199), 0.0);
    EXPECT_DOUBLE_EQ(synth.fnY(63945), 0.67);
}

TEST_F(WavFolder, InitialToneFileHasTheHeaderAndSamples) {
    ToneSynth synth;
    synth.setup(1);
    GenusPlayer player;
    // The player's first pitch is the tonic, and 261.63 rounds to the name 262.
    ASSERT_TRUE(player.start("  4)  4 +  9 +  9\tB T T ", initialTonic));
    ByteBuffer wav;
    synth.buildTone(player.pitchFreq[0], wav);
    const std::string name = wavName(player.pitchFreq[0]);
    EXPECT_EQ(name, "262");
    ASSERT_EQ(fnWavYaz(folder, name, wav), 0);

    const ByteBuffer file = readFile("262.WAV");
    // The image's byte past the samples stays out of the file.
    ASSERT_EQ(file.size(), 88244u);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), wav.begin()));
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    // 44 header bytes plus 88200 bytes of samples give 88244, and the RIFF length counts the bytes
    // after its own 8: 88236.
    EXPECT_EQ(le32(file, 4), 88236u);
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVE"
                                                                "fmt ");
    EXPECT_EQ(le32(file, 16), 16u);
    // Format 1 is PCM with one channel and 44100 samples per second at 2 bytes each: 88200 bytes
    // per second, blocks of 2, 16 bits.
    EXPECT_EQ(file[20] | file[21] << 8, 1);
    EXPECT_EQ(file[22] | file[23] << 8, 1);
    EXPECT_EQ(le32(file, 24), 44100u);
    EXPECT_EQ(le32(file, 28), 88200u);
    EXPECT_EQ(file[32] | file[33] << 8, 2);
    EXPECT_EQ(file[34] | file[35] << 8, 16);
    EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
    EXPECT_EQ(le32(file, 40), 88200u);
    // The attack starts from silence, and sample 6615, at data byte 13230 where fnY reaches 1, is
    // 32742 out of at most 32767.
    EXPECT_EQ(sampleAt(file, 0), 0);
    EXPECT_EQ(sampleAt(file, 1), 0);
    EXPECT_EQ(sampleAt(file, 2), 1);
    EXPECT_EQ(sampleAt(file, 6615), 32742);
    EXPECT_EQ(wav.back(), 0); // the image's byte past the data of an even length
}

TEST_F(WavFolder, EveryToneFileIsAValidRiffFile) {
    struct Case {
        const char* name;
        double seconds;
        std::size_t fileSize;
        std::uint32_t dataLength;
    };
    const Case cases[] = {
        {"one second", 1, 88244, 88200},
        {"half a second", 0.5, 44144, 44100},
        // 1323 bytes of samples end in half a sample: the file keeps its high byte.
        {"odd data length", 0.015, 1368, 1324},
        {"five milliseconds", 0.005, 486, 442},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToneSynth synth;
        synth.setup(c.seconds);
        ByteBuffer wav;
        synth.buildTone(440, wav);
        ASSERT_EQ(fnWavYaz(folder, "440", wav), 0);
        const ByteBuffer file = readFile("440.WAV");
        EXPECT_EQ(testing::riffProblem(file.data(), file.size()), "");
        // The odd 1323 bytes at 15 ms are written as 1324, so the file is 44 + 1324 = 1368 bytes;
        // at 5 ms it is 44 + 442 = 486.
        EXPECT_EQ(file.size(), c.fileSize);
        EXPECT_EQ(le32(file, 40), c.dataLength);
        EXPECT_EQ(file, riffFile(wav));
        EXPECT_TRUE(std::equal(file.begin() + 44, file.end(), wav.begin() + 44)) << "samples";
    }
    // Bytes that are no tone image are written as they are.
    EXPECT_EQ(riffFile(ByteBuffer(10, 2)), ByteBuffer(10, 2));
}

TEST(Tone, OddDataLengthPutsTheLastHighByteAtTheEnd) {
    ToneSynth synth;
    synth.setup(0.015);
    ByteBuffer wav;
    const double f = 440;
    synth.buildTone(f, wav);
    // The image keeps what the synth declared: 1323 data bytes and a RIFF length of 36 + 1323 =
    // 1359, in 1368 bytes. Sample 661 is the half sample, with its low byte at 1366 inside the
    // data and its high byte at 1367, the last byte.
    ASSERT_EQ(wav.size(), 1368u);
    EXPECT_EQ(le32(wav, 40), 1323u);
    EXPECT_EQ(le32(wav, 4), 1359u);
    EXPECT_EQ(sampleAt(wav, 661), 0); // the envelope has fallen to 0

    // With the fall lifted, the last sample shows where its high byte goes.
    synth.envelope[661] = 1;
    synth.buildTone(f, wav);
    const double w = 2 * std::acos(-1.0) * f / 44100;
    const auto expected = runtime::toInt32(std::sin(661 * w) * 32767);
    // Below -256 the high byte is neither 0x00 nor 0xFF, so it differs from the byte of a silent
    // or small negative sample.
    ASSERT_LT(expected, -256);
    EXPECT_EQ(sampleAt(wav, 661), expected);
    EXPECT_EQ(wav[1367], fnBayt(expected, 1));
}

TEST(Tone, NewToneRebuildsTheBufferFromNothing) {
    ToneSynth synth;
    synth.setup(1);
    // A larger buffer filled with 0xAB must come out with the size and last byte of a fresh
    // one-second image, 88245 bytes ending in 0.
    ByteBuffer wav(200000, 0xAB);
    synth.buildTone(440, wav);
    EXPECT_EQ(wav.size(), 88245u);
    EXPECT_EQ(wav.back(), 0);
}

TEST(ModWav, BytesOfNumbers) {
    struct Case {
        const char* name;
        std::int32_t v;
        std::array<int, 4> bytes;
    };
    // fnBayt(v, k) is byte k of v, low byte first: 88236 is 0x158AC, giving AC, 58, 01, 00.
    const Case cases[] = {
        {"data length", 88236, {0xAC, 0x58, 0x01, 0x00}},
        {"minus one", -1, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative sample", -32742, {0x1A, 0x80, 0xFF, 0x7F}},
        {"largest", 2147483647, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int16_t k = 0; k < 4; ++k)
            EXPECT_EQ(fnBayt(c.v, k), c.bytes[static_cast<std::size_t>(k)]) << "byte " << k;
    }
}

TEST(ModWav, HeaderForOtherFormats) {
    ByteBuffer header(3, 0xFF);
    // Given a 3-byte buffer of 0xFF, the call leaves 44 bytes holding the rate, bits and channels
    // it is given. 22050 × 2 channels × 1 byte gives 44100 bytes per second and blocks of 2, and
    // both lengths stay 0.
    sbWavBaslik(header, 22050, 8, 2);
    ASSERT_EQ(header.size(), 44u);
    EXPECT_EQ(header[22], 2);
    EXPECT_EQ(le32(header, 24), 22050u);
    EXPECT_EQ(le32(header, 28), 44100u);
    EXPECT_EQ(header[32], 2);
    EXPECT_EQ(header[34], 8);
    EXPECT_EQ(le32(header, 4), 0u);
    EXPECT_EQ(le32(header, 40), 0u);
    EXPECT_EQ(wavPi(), 4 * std::atan(1.0));
}

TEST(ModWav, FileNamesRoundHalvesToEven) {
    struct Case {
        const char* name;
        double hz;
        const char* file;
    };
    // Half-hertz values round to the even integer, 440.5 to 440 and 441.5 to 442, and the sign is
    // kept.
    const Case cases[] = {
        {"tonic", 261.6255653005986, "262"},
        {"440.5", 440.5, "440"},
        {"441.5", 441.5, "442"},
        {"silent tonic", 0, "0"},
        {"negative", -261.6, "-262"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wavName(c.hz), c.file);
    }
}

TEST_F(WavFolder, WriterReplacesAnOlderFileAndReportsFailures) {
    // The shorter second write must leave no byte of the first, and a folder that does not exist
    // gives a nonzero result.
    ASSERT_EQ(fnWavYaz(folder, "440", ByteBuffer(100, 1)), 0);
    ASSERT_EQ(fnWavYaz(folder, "440", ByteBuffer(10, 2)), 0);
    EXPECT_EQ(readFile("440.WAV"), ByteBuffer(10, 2));
    EXPECT_NE(fnWavYaz(folder / "missing", "440", ByteBuffer(10, 2)), 0);
}

TEST(Player, LineFourSoundsFourPitches) {
    GenusPlayer player;
    ASSERT_TRUE(player.start("  4)  4 +  9 +  9\tB T T ", initialTonic));
    // Each pitch is the tonic times 2^(k/53) for the running sums 4, 13 and 22; 261.6255653005986
    // × 2^(4/53) is about 275.676.
    const std::array<const char*, 4> expected = {"261.6255653005986", "275.6762958428381",
                                                 "310.1113958738022", "348.8478309561430"};
    const std::array<const char*, 4> names = {"262", "276", "310", "349"};
    for (std::size_t j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        char text[40];
        std::snprintf(text, sizeof text, "%.16g", player.pitchFreq[j]);
        // The first sixteen significant digits must match the expected text, and the value must
        // lie within 1e-12 of it.
        EXPECT_EQ(std::string(text), std::string(expected[j]).substr(0, std::string(text).size()));
        EXPECT_NEAR(player.pitchFreq[j], std::strtod(expected[j], nullptr), 1e-12);
        EXPECT_EQ(wavName(player.pitchFreq[j]), names[j]);
    }
    // A tetrachord fills four slots and leaves the fifth at 0. Three ticks move pitchIndex from 0
    // to 3, and the fourth tick reports the end.
    EXPECT_EQ(player.pitchFreq[4], 0);
    EXPECT_EQ(player.pitchIndex, 0);
    EXPECT_TRUE(player.tick());
    EXPECT_TRUE(player.tick());
    EXPECT_TRUE(player.tick());
    EXPECT_EQ(player.pitchIndex, 3);
    EXPECT_FALSE(player.tick());
}

TEST(Player, TicksPerGenusSize) {
    struct Case {
        const char* name;
        const char* line;
        int tones;
    };
    const Case cases[] = {
        {"trichord", "  1) 11 + 11\tA A ", 3},
        {"pentachord", "  1)  4 +  4.25 +  9 +  4.75\tB B T S ", 5},
        {"zero interval ends the genus", "  1)  4 +  0 +  9\tB I T ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusPlayer player;
        ASSERT_TRUE(player.start(c.line, "440"));
        // The first pitch sounds without a tick, so tones counts it plus each tick that returns
        // true. A zero interval ends the genus, so 4 + 0 + 9 sounds two pitches.
        int tones = 1;
        while (player.tick())
            ++tones;
        EXPECT_EQ(tones, c.tones);
        EXPECT_EQ(player.pitchIndex, c.tones == 5 ? 4 : c.tones);
    }
    GenusPlayer trichord;
    ASSERT_TRUE(trichord.start("  1) 11 + 11\tA A ", "440"));
    EXPECT_GT(trichord.pitchFreq[2], 0);
    EXPECT_EQ(trichord.pitchFreq[3], 0);
    EXPECT_EQ(trichord.pitchFreq[4], 0);
}

TEST(Player, LinesThatPlayNothing) {
    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"no parenthesis", "  4  4 +  9 +  9\tB T T "},
        {"no tab", "  4)  4 +  9 +  9 B T T "},
        {"nothing between", "4) \tB "},
        {"parenthesis at the end", "4)"},
        {"empty", ""},
    };
    // Without the parenthesis, without the tab, or with nothing between them, start refuses the
    // line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusPlayer player;
        EXPECT_FALSE(player.start(c.line, "440"));
    }
}

TEST(Player, TonicsThatAreNoPitch) {
    struct Case {
        const char* name;
        const char* tonic;
        double first;
        bool ticks;
    };
    const Case cases[] = {
        {"not a number", "abc", 0, false},
        {"negative", "-440", -440, false},
        {"beyond every real", "1E+999", 0, false},
        {"read leniently", "440 Hz", 440, true},
    };
    // The tonic text is read leniently, so "440 Hz" is 440. Text that is no number and an infinite
    // value give 0 as the first pitch, "-440" stays negative, and in these three cases tick
    // returns false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusPlayer player;
        ASSERT_TRUE(player.start("  1) 11 + 11\tA A ", c.tonic));
        EXPECT_EQ(player.pitchFreq[0], c.first);
        EXPECT_EQ(player.tick(), c.ticks);
    }
}

TEST(Player, PitchesThatCannotSoundAsWritten) {
    struct Case {
        const char* name;
        const char* line;
        const char* tonic;
        PitchProblem problem;
    };
    const char* const tetrachord = "  4)  4 +  9 +  9\tB T T ";
    const char* const trichord = "  1) 11 + 11\tA A ";
    const Case cases[] = {
        {"initial tonic", tetrachord, initialTonic, PitchProblem::None},
        {"zero", tetrachord, "0", PitchProblem::TonicNotAbove0},
        {"negative", tetrachord, "-5", PitchProblem::TonicNotAbove0},
        {"not a number", tetrachord, "abc", PitchProblem::TonicNotAbove0},
        {"a small tonic", tetrachord, "0.001", PitchProblem::None},
        {"top pitch just below half the rate", trichord, "16530", PitchProblem::None},
        {"top pitch just above half the rate", trichord, "16537", PitchProblem::TooHigh},
        {"only the top pitch too high", tetrachord, "20000", PitchProblem::TooHigh},
        {"tonic above half the rate", tetrachord, "30000", PitchProblem::TooHigh},
        {"far above", tetrachord, "1E+20", PitchProblem::TooHigh},
        {"beyond every real", tetrachord, "1E+999", PitchProblem::TooHigh},
        {"a line that plays nothing", "4) \tB ", "-5", PitchProblem::None},
    };
    // The tonic goes through localised, the region's decimal form. The trichord's top pitch is the
    // tonic × 2^(22/53) ≈ 1.3334, so 16530 gives about 22041 Hz and 16537 about 22051, either side
    // of 22050, half of 44100. A line that plays nothing reports no problem even with a tonic of
    // -5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkPitches(c.line, runtime::testing::localised(c.tonic)), c.problem);
    }
}

TEST(Duration, AcceptedAndRefusedTexts) {
    struct Case {
        const char* name;
        const char* text;
        DurationProblem problem;
    };
    const Case cases[] = {
        {"one second", "1", DurationProblem::None},
        {"sixty seconds", "60", DurationProblem::None},
        {"a millisecond", "0.001", DurationProblem::None},
        {"letters", "abc", DurationProblem::NotANumber},
        {"empty", "", DurationProblem::NotANumber},
        {"zero", "0", DurationProblem::OutOfRange},
        {"negative", "-1", DurationProblem::OutOfRange},
        {"above a minute", "61", DurationProblem::OutOfRange},
        {"rounds to no millisecond", "0.0004", DurationProblem::OutOfRange},
    };
    // Durations above 0 up to 60 seconds are taken if they round to at least a millisecond; 0.0004
    // rounds to none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkDuration(c.text), c.problem);
    }
    double seconds = 0;
    // The optional out-parameter receives the seconds read from the region's decimal form.
    EXPECT_EQ(checkDuration(runtime::testing::localised("0.5"), &seconds), DurationProblem::None);
    EXPECT_EQ(seconds, 0.5);
}

} // namespace
} // namespace genus
