#pragma once
// The fret table as comma-separated text.

#include "fret_calculator/fret_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirefa {

/** The header row, without its line end. */
extern const char* const fretCsvHeader;

/** The captions of the first lines and the header row: Turkish unless the window speaks another
 * language. */
struct CsvWords {
    std::string scaleName = "Dizi Dosyası";
    std::string scaleFile = "Okunan dosya";
    std::string neckLength = "Sap Uzunluğu (mm.)";
    std::string nutHeight = "Sap Eşik Yüksekliği (mm.)";
    std::string bridgeHeight = "Govde Eşik Yüksekliği (mm.)";
    std::string fretHeight = "Perde Yüksekliği (mm.)";
    std::string openString = "Boş Tel Uzunluğu (mm.)";
    std::string header = fretCsvHeader;
};

/** What the fret table was computed from, as its first lines state it. */
struct CsvSource {
    std::string scaleName; // as the window's name box shows it
    std::string scaleFile; // the file read, without its folder
    Geometry geometry;
    CsvWords words = {};
};

/**
 * UTF-8 text, each line ended by CR LF. First the source, one "#" line per
 * value, a caption and the value as two fields, so that a spreadsheet shows
 * them in two columns and readers that skip "#" lines skip them:
 * "# Sap Uzunluğu (mm.),647.5" (numbers with a point, fifteen significant
 * digits). Then a header row and one row per pitch: the
 * number, the pitch line as read, the ratio (up to fifteen significant digits)
 * and the distances from the nut and from the bridge with six decimals, all
 * with a point. An unreachable fret has empty distances. Fields are quoted by
 * runtime's CSV rule (a comma, a quote, a line end or blanks at either end):
 * " 9/8" -> "\" 9/8\"".
 * {1, "2/1", 2, 500.00750099998, 499.99249900002} -> "1,2/1,2,500.007501,499.992499\r\n".
 */
std::string fretTableCsv(const std::vector<FretRow>& rows, const CsvSource& source);

} // namespace mirefa
