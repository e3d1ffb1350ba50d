/*
 * Quotes a field only when csvNeedsQuotes asks for it and doubles each quote inside, so a field
 * with no special characters and no blanks at its edges is appended unchanged.
 */
#include "runtime/csv.h"

namespace runtime {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

bool csvNeedsQuotes(std::string_view field, char separator) {
    for (char c : field)
        if (c == separator || c == '"' || c == '\r' || c == '\n')
            return true;
    return !field.empty() && (isBlank(field.front()) || isBlank(field.back()));
}

void appendCsvField(std::string& out, std::string_view field, char separator) {
    if (!csvNeedsQuotes(field, separator)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        // A field a"b is written as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace runtime
