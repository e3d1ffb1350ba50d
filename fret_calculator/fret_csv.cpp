/*
 * Turns fret rows and the values they came from into CSV text: seven "#" lines, each pairing a
 * caption with a value, then the header row split into fields, then one row per fret. runtime's
 * appendCsvLine adds every line.
 */
#include "fret_calculator/fret_csv.h"

#include "runtime/csv.h"
#include "runtime/numbers.h"

#include <string_view>

namespace mirefa {

const char* const fretCsvHeader =
    "No,Dizi Elemanı,Perde Oranı,Eşiğe Uzaklık (mm),Köprüye Uzaklık (mm)";

namespace {

/** The header's captions, given as one line of text to translate. */
std::vector<std::string_view> headerFields(std::string_view header) {
    // Splits at every comma. For the last field `comma` is npos, and substr clamps the over-long
    // length to the rest of the text, so "a,b" gives "a" and "b", and an empty header gives one
    // empty field.
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t comma = header.find(',', from);
        fields.push_back(header.substr(from, comma - from));
        if (comma == std::string_view::npos)
            return fields;
        from = comma + 1;
    }
}

} // namespace

std::string fretTableCsv(const std::vector<FretRow>& rows, const CsvSource& source) {
    std::string out;
    const auto stated = [&out](const std::string& caption, const std::string& value) {
        runtime::appendCsvLine(out, {"# " + caption, value});
    };
    const Geometry& g = source.geometry;
    const CsvWords& w = source.words;
    stated(w.scaleName, source.scaleName);
    stated(w.scaleFile, source.scaleFile);
    stated(w.neckLength, fileNumber(g.x_sap));
    stated(w.nutHeight, fileNumber(g.hesik_sap));
    stated(w.bridgeHeight, fileNumber(g.hesik_govde));
    stated(w.fretHeight, fileNumber(g.hperde));
    stated(w.openString, fileNumber(g.x_telbos));
    runtime::appendCsvLine(out, headerFields(w.header));
    // A fret without a position has neither distance, so both fields are written empty rather than
    // left out, and every row keeps five fields.
    for (const FretRow& row : rows)
        runtime::appendCsvLine(out,
                               {runtime::numberToText(row.number), row.pitch, fileNumber(row.ratio),
                                row.fromNut ? fileDecimals(*row.fromNut) : std::string(),
                                row.fromBridge ? fileDecimals(*row.fromBridge) : std::string()});
    return out;
}

} // namespace mirefa
