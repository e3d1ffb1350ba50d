// The list as other programs get it, byte for byte against files reviewed once
// by eye. KOMA_UPDATE_GOLDEN=1 rewrites the files from what the code makes now.

#include "ratio_calculator/pitch.h"
#include "ratio_calculator/row_export.h"
#include "runtime/test_support/separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bexaro {
namespace {

using runtime::testing::ScopedSeparator;

// Beside this file: the build passes sources by their full path.
std::string goldenPath(const std::string& name) {
    return (std::filesystem::path(KOMA_GOLDEN_DIR) / name).string();
}

bool updatingGoldens() {
    const char* update = std::getenv("KOMA_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

/** A line as the failure shows it: tabs, returns and other controls written out. */
std::string visible(const std::string& line) {
    std::string shown;
    for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\t')
            shown += "\\t";
        else if (ch == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        } else
            shown += ch;
    }
    return shown;
}

/** Compares with the golden file; on a difference names the first line that differs. */
void expectGolden(const std::string& made, const std::string& name) {
    const std::string path = goldenPath(name);
    if (updatingGoldens()) {
        std::ofstream out(path, std::ios::binary);
        out << made;
        EXPECT_TRUE(out.good()) << "could not write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden file " << path << " (KOMA_UPDATE_GOLDEN=1 writes it)";
        return;
    }
    std::ostringstream read;
    read << in.rdbuf();
    const std::string golden = read.str();
    if (made == golden)
        return;
    std::istringstream a(golden), b(made);
    std::string goldenLine, madeLine;
    for (int line = 1;; ++line) {
        const bool moreGolden = static_cast<bool>(std::getline(a, goldenLine));
        const bool moreMade = static_cast<bool>(std::getline(b, madeLine));
        if (moreGolden && moreMade && goldenLine == madeLine)
            continue;
        ADD_FAILURE() << name << " differs from line " << line
                      << ":\n  golden: " << (moreGolden ? visible(goldenLine) : "(end of file)")
                      << "\n  made:   " << (moreMade ? visible(madeLine) : "(end of file)")
                      << "\n(KOMA_UPDATE_GOLDEN=1 rewrites the golden file when the change is "
                         "meant)";
        return;
    }
}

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
        expectGolden(written(rows, c.format, *c.headings), c.golden);
    }
}

} // namespace
} // namespace bexaro
