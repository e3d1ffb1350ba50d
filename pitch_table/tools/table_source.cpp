/*
 * Turns the UTF-8 table text into a PitchTable. Frequencies are filled in first by the frequency
 * rule, which the loop never touches. Each non-blank line that does not start with "#" must split
 * on "|" into seven trimmed fields. The index is checked for range and repeats, the three texts
 * are converted to Windows-1254 within their widths, and the three numbers must lie in 0..255.
 * Every error is a SourceError prefixed with the line number.
 */
#include "pitch_table/tools/table_source.h"

#include "platform/code_page.h"
#include "runtime/numbers.h"

#include <QString>
#include <QStringList>

#include <set>
#include <sstream>

namespace pitch_table {

namespace {

int readNumber(const QString& field, int low, int high, const std::string& where) {
    int value = 0;
    try {
        value = runtime::readInt16(field.toStdString());
    } catch (const std::exception&) {
        throw SourceError(where + ": not a whole number: " + field.toStdString());
    }
    if (value < low || value > high)
        throw SourceError(where + ": " + field.toStdString() + " outside " +
                          runtime::numberToText(low) + ".." + runtime::numberToText(high));
    return value;
}

std::string codePageText(const QString& field, int width, const std::string& where) {
    const QByteArray bytes = platform::toWindows1254(field);
    // The text is rejected when its bytes exceed the width, or when "?" appears after conversion
    // but not in the field (or the reverse).
    if (bytes.size() > width || bytes.contains('?') != field.contains(u'?'))
        throw SourceError(where + ": text does not fit: " + field.toStdString());
    return bytes.toStdString();
}

} // namespace

PitchTable parseTableSource(const std::string& utf8Text) {
    PitchTable table;
    applyFrequencyRule(table);
    std::set<int> seen;
    std::istringstream lines(utf8Text);
    std::string line;
    // Skipped lines are counted too, so the numbers in messages match the lines of the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const std::string where = "line " + runtime::numberToText(number);
        QStringList f = text.split(u'|');
        if (f.size() != 7)
            throw SourceError(where + ": 7 fields expected");
        for (QString& s : f)
            s = s.trimmed();
        const int index = readNumber(f[0], 1, pitchCount, where);
        // insert reports false for an index already taken, which catches a repeated index.
        if (!seen.insert(index).second)
            throw SourceError(where + ": index given twice");
        PitchRecord& r = table.at(index);
        r.name = fieldText<24>(codePageText(f[1], 24, where));
        r.noteName = fieldText<3>(codePageText(f[2], 3, where));
        r.octave = fieldText<2>(codePageText(f[3], 2, where));
        r.pianoKey = static_cast<std::uint8_t>(readNumber(f[4], 0, 255, where));
        r.upperMain = static_cast<std::uint8_t>(readNumber(f[5], 0, 255, where));
        r.lowerMain = static_cast<std::uint8_t>(readNumber(f[6], 0, 255, where));
    }
    // All accepted indexes are distinct and in range, so the count equals pitchCount only when
    // none is missing.
    if (seen.size() != pitchCount)
        throw SourceError("every index 1..229 needs a line");
    return table;
}

} // namespace pitch_table
