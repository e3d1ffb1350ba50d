#include "runtime/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Every value is carried as an unevaluated sum hi + lo of two doubles (about
// 106 bits) and rounded to double once at the end. Exact products come from
// Veltkamp's split, not from a fused multiply-add, whose software fallbacks
// differ between C libraries. Only exact library operations are used: frexp,
// ldexp, floor, fabs.

namespace runtime {

namespace {

struct Dd {
    double hi;
    double lo;
};

Dd twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Needs |a| >= |b| (or a == 0).
Dd fastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

void split(double a, double& hi, double& lo) {
    const double c = 134217729.0 * a; // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

Dd twoProd(double a, double b) {
    const double p = a * b;
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Dd add(Dd a, Dd b) {
    Dd s = twoSum(a.hi, b.hi);
    const Dd t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = fastTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return fastTwoSum(s.hi, s.lo);
}

Dd add(Dd a, double b) {
    Dd s = twoSum(a.hi, b);
    s.lo += a.lo;
    return fastTwoSum(s.hi, s.lo);
}

Dd neg(Dd a) {
    return {-a.hi, -a.lo};
}

// The nearest whole number, halves to even, for |v| < 2^51: the library's
// nearbyint is a call that reads the rounding mode, too slow for every sample.
double roundToWhole(double v) {
    constexpr double shifter = 0x1.8p52;
    return (v + shifter) - shifter;
}

// v 2^k for -1022 <= k <= 1023, as ldexp gives it where v 2^k is normal.
double timesPowerOf2(double v, int k) {
    return v * std::bit_cast<double>(static_cast<std::uint64_t>(1023 + k) << 52);
}

Dd mul(Dd a, Dd b) {
    Dd p = twoProd(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return fastTwoSum(p.hi, p.lo);
}

Dd mul(Dd a, double b) {
    Dd p = twoProd(a.hi, b);
    p.lo += a.lo * b;
    return fastTwoSum(p.hi, p.lo);
}

Dd div(Dd a, Dd b) {
    const double q1 = a.hi / b.hi;
    Dd r = add(a, neg(mul(b, q1)));
    const double q2 = r.hi / b.hi;
    r = add(r, neg(mul(b, q2)));
    const double q3 = r.hi / b.hi;
    return add(fastTwoSum(q1, q2), q3);
}

constexpr Dd ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double ln2Tail = 0x1.7b57a079a1934p-111;
constexpr Dd log2e{0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};
constexpr Dd halfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// 1 / n! for n = 0 .. 32.
constexpr Dd invFactorial[] = {
    {1, 0},
    {1, 0},
    {0x1p-1, 0},
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107},
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124},
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {0x1.88e85fc6a4e5ap-89, -0x1.71c37ebd16540p-143},
    {0x1.d1ab1c2dccea3p-94, 0x1.054d0c78aea14p-149},
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},
    {0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157},
    {0x1.3932c5047d60ep-108, 0x1.832b7b530a627p-162},
    {0x1.434d2e783f5bcp-113, 0x1.0b87b91be9affp-167},
    {0x1.434d2e783f5bcp-118, 0x1.0b87b91be9affp-172},
};

// --- Exponential ----------------------------------------------------------

// e^t by the first `terms` terms of its Taylor series.
Dd expSeries(Dd t, int terms) {
    Dd s = invFactorial[terms - 1];
    for (int n = terms - 2; n >= 0; --n)
        s = add(mul(s, t), invFactorial[n]);
    return s;
}

// e^t for |t| <= 0.0055: terms from t^6 / 6! on are below 2^-54 and need only
// double precision.
Dd expTiny(Dd t) {
    double tail = invFactorial[11].hi;
    for (int n = 10; n >= 6; --n)
        tail = tail * t.hi + invFactorial[n].hi;
    Dd s = add(invFactorial[5], tail * t.hi);
    for (int n = 4; n >= 0; --n)
        s = add(mul(s, t), invFactorial[n]);
    return s;
}

// 2^(j / 64) for j = 0 .. 63, to 106 bits: e^(t / 2) squared, |t / 2| < 0.35.
struct Exp2Table {
    Dd value[64];
    Exp2Table() {
        for (int j = 0; j < 64; ++j) {
            const Dd half = expSeries(mul(Dd{j / 128.0, 0}, ln2), 25);
            value[j] = mul(half, half);
        }
    }
};

// 2^k (v.hi + v.lo), v about 1 .. 2, rounded once, also where the result is
// subnormal: there the sum is rounded on the grid of 2^-1074.
double scaleRound(Dd v, int k) {
    if (v.hi < 1) {
        v = {2 * v.hi, 2 * v.lo};
        --k;
    }
    if (k > 1023)
        return std::numeric_limits<double>::infinity();
    if (k >= -1022)
        return timesPowerOf2(v.hi + v.lo, k);
    if (k < -1076)
        return 0.0;
    // In units of 2^-1022 the subnormal grid is the grid of [1, 2).
    const double h = std::ldexp(v.hi, k + 1022);
    const double l = std::ldexp(v.lo, k + 1022);
    const Dd s = twoSum(1.0, h);
    const double total = s.hi + (s.lo + l);
    return (total - 1.0) * 0x1p-1022;
}

// 2^u for a finite double-double u: u = n + j / 64 + f with |f| <= 1/128,
// 2^f by a short series.
double exp2Of(Dd u) {
    static const Exp2Table table;
    if (u.hi > 1025)
        return std::numeric_limits<double>::infinity();
    if (u.hi < -1080)
        return 0.0;
    const double k = roundToWhole(u.hi * 64);
    const Dd f = add(u, -k / 64);
    const auto steps = static_cast<std::int64_t>(k);
    const std::int64_t j = steps & 63;
    const Dd v = mul(table.value[j], expTiny(mul(f, ln2)));
    return scaleRound(v, static_cast<int>((steps - j) / 64));
}

// --- Logarithm -------------------------------------------------------------

// 1 / (2n + 1) for n = 0 .. 21.
struct OddReciprocals {
    Dd value[22];
    OddReciprocals() {
        for (int n = 0; n < 22; ++n)
            value[n] = div({1, 0}, {2.0 * n + 1, 0});
    }
};

// 2 atanh(s) = ln((1 + s) / (1 - s)) by `terms` terms of its series; from the
// term s^9 / 9 on double precision serves when |s| < 1/128.
Dd twiceAtanh(Dd s, int terms, int doubleTerms) {
    static const OddReciprocals odd;
    const Dd s2 = mul(s, s);
    Dd p = odd.value[terms - 1];
    int n = terms - 2;
    if (doubleTerms > 0) {
        double tail = odd.value[terms - 1].hi;
        for (; n >= terms - doubleTerms; --n)
            tail = tail * s2.hi + odd.value[n].hi;
        p = add(odd.value[n], tail * s2.hi);
        --n;
    }
    for (; n >= 0; --n)
        p = add(mul(p, s2), odd.value[n]);
    p = mul(p, s);
    return {2 * p.hi, 2 * p.lo};
}

// ln(1 + j / 64) for j = -19 .. 27, to 106 bits.
struct LogTable {
    Dd value[47];
    LogTable() {
        for (int j = -19; j <= 27; ++j) {
            const double c = 1 + j / 64.0;
            value[j + 19] = twiceAtanh(div({c - 1, 0}, twoSum(c, 1.0)), 22, 0);
        }
    }
};

// x > 0 finite as 2^e m with m in [sqrt(1/2), sqrt(2)); returns ln m as
// ln c + 2 atanh((m - c) / (m + c)), c = 1 + j / 64 nearest m.
Dd logMantissa(double x, int& e) {
    static const LogTable table;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biased = static_cast<int>(bits >> 52); // x > 0: no sign bit
    double m = 0;
    if (biased == 0) {
        m = std::frexp(x, &e); // subnormal
    } else {
        e = biased - 1022;
        m = std::bit_cast<double>((bits & 0xfffffffffffffull) | 0x3fe0000000000000ull);
    }
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --e;
    }
    const double j = roundToWhole((m - 1) * 64);
    const double c = 1 + j / 64;
    // m - c is exact; |s| < 1/128 leaves nine terms.
    const Dd s = div({m - c, 0}, twoSum(m, c));
    return add(table.value[static_cast<int>(j) + 19], twiceAtanh(s, 9, 5));
}

// The quick way to ln x for a normal x > 0: ln x = e ln 2 + ln c + 2 atanh(s)
// as in logMantissa, with only the leading terms in double-double. The result
// has about 64 good bits; when that is not enough to know its rounding, false
// is returned and the long way decides.
bool logQuick(double x, double& result) {
    static const LogTable table;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return false;
    int e = biased - 1022;
    double m = std::bit_cast<double>((bits & 0xfffffffffffffull) | 0x3fe0000000000000ull);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --e;
    }
    const double j = roundToWhole((m - 1) * 64);
    const double c = 1 + j / 64;
    const double u = m - c; // exact
    const Dd den = twoSum(m, c);
    // s = u / (m + c) to about 106 bits: one correction step.
    const double sh = u / den.hi;
    const Dd p = twoProd(sh, den.hi);
    const double sl = ((u - p.hi) - p.lo - sh * den.lo) / den.hi;
    const double s2 = sh * sh;
    const double poly = 2 * sh * s2 * (1.0 / 3 + s2 * (0.2 + s2 * (1.0 / 7 + s2 * (1.0 / 9))));
    // ln 2 with a head of 37 bits, so that e times it is exact.
    constexpr double ln2Head = 0x1.62e42fefa0000p-1;
    constexpr double ln2Rest = 0x1.cf79abc9e3b3ap-40;
    constexpr double ln2Rest2 = -0x1.ff0342542fc33p-94;
    const double ed = e;
    const double a = ed * ln2Head;
    const Dd& lc = table.value[static_cast<int>(j) + 19];
    const Dd ab = twoSum(a, lc.hi);
    const Dd abc = twoSum(ab.hi, 2 * sh);
    const double small =
        ab.lo + abc.lo + (ed * ln2Rest + (lc.lo + (2 * sl + poly))) + ed * ln2Rest2;
    const Dd v = fastTwoSum(abc.hi, small);
    const double bound = (std::fabs(a) + std::fabs(lc.hi)) * 0x1p-90 + std::fabs(sh) * 0x1p-62;
    if (v.hi + (v.lo + bound) != v.hi + (v.lo - bound))
        return false;
    result = v.hi;
    return true;
}

Dd lnOf(double x) {
    int e = 0;
    const Dd lm = logMantissa(x, e);
    const double ed = e;
    Dd el = twoProd(ed, ln2.hi);
    el.lo += ed * ln2.lo + ed * ln2Tail;
    return add(fastTwoSum(el.hi, el.lo), lm);
}

Dd log2Of(double x) {
    int e = 0;
    const Dd lm = logMantissa(x, e);
    return add(mul(lm, log2e), static_cast<double>(e));
}

// --- Sine and cosine -------------------------------------------------------

// pi / 2 in pieces of 30 bits, so k times a piece is exact for k < 2^23.
constexpr double halfPiPiece[] = {0x1.921fb54p+0, 0x1.10b46118p-30, 0x1.313198ap-61,
                                  0x1.701b8398p-92, 0x1.129024e088a68p-123};

// The bits of 2 / pi, most significant first.
constexpr std::uint64_t twoOverPi[] = {
    0xa2f9836e4e441529ull, 0xfc2757d1f534ddc0ull, 0xdb6295993c439041ull, 0xfe5163abdebbc561ull,
    0xb7246e3a424dd2e0ull, 0x06492eea09d1921cull, 0xfe1deb1cb129a73eull, 0xe88235f52ebb4484ull,
    0xe99c7026b45f7e41ull, 0x3991d639835339f4ull, 0x9c845f8bbdf9283bull, 0x1ff897ffde05980full,
    0xef2f118b5a0a6d1full, 0x6d367ecf27cb09b7ull, 0x4f463f669e5fea2dull, 0x7527bac7ebe5f17bull,
    0x3d0739f78a5292eaull, 0x6bfb5fb11f8d5d08ull, 0x56033046fc7b6babull, 0xf0cfbc209af4361dull};

// a b = 2^64 high + the result, in 32-bit halves.
std::uint64_t mul64(std::uint64_t a, std::uint64_t b, std::uint64_t& high) {
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    return (middle << 32) | (p00 & 0xffffffffu);
}

// 64 bits of 2 / pi from bit pos on (bit 1 is the first after the point).
std::uint64_t twoOverPiBits(int pos) {
    const int index = (pos - 1) / 64;
    const int offset = (pos - 1) % 64;
    const std::uint64_t first = twoOverPi[index] << offset;
    return offset == 0 ? first : first | twoOverPi[index + 1] >> (64 - offset);
}

// x = r + q pi/2 with |r| <= about pi/4; returns r, q mod 4 in quadrant.
Dd reduce(double x, int& quadrant) {
    const double ax = std::fabs(x);
    if (ax <= 0x1.921fb54442d18p-1) {
        quadrant = 0;
        return {x, 0};
    }
    if (ax < 0x1p22) {
        const double k = roundToWhole(x * 0x1.45f306dc9c883p-1);
        double t = x - k * halfPiPiece[0];
        double lo = 0;
        for (int i = 1; i < 4; ++i) {
            const Dd s = twoSum(t, -k * halfPiPiece[i]);
            t = s.hi;
            lo += s.lo;
        }
        lo -= k * halfPiPiece[4];
        quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
        return fastTwoSum(t, lo);
    }
    // Large arguments: x (2 / pi) mod 4 from the bits of 2 / pi that matter,
    // x = m 2^e with m a 53-bit integer.
    int ex = 0;
    const double f = std::frexp(ax, &ex);
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    const int e = ex - 53;
    // Bits of 2 / pi above 2^(e - 1) give multiples of 4 and are dropped; 256 bits follow.
    const int first = e - 1 >= 1 ? e - 1 : 1;
    const int shift = first + 255 - e; // the product's bits below 2^shift are the fraction
    std::uint64_t v[4];
    for (int i = 0; i < 4; ++i)
        v[3 - i] = twoOverPiBits(first + 64 * i);
    std::uint64_t p[6] = {};
    for (int i = 0; i < 4; ++i) {
        std::uint64_t high = 0;
        const std::uint64_t low = mul64(m, v[i], high);
        const std::uint64_t sum = p[i] + low;
        p[i] = sum;
        p[i + 1] += high + (sum < low ? 1 : 0);
    }
    auto bit = [&](int b) { return (p[b / 64] >> (b % 64)) & 1; };
    int q = static_cast<int>(bit(shift) | bit(shift + 1) << 1);
    // The fraction, in limbs of p below bit shift; from one half on it counts as
    // the negative distance to the next whole quarter turn.
    std::uint64_t frac[5] = {};
    const int limbs = (shift + 63) / 64;
    for (int i = 0; i < limbs; ++i)
        frac[i] = p[i];
    if (shift % 64 != 0)
        frac[limbs - 1] &= (std::uint64_t{1} << (shift % 64)) - 1;
    const bool negative = bit(shift - 1) != 0;
    if (negative) {
        ++q;
        std::uint64_t borrow = 1; // 2^shift - frac
        for (int i = 0; i < limbs; ++i) {
            const std::uint64_t nf = ~frac[i] + borrow;
            borrow = borrow != 0 && frac[i] == 0 ? 1 : 0;
            frac[i] = nf;
        }
        if (shift % 64 != 0)
            frac[limbs - 1] &= (std::uint64_t{1} << (shift % 64)) - 1;
    }
    Dd r{0, 0};
    for (int i = limbs - 1; i >= 0; --i) {
        r = add(r, std::ldexp(static_cast<double>(frac[i] >> 32), 64 * i + 32 - shift));
        r = add(r, std::ldexp(static_cast<double>(frac[i] & 0xffffffffu), 64 * i - shift));
    }
    r = mul(r, halfPi);
    if (negative)
        r = neg(r);
    if (x < 0) {
        r = neg(r);
        q = -q;
    }
    quadrant = q & 3;
    return r;
}

// sin r and cos r for |r| <= about pi/4 by their Taylor series; terms past
// 1/31! (1/32!) are below 2^-120.
Dd sinSmall(Dd r) {
    const Dd r2 = mul(r, r);
    Dd s = neg(invFactorial[31]);
    for (int n = 29; n >= 1; n -= 2) {
        s = mul(s, r2);
        s = (n / 2) % 2 == 0 ? add(s, invFactorial[n]) : add(s, neg(invFactorial[n]));
    }
    return mul(s, r);
}

Dd cosSmall(Dd r) {
    const Dd r2 = mul(r, r);
    Dd s = invFactorial[32];
    for (int n = 30; n >= 0; n -= 2) {
        s = mul(s, r2);
        s = (n / 2) % 2 == 0 ? add(s, invFactorial[n]) : add(s, neg(invFactorial[n]));
    }
    return s;
}

// sin and cos of i / 64 for i = 0 .. 52, to 106 bits.
struct SinCosTable {
    Dd sin[53];
    Dd cos[53];
    SinCosTable() {
        for (int i = 0; i < 53; ++i) {
            sin[i] = sinSmall({i / 64.0, 0});
            cos[i] = cosSmall({i / 64.0, 0});
        }
    }
};

// The quick way for |r| <= about pi/4: r = a + d with a = i / 64 from the table
// and |d| <= 1/128, whose sine and cosine need only short series. The result
// has about 64 good bits; when that is not enough to know its rounding
// (about one time in a thousand) false is returned and the series decide.
bool sinCosQuick(Dd r, bool cosine, double& result) {
    static const SinCosTable table;
    const double fi = roundToWhole(r.hi * 64);
    const int i = static_cast<int>(std::fabs(fi));
    const double sign = fi < 0 ? -1.0 : 1.0;
    const double d = r.hi - fi / 64; // exact
    const double dl = r.lo;
    const double d2 = d * d;
    // sin(d + dl) - d and cos(d + dl) - 1, to about 2^-66.
    const double ts = dl + d * d2 *
                               (-0x1.5555555555555p-3 +
                                d2 * (0x1.1111111111111p-7 +
                                      d2 * (-0x1.a01a01a01a01ap-13 + d2 * 0x1.71de3a556c734p-19)));
    const double cm =
        d2 * (-0.5 + d2 * (0x1.5555555555555p-5 +
                           d2 * (-0x1.6c16c16c16c17p-10 + d2 * 0x1.a01a01a01a01ap-16))) -
        d * dl;
    const double sh = sign * table.sin[i].hi, sl = sign * table.sin[i].lo;
    const double ch = table.cos[i].hi, cl = table.cos[i].lo;
    Dd big{0, 0};
    double small = 0;
    double bound = 0x1p-64;
    if (!cosine) {
        // sin(a + d) = sin a + cos a d + cos a (sin d - d) + sin a (cos d - 1)
        const Dd p = twoProd(ch, d);
        big = twoSum(sh, p.hi);
        small = big.lo + p.lo + sl + cl * d + ch * ts + sh * cm;
        if (i == 0)
            bound = std::fabs(d) * 0x1p-66;
    } else {
        // cos(a + d) = cos a - sin a d - sin a (sin d - d) + cos a (cos d - 1)
        const Dd p = twoProd(sh, d);
        big = twoSum(ch, -p.hi);
        small = big.lo - p.lo + cl - sl * d - sh * ts + ch * cm;
    }
    const Dd v = fastTwoSum(big.hi, small);
    if (v.hi + (v.lo + bound) != v.hi + (v.lo - bound))
        return false;
    result = v.hi;
    return true;
}

double sinOrCos(double x, int shift) {
    if (!std::isfinite(x))
        return x - x;
    if (x == 0) // keeps the sign of a zero sine
        return shift == 0 ? x : 1.0;
    int q = 0;
    const Dd r = reduce(x, q);
    q = (q + shift) & 3;
    const bool cosine = (q & 1) != 0;
    double v = 0;
    if (!sinCosQuick(r, cosine, v)) {
        const Dd exact = cosine ? cosSmall(r) : sinSmall(r);
        v = exact.hi + exact.lo;
    }
    return q >= 2 ? -v : v;
}

bool isOddInteger(double y) {
    return std::fabs(y) < 0x1p53 && std::floor(y) == y && std::floor(y / 2) * 2 != y;
}

} // namespace

double exp2(double x) {
    if (std::isnan(x))
        return x + x;
    const Dd v{x, 0};
    return exp2Of(v);
}

double log(double x) {
    if (x == std::numeric_limits<double>::infinity())
        return x;
    if (x == 0)
        return -std::numeric_limits<double>::infinity();
    if (!(x > 0))
        return (x - x) / (x - x);
    double quick = 0;
    if (logQuick(x, quick))
        return quick;
    const Dd v = lnOf(x);
    return v.hi + v.lo;
}

double log2(double x) {
    if (x == std::numeric_limits<double>::infinity())
        return x;
    if (x == 0)
        return -std::numeric_limits<double>::infinity();
    if (!(x > 0))
        return (x - x) / (x - x);
    const Dd v = log2Of(x);
    return v.hi + v.lo;
}

double pow(double x, double y) {
    if (y == 0 || x == 1)
        return 1.0;
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const double inf = std::numeric_limits<double>::infinity();
    const double ax = std::fabs(x);
    if (std::isinf(y)) {
        if (ax == 1)
            return 1.0;
        return (ax > 1) == (y > 0) ? inf : 0.0;
    }
    const bool yInteger = std::floor(y) == y;
    const bool negate = std::signbit(x) && isOddInteger(y);
    if (x == 0 || std::isinf(x)) {
        const double r = (x == 0) == (y < 0) ? inf : 0.0;
        return negate ? -r : r;
    }
    if (x < 0 && !yInteger)
        return (x - x) / (x - x);
    // The cube of the tones: x x x to 106 bits, one rounding.
    if (y == 3 && ax > 0x1p-300 && ax < 0x1p300) {
        const Dd sq = twoProd(x, x);
        const Dd cube = twoProd(sq.hi, x);
        return cube.hi + (cube.lo + sq.lo * x);
    }
    // Past 2^64 the product y log2 x leaves every double's exponent range.
    const double r =
        std::fabs(y) > 0x1p64 ? ((ax > 1) == (y > 0) ? inf : 0.0) : exp2Of(mul(log2Of(ax), y));
    return negate ? -r : r;
}

double sin(double x) {
    return sinOrCos(x, 0);
}

double cos(double x) {
    return sinOrCos(x, 1);
}

} // namespace runtime
