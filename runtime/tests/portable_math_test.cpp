#include "runtime/portable_math.h"

#include "runtime/koma.h"
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Fn { Exp2, Log, Log2, Pow, Sin, Cos };

double portable(Fn f, double x, double y) {
    switch (f) {
    case Fn::Exp2:
        return runtime::exp2(x);
    case Fn::Log:
        return runtime::log(x);
    case Fn::Log2:
        return runtime::log2(x);
    case Fn::Pow:
        return runtime::pow(x, y);
    case Fn::Sin:
        return runtime::sin(x);
    case Fn::Cos:
        return runtime::cos(x);
    }
    return 0;
}

double library(Fn f, double x, double y) {
    switch (f) {
    case Fn::Exp2:
        return std::exp2(x);
    case Fn::Log:
        return std::log(x);
    case Fn::Log2:
        return std::log2(x);
    case Fn::Pow:
        return std::pow(x, y);
    case Fn::Sin:
        return std::sin(x);
    case Fn::Cos:
        return std::cos(x);
    }
    return 0;
}

using Call = std::function<void(Fn, double, double)>;

// Seeded draws that every standard library makes alike (its distributions may differ).
class Draws {
public:
    explicit Draws(std::uint64_t seed)
        : m_engine(seed) {}
    double uniform(double low, double high) {
        return low + (high - low) * (static_cast<double>(m_engine() >> 11) * 0x1p-53);
    }
    std::int32_t below(std::int32_t n) { return static_cast<std::int32_t>(m_engine() % n); }

private:
    std::mt19937_64 m_engine;
};

// --- The inputs the programs hand these functions ---------------------------

float centStep() {
    return static_cast<float>(runtime::pow(2.0, 1.0 / 1200.0));
}

float bexaroBase(float centadim) {
    return static_cast<float>(440.0 / runtime::pow(static_cast<double>(centadim), 6900.0));
}

// Bexaro: the cent step, MIDI C0, A 440 and its cents, and every slider position
// (MIDI 0..127 with -49..+50 cents).
void bexaroPitches(const Call& call) {
    call(Fn::Pow, 2.0, 1.0 / 1200.0);
    const float centadim = centStep();
    call(Fn::Pow, centadim, 6900.0);
    const float bazfrekans = bexaroBase(centadim);
    const double a440 = runtime::pow(double{centadim}, 6900.0) * double{bazfrekans};
    for (double x : {a440, double{bazfrekans}, double{centadim}})
        call(Fn::Log, x, 0);
    for (int midicent = -49; midicent <= 12750; ++midicent)
        call(Fn::Pow, centadim, static_cast<float>(midicent));
}

// Bexaro's fraction finder and Tolvane take logarithms of single-precision
// ratios and fractions: every 64th single from 2^-12 to 2^12.
void singleLogs(const Call& call) {
    const auto first = std::bit_cast<std::uint32_t>(0x1p-12f);
    const auto last = std::bit_cast<std::uint32_t>(0x1p12f);
    for (std::uint32_t b = first; b <= last; b += 64)
        call(Fn::Log, std::bit_cast<float>(b), 0);
}

// Koma ratios 2^(k / 53): quarter komas within +-1000 komas (Quenlo's intervals
// and sums, Ruvizezo's steps), then random single-precision intervals.
void komaRatios(const Call& call) {
    for (int q = -4000; q <= 4000; ++q)
        call(Fn::Pow, 2.0, (q / 4.0) / runtime::komasPerOctave);
    Draws draws(53);
    for (int n = 0; n < 100000; ++n)
        call(Fn::Pow, 2.0,
             static_cast<double>(static_cast<float>(draws.uniform(-1000, 1000))) /
                 runtime::komasPerOctave);
}

// Cents as a scale file or a tuning file holds them: every twentieth of a cent
// within +-12000, then random cents within +-100000, and 2^(cents / 1200) both
// as Scala's pow and as the tuning files' exp2.
void cents(const Call& call) {
    auto both = [&](double c) {
        call(Fn::Pow, 2.0, c / 1200.0);
        call(Fn::Exp2, c / 1200.0, 0);
    };
    for (int k = -1200000; k <= 1200000; k += 5)
        both(k / 100.0);
    Draws draws(1200);
    for (int n = 0; n < 200000; ++n)
        both(draws.uniform(-100000, 100000));
    for (int key = 0; key <= 127; ++key)
        call(Fn::Exp2, key / 12.0, 0);
}

// The tuning files read a key's cents and semitones back as log2 of frequency ratios.
void keyRatios(const Call& call) {
    for (int k = -24; k <= 24; ++k)
        call(Fn::Log2, std::ldexp(1.0, k), 0);
    Draws draws(128);
    for (int n = 0; n < 200000; ++n)
        call(Fn::Log2, runtime::exp2(draws.uniform(-12, 12)), 0);
}

// Ruvizezo's spiral: the angle of every viewed step, a single.
void spiralAngles(const Call& call) {
    for (int i = 0; i <= 214; ++i) {
        const auto theta = static_cast<float>(i * 3.1416 * 2 / runtime::komasPerOctave);
        call(Fn::Sin, double(theta), 0);
        call(Fn::Cos, double(theta), 0);
    }
}

// Ruvizezo's frequencies by its rule: 440 Hz on index 93, one koma a step.
std::vector<float> ruvizezoFrequencies() {
    std::vector<float> f(230);
    const double koma = runtime::ratioOfKomas(1);
    f[93] = 440.0f;
    for (int i = 92; i >= 1; --i)
        f[std::size_t(i)] = static_cast<float>(double(f[std::size_t(i + 1)]) * koma);
    for (int i = 94; i <= 229; ++i)
        f[std::size_t(i)] = static_cast<float>(double(f[std::size_t(i - 1)]) / koma);
    return f;
}

float ruvizezoStep(float frequency) {
    return static_cast<float>(double(frequency) * 2 * 3.14159265358979 / 44100);
}

// Every frame of the longest tone (6 s) of every pitch Ruvizezo plays (9..221).
void ruvizezoTones(const std::function<void(double)>& phase) {
    const std::vector<float> f = ruvizezoFrequencies();
    for (int index = 9; index <= 221; ++index) {
        const double omega = ruvizezoStep(f[std::size_t(index)]);
        for (std::int32_t j = 12; j <= 6 * 44100 + 11; ++j)
            phase(omega * j);
    }
}

double quenloStep(double f) {
    const double pi = runtime::pi;
    return (pi + pi) * f / 44100 / 2;
}

// Quenlo: a one-second tone on every whole koma from the initial tonic up to the
// highest pitch it plays (22050 Hz), then random pitches and sample numbers up to
// the longest tone (60 s).
void quenloTones(const std::function<void(double)>& phase) {
    const double tonic = 261.6255653005986;
    for (int k = 0; tonic * runtime::ratioOfKomas(k) <= 22050; ++k) {
        const double w = quenloStep(tonic * runtime::ratioOfKomas(k));
        for (std::int32_t i = 0; i <= 88200 - 1; i += 2)
            phase(i * w);
    }
    Draws draws(44100);
    for (int n = 0; n < 300000; ++n) {
        const std::int32_t i = 2 * draws.below(60 * 44100);
        phase(i * quenloStep(draws.uniform(0, 22050)));
    }
}

// How far apart two doubles are, in units in the last place.
[[maybe_unused]] std::int64_t ulpsApart(double a, double b) {
    if (std::isnan(a) && std::isnan(b))
        return 0;
    auto ordered = [](double v) {
        const auto i = std::bit_cast<std::int64_t>(v);
        return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// FNV-1a over the bits of each result, in order.
class Digest {
public:
    void add(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int b = 0; b < 64; b += 8) {
            m_hash ^= (bits >> b) & 0xff;
            m_hash *= 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

// What one pass over a set found: the digest of the portable results and, where
// the C library is the GNU one, how they compare with it.
struct Tally {
    Digest digest;
    long results = 0;
    long differing = 0;        ///< results not equal to the C library's to the bit
    std::int64_t farthest = 0; ///< in units in the last place
    long figures = 0;          ///< figures a program derives from the results
    long differingFigures = 0;

    void result(double mine, [[maybe_unused]] double libraryResult) {
        digest.add(mine);
        ++results;
#ifdef __GLIBC__
        const std::int64_t d = ulpsApart(mine, libraryResult);
        differing += d != 0;
        farthest = std::max(farthest, d);
#endif
    }
    void figure(bool same) {
        ++figures;
        differingFigures += !same;
    }
};

#ifdef __GLIBC__
constexpr bool compareWithLibrary = true;
#else
constexpr bool compareWithLibrary = false;
#endif

void call(Tally& t, Fn f, double x, double y) {
    t.result(portable(f, x, y), compareWithLibrary ? library(f, x, y) : 0);
}

// Samples as Ruvizezo forms them: the cube of the sine and the cosine in 16 bits.
void ruvizezoPass(Tally& t) {
    ruvizezoTones([&](double a) {
        const double s = runtime::sin(a), c = runtime::cos(a);
        const double s3 = runtime::pow(s, 3), c3 = runtime::pow(c, 3);
        if constexpr (compareWithLibrary) {
            const double ls = std::sin(a), lc = std::cos(a);
            t.result(s, ls);
            t.result(c, lc);
            t.result(s3, std::pow(s, 3));
            t.result(c3, std::pow(c, 3));
            t.figure(runtime::toInt16(s3 * 32767) == runtime::toInt16(std::pow(ls, 3) * 32767));
            t.figure(runtime::toInt16(c3 * 32767) == runtime::toInt16(std::pow(lc, 3) * 32767));
        } else {
            for (double v : {s, c, s3, c3})
                t.result(v, 0);
        }
    });
}

// Samples as Quenlo forms them, at the peak of the envelope.
void quenloPass(Tally& t) {
    quenloTones([&](double a) {
        const double s = runtime::sin(a), c = runtime::cos(a);
        if constexpr (compareWithLibrary) {
            const double ls = std::sin(a);
            t.result(s, ls);
            t.result(c, std::cos(a));
            t.figure(runtime::toInt32(s * 32767) == runtime::toInt32(ls * 32767));
        } else {
            t.result(s, 0);
            t.result(c, 0);
        }
    });
}

#ifdef __GLIBC__
// Bexaro's frequencies as singles, A 440 and its cents as the window shows them.
void bexaroFigures(Tally& t) {
    const float centadim = centStep();
    const auto libraryCentadim = static_cast<float>(std::pow(2.0, 1.0 / 1200.0));
    t.figure(centadim == libraryCentadim);
    const float bazfrekans = bexaroBase(centadim);
    t.figure(bazfrekans == static_cast<float>(440.0 / std::pow(double{centadim}, 6900.0)));
    const double a440 = runtime::pow(double{centadim}, 6900.0) * double{bazfrekans};
    const double libraryA440 = std::pow(double{centadim}, 6900.0) * double{bazfrekans};
    t.figure(a440 == libraryA440);
    const double cents =
        (runtime::log(a440) - runtime::log(double{bazfrekans})) / runtime::log(double{centadim});
    t.figure(cents ==
             (std::log(libraryA440) - std::log(double{bazfrekans})) / std::log(double{centadim}));
    for (int midicent = -49; midicent <= 12750; ++midicent) {
        const double m = static_cast<float>(midicent);
        t.figure(static_cast<float>(runtime::pow(double{centadim}, m) * double{bazfrekans}) ==
                 static_cast<float>(std::pow(double{centadim}, m) * double{bazfrekans}));
    }
}

// Ruvizezo's spiral as drawn: the end points of every step in whole pixels.
void spiralFigures(Tally& t) {
    float r = 250.0f;
    for (int i = 0; i <= 213; ++i) {
        const auto theta = static_cast<float>(i * 3.1416 * 2 / runtime::komasPerOctave);
        t.figure(runtime::toInt16(runtime::sin(double(theta)) * r) ==
                 runtime::toInt16(std::sin(double(theta)) * r));
        t.figure(runtime::toInt16(runtime::cos(double(theta)) * r) ==
                 runtime::toInt16(std::cos(double(theta)) * r));
        r -= 0.5f;
    }
}

// Tolvane's cents of single-precision ratios, rounded to single.
void tolvaneFigures(Tally& t) {
    const double ln2 = 0.6931471805599453;
    const auto first = std::bit_cast<std::uint32_t>(0x1p-12f);
    const auto last = std::bit_cast<std::uint32_t>(0x1p12f);
    for (std::uint32_t b = first; b <= last; b += 64) {
        const double x = std::bit_cast<float>(b);
        t.figure(static_cast<float>(runtime::log(x) * 1200.0 / ln2) ==
                 static_cast<float>(std::log(x) * 1200.0 / ln2));
    }
}

// Whole komas: the ratios Quenlo's pitches and Ruvizezo's table are built from.
void wholeKomaFigures(Tally& t) {
    for (int k = -1000; k <= 1000; ++k)
        t.figure(runtime::ratioOfKomas(k) == std::pow(2.0, k / double(runtime::komasPerOctave)));
}

#endif

struct InputSet {
    const char* name;
    std::function<void(Tally&)> pass;
    std::uint64_t digest; ///< of the portable results, as recorded on Linux
};

template <void (*each)(const Call&)> void generic(Tally& t) {
    each([&](Fn f, double x, double y) { call(t, f, x, y); });
}

const std::vector<InputSet>& inputSets() {
    static const std::vector<InputSet> sets = {
        {"Bexaro pitches", generic<bexaroPitches>, 0x796853ee9605fef7ull},
        {"single-precision logarithms", generic<singleLogs>, 0x52438b889e753de2ull},
        {"koma ratios", generic<komaRatios>, 0xe917cfd574c48855ull},
        {"cents", generic<cents>, 0x71c606eccf0df2aaull},
        {"key ratios", generic<keyRatios>, 0xabda11163ed7a01eull},
        {"spiral angles", generic<spiralAngles>, 0xcf6099f7e6f8e6d3ull},
        {"Ruvizezo tones", ruvizezoPass, 0xb3fe13836908083bull},
        {"Quenlo tones", quenloPass, 0xd925d5708e5c66aaull},
    };
    return sets;
}

// One pass over every set, shared by the tests below: the tones are long.
const std::vector<Tally>& tallies() {
    static const std::vector<Tally> all = [] {
        std::vector<Tally> t(inputSets().size());
        for (std::size_t i = 0; i < t.size(); ++i)
            inputSets()[i].pass(t[i]);
        return t;
    }();
    return all;
}

std::string hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(v));
    return text;
}

// This is what makes a Windows build show the Linux figures: the same bits
// wherever the program runs, with whatever C library and processor.
TEST(PortableMath, GivesTheRecordedBitsForEveryInputOfThePrograms) {
    for (std::size_t i = 0; i < inputSets().size(); ++i) {
        SCOPED_TRACE(inputSets()[i].name);
        // After a deliberate change the printed value is the new record.
        EXPECT_EQ(hex(tallies()[i].digest.value()), hex(inputSets()[i].digest));
    }
}

#ifdef __GLIBC__
// The GNU C library rounds a few results in a thousand to the other neighbour
// (and differently with and without fused multiply-add), so the results are
// held to one unit in the last place, and the figures the programs make of
// them to the last digit.
TEST(PortableMath, StaysWithinOneLastPlaceOfTheGnuCLibrary) {
    for (std::size_t i = 0; i < inputSets().size(); ++i) {
        SCOPED_TRACE(inputSets()[i].name);
        const Tally& t = tallies()[i];
        EXPECT_LE(t.farthest, 1);
        EXPECT_EQ(t.differingFigures, 0) << "of " << t.figures;
        std::printf("%-28s %9ld of %9ld results differ in the last bit\n", inputSets()[i].name,
                    t.differing, t.results);
    }
}

TEST(PortableMath, ShowsTheFiguresOfTheGnuCLibrary) {
    struct Case {
        const char* name;
        void (*figures)(Tally&);
    };
    const Case cases[] = {
        {"Bexaro's cent step, base, A 440 and frequencies", bexaroFigures},
        {"Ruvizezo's spiral", spiralFigures},
        {"Tolvane's cents", tolvaneFigures},
        {"whole komas", wholeKomaFigures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tally t;
        c.figures(t);
        EXPECT_EQ(t.differingFigures, 0) << "of " << t.figures;
    }
}
#endif

TEST(PortableMath, MeetsTheEdgesAsTheCLibraryDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Fn fn;
        double x;
        double y;
        double expected;
    };
    const Case cases[] = {
        {"log of 1", Fn::Log, 1, 0, 0},
        {"log of 0", Fn::Log, 0, 0, -inf},
        {"log of -0", Fn::Log, -0.0, 0, -inf},
        {"log of a negative ratio", Fn::Log, -1.5, 0, nan},
        {"log of inf", Fn::Log, inf, 0, inf},
        {"log of NaN", Fn::Log, nan, 0, nan},
        {"log of the least subnormal", Fn::Log, 0x1p-1074, 0, -744.4400719213812},
        {"log of the largest double", Fn::Log, 0x1.fffffffffffffp+1023, 0, 709.782712893384},
        {"log2 of 1", Fn::Log2, 1, 0, 0},
        {"log2 of 2^-1074", Fn::Log2, 0x1p-1074, 0, -1074},
        {"log2 of 2^40", Fn::Log2, 0x1p40, 0, 40},
        {"log2 of 0", Fn::Log2, 0, 0, -inf},
        {"log2 of a negative ratio", Fn::Log2, -2, 0, nan},
        {"exp2 of 0", Fn::Exp2, 0, 0, 1},
        {"exp2 of -1", Fn::Exp2, -1, 0, 0.5},
        {"exp2 of 1023", Fn::Exp2, 1023, 0, 0x1p1023},
        {"exp2 of 1024 overflows", Fn::Exp2, 1024, 0, inf},
        {"exp2 of -1022", Fn::Exp2, -1022, 0, 0x1p-1022},
        {"exp2 of -1074: least subnormal", Fn::Exp2, -1074, 0, 0x1p-1074},
        {"exp2 of -1074.5 rounds up to it", Fn::Exp2, -1074.5, 0, 0x1p-1074},
        {"exp2 of -1075: half of it, to even", Fn::Exp2, -1075, 0, 0},
        {"exp2 of a subnormal result", Fn::Exp2, -1030.25, 0, 0x0.00d744fccad6ap-1022},
        {"exp2 of -inf", Fn::Exp2, -inf, 0, 0},
        {"exp2 of inf", Fn::Exp2, inf, 0, inf},
        {"exp2 of NaN", Fn::Exp2, nan, 0, nan},
        {"pow to 0", Fn::Pow, 12.5, 0, 1},
        {"pow of NaN to 0", Fn::Pow, nan, 0, 1},
        {"pow of 1 to NaN", Fn::Pow, 1, nan, 1},
        {"pow of NaN", Fn::Pow, nan, 2, nan},
        {"pow of 2 is exp2", Fn::Pow, 2, 1.0 / 53, 1.0131641430249148},
        {"pow of 2 to a whole power", Fn::Pow, 2, -3, 0.125},
        {"cube of a negative", Fn::Pow, -2, 3, -8},
        {"cube of -0", Fn::Pow, -0.0, 3, -0.0},
        {"cube of 0", Fn::Pow, 0, 3, 0},
        {"cube of a huge value overflows", Fn::Pow, 0x1p400, 3, inf},
        {"cube of a tiny value underflows", Fn::Pow, 0x1p-400, 3, 0},
        {"negative to a fraction", Fn::Pow, -2, 0.5, nan},
        {"0 to a negative power", Fn::Pow, 0, -2, inf},
        {"-0 to an odd negative power", Fn::Pow, -0.0, -3, -inf},
        {"inf to a negative power", Fn::Pow, inf, -1, 0},
        {"below 1 to inf", Fn::Pow, 0.5, inf, 0},
        {"above 1 to inf", Fn::Pow, 1.5, inf, inf},
        {"-1 to inf", Fn::Pow, -1, inf, 1},
        {"a power beyond every exponent", Fn::Pow, 1.0000001, 1e300, inf},
        {"sin of 0", Fn::Sin, 0, 0, 0},
        {"sin of -0 keeps the sign", Fn::Sin, -0.0, 0, -0.0},
        {"sin of a tiny angle is the angle", Fn::Sin, 1e-300, 0, 1e-300},
        {"cos of 0", Fn::Cos, 0, 0, 1},
        {"sin of inf", Fn::Sin, inf, 0, nan},
        {"cos of NaN", Fn::Cos, nan, 0, nan},
        {"sin near a whole turn", Fn::Sin, 6.283185307179586, 0, -2.4492935982947064e-16},
        {"cos near a quarter turn", Fn::Cos, 1.5707963267948966, 0, 6.123233995736766e-17},
        {"sin of a huge angle", Fn::Sin, 1e22, 0, -0.8522008497671888},
        {"cos of the largest double", Fn::Cos, 0x1.fffffffffffffp+1023, 0, -0.9999876894265599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double got = portable(c.fn, c.x, c.y);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
                << got;
#ifdef __GLIBC__
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got),
                  std::bit_cast<std::uint64_t>(library(c.fn, c.x, c.y)));
#endif
    }
}

TEST(PortableMath, PiIsFourTimesTheArcTangentOf1) {
    EXPECT_EQ(runtime::pi, 4 * std::atan(1.0));
}

} // namespace
