/*
 * Writes result rows as CSV or tab-separated text. Each row is rebuilt from Sonuclar, trimmed and
 * appended to a block, and the block is handed to the sink whenever it reaches 64 KiB and once
 * more at the end.
 */
#include "ratio_calculator/row_export.h"

#include "ratio_calculator/fraction_input.h"
#include "runtime/csv.h"
#include "runtime/numbers.h"

#include <array>
#include <string>

namespace bexaro {

namespace {

// Large enough that a file write is rare, small enough to stay out of the way.
constexpr std::size_t blockSize = 1 << 16;

runtime::CsvStyle styleOf(RowFormat format) {
    return format == RowFormat::Csv ? runtime::CsvStyle{',', "\r\n"}
                                    : runtime::CsvStyle{'\t', "\n"};
}

} // namespace

bool writeRows(const Sonuclar& rows, RowFormat format, const TextSink& sink,
               const RowHeadings& headings) {
    const runtime::CsvStyle style = styleOf(format);
    std::string block;
    block.reserve(blockSize + 256);
    runtime::appendCsvLine(block, headings, style);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::array<std::string, 4> items = rowItems(rows.at(i));
        for (std::string& item : items)
            item = runtime::trim(item);
        runtime::appendCsvLine(block, items, style);
        if (block.size() >= blockSize) {
            // The count passed on includes the current row, so the sink sees how many rows are
            // written so far.
            if (!sink(block, i + 1))
                return false;
            block.clear();
        }
    }
    // The last call is always made, even with an empty block when the final flush took every row;
    // an empty list still sends its header.
    return sink(block, rows.size());
}

} // namespace bexaro
