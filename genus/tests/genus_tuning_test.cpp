// A genus as tuning files: the keyboard mapping, the AnaMark tuning and the
// MIDI dump sound the pitches its Scala file lists, with its tonic on the
// chosen key, and say how many keys the dump could not hold.

#include "genus/genus_export.h"
#include "genus/genus_tuning.h"
#include "scala/reader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace genus {
namespace {

// Parses with std::from_chars, which reads "." whatever the locale; text it cannot read fails the
// test and yields 0.
double number(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return value;
}

// A final newline adds no empty line at the end.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// The values of a keyboard mapping in file order, its comments left out.
std::vector<std::string> kbmValues(const std::string& text) {
    std::vector<std::string> values;
    // Empty lines are dropped as well, so index 0 is the first value, the map size.
    for (const std::string& line : lines(text))
        if (!line.empty() && line[0] != '!')
            values.push_back(line);
    return values;
}

// Each key's cents above BaseFreq in the exact section of an AnaMark file, and the base.
std::map<int, double> exactTuning(const std::string& text, double* base) {
    std::map<int, double> notes;
    bool inside = false;
    for (const std::string& line : lines(text)) {
        // A section header turns reading on only for "[Exact Tuning]", so BaseFreq and note lines
        // of any other section are ignored.
        if (!line.empty() && line[0] == '[')
            inside = line == "[Exact Tuning]";
        else if (inside && line.rfind("BaseFreq=", 0) == 0)
            *base = number(line.substr(9));
        else if (inside && line.rfind("note ", 0) == 0) {
            // In a line such as "note 60=…" the key is the text between the five characters of
            // "note " and the equals sign, and the cents are the text after it.
            const std::size_t equals = line.find('=');
            notes[static_cast<int>(number(line.substr(5, equals - 5)))] =
                number(line.substr(equals + 1));
        }
    }
    return notes;
}

// Key k's frequency in a bulk dump: semitones above MIDI key 0 and 14 bits of fraction.
double dumpedHz(const std::string& syx, int k) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(syx[i]); };
    // The dump has three bytes per key from offset 22: key 60 starts at byte 202, and 128 keys end
    // at byte 406 of the 408 bytes checked below.
    const std::size_t at = 22 + 3 * static_cast<std::size_t>(k);
    // The first byte is whole semitones; the next two are 7-bit halves of a 14-bit fraction over
    // 16384.
    const double semitones = byte(at) + ((byte(at + 1) << 7) | byte(at + 2)) / 16384.0;
    return tuning::key0Hz * std::exp2(semitones / 12);
}

// Semitone 127 and fraction 16382: 7F 7F 7F would mean "no change".
const double highestDumpedHz = tuning::key0Hz * std::exp2((127 + 16382 / 16384.0) / 12);

// The result is positive when a is the higher of the two: 880 over 440 gives 1200.
double centsBetween(double a, double b) {
    return 1200 * std::log2(a / b);
}

TEST(GenusTuning, EveryFileSoundsTheScalaFilesPitchesWithTheTonicOnTheKey) {
    struct Case {
        const char* name;
        const char* line;
        double tonic;
        int key;
        int clamped; // keys below 8.18 Hz or above about 13,290 Hz
    };
    const Case cases[] = {
        {"tetrachord from middle C", "  4)  4 +  9 +  9\tB T T ", 261.6255653005986, 60, 24 + 26},
        {"small trichord: every key holds", "  1)  1 +  1\tK K ", 261.6255653005986, 60, 0},
        {"quarter komas on A", " 12) 4.25 + 13 + 4.75\tB A+B ", 440, 69, 28 + 23},
        {"lowest key below key 0's pitch", "  4)  4 +  9 +  9\tB T T ", 8, 0, 1 + 50},
        {"pentachord from the top key", "  9)  4 +  9 +  9 +  9\tB T T T ", 13000, 127, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListedGenus genus = *splitLine(c.line);
        // The arguments are the genus, its tonic, the key that sounds the tonic, and the base name
        // that every file takes.
        const auto files = genusTuning(genus, c.tonic, c.key, "cins");
        ASSERT_TRUE(files.has_value());
        // The Scala text among the files is exactly toScl's, under the base name plus ".scl".
        EXPECT_EQ(files->scl, toScl(genus, c.tonic, "cins.scl"));
        EXPECT_EQ(files->clamped, c.clamped);

        // What a Scala reader makes of the scale: degree d of each repetition of the period.
        const auto read = scala::readScala(files->scl);
        ASSERT_TRUE(std::holds_alternative<scala::ScalaFile>(read));
        const std::vector<double> ratios =
            scala::OndalikDonustur(std::get<scala::ScalaFile>(read).dizi_eleman);
        const int size = static_cast<int>(ratios.size());
        ASSERT_EQ(size, static_cast<int>(genus.intervals.size()));
        // Finds the degree of key k by floor division. For three degrees and key 60, key 58 gives
        // d = -2, periods = -1 and step 1, so the pitch is tonic × ratios[0] / ratios.back(); key
        // 60 itself gives the tonic.
        const auto expectedHz = [&](int k) {
            const int d = k - c.key;
            const int periods = d >= 0 ? d / size : -((-d + size - 1) / size);
            const int step = d - periods * size;
            return c.tonic * std::pow(ratios.back(), periods) *
                   (step == 0 ? 1.0 : ratios[static_cast<std::size_t>(step - 1)]);
        };

        // A keyboard mapping has seven header values, then one mapping entry per degree; the
        // values at indexes 1 and 2 are not checked here.
        const std::vector<std::string> kbm = kbmValues(files->kbm);
        ASSERT_EQ(kbm.size(), 7u + ratios.size());
        EXPECT_EQ(kbm[0], std::to_string(size)) << "map size";
        EXPECT_EQ(kbm[3], std::to_string(c.key)) << "degree 0";
        EXPECT_EQ(kbm[4], std::to_string(c.key)) << "reference key";
        EXPECT_NEAR(number(kbm[5]), c.tonic, 1e-6) << "reference frequency";
        EXPECT_EQ(kbm[6], std::to_string(size)) << "the period is the formal octave";

        double base = 0;
        const std::map<int, double> tun = exactTuning(files->tun, &base);
        // All 128 keys must be in the AnaMark section, and the dump must be 408 bytes whatever the
        // genus.
        ASSERT_EQ(tun.size(), 128u);
        ASSERT_EQ(files->syx.size(), 408u);
        int outside = 0;
        for (int k = 0; k < 128; ++k) {
            const double hz = expectedHz(k);
            // The AnaMark file holds every key within 1e-4 cents, even the keys the dump cannot
            // reach.
            ASSERT_NEAR(centsBetween(base * std::exp2(tun.at(k) / 1200), hz), 0, 1e-4)
                << "key " << k;
            // Only keys between key0Hz and highestDumpedHz can be compared against the dump,
            // within 0.01 cents; the rest are counted instead.
            const bool holds = hz >= tuning::key0Hz && hz <= highestDumpedHz;
            if (holds)
                ASSERT_NEAR(centsBetween(dumpedHz(files->syx, k), hz), 0, 0.01) << "key " << k;
            else
                ++outside;
        }
        EXPECT_EQ(outside, c.clamped) << "every key outside the dump's range, and only those";
    }
}

// The scl and kbm files open with a "!" comment naming the file, and the tun file with a ";" one.
// The dump holds the name in bytes 6 to 21, padded with spaces to 16.
TEST(GenusTuning, EachFileNamesItselfUnderTheChosenName) {
    const auto files =
        genusTuning(*splitLine("  4)  4 +  9 +  9\tB T T "), 261.6255653005986, 60, "B-T-T_261.63");
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(lines(files->scl).front(), "! B-T-T_261.63.scl");
    EXPECT_EQ(lines(files->kbm).front(), "! B-T-T_261.63.kbm");
    EXPECT_EQ(lines(files->tun).front(), "; B-T-T_261.63.tun");
    EXPECT_EQ(files->syx.substr(6, 16), "B-T-T_261.63    ");
}

// A period of 0 or infinity, or a tonic that is not a finite number above 0, yields no files at
// all.
TEST(GenusTuning, NoTuningRepeatsByNoPeriodOrFromNoTonic) {
    struct Case {
        const char* name;
        const char* line;
        double tonic;
    };
    const Case cases[] = {
        {"intervals adding up to 0", "  1)  0 +  0\tB B ", 440},
        {"an infinite interval", "  1) 1E+999 +  9\tA T ", 440},
        {"tonic 0", "  4)  4 +  9 +  9\tB T T ", 0},
        {"tonic below 0", "  4)  4 +  9 +  9\tB T T ", -440},
        {"tonic beyond every number", "  4)  4 +  9 +  9\tB T T ", INFINITY},
        {"tonic not a number", "  4)  4 +  9 +  9\tB T T ", NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(genusTuning(*splitLine(c.line), c.tonic, 60, "x").has_value());
    }
}

} // namespace
} // namespace genus
