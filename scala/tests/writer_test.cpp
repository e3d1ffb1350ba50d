// The writer under both regional separators (the test runs once under each):
// the layout every tool's scale files share, and files the reader takes back.

#include "runtime/test_support/separator.h"
#include "scala/reader.h"
#include "scala/writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using scala::PitchLine;
using scala::Ratio;
using scala::Scale;

// One koma, 1200/53 cents, is about 22.6415094; written to six decimals it is 22.641509, and twice
// it, 45.2830189, rounds to 45.283019 as the first case expects.
constexpr double oneKoma = 1200.0 / 53;

// Each case pins the whole file text, so any change to the layout, the number of decimals or the
// separator fails here, and SCOPED_TRACE names the failing case.
TEST(SclText, Layouts) {
    struct Case {
        const char* name;
        Scale scale;
        const char* text;
    };
    const Case cases[] = {
        {"cents, named and unnamed",
         {"rast.scl",
          "Karar sesi Rast, \xFCst\xFCndeki 53 koma",
          {{oneKoma, "Tiz Buselik"}, {2 * oneKoma, ""}, {1200.0, "Tiz Rast"}}},
         "! rast.scl\n!\nKarar sesi Rast, \xFCst\xFCndeki 53 koma\n 3\n!\n"
         " 22.641509 Tiz Buselik\n 45.283019\n 1200.000000 Tiz Rast\n"},
        {"ratios",
         {"r.scl", "just", {{Ratio{3, 2}, ""}, {Ratio{2, 1}, "octave"}}},
         "! r.scl\n!\njust\n 2\n!\n 3/2\n 2/1 octave\n"},
        {"cents and ratios mixed, below the unison",
         {"m.scl", "d", {{-100.0, ""}, {Ratio{81, 64}, ""}, {701.955, ""}}},
         "! m.scl\n!\nd\n 3\n!\n -100.000000\n 81/64\n 701.955000\n"},
        {"rounded to six decimals",
         {"x.scl", "d", {{498.11320754716979, ""}}},
         "! x.scl\n!\nd\n 1\n!\n 498.113208\n"},
        {"empty description", {"x.scl", "", {{Ratio{2, 1}, ""}}}, "! x.scl\n!\n\n 1\n!\n 2/1\n"},
        {"no pitches", {"z.scl", "nothing", {}}, "! z.scl\n!\nnothing\n 0\n!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scala::sclText(c.scale), c.text);
    }
}

// Writes a scale and parses it back with readScala; the ASSERT on the variant stops the test
// before std::get is reached on any other alternative.
TEST(SclText, ReadsBackAsWritten) {
    const Scale scale{"k.scl",
                      "Karar sesi Rast",
                      {{oneKoma, "Tiz Buselik"},
                       {Ratio{81, 64}, "ditone 2.5"},
                       {-100.0, ""},
                       {1200.0, "Tiz Rast"}}};
    const auto read = scala::readScala(scala::sclText(scale));
    ASSERT_TRUE(std::holds_alternative<scala::ScalaFile>(read));
    const auto& file = std::get<scala::ScalaFile>(read);
    EXPECT_TRUE(file.firstLineIsComment);
    EXPECT_EQ(file.firstLine, "! k.scl");
    EXPECT_EQ(file.description, "Karar sesi Rast");
    // The name "ditone 2.5" carries a number of its own, yet the count of 4 and the ratio 1.265625
    // must come back unchanged.
    EXPECT_EQ(file.eleman_sayisi, 4);
    const std::vector<double> ratios = scala::OndalikDonustur(file.dizi_eleman);
    ASSERT_EQ(ratios.size(), 4u);
    // Cents come back as their six written decimals say.
    EXPECT_EQ(ratios[0], std::pow(2.0, 22.641509 / 1200.0));
    // 81/64 is exactly 1.265625 in binary, so equality holds with no tolerance, as it does for the
    // 1200 cents that read back as exactly 2.
    EXPECT_EQ(ratios[1], 1.265625);
    EXPECT_EQ(ratios[2], std::pow(2.0, -100.0 / 1200.0));
    EXPECT_EQ(ratios[3], 2.0);
}

// withPoint replaces only the separator of the region in force, set here by ScopedSeparator for
// the scope of each case, so a comma in a point region stays as text.
TEST(WithPoint, TakesOnlyTheRegionsSeparator) {
    struct Case {
        const char* name;
        char separator;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"comma region", ',', "22,641509", "22.641509"},
        {"point region", '.', "22.641509", "22.641509"},
        {"a comma is text in a point region", '.', "1,5", "1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const runtime::testing::ScopedSeparator separator(c.separator);
        EXPECT_EQ(runtime::withPoint(c.text), c.expected);
    }
}

} // namespace
