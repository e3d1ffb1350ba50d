/*
 * Tests for GenusEngine. Inputs are built from buildColumns or from raw value texts, with every
 * column included. compute runs for chosen genus sizes, and the lines are checked against counts,
 * a golden file, and a literal enumeration that calls DahilMi for every ordered sequence. Further
 * tests cover running-sum rounding, small neighbours, span and limit checks, numbering, left-out
 * columns, progress, cancelling, the line limit, the separator, and list_line's padding and symbol
 * display.
 */
#include "genus/columns.h"
#include "genus/genus_engine.h"
#include "genus/list_line.h"
#include "runtime/test_support/separator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace genus {
namespace {

GenusInput inputFrom(const std::vector<Column>& columns, const char* span = "22",
                     const char* limit = "5") {
    GenusInput input;
    for (const Column& c : columns) {
        input.values.push_back(c.value);
        input.symbols.push_back(c.symbol);
        input.included.push_back(true);
    }
    input.lastIndex = static_cast<int>(columns.size()) - 1;
    input.span = span;
    input.limit = limit;
    return input;
}

GenusInput settingsInput(const char* step, const char* span = "22") {
    // Columns 4 to 13 by the given step, with Arel-Ezgi symbols.
    return inputFrom(buildColumns("4", "13", step, SymbolSystem::ArelEzgi), span);
}

// Columns of the given value texts, all included.
GenusInput valuesInput(std::vector<std::string> values, const char* span = "22") {
    // Every symbol is "X ", so only the values decide what is listed.
    std::vector<Column> columns;
    for (auto& v : values)
        columns.push_back({v, "X "});
    return inputFrom(columns, span);
}

std::vector<std::string> linesOf(const GenusList& list) {
    std::vector<std::string> lines;
    // One string per row, in list order, as line(row) gives it.
    for (std::size_t row = 0; row < list.size(); ++row)
        lines.push_back(list.line(row));
    return lines;
}

// Size flags in order: trichords (two intervals), tetrachords (three) and pentachords (four).
constexpr std::array<bool, 3> trichords{true, false, false};
constexpr std::array<bool, 3> tetrachords{false, true, false};
constexpr std::array<bool, 3> pentachords{false, false, true};

TEST(GenusEngine, InitialSettingsListTheFiftySevenTetrachords) {
    GenusEngine engine(settingsInput("1.00"));
    ASSERT_TRUE(engine.compute(tetrachords));
    const auto lines = linesOf(engine.list());
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(engine.genusCount(), 57);
    const std::vector<std::string> firstEight = {
        "  1)  4 +  6 + 12\tB S A ", "  2)  4 +  7 + 11\tB K A ", "  3)  4 +  8 + 10\tB K T ",
        "  4)  4 +  9 +  9\tB T T ", "  5)  4 + 10 +  8\tB T K ", "  6)  4 + 11 +  7\tB A K ",
        "  7)  4 + 12 +  6\tB A S ", "  8)  4 + 13 +  5\tB A+S "};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), firstEight);

    // The whole list, reviewed once by eye.
    std::ifstream golden(KOMA_TEST_DATA_DIR "/initial_tetrachords.txt", std::ios::binary);
    ASSERT_TRUE(golden.good());
    std::string line;
    std::vector<std::string> expected;
    while (std::getline(golden, line))
        expected.push_back(line);
    EXPECT_EQ(lines, expected);
}

TEST(GenusEngine, CountsPerStepAndSize) {
    struct Case {
        const char* name;
        const char* step;
        std::size_t columns;
        std::size_t tri, tetra, penta;
    };
    const Case cases[] = {
        {"whole komas", "1.00", 10, 5, 57, 28},
        {"quarter komas", "0.25", 37, 85, 4001, 8595},
        {"half komas", "0.50", 19, 27, 633, 708},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GenusInput input = settingsInput(c.step);
        EXPECT_EQ(input.values.size(), c.columns);
        GenusEngine engine(input);
        ASSERT_TRUE(engine.compute(trichords));
        EXPECT_EQ(engine.genusCount(), static_cast<std::int64_t>(c.tri));
        ASSERT_TRUE(engine.compute(tetrachords));
        EXPECT_EQ(engine.genusCount(), static_cast<std::int64_t>(c.tetra));
        ASSERT_TRUE(engine.compute(pentachords));
        EXPECT_EQ(engine.genusCount(), static_cast<std::int64_t>(c.penta));
        // Each compute starts a new list, so all three sizes together give the sum of the separate
        // counts: 5 + 57 + 28 = 90 for whole komas.
        ASSERT_TRUE(engine.compute({true, true, true}));
        EXPECT_EQ(engine.genusCount(), static_cast<std::int64_t>(c.tri + c.tetra + c.penta));
    }
}

// What the literal enumeration lists: DahilMi for every ordered sequence of included
// columns, the first interval outermost.
std::vector<std::string> literalLines(const GenusInput& input, const std::array<bool, 3>& sizes) {
    // Calling DahilMi directly appends any accepted sequence to plain's list.
    GenusEngine plain(input);
    std::vector<std::int16_t> inc;
    for (int i = 0; i <= input.lastIndex; ++i)
        if (input.included[static_cast<std::size_t>(i)])
            inc.push_back(static_cast<std::int16_t>(i));
    // All trichords come first, then tetrachords, then pentachords. Within a size the loops run in
    // column order, with the first interval outermost.
    if (sizes[0])
        for (std::int16_t i : inc)
            for (std::int16_t j : inc)
                plain.DahilMi(2, i, j, 0, 0);
    if (sizes[1])
        for (std::int16_t i : inc)
            for (std::int16_t j : inc)
                for (std::int16_t k : inc)
                    plain.DahilMi(3, i, j, k, 0);
    if (sizes[2])
        for (std::int16_t i : inc)
            for (std::int16_t j : inc)
                for (std::int16_t k : inc)
                    for (std::int16_t m : inc)
                        plain.DahilMi(4, i, j, k, m);
    return linesOf(plain.list());
}

GenusInput rangeInput(const char* min, const char* max, const char* step, const char* span = "22",
                      const char* limit = "5") {
    return inputFrom(buildColumns(min, max, step, SymbolSystem::ArelEzgi), span, limit);
}

// The fast enumeration skips what cannot reach the span; it must still list exactly
// what DahilMi lists for every sequence, in the same order.
TEST(GenusEngine, EnumerationAgreesWithDahilMiForEverySequence) {
    constexpr std::array<bool, 3> all{true, true, true};
    GenusInput halfWithoutOne = settingsInput("0.50");
    // In half komas column 3 holds 5.5.
    halfWithoutOne.included[3] = false;
    halfWithoutOne.limit = "6";
    GenusInput wideWithGaps = rangeInput("1", "60", "1.00");
    // Indexes 0, 3, 6 and so on hold 1, 4, 7 and so on, so those sizes drop out.
    for (std::size_t i = 0; i < wideWithGaps.included.size(); i += 3)
        wideWithGaps.included[i] = false; // the smallest included size is 2, not 1
    GenusInput unsorted =
        valuesInput({"40", "-0.5", "11.5", "0", "22", "-22", "10.5", "0.5", "-30"});
    // A negative limit, with sizes deliberately out of order and on both sides of zero.
    unsorted.limit = "-1";

    struct Case {
        const char* name;
        GenusInput input;
        std::array<bool, 3> sizes;
    };
    // The cases include fractional ends, gaps, negative sizes and spans, unsorted values, and
    // infinite sizes and spans. The last case has sums that overflow to infinity. Any skipping in
    // the fast enumeration must not change a single line.
    const Case cases[] = {
        {"half komas, one left out, limit 6", halfWithoutOne, all},
        {"quarter komas 4 to 13", settingsInput("0.25"), all},
        {"quarter komas 1 to 250", rangeInput("1", "250", "0.25"), trichords},
        {"whole komas 1 to 250", rangeInput("1", "250", "1.00"), {true, true, false}},
        {"quarter komas 1.75 to 20.75, sizes up to the span", rangeInput("1.75", "20.75", "0.25"),
         all},
        {"quarter komas 1.25 to 10.75, fractional extremes", rangeInput("1.25", "10.75", "0.25"),
         all},
        {"whole komas 1 to 60, every third left out", wideWithGaps, all},
        {"negative, zero and positive halves", rangeInput("-5.5", "8.5", "0.50", "3", "0"), all},
        {"only negative quarters", rangeInput("-12", "-1", "0.25", "-22", "-3"), all},
        {"unsorted sizes far on both sides of the span", unsorted, all},
        {"infinite sizes", valuesInput({"5", "1e999", "17", "-1e999", "1e308"}), all},
        {"infinite sizes and span", valuesInput({"5", "1e999", "17", "-1e999"}, "1e999"), all},
        {"sums that overflow to an infinite span",
         valuesInput({"1.7e308", "5", "-1.7e308", "1e308"}, "1e999"), all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusEngine fast(c.input);
        ASSERT_TRUE(fast.compute(c.sizes));
        const auto expected = literalLines(c.input, c.sizes);
        // Each case must list something, so the comparison is never between two empty lists.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(linesOf(fast.list()), expected);
    }
}

TEST(GenusEngine, RunningSumRoundsHalvesToEven) {
    struct Case {
        const char* name;
        std::vector<std::string> values;
        const char* span;
        bool listed;
    };
    // The sum is rounded halves to even. 10.25 + 11.25 = 21.5 gives 22, 10.75 + 11.75 = 22.5 gives
    // 22, and 10.25 + 10.25 = 20.5 gives 20, so span 21 fails. "22 komas" reads as 22, while an
    // empty span reads as 0 and matches nothing.
    const Case cases[] = {
        {"21.5 matches 22", {"10.25", "11.25"}, "22", true},
        {"22.5 matches 22", {"10.75", "11.75"}, "22", true},
        {"20.5 matches 20", {"10.25", "10.25"}, "20", true},
        {"20.5 is not 21", {"10.25", "10.25"}, "21", false},
        {"23.5 matches 24", {"11.75", "11.75"}, "24", true},
        {"a fractional span never matches", {"11.25", "11.25"}, "22.5", false},
        {"the span is read leniently", {"11", "11"}, "22 komas", true},
        {"an empty span is 0", {"11", "11"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusEngine engine(valuesInput(c.values, c.span));
        // Two intervals from columns 0 and 1; the last three arguments go unused at this count.
        engine.DahilMi(2, 0, 1, 0, 0);
        EXPECT_EQ(engine.genusCount(), c.listed ? 1 : 0);
    }
}

// The running sum is rounded after each addition, so a listed genus may add up to
// another size than the span; the list says which.
TEST(GenusEngine, ExactSumsOfTheListedGenera) {
    struct Case {
        const char* name;
        GenusInput input;
        std::array<bool, 3> sizes;
        const char* intervals; ///< the row to look at; nullptr for the last one
        double sum;
        bool exact;
    };
    const Case cases[] = {
        {"halves rounded up and down", valuesInput({"4", "5.5", "11.5"}), tetrachords,
         "4 + 5.5 + 11.5", 21, false},
        {"whole sizes", settingsInput("1.00"), tetrachords, " 4 +  9 +  9", 22, true},
        // In binary 8.29 + 8.62 + 5.09 comes out a little below 22.
        {"decimal sizes", valuesInput({"8.29", "8.62", "5.09"}), tetrachords, "8.29 + 8.62 + 5.09",
         22, true},
        {"1 to 30 in quarters ends past the span",
         inputFrom(buildColumns("1", "30", "0.25", SymbolSystem::ArelEzgi), "53"), pentachords,
         nullptr, 54, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusEngine engine(c.input);
        ASSERT_TRUE(engine.compute(c.sizes));
        const GenusList& list = engine.list();
        ASSERT_FALSE(list.empty());
        // By default the last row is checked; otherwise the first row containing the interval
        // text.
        std::size_t row = list.size() - 1;
        if (c.intervals != nullptr) {
            row = 0;
            while (row < list.size() && list.line(row).find(c.intervals) == std::string::npos)
                ++row;
            ASSERT_LT(row, list.size());
        }
        EXPECT_NEAR(list.exactSum(row), c.sum, 1e-9) << list.line(row);
        EXPECT_EQ(list.sumIsExact(row), c.exact) << list.line(row);
    }
}

TEST(GenusEngine, SmallNeighboursAreRefusedButNotFirstAndLast) {
    // Columns 0..2 hold 4, 5 and 13; the limit is 5.
    struct Case {
        const char* name;
        std::int16_t adet, p, q, r, l;
        bool listed;
    };
    // Columns 0 to 2 hold 4, 5 and 13 with limit 5. Adjacent 4 and 5 refuse a genus, while 4 and 5
    // as first and last interval do not touch.
    const Case cases[] = {
        {"4 + 5 + 13 refused", 3, 0, 1, 2, 0, false},
        {"4 + 13 + 5 listed", 3, 0, 2, 1, 0, true},
        {"13 + 4 + 5 refused", 3, 2, 0, 1, 0, false},
        {"5 + 13 + 4 listed: first and last are no neighbours", 3, 1, 2, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusEngine engine(valuesInput({"4", "5", "13"}));
        engine.DahilMi(c.adet, c.p, c.q, c.r, c.l);
        EXPECT_EQ(engine.genusCount(), c.listed ? 1 : 0);
    }
}

TEST(GenusEngine, SpanWithFractionListsNothing) {
    // A span of 22.5 never equals any rounded sum, so even all sizes in quarters list nothing.
    GenusEngine engine(settingsInput("0.25", "22.5"));
    ASSERT_TRUE(engine.compute({true, true, true}));
    EXPECT_EQ(engine.genusCount(), 0);
}

TEST(GenusEngine, SpanAndLimitThatCannotListAnything) {
    struct Case {
        const char* name;
        const char* span;
        const char* limit;
        SpanProblem problem;
    };
    // A fractional limit is accepted, but the span must be whole. Here the span is read strictly,
    // so "22 komas" is not a number, unlike in the engine. When both are bad, the span is reported
    // first.
    const Case cases[] = {
        {"initial settings", "22", "5", SpanProblem::None},
        {"fractional limit", "22", "5.5", SpanProblem::None},
        {"span with a fraction", "22.5", "5", SpanProblem::SpanNotWhole},
        {"empty span", "", "5", SpanProblem::SpanNotANumber},
        {"span with letters after the number", "22 komas", "5", SpanProblem::SpanNotANumber},
        {"limit not a number", "22", "x", SpanProblem::LimitNotANumber},
        {"both, the span first", "x", "", SpanProblem::SpanNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both texts go through localised before the check.
        EXPECT_EQ(checkSpanAndLimit(runtime::testing::localised(c.span),
                                    runtime::testing::localised(c.limit)),
                  c.problem);
    }
}

TEST(GenusEngine, NumberingRunsOnAcrossSizesAndPastOneThousand) {
    GenusEngine engine(settingsInput("1.00"));
    // Whole komas give 5 trichords and 57 tetrachords, 62 lines in all. The tetrachords go on
    // numbering from 6.
    ASSERT_TRUE(engine.compute({true, true, false}));
    const auto lines = linesOf(engine.list());
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[4].substr(0, 5), "  5) ");
    EXPECT_EQ(lines[5], "  6)  4 +  6 + 12\tB S A ");

    GenusEngine quarters(settingsInput("0.25"));
    ASSERT_TRUE(quarters.compute(tetrachords));
    // Numbers pad to three characters up to 999, then widen: 99 fits with padding, while 1000
    // fills four.
    EXPECT_EQ(quarters.list().line(98).substr(0, 6), " 99)  ");
    EXPECT_EQ(quarters.list().line(99).substr(0, 5), "100) ");
    EXPECT_EQ(quarters.list().line(999).substr(0, 6), "1000) ");
}

TEST(GenusEngine, UncheckedColumnDropsItsGeneraWithoutRebuilding) {
    GenusInput input = settingsInput("1.00");
    GenusEngine all(input);
    ASSERT_TRUE(all.compute(tetrachords));
    // Column 3 is the fourth column, 4 + 3 = 7.
    input.included[3] = false; // the column of 7
    GenusEngine without(input);
    ASSERT_TRUE(without.compute(tetrachords));
    // The interval fields of a line, as the list shows them.
    auto usesSeven = [](const std::string& line) {
        // Skips the five-character number prefix; this holds up to three digits, and the
        // whole-koma list has 57 lines.
        const std::string fields = line.substr(5, line.find('\t') - 5);
        // Values are padded to two characters, so 7 shows as " 7". The added outer blanks let a 7
        // in the first or last field match "  7 " too.
        return (" " + fields + " ").find("  7 ") != std::string::npos;
    };
    std::size_t withSeven = 0;
    for (const std::string& line : linesOf(all.list()))
        if (usesSeven(line))
            ++withSeven;
    EXPECT_GT(withSeven, 0u);
    // Leaving out a column removes exactly the genera that use it, with no others lost or added.
    EXPECT_EQ(without.list().size(), all.list().size() - withSeven);
    for (const std::string& line : linesOf(without.list()))
        EXPECT_FALSE(usesSeven(line)) << line;
}

TEST(GenusEngine, NothingIsTriedWithoutColumnsOrIncludedBoxes) {
    GenusInput none = settingsInput("1.00");
    // No included column means no sequence is tried at all.
    none.included.assign(none.included.size(), false);
    GenusEngine unchecked(none);
    ASSERT_TRUE(unchecked.compute({true, true, true}));
    EXPECT_EQ(unchecked.genusCount(), 0);

    GenusInput negative = valuesInput({"11"});
    // lastIndex -1 means no columns, even though one value is present.
    negative.lastIndex = -1;
    GenusEngine empty(negative);
    ASSERT_TRUE(empty.compute({true, true, true}));
    EXPECT_EQ(empty.genusCount(), 0);

    GenusEngine single(valuesInput({"11"}));
    ASSERT_TRUE(single.compute(trichords));
    // One column pairs with itself: 11 + 11 = 22.
    EXPECT_EQ(linesOf(single.list()), std::vector<std::string>{"  1) 11 + 11\tX X "});
}

TEST(GenusEngine, ProgressReportsAndCancels) {
    GenusEngine engine(settingsInput("0.25"));
    std::vector<double> seen;
    // The callback gets progress values that never fall, from 0 to below 1. Returning true lets
    // the run go on.
    EXPECT_TRUE(engine.compute({true, true, true}, [&](double done) {
        seen.push_back(done);
        return true;
    }));
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 0.0);
    EXPECT_LT(seen.back(), 1.0);

    int calls = 0;
    // Returning false past the halfway point cancels the run. compute returns false, and the list
    // falls short of the full 12681.
    EXPECT_FALSE(engine.compute({true, true, true}, [&](double done) {
        ++calls;
        return done < 0.5;
    }));
    EXPECT_LT(engine.genusCount(), 85 + 4001 + 8595);
}

TEST(GenusEngine, StopsPastItsLineLimit) {
    struct Case {
        const char* name;
        std::array<bool, 3> sizes;
        std::size_t limit;
        bool finished;
    };
    // The limit caps the number of lines. Quarter trichords number 85, so 84 overflows and 85 fits
    // exactly, and 12681 is the full count for all three sizes. Overflowing makes compute return
    // false and tooMany true, and the list never exceeds the limit.
    const Case cases[] = {
        {"trichords over", trichords, 84, false},
        {"trichords exactly", trichords, 85, true},
        {"tetrachords over", tetrachords, 4000, false},
        {"pentachords over", pentachords, 100, false},
        {"all under", {true, true, true}, 12681, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenusEngine engine(settingsInput("0.25"));
        engine.setLimit(c.limit);
        EXPECT_EQ(engine.compute(c.sizes), c.finished);
        EXPECT_EQ(engine.tooMany(), !c.finished);
        EXPECT_LE(engine.list().size(), c.limit);
    }
}

TEST(GenusEngine, ListIsTheSameUnderEitherSeparator) {
    std::vector<std::string> point;
    std::vector<std::string> comma;
    for (char separator : {'.', ','}) {
        runtime::testing::ScopedSeparator scope(separator);
        GenusEngine engine(settingsInput("0.33"));
        // Thirds make value texts such as 4.33, which the list writes with a point whichever
        // separator is set.
        ASSERT_TRUE(engine.compute({true, true, false}));
        (separator == '.' ? point : comma) = linesOf(engine.list());
    }
    EXPECT_FALSE(point.empty());
    EXPECT_EQ(point, comma);
    EXPECT_NE(point.back().find("4.33"), std::string::npos) << point.back();
}

TEST(ListLine, FieldsArePaddedNeverCut) {
    struct Case {
        const char* name;
        std::int64_t number;
        const char* expected;
    };
    const Case cases[] = {
        {"one digit", 4, "  4) "},
        {"three digits", 999, "999) "},
        {"four digits", 1000, "1000) "},
        {"past 16 bits", 40000, "40000) "},
        {"past single precision", 123456789, "123456789) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fnsDesen(c.number, 3), c.expected);
    }
    std::string s = "4";
    EXPECT_EQ(fnsDesen2(s, 2), " 4");
    // fnsDesen2 pads in place, so the argument itself changes.
    EXPECT_EQ(s, " 4");
    std::string wide = "4.25";
    EXPECT_EQ(fnsDesen2(wide, 2), "4.25");
}

TEST(ListLine, ShownSymbolsStandApart) {
    struct Case {
        const char* name;
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {"plain symbols", "  4)  4 +  9 +  9\tB T T ", "  4)  4 +  9 +  9\tB T T"},
        {"a sign before a letter", "  8)  4 + 13 +  5\tB A+S ", "  8)  4 + 13 +  5\tB A+ S"},
        {"two signs", " 12) 13 + 13\tA+A+", " 12) 13 + 13\tA+ A+"},
        {"a minus", "  1)  8 + 11\tT-A-", "  1)  8 + 11\tT- A-"},
        {"no tab", "  1)  4", "  1)  4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownLine(c.line), c.shown);
    }
}

} // namespace
} // namespace genus
