#pragma once
// The koma, the step the pitch systems of these tools are counted in: one
// 53rd of the octave. Each figure is computed the one way every tool has
// always computed it, so that a file or a frequency is the same to the last
// bit whichever tool made it: k x 1200 / 53 and k x (1200 / 53) differ in
// the last bit for some k, as do 2^(1/53) squared and 2^(2/53).

#include "runtime/portable_math.h"

namespace runtime {

/** Komas in one octave. */
inline constexpr int komasPerOctave = 53;

/** The cents of one koma, 1200 / 53 rounded once: 22.641509433962263. */
inline constexpr double centsPerKoma = 1200.0 / komasPerOctave;

/**
 * The cents of k komas, k x 1200 / 53: multiplied first, then divided, so
 * whole komas give the nearest double to their exact cents. 22 -> 498.1132075471698.
 */
inline double centsOfKomas(double komas) {
    return komas * 1200.0 / komasPerOctave;
}

/** The frequency ratio of k komas, 2^(k / 53): 1 -> 1.0131641... (one koma), 53 -> 2. */
inline double ratioOfKomas(double komas) {
    return runtime::pow(2.0, komas / komasPerOctave);
}

} // namespace runtime
