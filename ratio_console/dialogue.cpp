/*
 * Reads a base frequency, then loops reading a frequency, printing a header with both values,
 * their ratio and its cents, and streaming the fractions through RowPrinter as search_fractions
 * finds them. A failed read is reported once on the error stream by request and ends the loop with
 * EXIT_FAILURE; a ratio that is not finite or is negative prints a notice instead of rows.
 */
#include "ratio_console/dialogue.h"

#include "ratio_console/fields.h"
#include "ratio_console/fraction_search.h"
#include "ratio_console/number_reader.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tolvane {

namespace {

constexpr std::string_view kRule =
    " -------------------------------------------------------------\n";
constexpr std::string_view kStars =
    " *************************************************************\n";
// Fields follow the order of DialogueTexts; the three interrupt notices are shared by both tables.
constexpr DialogueTexts kTurkish{
    " temel frekansi giriniz:\n",
    " oranlamak istediginiz frekansi giriniz\n (cikmak icin ctrl+c'ye basiniz)\n",
    " rasyonel      |  rasyonel oranin|   hata    |  bagil hata    \n"
    "     oran      |  reel karsiligi |  (cent)   |  (birimsiz)    \n"
    " --------------|-----------------|-----------|----------------\n",
    " oran sonlu bir sayi degil; kesir aranmadi\n",
    " oran negatif; kesir aranmadi\n",
    " tolerans icinde kesir bulunamadi\n",
    " girdi sonu: frekans okunamadi\n",
    " gecersiz girdi: \"",
    "\" bir sayi degil\n",
    "program aborting due to control-C event",
    "program aborting due to control-BREAK event",
    "program aborting due to menu-CLOSE event",
};

// The notices were English already; they stay as they are, so that whatever
// watches for them finds them in either language.
constexpr DialogueTexts kEnglish{
    " enter the base frequency:\n",
    " enter the frequency to compare\n (press ctrl+c to quit)\n",
    " rational      |  decimal value  |   error   |  relative error\n"
    "     ratio     |  of the fraction|  (cent)   |  (unitless)    \n"
    " --------------|-----------------|-----------|----------------\n",
    " ratio is not a finite number; no fractions searched\n",
    " ratio is negative; no fractions searched\n",
    " no fraction found within the tolerance\n",
    " end of input: no frequency read\n",
    " invalid input: \"",
    "\" is not a number\n",
    kTurkish.controlC,
    kTurkish.controlBreak,
    kTurkish.menuClose,
};

// Formats each row into one line and writes it at once, with fields of widths 6, 6 and 7 (three
// decimals) matching the column head's layout.
class RowPrinter final : public RowSink {
public:
    explicit RowPrinter(std::ostream& out)
        : m_out(out) {}

    void take(const FractionRow& row) override {
        // Reset to the leading blank rather than rebuilt, so the buffer's capacity is reused row
        // after row.
        m_line.assign(1, ' ');
        appendInteger(m_line, row.numerator, 6);
        m_line += '/';
        appendInteger(m_line, row.denominator, 6);
        m_line += " |  ";
        appendFixed(m_line, row.value, 7, 3);
        m_line += "        |  ";
        appendFixed(m_line, row.centError, 7, 3);
        m_line += "  | ";
        appendFixed(m_line, row.relativeError, 7, 3);
        m_line += '\n';
        m_out << m_line;
    }

private:
    std::ostream& m_out;
    std::string m_line;
};

// Printable form of an unreadable value for the one-line report.
std::string shown(std::string_view text) {
    // At most 40 characters are shown; bytes outside printable ASCII become '?', so control
    // characters never reach the report raw, and '...' marks a cut.
    constexpr std::size_t kLimit = 40;
    std::string result;
    for (const char c : text.substr(0, kLimit)) {
        const auto code = static_cast<unsigned char>(c);
        result += code >= 32 && code < 127 ? c : '?';
    }
    if (text.size() > kLimit) {
        result += "...";
    }
    return result;
}

// One request: false when the dialogue has to end, after the report.
bool request(std::istream& in, std::ostream& out, std::ostream& err, const DialogueTexts& texts,
             float& value) {
    out.flush();
    const ReadResult result = readValue(in);
    switch (result.kind) {
    case ReadKind::Value:
        value = result.value;
        return true;
    // value is left as it was, so the previous base or frequency is used again.
    case ReadKind::Keep:
        return true;
    case ReadKind::NotANumber:
        err << texts.notANumberBefore << shown(result.text) << texts.notANumberAfter;
        break;
    case ReadKind::EndOfInput:
        err << texts.endOfInput;
        break;
    }
    // Only the failing kinds reach here; each ends the dialogue after one report line.
    err.flush();
    return false;
}

void printHead(std::ostream& out, const DialogueTexts& texts, std::string& line, float base,
               float frequency, float ratio, float cents) {
    line.assign(kRule);
    line += "    f_1  = ";
    appendFixed(line, base, 8, 3);
    line += "\n    f    = ";
    appendFixed(line, frequency, 8, 3);
    line += "\n f / f_1 = ";
    appendFixed(line, ratio, 8, 3);
    line += "\n f / f_1 = ";
    appendFixed(line, cents, 6, 1);
    line += " cent\n";
    line += kRule;
    line += texts.columnHead;
    out << line;
}

} // namespace

const DialogueTexts& dialogueTexts(runtime::Language language) {
    return language == runtime::Language::English ? kEnglish : kTurkish;
}

int runDialogue(std::istream& in, std::ostream& out, std::ostream& err,
                const DialogueTexts& texts) {
    float base = 0.0f;
    float frequency = 0.0f;
    float cents = 0.0f;
    std::string line;

    out << texts.baseRequest;
    if (!request(in, out, err, texts, base)) {
        return EXIT_FAILURE;
    }
    for (;;) {
        out << texts.frequencyRequest;
        if (!request(in, out, err, texts, frequency)) {
            return EXIT_FAILURE;
        }
        // Divided in double and narrowed once to float; a zero base gives infinity or NaN, which
        // the isfinite check turns into the notice.
        const auto ratio =
            static_cast<float>(static_cast<double>(frequency) / static_cast<double>(base));
        // A zero ratio keeps the cents of the previous cycle.
        if (ratio != 0.0f) {
            cents = centsOf(ratio);
        }
        printHead(out, texts, line, base, frequency, ratio, cents);

        // The order matters: NaN fails every comparison, so it would pass the negative test and
        // reach the search if not caught first.
        if (!std::isfinite(ratio)) {
            out << texts.notFinite;
        } else if (ratio < 0.0f) {
            out << texts.negative;
        } else {
            RowPrinter printer(out);
            // On SearchEnd::Exhausted the notice follows whatever rows the printer has already
            // written.
            if (search_fractions(ratio, kStopTolerance, kFilterTolerance, printer) ==
                SearchEnd::Exhausted) {
                out << texts.noFraction;
            }
        }
        // Two star rules close each cycle whatever its outcome.
        out << kStars << kStars;
    }
}

} // namespace tolvane
