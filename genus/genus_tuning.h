#pragma once
// One genus as the files a synthesizer tunes itself by: the Scala scale, the
// keyboard mapping that puts its tonic on a key, an AnaMark tuning and a MIDI
// tuning dump, all of the same pitches.

#include "genus/genus_export.h"
#include "tuning/tuning_files.h"

#include <optional>
#include <string>
#include <string_view>

namespace genus {

/** The four files of a genus, and how many keys the MIDI dump had to clamp. */
struct GenusTuning {
    std::string scl; ///< as toScl writes it
    std::string kbm;
    std::string tun;
    std::string syx; ///< the bytes of the dump
    int clamped = 0; ///< keys outside what the dump can hold, set to its nearest limit
};

/**
 * The genus as a repeating scale: the running sums of its intervals in cents,
 * k x 1200 / 53, the last one (the whole genus) the period. These are the
 * pitches its Scala file lists. 4 + 9 + 9 -> {90.566..., 294.339..., 498.113...}.
 */
tuning::Scale genusScale(const ListedGenus& genus);

/**
 * The files of a genus saved under baseName (the chosen name without folder
 * and ending: "B-T-T_261.63"): baseName.scl from toScl, and a mapping with
 * degree 0 and the reference on key (0..127) sounding at tonic Hz, written as
 * the .kbm, .tun and .syx. Each file names itself on its first line (the dump
 * holds the first 16 characters of baseName). Nothing for a genus whose
 * intervals do not add up to a finite number above 0, or a tonic that is not
 * a finite number above 0: no tuning repeats by such a period.
 */
std::optional<GenusTuning> genusTuning(const ListedGenus& genus, double tonic, int key,
                                       std::string_view baseName);

} // namespace genus
