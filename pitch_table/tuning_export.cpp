/*
 * Turns the pitch table into synthesizer tuning files in two ways. octaveTuning builds a 53-step
 * repeating scale and maps its degree 0 and the tonic's table frequency onto one key. It derives
 * the 128 key frequencies from that mapping and feeds them to both the AnaMark tuning and the MTS
 * dump. tableTuning starts every key at the usual equal tuning, then overwrites a run of keys with
 * table pitches, the index falling as the key rises. Both check the key before building anything.
 */
#include "pitch_table/tuning_export.h"

#include "pitch_table/scala_export.h"
#include "runtime/koma.h"
#include "runtime/portable_math.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pitch_table {

namespace {

void checkKey(int key) {
    if (key < lowestKey || key > highestKey)
        throw std::out_of_range("a MIDI key is 0 to 127");
}

} // namespace

tuning::Scale octaveScale() {
    tuning::Scale scale;
    // Degree 0 is implied; the list ends on 53 komas, the whole octave, which a Scala scale takes
    // as its period.
    for (int k = 1; k <= octaveKomas; ++k)
        scale.cents.push_back(runtime::centsOfKomas(k));
    return scale;
}

OctaveTuning octaveTuning(const PitchTable& table, int tonic, int key, std::string_view sclFileName,
                          const std::string& name) {
    checkKey(key);
    OctaveTuning files;
    files.scl = toScl(table, tonic, sclFileName); // refuses an octave that leaves the table
    const PitchRecord& r = table.at(tonic);
    if (!r.hasFrequency())
        throw std::invalid_argument("octaveTuning: the tonic has no frequency");
    const tuning::Scale scale = octaveScale();
    // Degree 0 and the reference both sit on `key`, so that key sounds the tonic's own frequency
    // and the other keys step by komas from it.
    const tuning::Mapping mapping{key, key, double(r.frequency)};
    files.kbm = tuning::kbmText(scale, mapping, name + ".kbm");
    // Computed once, so the .tun and the dump hold the same 128 frequencies.
    files.keys = tuning::keyFrequencies(scale, mapping);
    files.tun = tuning::anamarkTun(files.keys, name + ".tun");
    files.syx = tuning::mtsBulkDump(files.keys, name);
    return files;
}

double usualKeyHz(int key) {
    // Twelve keys per octave above key 0's frequency; e.g. key 12 is twice key0Hz.
    return tuning::key0Hz * runtime::exp2(key / 12.0);
}

TableTuning tableTuning(const PitchTable& table, int first, int key, const std::string& name) {
    checkKey(key);
    if (first < 1 || first > pitchCount)
        throw std::out_of_range("tableTuning: no such pitch");
    TableTuning files;
    // Every key starts in the usual tuning, so keys outside the run and pitches without a
    // frequency keep it.
    for (int k = lowestKey; k <= highestKey; ++k)
        files.keys[std::size_t(k)] = usualKeyHz(k);
    files.firstKey = key;
    // Example: first 10 on key 60 ends at key 69 with index 1; first 124 on key 60 would reach key
    // 183, so it stops at 127.
    files.lastKey = std::min(highestKey, key + first - 1);
    for (int k = files.firstKey; k <= files.lastKey; ++k) {
        // k never exceeds key + first - 1, so the index never drops below 1.
        const PitchRecord& r = table.at(first - (k - key));
        if (r.hasFrequency())
            files.keys[std::size_t(k)] = double(r.frequency);
    }
    files.tun = tuning::anamarkTun(files.keys, name + ".tun");
    files.syx = tuning::mtsBulkDump(files.keys, name);
    return files;
}

} // namespace pitch_table
