/*
 * Builds the per-fret rows that the exports write and draw, and formats numbers for files.
 * fretRows pairs each pitch line and ratio with its bridge distance and turns that distance into a
 * distance from the nut. The two formatters hand the runtime's text to withPoint, so written
 * numbers keep a point.
 */
#include "fret_calculator/fret_table.h"

#include "runtime/numbers.h"

#include <algorithm>

namespace mirefa {

std::vector<FretRow> fretRows(const std::vector<std::string>& dizi_eleman,
                              const std::vector<double>& perde_oran,
                              const std::vector<std::optional<double>>& perde_kopru,
                              const Geometry& g) {
    // Arrays of unequal length are cut to the shortest, so extra entries in the longer ones give
    // no row.
    const std::size_t n = std::min({dizi_eleman.size(), perde_oran.size(), perde_kopru.size()});
    std::vector<FretRow> rows;
    rows.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        FretRow row;
        row.number = static_cast<int>(k + 1);
        row.pitch = dizi_eleman[k];
        row.ratio = perde_oran[k];
        // A fret with no bridge distance keeps both distances empty; its number, pitch and ratio
        // are still filled in.
        if (perde_kopru[k]) {
            // With g.x_sap 1000 and d 499.992499, fromNut is 500.007501.
            row.fromNut = g.x_sap - *perde_kopru[k];
            row.fromBridge = *perde_kopru[k];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// A file is read the same in every region, so its numbers keep the point.
std::string fileDecimals(double value) {
    return runtime::withPoint(runtime::format(value, "0.000000"));
}

std::string fileNumber(double value) {
    return runtime::withPoint(runtime::numberToText(value));
}

} // namespace mirefa
