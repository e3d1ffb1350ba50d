/*
 * Reads a Scala scale file from raw bytes. splitLines cuts the bytes into lines, and readScala
 * walks those lines, skipping "!" comments, to take the description, the count and that many pitch
 * lines, each checked by readPitch as cents or a ratio. Accepted pitch lines are stored as text
 * rather than ratios, so OndalikDonustur runs readPitch over the stored lines again to get the
 * ratios. Every failure comes back as a ScalaProblem value with a 1-based line number, never as an
 * exception.
 */
#include "scala/reader.h"

#include "runtime/numbers.h"
#include "runtime/portable_math.h"

#include <cmath>

namespace scala {

namespace {

// A CR LF pair ends one line, not two, and a final line end adds no empty line because start then
// equals the size: "a\r\n\nb\n" gives "a", "", "b". Empty input gives no lines at all.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

bool isComment(std::string_view line) {
    return !line.empty() && line[0] == '!';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view s, std::size_t p) {
    while (p < s.size() && isBlank(s[p]))
        ++p;
    return p;
}

std::size_t skipDigits(std::string_view s, std::size_t p) {
    while (p < s.size() && isDigit(s[p]))
        ++p;
    return p;
}

/** A value may be followed by anything except what would make it a longer number. */
bool endsValue(std::string_view s, std::size_t p) {
    return p >= s.size() || (s[p] != '.' && s[p] != '/' && !isDigit(s[p]));
}

/** An optionally signed run of digits from p; the end of it, or p when there are no digits. */
std::size_t signedDigits(std::string_view s, std::size_t p) {
    std::size_t q = p;
    if (q < s.size() && (s[q] == '+' || s[q] == '-'))
        ++q;
    const std::size_t end = skipDigits(s, q);
    return end == q ? p : end;
}

double readNumber(std::string_view token) {
    return runtime::readLenient(token);
}

} // namespace

Pitch readPitch(std::string_view line) {
    Pitch pitch;
    // The value text starts after the leading blanks and keeps any sign, so readNumber sees
    // "-100.0" whole.
    const std::size_t start = skipBlanks(line, 0);
    std::size_t p = start;
    if (p < line.size() && (line[p] == '+' || line[p] == '-'))
        ++p;
    const std::size_t digitsStart = p;
    p = skipDigits(line, p);
    const std::size_t wholeDigits = p - digitsStart;

    // A point makes the value cents. ".0" and "1200." both pass, while "." alone has digits on
    // neither side and is NotValue; a "/", point or digit right after the fraction, as in "1.5/2"
    // or "700.0.5", refuses the line too.
    if (p < line.size() && line[p] == '.') {
        const std::size_t fractionEnd = skipDigits(line, p + 1);
        if (wholeDigits == 0 && fractionEnd == p + 1)
            return pitch;
        if (!endsValue(line, fractionEnd))
            return pitch;
        const double cents = readNumber(line.substr(start, fractionEnd - start));
        // 10^(v log10(2) / 1200) in doubles loses the last bit (1200.0 would give
        // 1.9999999999999998); 2^(v / 1200) is the same value rounded once.
        const double ratio = runtime::pow(2.0, cents / 1200.0);
        // Finite cents can still overflow the ratio: "999999999999999.0" gives an infinite power
        // of 2 and so OutOfRange.
        if (!std::isfinite(cents) || !std::isfinite(ratio) || !(ratio > 0)) {
            pitch.status = PitchStatus::OutOfRange;
            return pitch;
        }
        pitch.status = PitchStatus::Ok;
        pitch.ratio = ratio;
        return pitch;
    }

    if (wholeDigits == 0)
        return pitch;
    // "701,955" would read as 701/1 followed by text; a decimal comma typed for
    // the point is far likelier than that, so the line is refused instead.
    if (p + 1 < line.size() && line[p] == ',' && isDigit(line[p + 1])) {
        pitch.status = PitchStatus::CentsComma;
        return pitch;
    }
    const std::string_view numeratorText = line.substr(start, p - start);
    std::string_view denominatorText = "1";
    // Blanks may stand on both sides of the slash, so "5 / 4" is 5/4; the denominator may carry a
    // sign so that "3/-2" reaches NotPositive rather than NotValue.
    const std::size_t slash = skipBlanks(line, p);
    if (slash < line.size() && line[slash] == '/') {
        const std::size_t from = skipBlanks(line, slash + 1);
        const std::size_t to = signedDigits(line, from);
        // A slash with no digits after it, or a denominator followed by a point or more digits as
        // in "3/2.5", is NotValue.
        if (to == from || !endsValue(line, to))
            return pitch;
        denominatorText = line.substr(from, to - from);
    } else if (!endsValue(line, p)) {
        return pitch;
    }
    const double numerator = readNumber(numeratorText);
    const double denominator = readNumber(denominatorText);
    // The negated comparisons also send a NaN to NotPositive; an infinite part passes here and is
    // caught as OutOfRange below.
    if (!(numerator > 0) || !(denominator > 0)) {
        pitch.status = PitchStatus::NotPositive;
        return pitch;
    }
    // A huge denominator can make the quotient underflow to 0, which the next check reports as
    // OutOfRange.
    const double ratio = numerator / denominator;
    if (!std::isfinite(numerator) || !std::isfinite(denominator) || !std::isfinite(ratio) ||
        !(ratio > 0)) {
        pitch.status = PitchStatus::OutOfRange;
        return pitch;
    }
    pitch.status = PitchStatus::Ok;
    pitch.ratio = ratio;
    return pitch;
}

std::vector<double> OndalikDonustur(const std::vector<std::string>& dizi_eleman) {
    // The result has one entry per line, and a line readPitch refuses keeps 0.0, so each ratio
    // stays at its line's position.
    std::vector<double> perde_oran(dizi_eleman.size(), 0.0);
    for (std::size_t k = 0; k < dizi_eleman.size(); ++k) {
        const Pitch pitch = readPitch(dizi_eleman[k]);
        if (pitch.status == PitchStatus::Ok)
            perde_oran[k] = pitch.ratio;
    }
    return perde_oran;
}

std::variant<ScalaFile, ScalaProblem> readScala(std::string_view bytes) {
    const std::vector<std::string_view> lines = splitLines(bytes);
    const int lineCount = static_cast<int>(lines.size());
    // Where a missing line would have stood: just past the last one.
    const int pastEnd = lineCount + 1;
    ScalaFile scale;
    if (!lines.empty()) {
        scale.firstLineIsComment = isComment(lines[0]);
        scale.firstLine = std::string(lines[0]);
    }

    int i = 0;
    const auto skipComments = [&] {
        while (i < lineCount && isComment(lines[i]))
            ++i;
    };

    // Only a line starting with "!" counts as a comment, so a blank line here becomes an empty
    // description.
    skipComments();
    if (i >= lineCount)
        return ScalaProblem{ScalaFault::NoDescription, pastEnd, {}};
    scale.description = std::string(lines[i]);
    ++i;

    skipComments();
    if (i >= lineCount)
        return ScalaProblem{ScalaFault::NoCount, pastEnd, {}};
    const std::string_view countLine = lines[i];
    const int countLineNumber = i + 1;
    ++i;
    const std::size_t from = skipBlanks(countLine, 0);
    const std::size_t to = signedDigits(countLine, from);
    // The digits must be followed by the end, a blank or a tab, so "12" and "1 ! one pitch" pass
    // while "12.0" and "12x" are CountNotWhole.
    if (to == from || (to < countLine.size() && !isBlank(countLine[to])))
        return ScalaProblem{ScalaFault::CountNotWhole, countLineNumber, std::string(countLine)};
    // The count is read as a double and range-checked before the cast to int, so
    // "99999999999999999999999" becomes CountTooLarge instead of overflowing.
    const double count = readNumber(countLine.substr(from, to - from));
    if (count < 0)
        return ScalaProblem{ScalaFault::CountNegative, countLineNumber, std::string(countLine)};
    if (count > 32767)
        return ScalaProblem{ScalaFault::CountTooLarge, countLineNumber, std::string(countLine)};
    scale.eleman_sayisi = static_cast<int>(count);

    scale.dizi_eleman.reserve(static_cast<std::size_t>(scale.eleman_sayisi));
    while (static_cast<int>(scale.dizi_eleman.size()) < scale.eleman_sayisi) {
        // Comments between pitch lines are skipped, and lines past the last counted pitch are
        // never read.
        skipComments();
        if (i >= lineCount) {
            ScalaProblem problem{ScalaFault::TooFewPitches, pastEnd, {}};
            problem.expected = scale.eleman_sayisi;
            problem.found = static_cast<int>(scale.dizi_eleman.size());
            return problem;
        }
        const Pitch pitch = readPitch(lines[i]);
        if (pitch.status != PitchStatus::Ok) {
            const ScalaFault fault =
                pitch.status == PitchStatus::NotPositive  ? ScalaFault::PitchNotPositive
                : pitch.status == PitchStatus::OutOfRange ? ScalaFault::PitchOutOfRange
                : pitch.status == PitchStatus::CentsComma ? ScalaFault::PitchCentsComma
                                                          : ScalaFault::PitchNotValue;
            return ScalaProblem{fault, i + 1, std::string(lines[i])};
        }
        // The raw line is stored, blanks and trailing text included, not the ratio readPitch
        // found.
        scale.dizi_eleman.emplace_back(lines[i]);
        ++i;
    }
    return scale;
}

} // namespace scala
