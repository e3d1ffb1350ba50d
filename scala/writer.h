#pragma once
// Writing Scala scale files (.scl): the one writer behind every tool that
// saves a scale, so that all of them lay a file out alike and every reader
// of the format takes it whatever the region it was written in.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace scala {

/** A pitch as a whole ratio, written "n/d": {3, 2} -> "3/2". */
struct Ratio {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
};

/** One pitch line: cents or a ratio, and a name after a blank unless it is empty. */
struct PitchLine {
    std::variant<double, Ratio> value;
    std::string name; ///< bytes as they go into the file, in the caller's code page
};

/** What a scale file holds, texts as bytes in the caller's code page. */
struct Scale {
    std::string fileName;           ///< named on line 1: "! rast.scl"
    std::string description;        ///< one line
    std::vector<PitchLine> pitches; ///< the unison left out; the period last
};

/**
 * Cents as a pitch line holds them: six decimals and ".", however the region
 * writes numbers. 1200.0 / 53 -> "22.641509", 1200 -> "1200.000000".
 */
std::string centsText(double cents);

/**
 * The file: "! fileName", a comment line "!", the description, the number of
 * pitches after a blank, a comment line "!", then a blank and one pitch per
 * line (cents by centsText, a ratio as "n/d"), its name after a blank when it
 * has one. Every line ends in "\n". Two pitches, 22.641509... cents named
 * "Tiz Buselik" and 3/2 unnamed, under the description "d" give
 * "! x.scl\n!\nd\n 2\n!\n 22.641509 Tiz Buselik\n 3/2\n".
 */
std::string sclText(const Scale& scale);

} // namespace scala
