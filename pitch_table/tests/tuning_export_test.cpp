/*
 * Checks two tuning exports built from a pitch table. octaveTuning writes .scl, .kbm, AnaMark .tun
 * and an MTS bulk dump for one octave of 53 komas, with the tonic placed on a chosen key.
 * tableTuning puts consecutive table pitches on consecutive keys and leaves the other keys at
 * usual pitch. Helpers read each format back to a frequency per key so results compare in cents.
 * Further cases cover dump clamping and the refusals.
 */
#include "pitch_table/tuning_export.h"

#include "pitch_table/scala_export.h"
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace pitch_table;

namespace {

// The tonic index used throughout. table() names it so the Scala description has a name.
constexpr int rast = 124;

/** The table's frequencies by its rule, Rast named for the Scala file's description. */
PitchTable table() {
    PitchTable t;
    // Frequencies come from the rule, so every tonic's octave fits the dump.
    applyFrequencyRule(t);
    t.at(rast).name = fieldText<24>("Rast");
    return t;
}

/** The cents of every key in a .tun's exact section, read back. */
std::array<double, 128> tunCents(const std::string& tun) {
    std::array<double, 128> cents{};
    // NaN marks keys the file never sets, so a missing key fails every near comparison.
    cents.fill(std::numeric_limits<double>::quiet_NaN());
    // Starts at the exact section so note lines elsewhere are not read. If the section is absent,
    // find gives npos and substr throws std::out_of_range.
    std::istringstream in(tun.substr(tun.find("[Exact Tuning]")));
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        // Skips anything but lines of the form "note K=V".
        if (line.rfind("note ", 0) != 0 || equals == std::string::npos)
            continue;
        // Read with "." whatever the region, as the file has it.
        const int key = int(runtime::readLenient(line.substr(5, equals - 5)));
        // Keys outside 0 to 127 are dropped instead of overrunning the array.
        if (key >= 0 && key < 128)
            cents[std::size_t(key)] = runtime::readLenient(line.substr(equals + 1));
    }
    return cents;
}

/** The frequency a key has in a .tun, from its base and cents. */
double tunHz(const std::string& tun, int key) {
    // Cents count up from 8.1757989156 Hz, MIDI key 0 with key 69 at 440 Hz. For example, 6900
    // cents gives 8.1757989156 × 2^5.75 ≈ 440.
    return 8.1757989156 * std::exp2(tunCents(tun)[std::size_t(key)] / 1200.0);
}

/** The frequency a key has in an MTS bulk dump: after the header and name, three bytes a key. */
double syxHz(const tuning::BulkDump& dump, int key) {
    // A key's first byte is whole semitones and the next two are seven-bit halves of a 14-bit
    // fraction. For example, 60, 64, 0 gives 60 + 8192 / 16384 = 60.5 semitones above key0Hz.
    const std::size_t at = 22 + 3 * std::size_t(key);
    const int fraction = dump.bytes[at + 1] << 7 | dump.bytes[at + 2];
    return tuning::key0Hz * std::exp2((dump.bytes[at] + fraction / 16384.0) / 12.0);
}

/** The highest pitch a dump holds: semitone 127 and fraction 16382 / 16384. */
const double highestDumpHz = tuning::key0Hz * std::exp2((127 + 16382 / 16384.0) / 12.0);

// Positive when a is above b, 1200 per doubling.
double centsBetween(double a, double b) {
    return 1200.0 * std::log2(a / b);
}

/** The line after a .kbm comment. */
std::string kbmEntry(const std::string& kbm, const std::string& comment) {
    // The newline in the search keeps a longer comment that starts the same way from matching.
    const std::size_t at = kbm.find(comment + "\n");
    // The placeholder equals no expected entry, so a missing comment fails the test readably.
    if (at == std::string::npos)
        return "(no " + comment + ")";
    const std::size_t start = at + comment.size() + 1;
    // With no newline after the entry, find gives npos and the rest of the text is taken.
    return kbm.substr(start, kbm.find('\n', start) - start);
}

TEST(OctaveTuning, FromRastOnKey60EveryKeyIsTheTonicTimesKomaSteps) {
    const PitchTable t = table();
    const OctaveTuning files = octaveTuning(t, rast, 60, "rast.scl", "rast");
    const double tonicHz = t.at(rast).frequency;
    EXPECT_EQ(files.scl, toScl(t, rast, "rast.scl"));
    EXPECT_EQ(files.tun.substr(0, 11), "; rast.tun\n");
    // Rule frequencies all lie within the dump, so nothing is clamped.
    EXPECT_EQ(files.syx.clamped, 0);
    for (int k = 0; k < 128; ++k) {
        SCOPED_TRACE(k);
        // Key 60 holds the tonic, and key 113 is one octave (53 keys) above it.
        const double expected = tonicHz * std::exp2((k - 60) / 53.0);
        EXPECT_NEAR(centsBetween(tunHz(files.tun, k), expected), 0, 0.01);
        EXPECT_NEAR(centsBetween(syxHz(files.syx, k), expected), 0, 0.01);
    }
}

TEST(OctaveTuning, TheTonicsFrequencySitsOnTheChosenKey) {
    const PitchTable t = table();
    struct Case {
        const char* name;
        int tonic, key;
    };
    // Tonics 229 and 54 are the ends octaveFits accepts, and keys 0 and 127 are the ends of the
    // keyboard.
    const Case cases[] = {
        {"Rast on middle C", rast, 60},          {"the lowest key", rast, 0},
        {"the highest key", rast, 127},          {"the lowest tonic that fits", 229, 40},
        {"the highest tonic that fits", 54, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OctaveTuning files = octaveTuning(t, c.tonic, c.key, "x.scl", "x");
        const double tonicHz = t.at(c.tonic).frequency;
        // The map repeats every 53 keys, and both its middle and reference note are the chosen
        // key.
        EXPECT_EQ(kbmEntry(files.kbm, "! Size of map:"), "53");
        EXPECT_EQ(kbmEntry(files.kbm, "! Middle note where the first entry of the mapping is "
                                      "mapped to:"),
                  std::to_string(c.key));
        EXPECT_EQ(kbmEntry(files.kbm, "! Reference note for which frequency is given:"),
                  std::to_string(c.key));
        EXPECT_NEAR(
            runtime::readLenient(kbmEntry(files.kbm, "! Frequency to tune the above note to "
                                                     "(floating point e.g. 440.0):")),
            tonicHz, 1e-6);
        EXPECT_NEAR(centsBetween(tunHz(files.tun, c.key), tonicHz), 0, 0.01);
        // The octave: 53 keys up, or down from the top.
        const int octaveKey = c.key + 53 <= 127 ? c.key + 53 : c.key - 53;
        EXPECT_NEAR(centsBetween(tunHz(files.tun, octaveKey), tonicHz),
                    octaveKey > c.key ? 1200 : -1200, 0.01);
    }
}

TEST(OctaveTuning, KeysBeyondWhatTheDumpHoldsAreClampedThereOnly) {
    struct Case {
        const char* name;
        float tonicHz;
        int key;
    };
    // An edited table can hold any frequency; the keys past the dump's limits are counted.
    const Case cases[] = {
        {"high above the dump", 10000.0f, 60},
        {"low below key 0", 10.0f, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PitchTable t = table();
        t.at(rast).frequency = c.tonicHz;
        const OctaveTuning files = octaveTuning(t, rast, c.key, "x.scl", "x");
        int outside = 0;
        for (int k = 0; k < 128; ++k) {
            const double hz = c.tonicHz * std::exp2((k - c.key) / 53.0);
            // Counts the keys outside the dump's range independently, using the same limits the
            // dump holds.
            outside += hz < tuning::key0Hz || hz > highestDumpHz;
            // The AnaMark tuning holds any frequency.
            EXPECT_NEAR(centsBetween(tunHz(files.tun, k), hz), 0, 0.01) << k;
        }
        EXPECT_GT(outside, 0);
        // The clamp count must equal this count exactly, so keys inside the range are never
        // clamped.
        EXPECT_EQ(files.syx.clamped, outside);
    }
}

TEST(OctaveTuning, Refusals) {
    PitchTable t = table();
    t.at(100).frequency = std::numeric_limits<float>::quiet_NaN(); // a damaged record
    // Tonic 53 fails octaveFits. Keys −1 and 128 lie outside 0 to 127.
    EXPECT_THROW(octaveTuning(t, 53, 60, "x.scl", "x"), std::out_of_range) << "no octave above";
    EXPECT_THROW(octaveTuning(t, rast, -1, "x.scl", "x"), std::out_of_range);
    EXPECT_THROW(octaveTuning(t, rast, 128, "x.scl", "x"), std::out_of_range);
    // Tonic 100's own frequency is the NaN set above, which is refused as an argument, not a
    // range.
    EXPECT_THROW(octaveTuning(t, 100, 60, "x.scl", "x"), std::invalid_argument);
}

TEST(TableTuning, TheTablesPitchesOneKeyEachTheRestUsual) {
    PitchTable t = table();
    t.at(110).frequency = 0; // a damaged record in Rast's run: its key stays usual
    struct Case {
        const char* name;
        int first, key, firstKey, lastKey;
    };
    // Key k gets index first − (k − key). Rast on 60 reaches index 57 at key 127. Index 5 on key 0
    // reaches index 1 at key 4. Index 229 on key 0 reaches 102 at key 127.
    const Case cases[] = {
        {"Rast on middle C, the keys run out", rast, 60, 60, 127},
        {"the table runs out", 5, 0, 0, 4},
        {"index 1 on the top key", 1, 127, 127, 127},
        {"the lowest pitch on the lowest key", 229, 0, 0, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableTuning files = tableTuning(t, c.first, c.key, "x");
        EXPECT_EQ(files.firstKey, c.firstKey);
        EXPECT_EQ(files.lastKey, c.lastKey);
        EXPECT_EQ(files.syx.clamped, 0);
        for (int k = 0; k < 128; ++k) {
            SCOPED_TRACE(k);
            const int index = c.first - (k - c.key);
            // Index 110 falls at key 74 in the first case and at key 119 in the last.
            const bool fromTable = k >= c.firstKey && k <= c.lastKey && index != 110;
            const double expected = fromTable ? double(t.at(index).frequency) : usualKeyHz(k);
            // Exact equality: table keys carry the stored float widened, and the others carry
            // usualKeyHz unchanged.
            EXPECT_EQ(files.keys[std::size_t(k)], expected);
            EXPECT_NEAR(centsBetween(tunHz(files.tun, k), expected), 0, 0.01);
            EXPECT_NEAR(centsBetween(syxHz(files.syx, k), expected), 0, 0.01);
        }
    }
    EXPECT_NEAR(usualKeyHz(69), 440.0, 1e-9);
}

TEST(TableTuning, AnEditedFrequencyBeyondTheDumpIsClamped) {
    PitchTable t = table();
    // The index falls as the key rises, so index 122 sits on key 62.
    t.at(rast - 2).frequency = 20000.0f;
    const TableTuning files = tableTuning(t, rast, 60, "x");
    // Only that one key is clamped in the dump, while the .tun keeps its exact 20000 Hz.
    EXPECT_EQ(files.syx.clamped, 1);
    EXPECT_NEAR(tunHz(files.tun, 62), 20000.0, 1e-3);
}

TEST(TableTuning, Refusals) {
    const PitchTable t = table();
    // Indices 0 and 230 lie outside the table, and keys −1 and 128 outside 0 to 127.
    EXPECT_THROW(tableTuning(t, 0, 60, "x"), std::out_of_range);
    EXPECT_THROW(tableTuning(t, 230, 60, "x"), std::out_of_range);
    EXPECT_THROW(tableTuning(t, rast, -1, "x"), std::out_of_range);
    EXPECT_THROW(tableTuning(t, rast, 128, "x"), std::out_of_range);
}

} // namespace
