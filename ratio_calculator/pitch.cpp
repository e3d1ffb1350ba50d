/*
 * Does the pitch arithmetic behind the two sliders. It builds note names for octaves -1 to 10, the
 * cent step 2^(1/1200), and a base frequency at which 6900 midicents is 440 Hz. Slider positions
 * become midicents, the nearest MIDI note and a frequency, and from these the label texts, the
 * cent distance and the frequency ratio.
 */
#include "ratio_calculator/pitch.h"

#include "runtime/numbers.h"
#include "runtime/portable_math.h"

#include <cmath>

namespace bexaro {

namespace {

constexpr std::array<const char*, 12> semitoneNames = {
    "C", "C# / Db", "D", "D# / Eb", "E", "F", "F# / Gb", "G", "G# / Ab", "A", "A# / Bb", "B"};

constexpr int lowestPianoNote = 21;
constexpr int highestPianoNote = 108;

} // namespace

Notalar kaynakton() {
    Notalar notalar;
    // The index is 12*(octave+1)+k, so index 0 is C of octave -1, and 144 names are written.
    for (int octave = -1; octave <= 10; ++octave) {
        for (int k = 0; k < 12; ++k) {
            std::string name = semitoneNames[static_cast<std::size_t>(k)];
            // Octaves from 0 up get a blank before the number and negative ones do not: "C 4" but
            // "C-1".
            name +=
                octave < 0 ? runtime::numberToText(octave) : " " + runtime::numberToText(octave);
            // Names are padded to 10 characters; pitchTexts trims them when it shows them.
            name.resize(10, ' ');
            notalar[12 * static_cast<std::size_t>(octave + 1) + static_cast<std::size_t>(k)] = name;
        }
    }
    return notalar;
}

float centStep() {
    return static_cast<float>(runtime::pow(2.0, 1.0 / 1200.0));
}

float baseFrequency(float centadim) {
    // Since frequencyOf is centadim^midicent * bazfrekans, midicent 6900 (MIDI 69) comes out at
    // 440 Hz.
    return static_cast<float>(440.0 / runtime::pow(static_cast<double>(centadim), 6900.0));
}

float sliderPosition(int semitones, int cents) {
    // Both the hundreds and the sum must fit in 16 bits: 69 semitones and 0 cents give 6900.
    const std::int16_t hundreds = runtime::checkedInt16(std::int64_t{semitones} * 100);
    return runtime::checkedInt16(std::int64_t{hundreds} + cents);
}

std::int16_t nearestNote(float midicent) {
    // Rounds to the nearest hundred with halves going up: 6950 gives 70, 6949 gives 69.
    return runtime::checkedInt16(
        static_cast<std::int64_t>(runtime::floorValue((double{midicent} + 50.0) / 100.0)));
}

float frequencyOf(float midicent, float centadim, float bazfrekans) {
    return static_cast<float>(runtime::pow(double{centadim}, double{midicent}) *
                              double{bazfrekans});
}

PitchTexts pitchTexts(const Notalar& notalar, float midicent, std::int16_t midino, float herz) {
    PitchTexts t;
    t.midicent1 = runtime::numberToText(midicent);
    t.midino1 = runtime::numberToText(int{midino});
    // The two names sit 12 apart: midino 60 shows "C 5" as its MIDI key but "C 4" as its piano
    // key.
    t.midikey1 = runtime::trim(notalar.at(static_cast<std::size_t>(midino + 12)));
    t.Herz1 = runtime::format(herz, "#####.#####");
    // MIDI notes 21 to 108 are piano keys 1 to 88, and piano cents count from 2100 midicents.
    if (midino >= lowestPianoNote && midino <= highestPianoNote) {
        t.pianono1 = runtime::numberToText(midino - 20);
        t.pianokey1 = runtime::trim(notalar.at(static_cast<std::size_t>(midino)));
        t.pianocent1 = runtime::numberToText(midicent - 2100.0f);
    } else {
        // Outside the piano's range all three piano labels show "X".
        t.pianono1 = t.pianokey1 = t.pianocent1 = "X";
    }
    return t;
}

std::string centDistanceText(float midicent0, float midicent1) {
    return runtime::numberToText(std::fabs(midicent0 - midicent1));
}

float frequencyRatio(float herz0, float herz1) {
    // The second pitch is divided by the first.
    return static_cast<float>(double{herz1} / double{herz0});
}

std::string ratioText(float sesoran) {
    return runtime::format(sesoran, "###.######");
}

} // namespace bexaro
