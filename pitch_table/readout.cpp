/*
 * Builds the seven lines of the pointer readout and the notes to draw for one pitch, using a
 * wording set whose %1, %2, %3 places fill replaces. readout reads the current record, then its
 * upper and lower main neighbours and the distance to the tonic, writing the labels in order and
 * adding a NoteCall for each note. An index the table lacks, or a distance the checked 16-bit
 * conversion refuses, stops the work. Lines already written keep their text, later ones stay
 * unset, and complete stays false.
 */
#include "pitch_table/readout.h"

#include "runtime/koma.h"
#include "runtime/numbers.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

namespace pitch_table {

namespace {

std::string nameOf(const PitchRecord& r) {
    return runtime::trim(std::string_view(r.name.data(), r.name.size()));
}

/** The pattern with %1, %2, %3 replaced by the arguments; a place the pattern lacks is left out. */
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' followed by digit d picks argument d - 1 ("%2" gives 1). Anything else gets 9,
        // which is past any list, so that character is copied as it is.
        const std::size_t place =
            pattern[i] == '%' && i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : 9;
        if (place < arguments.size()) {
            out += arguments.begin()[place];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace

Readout readout(const PitchTable& table, int currentIndex, int tonic, const ReadoutWording& words) {
    Readout out;
    try {
        const PitchRecord& p = table.at(currentIndex);
        if (p.isMain())
            out.notes.push_back({true, currentIndex, 0});
        // A damaged frequency is not shown at all rather than as "NaN" or "0".
        out.labels[0] =
            p.hasFrequency()
                ? nameOf(p) + "  " + runtime::format(double(p.frequency), "####.000") + "   Hz"
                : nameOf(p);
        if (p.upperMain != 0) {
            const int d = runtime::checkedInt16(p.upperMain - currentIndex);
            // A higher pitch has a lower index, so d is negative here. For pitch 98 under Neva at
            // 93, d = -5 and the line says 5 komas.
            out.labels[1] = fill(words.belowUpper, {nameOf(table.at(p.upperMain)),
                                                    runtime::numberToText(std::abs(d))});
            out.notes.push_back({true, p.upperMain, d});
        } else {
            out.labels[1] = "";
        }
        if (p.lowerMain != 0) {
            const int d = runtime::checkedInt16(p.lowerMain - currentIndex);
            // The lower main has the higher index, so d is already positive: Çargah at 102 against
            // pitch 98 gives 4.
            out.labels[2] =
                fill(words.aboveLower, {nameOf(table.at(p.lowerMain)), runtime::numberToText(d)});
            out.notes.push_back({false, p.lowerMain, d});
        } else {
            out.labels[2] = "";
        }
        // t is positive when the pitch lies above the tonic. Tonic 221 and pitch 93 give 128
        // komas, and 128 x centsPerKoma prints as 2898.11.
        const int t = runtime::checkedInt16(tonic - currentIndex);
        if (t == 0)
            out.labels[3] = words.onTonic;
        else
            out.labels[3] = fill(t > 0 ? words.aboveTonic : words.belowTonic,
                                 {runtime::numberToText(std::abs(t)),
                                  runtime::format(std::abs(t) * runtime::centsPerKoma, "####.00")});
        out.labels[4] = "";
        if (p.pianoKey != 0)
            out.labels[5] = fill(words.piano, {std::string_view(p.noteName.data(), 3),
                                               std::string_view(p.octave.data(), 2),
                                               runtime::numberToText(int(p.pianoKey))});
        else
            out.labels[5] = "";
        out.labels[6] = fill(words.degree, {runtime::numberToText(currentIndex)});
        // Reached only when every line above succeeded.
        out.complete = true;
    } catch (const std::out_of_range&) {
    } catch (const runtime::Overflow&) {
    }
    return out;
}

} // namespace pitch_table
