#include "pitch_table/scala_export.h"

#include "runtime/numbers.h"
#include "scala/writer.h"

#include <algorithm>
#include <stdexcept>

namespace pitch_table {

namespace {

/** The name without its filling blanks; a cleared name's zero bytes end it. */
std::string nameOf(const PitchRecord& r) {
    const auto end = std::find(r.name.begin(), r.name.end(), '\0');
    return runtime::trim(std::string_view(r.name.data(), std::size_t(end - r.name.begin())));
}

} // namespace

bool octaveFits(int tonic) {
    return tonic - octaveKomas >= 1 && tonic <= pitchCount;
}

std::string toScl(const PitchTable& table, int tonic, std::string_view fileName) {
    if (!octaveFits(tonic))
        throw std::out_of_range("toScl: the octave above the tonic is not in the table");
    scala::Scale scale;
    scale.fileName = fileName;
    // \xFC is "ü" in Windows-1254.
    scale.description = "Karar sesi " + nameOf(table.at(tonic)) + ", \xFCst\xFCndeki 53 koma";
    for (int k = 1; k <= octaveKomas; ++k)
        scale.pitches.push_back({runtime::centsOfKomas(k), nameOf(table.at(tonic - k))});
    return scala::sclText(scale);
}

} // namespace pitch_table
