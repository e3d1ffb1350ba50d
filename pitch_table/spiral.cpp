/*
 * Gives each viewed pitch a colour code of its own and turns a colour back into the pitch, and
 * lays out the spiral segments drawn for the pitches. colourCode spreads the offset from
 * firstViewed over three base-6 digits added to baseColour, and indexOfColour inverts that.
 * spiralSteps gives each index a segment covering one koma of a 53-step turn, with the radius
 * shrinking half a pixel per step.
 */
#include "pitch_table/spiral.h"

#include "pitch_table/pitch_record.h"
#include "runtime/koma.h"
#include "runtime/numbers.h"
#include "runtime/portable_math.h"

#include <cmath>

namespace pitch_table {

Rgb colourCode(int index) {
    const int k = index - firstViewed;
    // Offset 40 gives red +2 (40 / 36 = 1), green +1 (6 % 6 = 0) and blue +5 (40 % 6 = 4). Each
    // digit is shifted by 1, so offsets 0 to 215 map to components 1 to 6 above the base.
    return {baseColour.red + k / 36 + 1, baseColour.green + k / 6 % 6 + 1,
            baseColour.blue + k % 6 + 1};
}

std::optional<int> indexOfColour(Rgb c) {
    const int d1 = c.red - baseColour.red, d2 = c.green - baseColour.green,
              d3 = c.blue - baseColour.blue;
    // A colour is only taken as a pitch when all three components lie 1 to 6 above the base.
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6 || d3 < 1 || d3 > 6)
        return std::nullopt;
    return 36 * (d1 - 1) + 6 * (d2 - 1) + (d3 - 1) + firstViewed;
}

std::vector<SpiralStep> spiralSteps() {
    std::vector<SpiralStep> steps;
    float r = 250.0f;
    for (int i = 0; i <= lastViewed - firstViewed; ++i) {
        const float theta1 = static_cast<float>(i * 3.1416 * 2 / runtime::komasPerOctave);
        const float theta2 = static_cast<float>((i + 1) * 3.1416 * 2 / runtime::komasPerOctave);
        const float r2 = r - 0.5f;
        const int x1 = runtime::toInt16(runtime::sin(double(theta1)) * r);
        const int y1 = runtime::toInt16(runtime::cos(double(theta1)) * r);
        const int x2 = runtime::toInt16(runtime::sin(double(theta2)) * r2);
        const int y2 = runtime::toInt16(runtime::cos(double(theta2)) * r2);
        // The natural steps of the outer turn, and index 62 on the ray of index 9.
        const bool ray =
            i == 0 || i == 9 || i == 18 || i == 22 || i == 31 || i == 40 || i == 44 || i == 53;
        steps.push_back({i + firstViewed,
                         {spiralCentre + x1, spiralCentre - y1},
                         {spiralCentre + x2, spiralCentre - y2},
                         ray});
        // The next segment starts at this one's end radius and angle, so the spiral is drawn as
        // one unbroken line.
        r = r2;
    }
    return steps;
}

} // namespace pitch_table
