/*
 * Builds the arel.dat bytes from an arel.xls workbook. TabloOkuExcell starts from the frequency
 * rule, overlays an existing data file, then lets readWorkbook replace every record a sheet row
 * names. The result is checked for unusable frequencies and only then written through QSaveFile.
 * Each failure is thrown as an ImportError, which names the cell or file, and caught once in
 * TabloOkuExcell to become the returned report. Nothing is written unless every step succeeded.
 */
#include "pitch_table/import/workbook_import.h"

#include "platform/code_page.h"
#include "runtime/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <freexl.h>

#include <memory>

namespace pitch_table {

namespace {

// Rows 24 to 252 are 229 rows, one for each record the table holds.
constexpr int firstRow = 24, lastRow = 252;
// Zero-based column indices, as freexl counts them.
enum Column : unsigned short { A = 0, I = 8, J = 9, K = 10, L = 11, M = 12, N = 13 };

// The sheet's 1-based name of a cell: column L (11) and row 30 give "L30".
std::string cellName(Column column, int row) {
    return std::string(1, char('A' + column)) + runtime::numberToText(row);
}

// Lets the Workbook close the freexl handle on every path out, thrown errors included.
struct Closer {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, Closer>;

/** A cell's value: empty, a number or a text. */
struct Cell {
    enum { Empty, Number, Text } kind = Empty;
    double number = 0;
    std::string text; // UTF-8
};

// The row is 1-based; unsigned(row - 1) turns row 0 or below into a huge value, so one comparison
// rejects it along with rows past the sheet. Cells outside the sheet read as Empty.
Cell readCell(const void* handle, Column column, int row, unsigned rows, unsigned columns) {
    if (unsigned(row - 1) >= rows || column >= columns)
        return {};
    FreeXL_CellValue value;
    if (freexl_get_cell_value(handle, unsigned(row - 1), column, &value) != FREEXL_OK)
        throw ImportError(cellName(column, row), "hücre okunamadı");
    switch (value.type) {
    case FREEXL_CELL_INT:
        return {Cell::Number, double(value.value.int_value), {}};
    case FREEXL_CELL_DOUBLE:
        return {Cell::Number, value.value.double_value, {}};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // Dates and times arrive from freexl as text, so they count as text.
        return {Cell::Text, 0, value.value.text_value};
    // Any other type, such as a blank cell, reads as Empty.
    default:
        return {};
    }
}

/** A number cell rounded to a whole number in low..high. */
int wholeNumber(const Cell& cell, const std::string& name, int low, int high, const char* what) {
    // An empty cell passes as number 0, so an empty L fails the 1..229 range check below.
    if (cell.kind == Cell::Text)
        throw ImportError(name, "sayı yerine metin: \"" + cell.text + "\"");
    std::int16_t value = 0;
    try {
        // A value too large for int16 is reported here, before the range check.
        value = runtime::toInt16(cell.number);
    } catch (const runtime::Overflow&) {
        throw ImportError(name, runtime::numberToText(cell.number) + " " + what + " değil");
    }
    // For example, 300 in column K gives "K30: 300 bayt değil (0..255)".
    if (value < low || value > high)
        throw ImportError(name, runtime::numberToText(int(value)) + " " + what + " değil (" +
                                    runtime::numberToText(low) + ".." +
                                    runtime::numberToText(high) + ")");
    return value;
}

/** A text cell in the code page; a number as its decimal text, an empty cell as "". */
std::string codePageText(const Cell& cell) {
    // A number cell becomes its decimal text, so a note or octave typed as a number is still
    // stored.
    if (cell.kind == Cell::Number)
        return runtime::numberToText(cell.number);
    // The UTF-8 text becomes Windows-1254 bytes, the form the record fields hold.
    return platform::toWindows1254(QString::fromStdString(cell.text)).toStdString();
}

} // namespace

void readWorkbook(const std::string& xlsPath, PitchTable& table) {
    const void* raw = nullptr;
    const int opened = freexl_open(xlsPath.c_str(), &raw);
    // The handle is owned before the status is checked, so a handle given back with a failure is
    // still closed; a null one is never passed to the deleter.
    Workbook workbook(raw);
    if (opened != FREEXL_OK)
        throw ImportError("", "\"" + xlsPath + "\" açılamadı");
    unsigned short sheet = 0;
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_get_active_worksheet(raw, &sheet) != FREEXL_OK ||
        freexl_select_active_worksheet(raw, sheet) != FREEXL_OK ||
        freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK)
        throw ImportError("", "\"" + xlsPath + "\" içinde çalışma sayfası yok");

    // The workbook holds no frequencies: a record that a row names gets the
    // rule's, whatever an old, perhaps damaged, data file held.
    PitchTable rule;
    applyFrequencyRule(rule);
    // The rows are read into a copy and the table is replaced only after every row succeeds, so a
    // throw leaves it as it was.
    PitchTable next = table;
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto cell = [&](Column c) { return readCell(raw, c, row, rows, columns); };
        // L is read first because it chooses the record; when two rows name the same index, the
        // later row's values win.
        const int index = wholeNumber(cell(L), cellName(L, row), 1, pitchCount, "perde numarası");
        PitchRecord& r = next.at(index);
        r.frequency = rule.at(index).frequency;
        r.name = fieldText<24>(codePageText(cell(A)));
        r.noteName = fieldText<3>(codePageText(cell(J)));
        r.octave = fieldText<2>(codePageText(cell(I)));
        // The 0..255 check makes each byte cast exact.
        r.pianoKey = std::uint8_t(wholeNumber(cell(K), cellName(K, row), 0, 255, "bayt"));
        r.upperMain = std::uint8_t(wholeNumber(cell(M), cellName(M, row), 0, 255, "bayt"));
        r.lowerMain = std::uint8_t(wholeNumber(cell(N), cellName(N, row), 0, 255, "bayt"));
    }
    table = next;
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    QSaveFile file(QString::fromStdString(path));
    // A short write or a failed commit is reported. Without a commit, QSaveFile discards its
    // temporary file, so the old file stays.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw ImportError("", "\"" + path + "\" yazılamadı");
}

std::string TabloOkuExcell(const std::string& xlsPath, const std::string& dataFile,
                           const std::string& startFrom) {
    try {
        PitchTable table;
        applyFrequencyRule(table);
        // An unreadable or absent startFrom keeps the rule's table. A readable one replaces it
        // wholly, short parts included, through decodeTable.
        if (const auto old = readFileBytes(startFrom))
            table = decodeTable(*old);
        readWorkbook(xlsPath, table);
        const std::string bytes = encodeTable(table);
        // Every row takes the rule's frequency, so a bad one is an old record no row names;
        // the window would refuse to play it. The encoded table is always whole.
        if (const TableDamage damage = findDamage(bytes); damage.badFrequencies != 0)
            throw ImportError("", runtime::numberToText(damage.firstBadFrequency) +
                                      ". kayıt hiçbir satırda yok ve eski arel.dat'taki "
                                      "frekansı geçersiz (" +
                                      runtime::numberToText(damage.badFrequencies) +
                                      " kayıt); arel.dat yazılmadı");
        const QString folder = QFileInfo(QString::fromStdString(dataFile)).absolutePath();
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(folder))
            throw ImportError("", "\"" + folder.toStdString() +
                                      "\" klasörü oluşturulamadı; arel.dat yazılmadı");
        writeFileAtomically(dataFile, bytes);
    } catch (const ImportError& e) {
        // Every failure gets the same prefix before its reason.
        return std::string("Excel yüklü değil veya dosya bulunamadı: ") + e.what();
    }
    return {};
}

} // namespace pitch_table
