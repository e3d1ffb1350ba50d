// The files Quenlo writes, byte for byte against files reviewed once by eye:
// the list as text, one genus as a Scala scale and as tuning files, a tone as
// WAV. KOMA_UPDATE_GOLDEN=1 rewrites them from what the code makes now.

#include "genus/columns.h"
#include "genus/genus_engine.h"
#include "genus/genus_export.h"
#include "genus/genus_tuning.h"
#include "genus/mod_wav.h"
#include "genus/tone.h"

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

// Beside this file: the build passes sources by their full path.
std::string goldenPath(const std::string& name) {
    return (std::filesystem::path(KOMA_GOLDEN_DIR) / name).string();
}

bool updatingGoldens() {
    const char* update = std::getenv("KOMA_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

/** A line as the failure shows it: tabs, returns and other controls written out. */
std::string visible(const std::string& line) {
    std::string shown;
    for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\t')
            shown += "\\t";
        else if (ch == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        } else
            shown += ch;
    }
    return shown;
}

/** Compares with the golden file; on a difference names the first line that differs. */
void expectGolden(const std::string& made, const std::string& name) {
    const std::string path = goldenPath(name);
    if (updatingGoldens()) {
        std::ofstream out(path, std::ios::binary);
        out << made;
        EXPECT_TRUE(out.good()) << "could not write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden file " << path << " (KOMA_UPDATE_GOLDEN=1 writes it)";
        return;
    }
    std::ostringstream read;
    read << in.rdbuf();
    const std::string golden = read.str();
    if (made == golden)
        return;
    if (golden.find('\0') != std::string::npos || made.find('\0') != std::string::npos) {
        // Bytes, not lines: name the first byte that differs.
        std::size_t at = 0;
        while (at < golden.size() && at < made.size() && golden[at] == made[at])
            ++at;
        const auto byteAt = [at](const std::string& bytes) {
            return at < bytes.size() ? std::to_string(static_cast<unsigned char>(bytes[at]))
                                     : std::string("(end of file)");
        };
        ADD_FAILURE() << name << " differs from byte " << at << " (of " << golden.size()
                      << " golden, " << made.size() << " made): golden " << byteAt(golden)
                      << ", made " << byteAt(made)
                      << "\n(KOMA_UPDATE_GOLDEN=1 rewrites the golden file when the change is "
                         "meant)";
        return;
    }
    std::istringstream a(golden), b(made);
    std::string goldenLine, madeLine;
    for (int line = 1;; ++line) {
        const bool moreGolden = static_cast<bool>(std::getline(a, goldenLine));
        const bool moreMade = static_cast<bool>(std::getline(b, madeLine));
        if (moreGolden && moreMade && goldenLine == madeLine)
            continue;
        ADD_FAILURE() << name << " differs from line " << line
                      << ":\n  golden: " << (moreGolden ? visible(goldenLine) : "(end of file)")
                      << "\n  made:   " << (moreMade ? visible(madeLine) : "(end of file)")
                      << "\n(KOMA_UPDATE_GOLDEN=1 rewrites the golden file when the change is "
                         "meant)";
        return;
    }
}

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
    std::ifstream in(folder / (name + ".WAV"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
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
        expectGolden(c.make(), c.golden);
    }
}

} // namespace
} // namespace genus
