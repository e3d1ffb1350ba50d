// The files Quenlo writes, byte for byte against files reviewed once by eye:
// the list as text, one genus as a Scala scale and as tuning files, a tone as
// WAV. KOMA_UPDATE_GOLDEN=1 rewrites them from what the code makes now.

#include "genus/columns.h"
#include "genus/genus_engine.h"
#include "genus/genus_export.h"
#include "genus/genus_tuning.h"
#include "genus/mod_wav.h"
#include "genus/tone.h"

#include "runtime/test_support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

namespace genus {
namespace {

namespace fs = std::filesystem;

/** A short list: two intervals of 4 to 8 komas in quarter steps over 11 komas, some sums rounded.
 */
GenusList smallList() {
    GenusInput input;
    for (const Column& c : buildColumns("4", "8", "0.25", SymbolSystem::ArelEzgi)) {
        input.values.push_back(c.value);
        input.symbols.push_back(c.symbol);
        input.included.push_back(true);
    }
    input.lastIndex = static_cast<int>(input.values.size()) - 1;
    input.span = "11";
    input.limit = "5";
    GenusEngine engine(input);
    EXPECT_TRUE(engine.compute({true, false, false}));
    return engine.list();
}

/** The WAV file of one tone as the player writes it beside the sound. */
std::string wavFile(double seconds, double frequency) {
    ToneSynth synth;
    synth.setup(seconds);
    ByteBuffer image;
    synth.buildTone(frequency, image);
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("quenlo_golden_" + std::to_string(random()));
    fs::create_directories(folder);
    const std::string name = wavName(frequency);
    EXPECT_EQ(fnWavYaz(folder, name, riffFile(image)), 0);
    std::ostringstream bytes;
    {
        // Closed before the folder goes: Windows keeps an open file from being removed.
        std::ifstream in(folder / (name + ".WAV"), std::ios::binary);
        bytes << in.rdbuf();
    }
    fs::remove_all(folder);
    return bytes.str();
}

TEST(GoldenFiles, EveryFileQuenloWrites) {
    // The genus and the tonic of a list line, as the save actions take them.
    const ListedGenus genus = *splitLine("  8)  4 + 13 +  5\tB A+S ");
    const double tonic = 440;
    const std::string base = "B-A+-S_440.00";
    ASSERT_EQ(sclFileName(genus, tonic), base + ".scl");
    const auto tuning = genusTuning(genus, tonic, 69, base);
    ASSERT_TRUE(tuning.has_value());

    // The texts use "." whatever the region: one file each, for both runs.
    struct Case {
        const char* name;
        std::function<std::string()> make;
        const char* golden;
    };
    const Case cases[] = {
        {"the list", [] { return listText(smallList()); }, "list.txt"},
        {"the list, exact sums only", [] { return listText(smallList(), true); }, "list_exact.txt"},
        {"Scala file", [&] { return toScl(genus, tonic, base + ".scl"); }, "B-A+-S_440.00.scl"},
        {"Scala file of the tuning files", [&] { return tuning->scl; }, "B-A+-S_440.00.scl"},
        {"keyboard mapping", [&] { return tuning->kbm; }, "B-A+-S_440.00.kbm"},
        {"AnaMark tuning", [&] { return tuning->tun; }, "B-A+-S_440.00.tun"},
        {"MIDI tuning dump", [&] { return tuning->syx; }, "B-A+-S_440.00.syx"},
        {"tone", [] { return wavFile(0.01, 440); }, "440.WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::testing::expectGolden(c.make(), KOMA_GOLDEN_DIR, c.golden);
    }
}

} // namespace
} // namespace genus
