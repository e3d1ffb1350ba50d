// The files Ruvizezo saves, byte for byte against files reviewed once by eye:
// the octave above a tonic as .scl, .kbm, .tun and .syx, and the table's
// pitches one key each as .tun and .syx. KOMA_UPDATE_GOLDEN=1 rewrites them
// from what the code makes now.

#include "pitch_table/pitch_record.h"
#include "pitch_table/scala_export.h"
#include "pitch_table/tuning_export.h"
#include "platform/code_page.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace pitch_table {
namespace {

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

constexpr int dugah = 115;

/** The table's names are Windows-1254; the window saves the Scala file as UTF-8. */
std::string savedScl(const std::string& codePageText) {
    return platform::fromWindows1254(QByteArray::fromStdString(codePageText))
        .toUtf8()
        .toStdString();
}

std::string codePageName(const char* utf8) {
    return platform::toWindows1254(QString::fromUtf8(utf8)).toStdString();
}

TEST(GoldenFiles, EveryFileRuvizezoSaves) {
    const auto bytes = readFileBytes(RUVIZEZO_DATA_DIR "/arel.dat");
    ASSERT_TRUE(bytes.has_value());
    const PitchTable table = decodeTable(*bytes);
    ASSERT_EQ(std::string(table.at(dugah).name.data(), 5), codePageName("Dügah").substr(0, 5));

    // Dügah on middle C, saved as the window names the files after the tonic.
    const OctaveTuning octave =
        octaveTuning(table, dugah, defaultKey, codePageName("Dügah.scl"), "Dügah");
    const TableTuning keys = tableTuning(table, dugah, defaultKey, "Dügah");

    // Every text has "." whatever the region and no words of the window: one file each.
    struct Case {
        const char* name;
        std::function<std::string()> make;
        const char* golden;
    };
    const Case cases[] = {
        {"Scala file", [&] { return savedScl(toScl(table, dugah, codePageName("Dügah.scl"))); },
         "dugah.scl"},
        {"Scala file of the tuning files", [&] { return savedScl(octave.scl); }, "dugah.scl"},
        {"keyboard mapping", [&] { return octave.kbm; }, "dugah.kbm"},
        {"AnaMark tuning", [&] { return octave.tun; }, "dugah.tun"},
        {"MIDI tuning dump", [&] { return tuning::bytesText(octave.syx.bytes); }, "dugah.syx"},
        {"table on keys, AnaMark tuning", [&] { return keys.tun; }, "dugah_table.tun"},
        {"table on keys, MIDI tuning dump", [&] { return tuning::bytesText(keys.syx.bytes); },
         "dugah_table.syx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectGolden(c.make(), c.golden);
    }
}

} // namespace
} // namespace pitch_table
