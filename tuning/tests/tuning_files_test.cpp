/*
 * Checks the three tuning writers against hand-worked pitches and against each other.
 * keyFrequencies supplies the 128 frequencies that anamarkTun and mtsBulkDump encode; small local
 * parsers, tunSection and kbmValues, decode the text files again, and every pitch is compared in
 * cents. The kbm file is read back the way a synthesizer pairs it with the scale, and the last
 * test compares whole outputs with golden files.
 */
#include "tuning/tuning_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using tuning::KeyFrequencies;
using tuning::Mapping;
using tuning::Scale;

// The 53-koma octave.
Scale komaOctave() {
    // Degree k sits at k × 1200/53 cents, so the last degree, the period, is exactly 1200: an
    // octave.
    Scale s;
    for (int k = 1; k <= 53; ++k)
        s.cents.push_back(k * 1200.0 / 53.0);
    return s;
}

double centsBetween(double a, double b) {
    return 1200.0 * std::log2(a / b);
}

std::string golden(const char* name) {
    // Opened in binary so line endings and dump bytes reach the comparison unchanged; a missing
    // file is reported by name.
    std::ifstream file(std::string(KOMA_TEST_DATA_DIR) + "/golden/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "note k=value" lines of one section of an AnaMark file.
std::map<int, double> tunSection(const std::string& text, const std::string& section) {
    std::map<int, double> notes;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // Any line starting with '[' switches sections, so only notes between the named header and
        // the next one are kept; the key is the text between "note " and '='.
        if (!line.empty() && line[0] == '[') {
            inside = line == "[" + section + "]";
            continue;
        }
        if (inside && line.rfind("note ", 0) == 0) {
            const std::size_t equals = line.find('=');
            notes[std::stoi(line.substr(5, equals - 5))] = std::stod(line.substr(equals + 1));
        }
    }
    return notes;
}

// Values of a keyboard mapping in file order, its comment lines left out.
std::vector<std::string> kbmValues(const std::string& text) {
    // Skipping blanks and '!' lines leaves the values by position: 0 the map size, 1 and 2 the
    // retuned key range, 3 the middle key, 4 the reference key, 5 its frequency, 6 the formal
    // octave's degree, then the map entries.
    std::vector<std::string> values;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '!')
            values.push_back(line);
    return values;
}

// Key k should sound at 196 Hz × 2^((k − 60)/53), one koma per key from key 60; every section
// below compares with this.
TEST(TuningFiles, TheKomaOctaveFromRastOnKey60GivesEveryKeyItsPitch) {
    const double tonic = 196.0;
    const Scale octave = komaOctave();
    const Mapping mapping{60, 60, tonic};
    const KeyFrequencies keys = tuning::keyFrequencies(octave, mapping);
    for (int k = 0; k < 128; ++k)
        ASSERT_NEAR(centsBetween(keys[std::size_t(k)], tonic * std::exp2((k - 60) / 53.0)), 0, 1e-9)
            << "key " << k;

    // AnaMark: the exact section within 0.01 cent, the whole cents within half a cent.
    const std::string tun = tuning::anamarkTun(keys, "53 koma, Rast");
    const auto exact = tunSection(tun, "Exact Tuning");
    const auto whole = tunSection(tun, "Tuning");
    ASSERT_EQ(exact.size(), 128u);
    ASSERT_EQ(whole.size(), 128u);
    EXPECT_NE(tun.find("BaseFreq=8.1757989156\n"), std::string::npos);
    for (int k = 0; k < 128; ++k) {
        const double wanted = tonic * std::exp2((k - 60) / 53.0);
        // Whole cents can be up to half a cent off after rounding; the six decimals of the exact
        // section stay within 0.01.
        ASSERT_NEAR(centsBetween(8.1757989156 * std::exp2(exact.at(k) / 1200), wanted), 0, 0.01)
            << "key " << k;
        ASSERT_NEAR(centsBetween(8.1757989156 * std::exp2(whole.at(k) / 1200), wanted), 0, 0.5)
            << "key " << k;
    }

    // The bulk dump: 408 bytes, its checksum, every key within the format's resolution.
    const tuning::BulkDump dump = tuning::mtsBulkDump(keys, "Rast 53");
    const std::vector<std::uint8_t>& b = dump.bytes;
    // 6 header bytes, a 16-byte name, 128 keys of 3 bytes, the checksum and F7 make 408.
    ASSERT_EQ(b.size(), 408u);
    EXPECT_EQ(dump.clamped, 0);
    const std::vector<std::uint8_t> head{0xF0, 0x7E, 0x7F, 0x08, 0x01, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 6), head);
    EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 22), "Rast 53         ");
    EXPECT_EQ(b.back(), 0xF7);
    std::uint8_t sum = 0;
    // The checksum XORs the bytes after F0 up to the last key, indices 1..405, and keeps 7 bits.
    for (std::size_t i = 1; i < 406; ++i)
        sum ^= b[i];
    EXPECT_EQ(b[406], sum & 0x7F);
    for (int k = 0; k < 128; ++k) {
        const std::size_t at = 22 + 3 * std::size_t(k);
        ASSERT_LT(b[at + 1] | b[at + 2], 0x80);
        const double semitones = b[at] + ((b[at + 1] << 7) | b[at + 2]) / 16384.0;
        const double hz = tuning::key0Hz * std::exp2(semitones / 12);
        // One fraction step is 100/16384 cents, so rounding to the nearest step leaves at most
        // half of it, about 0.003 cents.
        ASSERT_NEAR(centsBetween(hz, tonic * std::exp2((k - 60) / 53.0)), 0, 100.0 / 16384 / 2)
            << "key " << k;
    }

    // The keyboard mapping beside the scale, read as a synthesizer reads the pair,
    // against pitches worked out by hand.
    const std::vector<std::string> kbm = kbmValues(tuning::kbmText(octave, mapping, "Rast"));
    ASSERT_EQ(kbm.size(), 7u + 53u);
    EXPECT_EQ(kbm[0], "53");  // size of the map
    EXPECT_EQ(kbm[1], "0");   // first key retuned
    EXPECT_EQ(kbm[2], "127"); // last key retuned
    EXPECT_EQ(kbm[6], "53");  // the formal octave's degree
    const int size = std::stoi(kbm[0]);
    const int middle = std::stoi(kbm[3]);
    const int reference = std::stoi(kbm[4]);
    const double referenceHz = std::stod(kbm[5]);
    // ratioOf reads the pair as a synthesizer would: d = key − middle splits by floor division
    // into whole periods and a map entry, so key 59 gives d = −1, periods = −1 and entry 7 + 52,
    // degree 52, 1200/53 cents below key 60.
    const auto ratioOf = [&](int key) {
        const int d = key - middle;
        const int periods = d >= 0 ? d / size : -((-d + size - 1) / size);
        const int degree = std::stoi(kbm[std::size_t(7 + d - periods * size)]);
        const double cents = degree == 0 ? 0 : octave.cents[std::size_t(degree - 1)];
        return std::exp2((cents + periods * octave.cents.back()) / 1200);
    };
    const struct {
        int key;
        double hz;
    } byHand[] = {{0, 89.426739574},   {7, 98.0},    {59, 193.453352400}, {60, 196.0},
                  {61, 198.580172033}, {113, 392.0}, {127, 470.764195167}};
    for (const auto& h : byHand) {
        SCOPED_TRACE(h.key);
        const double hz = referenceHz * ratioOf(h.key) / ratioOf(reference);
        EXPECT_NEAR(centsBetween(hz, h.hz), 0, 0.01);
        EXPECT_NEAR(centsBetween(keys[std::size_t(h.key)], h.hz), 0, 0.01);
    }
}

TEST(TuningFiles, AReferenceKeyOtherThanTheFirstDegreesAndPitchesOutsideTheDumpsRange) {
    // Twelve equal steps, degree 0 on key 60, A (degree 9) on key 69 at 440 Hz: the usual tuning.
    Scale twelve;
    for (int k = 1; k <= 12; ++k)
        twelve.cents.push_back(100.0 * k);
    const KeyFrequencies usual = tuning::keyFrequencies(twelve, {60, 69, 440.0});
    EXPECT_NEAR(usual[0], tuning::key0Hz, 1e-9);
    EXPECT_NEAR(usual[60], 261.6255653005986, 1e-9);
    const auto dump = tuning::mtsBulkDump(usual, "12");
    EXPECT_EQ(dump.clamped, 0);
    for (int k = 0; k < 128; ++k) {
        const std::size_t at = 22 + 3 * std::size_t(k);
        // In the usual tuning every key is a whole number of semitones above key0Hz, so its
        // semitone byte is its own number and both fraction bytes are 0.
        ASSERT_EQ(dump.bytes[at], k);
        ASSERT_EQ(dump.bytes[at + 1] | dump.bytes[at + 2], 0) << "key " << k;
    }

    struct Case {
        const char* name;
        Mapping mapping;
        int clamped;
        std::uint8_t firstKey[3], lastKey[3];
    };
    const Case cases[] = {
        // Key 60 at 8 Hz: keys 0..60 lie below key 0's 8.18 Hz; key 127 is 66.62 semitones up.
        {"low keys below the lowest pitch", {60, 60, 8.0}, 61, {0, 0, 0}, {0x42, 0x4F, 0x6A}},
        // Key 60 at 10 kHz, 123.08 semitones up: keys 65..127 lie above 127.9999.
        {"high keys above the highest pitch",
         {60, 60, 10000.0},
         63,
         {0x3F, 0x09, 0x61},
         {127, 127, 126}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto keys = tuning::keyFrequencies(twelve, c.mapping);
        const auto d = tuning::mtsBulkDump(keys, "x");
        // Bytes 22..24 hold key 0 and 403..405 key 127; in the high case key 127 clamps to
        // semitone 127, fraction 16382 (0x7F 0x7E), while key 0, 60 semitones below key 60, sits
        // at 63.08: 0x3F.
        EXPECT_EQ(d.clamped, c.clamped);
        EXPECT_EQ(std::vector<std::uint8_t>(d.bytes.begin() + 22, d.bytes.begin() + 25),
                  std::vector<std::uint8_t>(c.firstKey, c.firstKey + 3));
        EXPECT_EQ(std::vector<std::uint8_t>(d.bytes.begin() + 403, d.bytes.begin() + 406),
                  std::vector<std::uint8_t>(c.lastKey, c.lastKey + 3));
    }
}

TEST(TuningFiles, NamesAndScalesThatCannotBeWritten) {
    KeyFrequencies keys{};
    keys.fill(440.0);
    // Turkish letters lose their marks and the name is cut to 16 characters; a character outside
    // the table becomes one '?', however many bytes it spans.
    const auto d = tuning::mtsBulkDump(keys, "Çargâh ağır semâî 1234567");
    EXPECT_EQ(std::string(d.bytes.begin() + 6, d.bytes.begin() + 22), "Cargah agir sema");
    EXPECT_EQ(tuning::mtsBulkDump(keys, "\xE2\x99\xAA x").bytes[6], '?') << "one mark a character";
    EXPECT_EQ(tuning::mtsBulkDump(keys, "\xE2\x99\xAA x").bytes[7], ' ');
    EXPECT_THROW(tuning::keyFrequencies(Scale{}, Mapping{}), std::invalid_argument);
    EXPECT_THROW(tuning::kbmText(Scale{{100, 0}}, Mapping{}, "x"), std::invalid_argument);
    // A 0 Hz key and a NaN key have no pitch: the AnaMark file gives key 5 its usual 500 cents,
    // and the dump counts both as clamped.
    keys[5] = 0;
    keys[6] = std::nan("");
    const std::string tun = tuning::anamarkTun(keys, "x");
    EXPECT_NE(tun.find("\nnote 5=500.000000\n"), std::string::npos) << "the usual tuning";
    EXPECT_EQ(tuning::mtsBulkDump(keys, "x").clamped, 2);
}

// One genus (4 + 9 + 9 komas) from 261.625565 Hz on key 60, in each format:
// reviewed by eye once, kept byte for byte.
TEST(TuningFiles, AGenusInEachFormatAsReviewed) {
    const Scale genus{{90.566038, 294.339623, 498.113208}};
    const Mapping mapping{60, 60, 261.625565};
    const KeyFrequencies keys = tuning::keyFrequencies(genus, mapping);
    EXPECT_EQ(tuning::kbmText(genus, mapping, "genus_4_9_9.kbm"), golden("genus_4_9_9.kbm"));
    EXPECT_EQ(tuning::anamarkTun(keys, "genus_4_9_9"), golden("genus_4_9_9.tun"));
    EXPECT_EQ(tuning::bytesText(tuning::mtsBulkDump(keys, "genus 4 9 9").bytes),
              golden("genus_4_9_9.syx"));
}

} // namespace
