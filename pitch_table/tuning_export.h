#pragma once
// The pitch table on a synthesizer's keys: the octave above a tonic as a Scala
// scale with the files that place it (keyboard mapping, AnaMark tuning, MIDI
// tuning dump), and the table's own pitches one key each.

#include "pitch_table/pitch_record.h"

#include "tuning/tuning_files.h"

#include <string>
#include <string_view>

namespace pitch_table {

/** The keys a MIDI tuning retunes: 0 to 127; 60 is middle C. */
inline constexpr int lowestKey = 0;
inline constexpr int highestKey = 127;
inline constexpr int defaultKey = 60;

/** The octave above a tonic, ready to save under one base name. */
struct OctaveTuning {
    std::string scl; ///< as toScl writes it: in the table's code page (Windows-1254)
    std::string kbm;
    std::string tun;
    tuning::BulkDump syx; ///< its bytes and how many keys were clamped
    tuning::KeyFrequencies keys{};
};

/** The 53-koma octave as a repeating scale: k x 1200 / 53 cents for k = 1 to 53. */
tuning::Scale octaveScale();

/**
 * The octave above the tonic with the tonic's table frequency on `key`: the
 * Scala scale (toScl, with `sclFileName` in the table's code page), its
 * keyboard mapping (degree 0 and the reference on `key`), and the 128 keys it
 * gives as an AnaMark tuning and an MTS bulk dump. `name` (UTF-8, the base
 * name chosen) names them inside: "rast" gives "! rast.kbm", "; rast.tun" and
 * the dump's name "rast". Example: Rast (index 124, about 293.34 Hz) on key 60 puts
 * key 61 at 2^(1/53) times that and key 113 an octave above it.
 * Throws std::out_of_range when the octave leaves the table (see octaveFits)
 * or the key is outside 0..127, std::invalid_argument when the tonic has no
 * frequency.
 */
OctaveTuning octaveTuning(const PitchTable& table, int tonic, int key, std::string_view sclFileName,
                          const std::string& name);

/** The table's pitches one key each, ready to save under one base name. */
struct TableTuning {
    std::string tun;
    tuning::BulkDump syx;
    tuning::KeyFrequencies keys{};
    int firstKey = 0; ///< the keys the table's pitches are on, both ends included
    int lastKey = 0;
};

/** Key k's frequency in the usual tuning, A above middle C (key 69) at 440 Hz. */
double usualKeyHz(int key);

/**
 * The table's pitches from `first` upward one key each, `first` on `key`:
 * key + j plays index first - j, up to index 1 or key 127, whichever comes
 * first. Every other key, and a key whose pitch has no frequency, keeps the
 * usual tuning (usualKeyHz) in both files, so it is not clamped. Example:
 * Rast (124) on key 60 fills keys 60 to 127 with indices 124 to 57.
 * Throws std::out_of_range for a pitch outside 1..229 or a key outside 0..127.
 */
TableTuning tableTuning(const PitchTable& table, int first, int key, const std::string& name);

} // namespace pitch_table
