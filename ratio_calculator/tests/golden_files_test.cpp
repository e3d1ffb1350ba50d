// The list as other programs get it, byte for byte against files reviewed once
// by eye. KOMA_UPDATE_GOLDEN=1 rewrites the files from what the code makes now.

#include "ratio_calculator/pitch.h"
#include "ratio_calculator/row_export.h"
#include "runtime/test_support/separator.h"

#include "runtime/test_support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bexaro {
namespace {

using runtime::testing::ScopedSeparator;

std::string written(const Sonuclar& rows, RowFormat format, const RowHeadings& headings) {
    std::string text;
    EXPECT_TRUE(writeRows(
        rows, format,
        [&](std::string_view block, std::size_t) {
            text += block;
            return true;
        },
        headings));
    return text;
}

// The window's headings in English, as its translation gives them.
const RowHeadings englishHeadings = {"ratio", "value", "cent error", "% error"};

TEST(RowExportGolden, ClipboardTextAndCsvFile) {
    // The square root of 2 within 0.0001, as the fraction finder searches: four rows, 198/140
    // repeating 99/70 unreduced.
    Sonuclar rows;
    const float ratio = 1.41421f;
    kesirara(rows, ratio, 0.0001f, 10000, false, fractionCentError(ratio, centStep()));
    ASSERT_EQ(rows.size(), 4u);

    // The language changes only the header line, the separator the numbers (and the quoting).
    struct Case {
        const char* name;
        RowFormat format;
        char separator;
        const RowHeadings* headings;
        const char* golden;
    };
    const Case cases[] = {
        {"clipboard, Turkish, ','", RowFormat::Tsv, ',', &listHeadings, "rows_tr_comma.txt"},
        {"clipboard, Turkish, '.'", RowFormat::Tsv, '.', &listHeadings, "rows_tr_point.txt"},
        {"clipboard, English, '.'", RowFormat::Tsv, '.', &englishHeadings, "rows_en_point.txt"},
        {"file, Turkish, ','", RowFormat::Csv, ',', &listHeadings, "rows_tr_comma.csv"},
        {"file, Turkish, '.'", RowFormat::Csv, '.', &listHeadings, "rows_tr_point.csv"},
        {"file, English, '.'", RowFormat::Csv, '.', &englishHeadings, "rows_en_point.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedSeparator separator(c.separator);
        runtime::testing::expectGolden(written(rows, c.format, *c.headings), KOMA_GOLDEN_DIR,
                                       c.golden);
    }
}

} // namespace
} // namespace bexaro
