#pragma once
// Comma-separated text for spreadsheets, with the one quoting rule every export
// follows. Plain C++: no Qt.

#include <initializer_list>
#include <string>
#include <string_view>

namespace runtime {

/** How fields are split and lines ended; a tab-separated clipboard text is one more style. */
struct CsvStyle {
    char separator = ',';
    std::string_view lineEnd = "\r\n";
};

/**
 * True when `field` must be quoted: it holds the separator, a quote, a CR or an
 * LF, or starts or ends with a blank (space or tab), which readers that trim
 * fields would lose. "9/8" -> false, "9/8, rast" -> true, " 9/8" -> true.
 */
bool csvNeedsQuotes(std::string_view field, char separator = ',');

/** Appends `field`, quoted where csvNeedsQuotes says so, its quotes doubled: a "b" -> "a ""b""". */
void appendCsvField(std::string& out, std::string_view field, char separator = ',');

/**
 * Appends one line: the fields joined by the separator, each as appendCsvField
 * writes it, then the line end. {"1", "9/8, rast"} -> 1,"9/8, rast"\r\n.
 */
template <typename Fields>
void appendCsvLine(std::string& out, const Fields& fields, const CsvStyle& style = {}) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            out += style.separator;
        first = false;
        appendCsvField(out, std::string_view(field), style.separator);
    }
    out += style.lineEnd;
}

inline void appendCsvLine(std::string& out, std::initializer_list<std::string_view> fields,
                          const CsvStyle& style = {}) {
    appendCsvLine<std::initializer_list<std::string_view>>(out, fields, style);
}

} // namespace runtime
