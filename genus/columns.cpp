/*
 * Turns the three interval settings into the strip's columns. columnLastIndex counts the columns.
 * buildColumns then writes each value text from the one before it and gives it the symbol that
 * columnSymbol reads from that text. All three setting texts are read strictly before any column
 * is made, so a bad one throws first.
 */
#include "genus/columns.h"

#include "genus/value_text.h"
#include "runtime/numbers.h"

#include <cmath>

namespace genus {

std::string columnSymbol(std::string_view valueText, SymbolSystem system) {
    double size = 0;
    try {
        size = readSetting(valueText);
    } catch (const std::runtime_error&) {
        size = readValue(valueText);
    }
    return fnsSimge(static_cast<float>(size), system);
}

std::int16_t columnLastIndex(std::string_view minText, std::string_view maxText,
                             std::string_view stepText) {
    const double max = readSetting(maxText);
    const double min = readSetting(minText);
    const double value2 = static_cast<float>(max - min + 1);
    const double step = readSetting(stepText);
    // With 4, 13, "0.25": 10 / 0.25 - 4 + 1 = 37 columns, so the last index is 36.
    const double count = value2 / step - 1 / step + 1;
    // A step of 0 gives inf - inf, which is NaN, and isfinite catches it; past 999.5 the index
    // would round beyond 999.
    if (!std::isfinite(count) || count - 1 > maxColumns - 1 + 0.5)
        throw TooManyColumns("too many columns");
    if (count - 1 < -32768)
        return -32768; // far below the smallest size: no columns beyond column 0 either way
    return runtime::toInt16(count - 1);
}

std::vector<Column> buildColumns(std::string_view minText, std::string_view maxText,
                                 std::string_view stepText, SymbolSystem system) {
    const std::int16_t lastIndex = columnLastIndex(minText, maxText, stepText);
    const double step = readSetting(stepText);
    std::vector<Column> columns;
    // A negative last index would wrap in the size_t cast; column 0 is made in every case.
    columns.reserve(lastIndex < 1 ? 1 : static_cast<std::size_t>(lastIndex) + 1);
    // The further columns are written with "."; so is the first, or the strip and the list
    // would mix separators.
    columns.push_back({pointText(minText), columnSymbol(minText, system)});
    // Each value is the previous column's text read back plus the step, so what valueText writes
    // is what the next column builds on.
    for (int a = 1; a <= lastIndex; ++a) {
        std::string value = valueText(readValue(columns.back().value) + step);
        std::string symbol = columnSymbol(value, system);
        columns.push_back({std::move(value), std::move(symbol)});
    }
    return columns;
}

} // namespace genus
