// The files made of the genera: a genus as a Scala scale that the fret
// calculator's reader takes as it is, and the list as text.

#include "genus/columns.h"
#include "genus/genus_engine.h"
#include "genus/genus_export.h"
#include "genus/list_line.h"
#include "scala/reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <variant>

namespace genus {
namespace {

// Symbols come back as the two-character cells after the tab with any trailing space kept, so "A+T
// " gives "A+" and "T ". Intervals are the texts between the plus signs without their padding,
// with decimals kept as written.
TEST(SplitLine, TakesTheIntervalsAndSymbolsAsListed) {
    struct Case {
        const char* name;
        const char* line;
        std::vector<std::string> intervals;
        std::vector<std::string> symbols;
    };
    const Case cases[] = {
        {"tetrachord", "  4)  4 +  9 +  9\tB T T ", {"4", "9", "9"}, {"B ", "T ", "T "}},
        {"trichord with a sign", "  1) 13 +  9\tA+T ", {"13", "9"}, {"A+", "T "}},
        {"quarter komas, four digits",
         "1000) 4.25 + 4.5 + 8.25 + 5\tB B K S ",
         {"4.25", "4.5", "8.25", "5"},
         {"B ", "B ", "K ", "S "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto genus = splitLine(c.line);
        ASSERT_TRUE(genus.has_value());
        EXPECT_EQ(genus->intervals, c.intervals);
        EXPECT_EQ(genus->symbols, c.symbols);
    }
    // An empty line, a number without its closing parenthesis, and symbols after a space instead
    // of a tab each give no genus.
    for (const char* bad : {"", "  4  4 +  9\tB T ", "  4)  4 +  9 +  9 B T T "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(splitLine(bad).has_value());
    }
}

// The expected names join the trimmed symbol cells with hyphens, then add an underscore and the
// tonic to two decimals. 0.125 is exact in binary and comes out as 0.12. "/" and ":" become
// underscores, so "B/K:" turns into "B_-K_".
TEST(SclFileName, SymbolsAndTheTonicWithAPoint) {
    struct Case {
        const char* name;
        const char* line;
        double tonic;
        const char* file;
    };
    const Case cases[] = {
        {"initial tonic", "  4)  4 +  9 +  9\tB T T ", 261.6255653005986, "B-T-T_261.63.scl"},
        {"signs kept", "  8)  4 + 13 +  5\tB A+S ", 440, "B-A+-S_440.00.scl"},
        {"a half rounded", "  1)  9 + 13\tT A+", 0.125, "T-A+_0.12.scl"},
        {"characters a name cannot hold", "  1)  9 + 13\tB/K:", 100, "B_-K__100.00.scl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sclFileName(*splitLine(c.line), c.tonic), c.file);
    }
}

// Each degree is the running sum of komas in cents, k × 1200 / 53: 4 gives 90.566038, 13 gives
// 294.339623 and 22 gives 498.113208. The tonic in the description line keeps fifteen significant
// digits.
TEST(ToScl, LineFourOfTheOpeningSettings) {
    const auto genus = splitLine("  4)  4 +  9 +  9\tB T T ");
    EXPECT_EQ(toScl(*genus, 261.6255653005986, "B-T-T_261.63.scl"),
              "! B-T-T_261.63.scl\n"
              "!\n"
              "4 + 9 + 9 (B T T), 1/1 = 261.625565300599 Hz\n"
              " 3\n"
              "!\n"
              " 90.566038\n"
              " 294.339623\n"
              " 498.113208\n");
}

// The fret calculator opens the file as it stands: every pitch is 2^(k/53) for the running
// sum k of the komas, within what six decimals of a cent keep.
TEST(ToScl, FretCalculatorReadsTheRunningSumsOfTheKomas) {
    struct Case {
        const char* name;
        const char* line;
        std::vector<double> sums;
    };
    const Case cases[] = {
        {"trichord", "  1) 13 +  9\tA+T ", {13, 22}},
        {"tetrachord", "  4)  4 +  9 +  9\tB T T ", {4, 13, 22}},
        {"quarter komas", " 12) 4.25 + 13 + 4.75\tB A+B ", {4.25, 17.25, 22}},
        {"thirds", "  2) 4.33 + 8.32 + 9.35\tB K T ", {4.33, 12.65, 22}},
        {"pentachord", "  9)  4 +  9 +  9 +  9\tB T T T ", {4, 13, 22, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = toScl(*splitLine(c.line), 440, "x.scl");
        const auto read = scala::readScala(bytes);
        ASSERT_TRUE(std::holds_alternative<scala::ScalaFile>(read));
        const auto& file = std::get<scala::ScalaFile>(read);
        EXPECT_TRUE(file.firstLineIsComment);
        EXPECT_EQ(file.firstLine, "! x.scl");
        // The count holds one entry per interval, since the 1/1 of the tonic is not listed among
        // the degrees.
        ASSERT_EQ(file.eleman_sayisi, static_cast<int>(c.sums.size()));
        const std::vector<double> ratios = scala::OndalikDonustur(file.dizi_eleman);
        ASSERT_EQ(ratios.size(), c.sums.size());
        // The thirds case shows decimals summing as written, 4.33 + 8.32 = 12.65. The bound of
        // 1e-9 on each ratio leaves room for the cents being rounded to six decimals.
        for (std::size_t j = 0; j < c.sums.size(); ++j)
            EXPECT_NEAR(ratios[j], std::pow(2.0, c.sums[j] / 53), 1e-9) << j;
    }
}

// A list built from integral columns and checked line for line: with span 22 and limit 5 the
// engine must give 62 lines.
TEST(ListText, EveryLineAsShownEachEndingTheLine) {
    GenusInput input;
    for (const Column& c : buildColumns("4", "13", "1.00", SymbolSystem::ArelEzgi)) {
        input.values.push_back(c.value);
        input.symbols.push_back(c.symbol);
        input.included.push_back(true);
    }
    input.lastIndex = 9;
    input.span = "22";
    input.limit = "5";
    GenusEngine engine(input);
    ASSERT_TRUE(engine.compute({true, true, false}));
    const GenusList& list = engine.list();
    ASSERT_EQ(list.size(), 62u);

    // getline strips each newline, so the text must hold exactly one line per row in list order.
    // The last newline is checked on its own, and an empty list gives an empty text, not a lone
    // newline.
    std::istringstream text(listText(list));
    std::string line;
    std::size_t row = 0;
    while (std::getline(text, line)) {
        ASSERT_LT(row, list.size());
        EXPECT_EQ(line, shownLine(list.line(row))) << row;
        ++row;
    }
    EXPECT_EQ(row, list.size());
    EXPECT_EQ(listText(list).back(), '\n');
    EXPECT_EQ(listText(GenusList()), "");
}

// Half-koma steps give rows whose sum is not exact. Passing true makes listText keep only the rows
// for which sumIsExact holds, in the same shown form.
TEST(ListText, ExactSumsOnlyLeaveOutTheRoundedLines) {
    GenusInput input;
    for (const Column& c : buildColumns("4", "13", "0.50", SymbolSystem::ArelEzgi)) {
        input.values.push_back(c.value);
        input.symbols.push_back(c.symbol);
        input.included.push_back(true);
    }
    input.lastIndex = 18;
    input.span = "22";
    input.limit = "5";
    GenusEngine engine(input);
    ASSERT_TRUE(engine.compute({false, true, false}));
    const GenusList& list = engine.list();
    std::string exact;
    for (std::size_t row = 0; row < list.size(); ++row)
        if (list.sumIsExact(row))
            exact += shownLine(list.line(row)) + "\n";
    // If no row were left out the two texts would match, and the check after this one would prove
    // nothing.
    ASSERT_NE(exact.size(), listText(list).size()); // some lines are rounded
    EXPECT_EQ(listText(list, true), exact);
    // 4 + 5.5 + 12.5 reaches the span of 22 exactly and stays. A line ending in 12 before the tab
    // adds up to 21.5 and must not be among them.
    EXPECT_NE(exact.find(" 4 + 5.5 + 12.5"), std::string::npos);
    EXPECT_EQ(exact.find(" 4 + 5.5 + 12\t"), std::string::npos);
}

} // namespace
} // namespace genus
