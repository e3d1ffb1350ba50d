/*
 * Turns genera into files. splitLine takes a genus back from the text of a list line, sclFileName
 * and toScl make a Scala scale and its file name from it, and listText writes a whole GenusList.
 * The pitches come from runningKomas, which adds the interval texts without the rounding the
 * search uses.
 */
#include "genus/genus_export.h"

#include "genus/list_line.h"
#include "genus/value_text.h"
#include "runtime/koma.h"
#include "runtime/numbers.h"
#include "scala/writer.h"

#include <algorithm>

namespace genus {

namespace {

// No separator goes before the first part: {"B", "T"} with "-" gives "B-T", and an empty vector
// gives an empty string.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += between;
        text += parts[i];
    }
    return text;
}

std::vector<std::string> trimmedSymbols(const ListedGenus& genus) {
    std::vector<std::string> symbols;
    for (const std::string& symbol : genus.symbols)
        symbols.push_back(runtime::trim(symbol));
    return symbols;
}

bool fitsAFileName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The cast makes bytes from 128 up compare above the blank, so they are kept; blanks and
    // control bytes are replaced.
    return byte > ' ' && std::string_view(R"(/\:*?"<>|)").find(c) == std::string_view::npos;
}

} // namespace

std::optional<ListedGenus> splitLine(std::string_view line) {
    const std::size_t close = line.find(") ");
    if (close == std::string_view::npos)
        return std::nullopt;
    // The intervals start after the first ") " and run to the first tab after it.
    const std::size_t from = close + 2;
    const std::size_t tab = line.find('\t', from);
    if (tab == std::string_view::npos)
        return std::nullopt;
    ListedGenus genus;
    std::string_view intervals = line.substr(from, tab - from);
    for (;;) {
        const std::size_t plus = intervals.find(" + ");
        // With no " + " left, substr(0, npos) takes the rest as the last interval.
        genus.intervals.push_back(runtime::trim(intervals.substr(0, plus)));
        if (plus == std::string_view::npos)
            break;
        intervals.remove_prefix(plus + 3);
    }
    // The step never exceeds what is left, so an odd last character becomes a piece of one.
    for (std::string_view symbols = line.substr(tab + 1); !symbols.empty();
         symbols.remove_prefix(std::min<std::size_t>(2, symbols.size())))
        genus.symbols.emplace_back(symbols.substr(0, 2));
    return genus;
}

std::string sclFileName(const ListedGenus& genus, double tonic) {
    std::string name = joined(trimmedSymbols(genus), "-");
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !fitsAFileName(c); }, '_');
    // The tonic is formatted to two decimals, and withPoint makes the separator a point.
    return name + "_" + runtime::withPoint(runtime::format(tonic, "0.00")) + ".scl";
}

std::vector<double> runningKomas(const ListedGenus& genus) {
    std::vector<double> sums;
    double komas = 0;
    for (const std::string& interval : genus.intervals) {
        komas += readValue(interval);
        sums.push_back(komas);
    }
    return sums;
}

std::string sclCents(double komas) {
    return scala::centsText(runtime::centsOfKomas(komas));
}

std::string toScl(const ListedGenus& genus, double tonic, std::string_view fileName) {
    scala::Scale scale;
    scale.fileName = fileName;
    scale.description = joined(genus.intervals, " + ") + " (" + joined(trimmedSymbols(genus), " ") +
                        "), 1/1 = " + valueText(tonic) + " Hz";
    // Each running sum is one pitch, so n intervals give n pitches, the last being the sum of all
    // of them.
    for (double komas : runningKomas(genus))
        scale.pitches.push_back({runtime::centsOfKomas(komas), {}});
    return scala::sclText(scale);
}

std::string listText(const GenusList& list, bool exactOnly) {
    std::string text;
    for (std::size_t row = 0; row < list.size(); ++row) {
        // With exactOnly, the rows whose exact sum differs from the span are left out.
        if (exactOnly && !list.sumIsExact(row))
            continue;
        text += shownLine(list.line(row));
        text += '\n';
    }
    return text;
}

} // namespace genus
