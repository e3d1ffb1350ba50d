/*
 * Tests how fraction input is read and formatted: the leading-number prefix, fraction text, the
 * tolerance field, the ratio label and the four items of a result row. Each test is a table of
 * named cases run under SCOPED_TRACE, so a failure names its case. The fraction test also reads
 * each reported readAs text again. The leading-number test checks that the prefix reads to the
 * same value as the full text.
 */
#include "ratio_calculator/fraction_input.h"

#include "runtime/numbers.h"
#include "runtime/test_support/separator.h"

#include <gtest/gtest.h>

namespace bexaro {
namespace {

using runtime::testing::localised;
using Problem = FractionInput::Problem;

// The prefix may hold blanks, one point, and an exponent with blanks and a sign. It stops at a
// comma or at a second point. A trailing exponent letter, with or without a sign but with no
// digits, is dropped, so "1e+x" keeps only "1".
TEST(FractionInput, LeadingNumberIsWhatTheReadingTakes) {
    struct Case {
        const char* name;
        const char* text;
        const char* leading;
    };
    const Case cases[] = {
        {"all of it", "1.41421", "1.41421"},
        {"stops at a comma", "3,5", "3"},
        {"blanks inside count", " 1 2a", " 1 2"},
        {"exponent", " 4.4E2x", " 4.4E2"},
        {"exponent with blanks and sign", "4.4 e - 2 ", "4.4 e - 2"},
        {"letter without digits", "1e", "1"},
        {"letter and sign without digits", "1e+x", "1"},
        {"second point", "1.2.3", "1.2"},
        {"sign", "-0.5;", "-0.5"},
        {"point alone", ".", ""},
        {"sign alone", "-", ""},
        {"letters", "abc", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leadingNumber(c.text), c.leading);
        // Reading the prefix leniently must give the same value as reading the whole text, so
        // leadingNumber marks exactly the part readLenient uses, including the empty prefix for
        // "abc" and "".
        EXPECT_EQ(runtime::readLenient(leadingNumber(c.text)), runtime::readLenient(c.text));
    }
}

TEST(FractionInput, ReadsTheFraction) {
    struct Case {
        const char* name;
        const char* text;
        Problem problem;
        float ratio;
        const char* readAs; // "" when every character was read
        bool stoppedAtComma;
    };
    // A comma ends a number, so "3,5/2" reads as 3/2 = 1.5 with readAs "3/2". Zero or negative
    // terms, a missing term, and values that overflow or underflow a float give BadNumber. Text
    // without a slash, including the empty text, gives NoSlash.
    const Case cases[] = {
        {"plain", "3/2", Problem::None, 1.5f, "", false},
        {"blanks", " 7 / 4 ", Problem::None, 1.75f, "", false},
        {"comma ends the numerator", "3,5/2", Problem::None, 1.5f, "3/2", true},
        {"comma ends the denominator", " 3 / 2,5 ", Problem::None, 1.5f, "3/2", true},
        {"point whatever the region", "1.41421/1", Problem::None, 1.41421f, "", false},
        {"first slash", "6/4/2", Problem::None, 1.5f, "6/4", false},
        {"letters after", "7/4x", Problem::None, 1.75f, "7/4", false},
        {"no slash", "32", Problem::NoSlash, 0, "", false},
        {"empty", "", Problem::NoSlash, 0, "", false},
        {"letters", "abc/2", Problem::BadNumber, 0, "", false},
        {"no denominator", "3/", Problem::BadNumber, 0, "", false},
        {"zero numerator", "0/5", Problem::BadNumber, 0, "", false},
        {"negative numerator", "-3/2", Problem::BadNumber, 0, "", false},
        {"negative denominator", "3/-2", Problem::BadNumber, 0, "", false},
        {"beyond a single", "1e300/1e-300", Problem::BadNumber, 0, "", false},
        {"below a single", "1e-300/1e300", Problem::BadNumber, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FractionInput in = readFraction(c.text);
        EXPECT_EQ(in.problem, c.problem);
        // The ratio, readAs and the comma flag are compared only when there is no problem, because
        // the tables leave them zero otherwise.
        if (c.problem == Problem::None) {
            EXPECT_EQ(in.ratio, c.ratio);
            EXPECT_EQ(in.readAs, c.readAs);
            EXPECT_EQ(in.stoppedAtComma, c.stoppedAtComma);
            // Reading readAs again must give the same ratio and an empty readAs, so the reported
            // text is complete on its own.
            if (!in.readAs.empty()) {
                EXPECT_EQ(readFraction(in.readAs).ratio, in.ratio) << "the text used reads alike";
                EXPECT_EQ(readFraction(in.readAs).readAs, "");
            }
        }
    }
}

// Labels start with a blank, drop the 0 before the point, and round to six decimals: 2/3 =
// 0.6666667 becomes " .666667". A value too small for that pattern falls back to exponent form.
TEST(FractionInput, RatioLabel) {
    struct Case {
        const char* name;
        float ratio;
        std::string text;
    };
    const Case cases[] = {
        {"3/2", 1.5f, " 1.5"},
        {"3/4: no 0 before the point", 0.75f, " .75"},
        {"1/1", 1.0f, " 1"},
        {"six decimals", 1.41421f, " 1.41421"},
        {"rounded to six decimals", 2.0f / 3, " .666667"},
        {"too small for the pattern", 1e-7f, localised("1E-07")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reoranText(c.ratio), c.text);
    }
}

// Above 0.01 gives TooLarge, zero or negative gives NotPositive, and no leading number gives
// NotANumber. Every problem puts 0.001 in value. "0,005" reads only "0", so it is NotPositive and
// ",005" is left in unread.
TEST(FractionInput, ToleranceGuards) {
    using Why = Tolerance::Problem;
    struct Case {
        const char* name;
        const char* text;
        float value;
        Why problem;
        const char* read;
        const char* unread;
    };
    const Case cases[] = {
        {"default", "0.001", 0.001f, Why::None, "0.001", ""},
        {"0.01 stays", "0.01", 0.01f, Why::None, "0.01", ""},
        {"0.005", " 0.005 ", 0.005f, Why::None, "0.005", ""},
        {"0.005 and letters", "0.005abc", 0.005f, Why::None, "0.005", "abc"},
        {"0.011", "0.011", 0.001f, Why::TooLarge, "0.011", ""},
        {"huge", "1e400", 0.001f, Why::TooLarge, "1e400", ""},
        {"zero", "0", 0.001f, Why::NotPositive, "0", ""},
        {"negative", "-0.005", 0.001f, Why::NotPositive, "-0.005", ""},
        {"comma reads as 0", "0,005", 0.001f, Why::NotPositive, "0", ",005"},
        {"empty", "", 0.001f, Why::NotANumber, "", ""},
        {"letters", "abc", 0.001f, Why::NotANumber, "", "abc"},
        {"comma first", ",005", 0.001f, Why::NotANumber, "", ",005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tolerance t = readTolerance(c.text);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.problem, c.problem);
        EXPECT_EQ(t.replaced, c.problem != Why::None);
        EXPECT_EQ(t.read, c.read);
        EXPECT_EQ(t.unread, c.unread);
    }
}

// The items are the fraction with two blanks on each side of the slash, the value, the centhata
// between blanks, and the bagilhata with no 0 before the point. A zero bagilhata shows as ".".
TEST(FractionInput, RowItems) {
    struct Case {
        const char* name;
        sonuc row;
        std::array<std::string, 4> items;
    };
    const Case cases[] = {
        {"exact", {3, 2, 1.5f, 0, 0.0f}, {"3  /  2", localised("   1.5  "), " 0 ", localised(".")}},
        {"root of two",
         {41, 29, 41.0f / 29, 1, 0.0002608f},
         {"41  /  29", localised("   1.413793  "), " 1 ", localised(".0002608")}},
        {"proper fraction",
         {159, 238, 159.0f / 238, 2, 0.001f},
         {"159  /  238", localised("   .668067  "), " 2 ", localised(".001")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowItems(c.row), c.items);
    }
}

} // namespace
} // namespace bexaro
