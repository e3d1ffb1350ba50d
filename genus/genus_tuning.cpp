/*
 * Turns a listed genus into the text of four tuning files. genusScale converts each running koma
 * sum to cents. genusTuning first checks the period and the tonic. It then builds one mapping from
 * key and tonic and computes the key frequencies once. Both the .tun text and the MIDI bulk dump
 * come from those frequencies, the .kbm from the scale and the mapping, and the .scl from toScl.
 */
#include "genus/genus_tuning.h"

#include "runtime/koma.h"

#include <cmath>

namespace genus {

tuning::Scale genusScale(const ListedGenus& genus) {
    tuning::Scale scale;
    for (double komas : runningKomas(genus))
        scale.cents.push_back(runtime::centsOfKomas(komas));
    return scale;
}

std::optional<GenusTuning> genusTuning(const ListedGenus& genus, double tonic, int key,
                                       std::string_view baseName) {
    const tuning::Scale scale = genusScale(genus);
    const auto finiteAbove0 = [](double x) { return x > 0 && std::isfinite(x); };
    // The last cent value is the period. An empty scale, or a period or tonic that is zero,
    // negative, infinite or NaN, gives no files. NaN is caught because both of its comparisons
    // fail.
    if (scale.cents.empty() || !finiteAbove0(scale.cents.back()) || !finiteAbove0(tonic))
        return std::nullopt;
    const std::string base(baseName);
    const tuning::Mapping mapping{key, key, tonic};
    const tuning::KeyFrequencies keys = tuning::keyFrequencies(scale, mapping);
    const tuning::BulkDump dump = tuning::mtsBulkDump(keys, base);
    GenusTuning files;
    files.scl = toScl(genus, tonic, base + ".scl");
    files.kbm = tuning::kbmText(scale, mapping, base + ".kbm");
    files.tun = tuning::anamarkTun(keys, base + ".tun");
    files.syx = tuning::bytesText(dump.bytes);
    files.clamped = dump.clamped;
    return files;
}

} // namespace genus
