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

#include "runtime/test_support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace pitch_table {
namespace {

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
        runtime::testing::expectGolden(c.make(), KOMA_GOLDEN_DIR, c.golden);
    }
}

} // namespace
} // namespace pitch_table
