/*
 * Builds a Scala scale file as one string: sclText writes the header lines and the pitch count,
 * then a line per pitch, whose value valueText renders as n/d for a ratio or, through centsText,
 * as cents to six decimals with a point.
 */
#include "scala/writer.h"

#include "runtime/numbers.h"

namespace scala {

std::string centsText(double cents) {
    return runtime::withPoint(runtime::format(cents, "0.000000"));
}

namespace {

std::string valueText(const std::variant<double, Ratio>& value) {
    if (const auto* ratio = std::get_if<Ratio>(&value))
        return runtime::numberToText(ratio->numerator) + "/" +
               runtime::numberToText(ratio->denominator);
    return centsText(std::get<double>(value));
}

} // namespace

std::string sclText(const Scale& scale) {
    std::string text = "! " + scale.fileName + "\n!\n";
    text += scale.description + "\n";
    // The count is the number of pitch lines, so a scale without pitches writes " 0" and nothing
    // after the last "!".
    text += " " + runtime::numberToText(static_cast<std::int64_t>(scale.pitches.size())) + "\n!\n";
    for (const PitchLine& pitch : scale.pitches) {
        text += " " + valueText(pitch.value);
        if (!pitch.name.empty())
            text += " " + pitch.name;
        text += "\n";
    }
    return text;
}

} // namespace scala
