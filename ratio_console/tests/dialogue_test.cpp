/*
 * Runs runDialogue end to end over string streams and checks whole transcripts against golden
 * files, chosen lines of edge cases, the reports on standard error and the exit status. It also
 * checks the layout rules of both languages' texts. Every run here ends on the end of its input or
 * on a non-number, so each case expects EXIT_FAILURE together with one of those reports.
 */
#include "ratio_console/dialogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// Standard output, standard error and the exit status of one run.
struct Transcript {
    std::string out;
    std::string err;
    int status = 0;
};

// The whole input string stands in for standard input; the run ends when the string is used up.
Transcript run(const std::string& input, runtime::Language language = runtime::Language::Turkish) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Transcript t;
    t.status = runDialogue(in, out, err, dialogueTexts(language));
    t.out = out.str();
    t.err = err.str();
    return t;
}

std::string golden(const char* name) {
    // Binary mode keeps line endings as stored, so the golden comparison is byte for byte. A
    // missing file is reported, and the empty text then fails the comparison.
    std::ifstream file(std::string(KOMA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// getline drops each '\n'; a final newline adds no empty line, and an unterminated last line still
// counts.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Expects `wanted` as whole lines of `text`, in this order (others may stand between).
void expectLinesInOrder(const std::string& text, const std::vector<std::string>& wanted) {
    const std::vector<std::string> lines = linesOf(text);
    std::size_t at = 0;
    for (const std::string& want : wanted) {
        while (at < lines.size() && lines[at] != want) {
            ++at;
        }
        // ASSERT_LT returns only from this helper, and the calling test goes on to its next
        // checks.
        ASSERT_LT(at, lines.size()) << "missing, or out of order: \"" << want << "\"\n" << text;
        // The next wanted line is searched after this match, so a line listed twice, such as
        // kStars, must occur twice.
        ++at;
    }
}

using runtime::Language;

// The end-of-input reports on standard error; like every text of the dialogue they start with a
// space.
const std::string kEndOfInput = " girdi sonu: frekans okunamadi\n";
const std::string kEndOfInputEnglish = " end of input: no frequency read\n";
// The rule under the column heads: 62 characters, bars at columns 16, 34 and 46, as the layout
// test demands of the heads.
const std::string kColumnRule = " --------------|-----------------|-----------|----------------";
const std::string kStars = " *************************************************************";

TEST(Dialogue, PrintsCyclesByteForByte) {
    struct Case {
        const char* name;
        Language language;
        const char* input;
        const char* file;
    };
    // The second case reads only "440" from "440 660", so it matches the same golden file as the
    // first; the blank and whitespace-only lines of the fourth case are passed over.
    const Case cases[] = {
        {"440 then 523.25", Language::Turkish, "440\n523.25\n", "cycle_523_25.txt"},
        {"440 then 660", Language::Turkish, "440\n660\n", "cycle_660.txt"},
        {"second value of the first line discarded", Language::Turkish, "440 660\n523.25\n",
         "cycle_523_25.txt"},
        {"blank lines passed over", Language::Turkish, "\n440\n   \n\t\n523.25\n",
         "cycle_523_25.txt"},
        {"English: 440 then 523.25", Language::English, "440\n523.25\n", "cycle_523_25_en.txt"},
        {"English: 440 then 660", Language::English, "440\n660\n", "cycle_660_en.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transcript t = run(c.input, c.language);
        EXPECT_EQ(t.out, golden(c.file));
        EXPECT_EQ(t.err, c.language == Language::English ? kEndOfInputEnglish : kEndOfInput);
        EXPECT_EQ(t.status, EXIT_FAILURE);
    }
}

TEST(Dialogue, RunsCycleAfterCycle) {
    const std::string second = golden("cycle_660.txt");
    std::size_t promptsEnd = 0;
    // The first three lines of that file are the base request and the two-line frequency request,
    // as the end-of-input cases show, so what remains is the 660 cycle and the prompt after it.
    for (int line = 0; line < 3; ++line) {
        promptsEnd = second.find('\n', promptsEnd) + 1;
    }
    const Transcript t = run("440\n523.25\n660\n");
    // The second cycle reuses f_1 = 440, so its output must equal the 660 transcript without its
    // opening prompts.
    EXPECT_EQ(t.out, golden("cycle_523_25.txt") + second.substr(promptsEnd));
    EXPECT_EQ(t.err, kEndOfInput);
}

TEST(Dialogue, EdgeCasesShowTheirLines) {
    struct Case {
        const char* name;
        const char* input;
        std::vector<std::string> lines;
    };
    // Tail of a row whose two error fields are both zero.
    const std::string zeroErrors = "    0.000  |   0.000";
    // Each case lists only the lines it pins down; "f = 0 repeats the previous cents" pins that a
    // ratio of 0 prints the cents of the cycle before (0.0 in the first). "1e50" reads as
    // infinity, and a ',' given for f_1 leaves f_1 at 0, so the ratio is not finite.
    const Case cases[] = {
        {"f equal to f_1",
         "440\n440\n",
         {" f / f_1 =    1.000", " f / f_1 =    0.0 cent",
          "      1/     1 |    1.000        |" + zeroErrors}},
        {"f = 0 in the first cycle",
         "440\n0\n",
         {" f / f_1 =    0.000", " f / f_1 =    0.0 cent",
          "      0/     1 |    0.000        |" + zeroErrors}},
        {"f = 0 repeats the previous cents",
         "440\n660\n0\n",
         {" f / f_1 =  702.0 cent", "      3/     2 |    1.500        |" + zeroErrors,
          " f / f_1 =    0.000", " f / f_1 =  702.0 cent",
          "      0/     1 |    0.000        |" + zeroErrors}},
        {"ratio 0.5 does not fit the cents field",
         "440\n220\n",
         {" f / f_1 =    0.500", " f / f_1 = ****** cent",
          "      1/     2 |    0.500        |" + zeroErrors}},
        {"ratio 400 does not fit the cents field",
         "1\n400\n",
         {" f / f_1 =  400.000", " f / f_1 = ****** cent",
          "    400/     1 |  400.000        |" + zeroErrors}},
        {"10000 Hz does not fit", "10000\n10000\n", {"    f_1  = ********", "    f    = ********"}},
        {"9999.999 Hz fits", "440\n9999.999\n", {"    f    = 9999.999"}},
        {"440,5 read as 440", "440\n440,5\n", {"    f    =  440.000", " f / f_1 =    1.000"}},
        {"3/2 read as 3",
         "1\n3/2\n",
         {"    f    =    3.000", "      3/     1 |    3.000        |" + zeroErrors}},
        {"exponents", "4.4E2\n6.6d2\n", {"    f_1  =  440.000", "    f    =  660.000"}},
        {"null value keeps f",
         "440\n660\n,\n",
         {"    f    =  660.000", kStars, kStars, "    f    =  660.000"}},
        {"slash keeps f",
         "440\n660\n/\n",
         {"    f    =  660.000", kStars, kStars, "    f    =  660.000"}},
        {"null value leaves the base frequency at 0",
         ",\n440\n",
         {"    f_1  =    0.000", " f / f_1 = ********", " f / f_1 = ****** cent", kColumnRule,
          " oran sonlu bir sayi degil; kesir aranmadi", kStars, kStars}},
        {"zero over zero",
         "0\n0\n",
         {" f / f_1 = ********", " f / f_1 = ****** cent",
          " oran sonlu bir sayi degil; kesir aranmadi"}},
        {"infinite frequency",
         "440\n1e50\n",
         {"    f    = ********", " oran sonlu bir sayi degil; kesir aranmadi"}},
        {"negative frequency",
         "440\n-660\n",
         {"    f    = -660.000", " f / f_1 =   -1.500", " f / f_1 = ****** cent", kColumnRule,
          " oran negatif; kesir aranmadi", kStars}},
        {"negative after a positive cycle keeps going",
         "440\n-660\n660\n",
         {" oran negatif; kesir aranmadi", " f / f_1 =  702.0 cent"}},
        {"ratio too small for the walk",
         "440\n1e-7\n",
         {kColumnRule, " tolerans icinde kesir bulunamadi", kStars, kStars}},
        {"ratio too large for 32 bits",
         "0.001\n3000000\n",
         {"    f    = ********", " tolerans icinde kesir bulunamadi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transcript t = run(c.input);
        expectLinesInOrder(t.out, c.lines);
        EXPECT_EQ(t.err, kEndOfInput);
        EXPECT_EQ(t.status, EXIT_FAILURE);
    }
}

TEST(Dialogue, EndsWithAReportOnEndOfInputOrANonNumber) {
    struct Case {
        const char* name;
        Language language;
        const char* input;
        std::string out;
        const char* err;
    };
    // Each prompt is printed before its read, so a transcript stops right after the prompt that
    // met the end or the bad token.
    const std::string first = " temel frekansi giriniz:\n";
    const std::string cycle = first + " oranlamak istediginiz frekansi giriniz\n"
                                      " (cikmak icin ctrl+c'ye basiniz)\n";
    const std::string firstEnglish = " enter the base frequency:\n";
    const std::string cycleEnglish =
        firstEnglish + " enter the frequency to compare\n (press ctrl+c to quit)\n";
    // The control bytes 0x01 and 0x7f appear as '?' in the report, and "440Hz" is quoted whole
    // because the unit is never split off.
    const Case cases[] = {
        {"no input at all", Language::Turkish, "", first, " girdi sonu: frekans okunamadi\n"},
        {"only blank lines", Language::Turkish, "\n \n", first, " girdi sonu: frekans okunamadi\n"},
        {"end of input at f", Language::Turkish, "440\n", cycle,
         " girdi sonu: frekans okunamadi\n"},
        {"abc at f", Language::Turkish, "440\nabc\n", cycle,
         " gecersiz girdi: \"abc\" bir sayi degil\n"},
        {"unit after the base", Language::Turkish, "440Hz\n", first,
         " gecersiz girdi: \"440Hz\" bir sayi degil\n"},
        {"control characters shown as ?", Language::Turkish, "\x01\x7fzz\n", first,
         " gecersiz girdi: \"??zz\" bir sayi degil\n"},
        {"English: no input at all", Language::English, "", firstEnglish,
         " end of input: no frequency read\n"},
        {"English: end of input at f", Language::English, "440\n", cycleEnglish,
         " end of input: no frequency read\n"},
        {"English: unit after the base", Language::English, "440Hz\n", firstEnglish,
         " invalid input: \"440Hz\" is not a number\n"},
        {"English: abc at f", Language::English, "440\nabc\n", cycleEnglish,
         " invalid input: \"abc\" is not a number\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transcript t = run(c.input, c.language);
        EXPECT_EQ(t.out, c.out);
        EXPECT_EQ(t.err, c.err);
        EXPECT_EQ(t.status, EXIT_FAILURE);
    }
}

TEST(Dialogue, EnglishLinesInsteadOfRows) {
    struct Case {
        const char* name;
        const char* input;
        const char* line;
    };
    const Case cases[] = {
        {"zero base frequency", "0\n440\n", " ratio is not a finite number; no fractions searched"},
        {"negative frequency", "440\n-660\n", " ratio is negative; no fractions searched"},
        {"ratio too small for the walk", "440\n1e-7\n", " no fraction found within the tolerance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transcript t = run(c.input, Language::English);
        // The notice stands between the column rule and the two star lines, where rows would
        // otherwise go.
        expectLinesInOrder(t.out, {kColumnRule, c.line, kStars, kStars});
        EXPECT_EQ(t.err, kEndOfInputEnglish);
    }
}

// Every word is ASCII and the column heads keep the bars where the rows have them.
TEST(Dialogue, TextsOfBothLanguagesKeepTheLayout) {
    for (const Language language : {Language::Turkish, Language::English}) {
        SCOPED_TRACE(runtime::codeOf(language));
        const DialogueTexts& texts = dialogueTexts(language);
        const std::string_view all[] = {
            texts.baseRequest, texts.frequencyRequest, texts.columnHead,
            texts.notFinite,   texts.negative,         texts.noFraction,
            texts.endOfInput,  texts.notANumberBefore, texts.notANumberAfter,
            texts.controlC,    texts.controlBreak,     texts.menuClose};
        for (const std::string_view text : all) {
            for (const char c : text) {
                // Only newline or printable ASCII is allowed in any text.
                EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << text;
            }
        }
        const std::vector<std::string> head = linesOf(std::string(texts.columnHead));
        ASSERT_EQ(head.size(), 3u);
        for (const std::string& line : head) {
            // Each head line must be as wide as kColumnRule.
            EXPECT_EQ(line.size(), 62u) << line;
            EXPECT_EQ(line.front(), ' ') << line;
            std::vector<std::size_t> bars;
            for (std::size_t at = line.find('|'); at != std::string::npos;
                 at = line.find('|', at + 1)) {
                // Stored one-based, so 16, 34 and 46 match the bar positions of kColumnRule
                // counted from 1.
                bars.push_back(at + 1);
            }
            EXPECT_EQ(bars, (std::vector<std::size_t>{16, 34, 46})) << line;
        }
        for (const std::string_view prompt : {texts.baseRequest, texts.frequencyRequest}) {
            for (const std::string& line : linesOf(std::string(prompt))) {
                // Every prompt line keeps the single leading space of the other texts.
                EXPECT_EQ(line.front(), ' ') << line;
            }
        }
    }
}

} // namespace
} // namespace tolvane
