/*
 * Turns one line of input into a float or a verdict. readValue takes lines from the stream, passes
 * over blank ones, reports a line that starts with ',' or '/' as Keep and a drained stream as
 * EndOfInput, and otherwise hands the first token to parseNumber. parseNumber accepts an optional
 * sign, digits with at most one point, and an optional exponent led by E, D or Q in either case.
 * It rewrites the magnitude with 'e' for std::from_chars, and turns an out-of-range result into
 * infinity or zero.
 */
#include "ratio_console/number_reader.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace tolvane {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
}

} // namespace

bool parseNumber(std::string_view token, float& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }

    // The magnitude is rewritten with "e" as the exponent letter for from_chars;
    // the decimal order of its leading digit decides the side of an overflow.
    std::string magnitude;
    int digits = 0;
    int wholeDigits = 0;
    // Counts zeros before the first nonzero digit on both sides of the point, so "0.001" gives 3.
    int leadingZeros = 0;
    bool seenNonZero = false;
    bool seenPoint = false;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (isDigit(c)) {
            if (c != '0') {
                seenNonZero = true;
            } else if (!seenNonZero) {
                ++leadingZeros;
            }
            ++digits;
            if (!seenPoint) {
                ++wholeDigits;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            // Any other character ends the mantissa, including a second point.
            break;
        }
        magnitude += c;
    }
    // A lone sign, a lone point or an empty token is refused.
    if (digits == 0) {
        return false;
    }

    long exponent = 0;
    if (i < token.size()) {
        // Trailing text that is not an exponent, as in "440Hz", refuses the whole token.
        if (!isExponentLetter(token[i])) {
            return false;
        }
        ++i;
        magnitude += 'e';
        bool negativeExponent = false;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            negativeExponent = token[i] == '-';
            if (negativeExponent) {
                magnitude += '-';
            }
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < token.size() && isDigit(token[i]); ++i) {
            // The value stops growing past a million, so a long digit run cannot overflow the
            // long; it only picks the side of an overflow.
            if (exponent < 1000000) {
                exponent = exponent * 10 + (token[i] - '0');
            }
            magnitude += token[i];
        }
        // An exponent needs at least one digit and must end the token: "4e" and "4e5x" are
        // refused.
        if (i == exponentStart || i != token.size()) {
            return false;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    float parsed = 0.0f;
    const auto result =
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), parsed);
    if (result.ptr != magnitude.data() + magnitude.size()) {
        return false;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Order of the leading digit: above 0 only when the number is large.
        const long order = exponent + wholeDigits - leadingZeros - 1;
        parsed = order > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (result.ec != std::errc()) {
        return false;
    }
    // The sign is applied last, so "-0" yields -0.0f.
    value = negative ? -parsed : parsed;
    return true;
}

ReadResult readValue(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        // Drops the carriage return of CRLF input, which would otherwise end the token as a bad
        // character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) {
            continue;
        }
        if (line[start] == ',' || line[start] == '/') {
            return ReadResult{ReadKind::Keep, 0.0f, {}};
        }
        // The token stops at a blank, tab, comma or slash, so "440,5", "3/2" and "440 660" read as
        // their first number and the rest of the line is dropped.
        const std::size_t end = line.find_first_of(" \t,/", start);
        const std::string_view token =
            std::string_view(line).substr(start, end == std::string::npos ? end : end - start);
        ReadResult result;
        if (parseNumber(token, result.value)) {
            result.kind = ReadKind::Value;
        } else {
            result.kind = ReadKind::NotANumber;
            result.text = std::string(token);
        }
        return result;
    }
    return ReadResult{ReadKind::EndOfInput, 0.0f, {}};
}

} // namespace tolvane
