/*
 * Checks the CSV writer. appendCsvField quotes a field only when it holds the separator, a quote,
 * CR or LF, or when it starts or ends with a blank or tab, and it doubles any inner quote.
 * appendCsvLine joins fields with the separator and ends the line as its style says.
 */
#include "runtime/csv.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(Csv, QuotesAFieldOnlyWhereAReaderWouldSplitOrTrimIt) {
    struct Case {
        const char* name;
        std::string field;
        char separator;
        const char* written;
    };
    // Only the separator in force counts: under tabs "1,5" stays bare, while a tab forces quotes.
    // UTF-8 bytes never cause quoting.
    const Case cases[] = {
        {"plain", "9/8", ',', "9/8"},
        {"empty", "", ',', ""},
        {"inner blank", "Rast Arel", ',', "Rast Arel"},
        {"separator", "Rast, Arel", ',', "\"Rast, Arel\""},
        {"quotes doubled", "9/8 \"tanini\"", ',', "\"9/8 \"\"tanini\"\"\""},
        {"a lone quote", "\"", ',', "\"\"\"\""},
        {"CR", "a\rb", ',', "\"a\rb\""},
        {"LF", "a\nb", ',', "\"a\nb\""},
        {"leading blank", " 9/8", ',', "\" 9/8\""},
        {"trailing tab", "9/8\t", ',', "\"9/8\t\""},
        {"comma under tabs", "1,5", '\t', "1,5"},
        {"tab under tabs", "a\tb", '\t', "\"a\tb\""},
        {"UTF-8 untouched", "Köprüye Uzaklık (mm)", ',', "Köprüye Uzaklık (mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        runtime::appendCsvField(out, c.field, c.separator);
        EXPECT_EQ(out, c.written);
    }
}

TEST(Csv, LinesJoinTheirFieldsAndEndAsTheStyleSays) {
    std::string out;
    // With no style given, fields are joined with commas and the line ends with "\r\n". An empty
    // field leaves nothing between two commas.
    runtime::appendCsvLine(out, {"1", "9/8, rast", "", "1.125"});
    const std::array<std::string, 2> tabbed = {"1,5", "a\"b"};
    // The style is given as {separator, line ending}. The quote in "a\"b" is still doubled and the
    // field quoted.
    runtime::appendCsvLine(out, tabbed, {'\t', "\n"});
    // An empty field list still writes the line ending, so the output gets a blank line.
    runtime::appendCsvLine(out, std::vector<std::string>{});
    EXPECT_EQ(out, "1,\"9/8, rast\",,1.125\r\n"
                   "1,5\t\"a\"\"b\"\n"
                   "\r\n");
}

} // namespace
