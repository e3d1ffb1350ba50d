/*
 * Builds the text line of one genus and the form the list shows. genusLine pads the number with
 * fnsDesen and each value with fnsDesen2, joins the values with " + ", then adds a tab and the
 * symbols run together. shownLine later splits that symbol part into two-character cells and sets
 * them one blank apart.
 */
#include "genus/list_line.h"

#include "runtime/numbers.h"

namespace genus {

std::string fnsDesen(std::int64_t x, std::uint8_t hane) {
    std::string text = runtime::numberToText(x);
    // Only a shorter text is padded; a longer number keeps every digit and widens the field, so
    // 1000 gives "1000) ".
    if (text.size() < hane)
        text.insert(0, hane - text.size(), ' ');
    return text + ") ";
}

std::string fnsDesen2(std::string& s, std::uint8_t hane) {
    // Modifies the caller's string; text already hane or more characters long stays unchanged, so
    // "4.25" under width 2 is returned as it is.
    if (s.size() < hane)
        s.insert(0, hane - s.size(), ' ');
    return s;
}

std::string genusLine(std::int64_t number, std::span<const std::string* const> values,
                      std::span<const std::string* const> symbols) {
    std::string line = fnsDesen(number, 3);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += " + ";
        std::string copy = *values[i]; // the column's own text stays as it is
        line += fnsDesen2(copy, 2);
    }
    line += '\t';
    for (const std::string* symbol : symbols)
        line += *symbol;
    return line;
}

std::string shownLine(std::string_view line) {
    const std::size_t tab = line.find('\t');
    // A line without a tab has no symbol part and comes back unchanged.
    if (tab == std::string_view::npos)
        return std::string(line);
    std::string shown(line.substr(0, tab + 1));
    std::string_view symbols = line.substr(tab + 1);
    bool first = true;
    while (!symbols.empty()) {
        // Symbols are two characters each; at an odd end substr takes what is left, and trailing
        // blanks are trimmed, so "A+S " becomes "A+" then "S", shown as "A+ S".
        std::string_view symbol = symbols.substr(0, 2);
        symbols.remove_prefix(symbol.size());
        while (!symbol.empty() && symbol.back() == ' ')
            symbol.remove_suffix(1);
        if (!first)
            shown += ' ';
        shown += symbol;
        first = false;
    }
    return shown;
}

} // namespace genus
