/*
 * Reads the fraction and tolerance boxes of the fraction finder and builds the texts shown from a
 * ratio or a result row. A Cursor steps over a text with blanks left out, so leadingNumber can
 * mark the span that runtime::readLenient takes. readFraction and readTolerance take their values
 * from readLenient, then use that span to report what was typed but not read. reoranText and
 * rowItems format the ratio label and the four print items of a row.
 */
#include "ratio_calculator/fraction_input.h"

#include "runtime/numbers.h"

#include <cmath>

namespace bexaro {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/** Steps over the characters of a text as the lenient reading sees them, blanks left out. */
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_text(text) {
        // Blanks before the first character are passed over here, so peek at once sees the first
        // character that counts.
        skipBlanks();
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    void next() {
        ++m_at;
        // Blanks after each character are skipped too, so a number with blanks inside it, such as
        // "1 2", is read on as one number.
        skipBlanks();
    }
    std::size_t at() const { return m_at; }
    void moveTo(std::size_t at) { m_at = at; }

private:
    void skipBlanks() {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
    }
    std::string_view m_text;
    std::size_t m_at = 0;
};

/** The text without the blanks, tabs and line feeds at either end, which no reading counts. */
std::string trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

/** The unread rest of a text after its leading number, trimmed. */
std::string unreadRest(std::string_view text) {
    return trimmed(text.substr(leadingNumber(text).size()));
}

} // namespace

std::string_view leadingNumber(std::string_view text) {
    Cursor c(text);
    // This only moves past characters that were taken, so trailing blanks and an unfinished
    // exponent stay out of the span: "1e" gives "1".
    std::size_t end = 0; // just past the last character read
    if (c.peek() == '+' || c.peek() == '-')
        c.next();
    bool digits = false;
    bool seenPoint = false;
    // A second point ends the number: "1.2.3" gives "1.2".
    while (!c.atEnd() && (isDigit(c.peek()) || (c.peek() == '.' && !seenPoint))) {
        digits = digits || isDigit(c.peek());
        seenPoint = seenPoint || c.peek() == '.';
        end = c.at() + 1;
        c.next();
    }
    // A sign or a point with no digit gives an empty span.
    if (!digits)
        return text.substr(0, 0);
    // An exponent counts only when digits follow its letter and sign.
    const char e = c.peek();
    // Letters d and D count as an exponent just as e and E do.
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        c.next();
        if (c.peek() == '+' || c.peek() == '-')
            c.next();
        while (isDigit(c.peek())) {
            end = c.at() + 1;
            c.next();
        }
    }
    return text.substr(0, end);
}

FractionInput readFraction(std::string_view text) {
    FractionInput input;
    // Only the first slash splits the text; in "3/2/5" the right side "2/5" leaves "/5" unread, so
    // readAs becomes "3/2".
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        input.problem = FractionInput::Problem::NoSlash;
        return input;
    }
    const std::string_view left = text.substr(0, slash);
    const std::string_view right = text.substr(slash + 1);
    const double pay = runtime::readLenient(left);
    const double payda = runtime::readLenient(right);
    // A quotient beyond the single range turns into infinity or 0 here, and the test below rejects
    // both.
    const float ratio = static_cast<float>(pay / payda);
    // !(ratio > 0) also rejects NaN and the negative ratios that one negative side gives.
    if (pay == 0 || payda == 0 || !(ratio > 0) || !std::isfinite(ratio)) {
        input.problem = FractionInput::Problem::BadNumber;
        return input;
    }
    input.ratio = ratio;
    const std::string leftRest = unreadRest(left);
    const std::string rightRest = unreadRest(right);
    if (!leftRest.empty() || !rightRest.empty()) {
        input.readAs = trimmed(leadingNumber(left)) + "/" + trimmed(leadingNumber(right));
        // rfind(',', 0) == 0 asks whether the rest starts with a comma: "3,5/2" leaves ",5".
        input.stoppedAtComma = leftRest.rfind(',', 0) == 0 || rightRest.rfind(',', 0) == 0;
    }
    return input;
}

std::string reoranText(float ratio) {
    try {
        return runtime::blankPrefixedText(runtime::readReal(runtime::format(ratio, "###.######")));
    } catch (const runtime::TypeMismatch&) {
        // "###.######" leaves only the separator for ratios below 0.0000005.
        return runtime::numberToText(ratio);
    } catch (const runtime::Overflow&) {
        // Either failure of the formatted round trip falls back to the plain number-to-text form.
        return runtime::numberToText(ratio);
    }
}

Tolerance readTolerance(std::string_view text) {
    Tolerance t;
    t.read = trimmed(leadingNumber(text));
    t.unread = unreadRest(text);
    const float value = static_cast<float>(runtime::readLenient(text));
    // The checks run in order: "abc" is NotANumber, "0.011" is TooLarge, and "0,005", read as 0,
    // is NotPositive.
    if (t.read.empty())
        t.problem = Tolerance::Problem::NotANumber;
    else if (value > 0.01f)
        t.problem = Tolerance::Problem::TooLarge;
    else if (!(value > 0))
        t.problem = Tolerance::Problem::NotPositive;
    t.replaced = t.problem != Tolerance::Problem::None;
    // A replaced tolerance keeps the default 0.001 from the struct.
    if (!t.replaced)
        t.value = value;
    return t;
}

// The four items come in the order of rowColumns: fraction, value, cent error, relative error.
std::array<std::string, 4> rowItems(const sonuc& row) {
    return {runtime::format(row.pay, "#####") + "  /  " + runtime::format(row.payda, "#####"),
            runtime::format(row.deger, "   ####.######  "), runtime::printedNumber(row.centhata),
            runtime::format(row.bagilhata, "###.########")};
}

} // namespace bexaro
