#pragma once
// The suite's own exponentials, logarithms and sines. The C libraries of the
// platforms the programs are built for round these functions differently in
// the last bit (the GNU one even differently on processors with and without
// fused multiply-add), and a shown frequency or a written tuning file would
// differ with them. These evaluate each value to about 106 bits in plain
// double arithmetic (no fused multiply-add, no long double, no library
// transcendental) and round once: every build on every processor gives the
// same, correctly rounded result. The GNU C library gives the same bits for
// all but about one result in a thousand, one unit in the last place away,
// and the same figures where the programs round the results for showing,
// drawing or sounding. NaN, infinities, zeros and overflow follow the C
// library's rules.

namespace runtime {

/** The double nearest pi, 4 x atan(1) as the C library computes it. */
inline constexpr double pi = 0x1.921fb54442d18p+1;

/** 2 to the power x: exp2(-1) -> 0.5, exp2(1 / 53.0) -> 1.0131641430249148 (one koma). */
double exp2(double x);

/** The natural logarithm: log(1) -> 0, log(0) -> -inf, log(-1) -> NaN. */
double log(double x);

/** The base-2 logarithm: log2(8) -> 3 exactly, log2(3) -> 1.584962500721156. */
double log2(double x);

/**
 * x to the power y as the C library's pow: pow(x, 0) -> 1 for every x,
 * pow(-2, 3) -> -8, pow(-2, 0.5) -> NaN, pow(2, y) equals exp2(y).
 */
double pow(double x, double y);

/** The sine of x radians. */
double sin(double x);

/** The cosine of x radians. */
double cos(double x);

} // namespace runtime
