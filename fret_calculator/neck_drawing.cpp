/*
 * Draws the side view of the instrument on a picture box. ResimTemizle clears the box and sets its
 * scale, so it goes first. CizSap, CizBosTel, CizRuvizezo and CizPerde then draw on top of one
 * another in millimetres. Every fret position is found as g.x_sap minus its bridge distance.
 */
#include "fret_calculator/neck_drawing.h"

#include "platform/picture_box.h"

namespace mirefa {

namespace {

// The drawing surface takes single-precision coordinates.
void line(platform::PictureBox& box, double x1, double y1, double x2, double y2) {
    box.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
             static_cast<float>(y2));
}

} // namespace

void ResimTemizle(platform::PictureBox& box, const Geometry& g) {
    box.clear();
    // x runs from 0 to L + 1, and y from 20 down to 0, so heights up to 20 mm fit above the neck
    // line.
    box.setUserScale(0, 20, static_cast<float>(g.x_sap + 1), 0);
}

void CizSap(platform::PictureBox& box, const Geometry& g) {
    const double L = g.x_sap;
    box.setDrawWidth(8);
    line(box, 0, 0, L, 0);
    box.setDrawWidth(4);
    line(box, 0, 0, 0, g.hesik_sap);
    line(box, L, 0, L, g.hesik_govde);
}

void CizBosTel(platform::PictureBox& box, const Geometry& g) {
    box.setDrawWidth(1);
    box.setDrawStyle(platform::DrawStyle::Dot);
    line(box, 0, g.hesik_sap, g.x_sap, g.hesik_govde);
    // Solid style is restored so later strokes are not dotted.
    box.setDrawStyle(platform::DrawStyle::Solid);
}

void CizRuvizezo(platform::PictureBox& box, const Geometry& g,
                 const std::vector<std::optional<double>>& perde_kopru) {
    box.setDrawWidth(2);
    for (const std::optional<double>& d : perde_kopru) {
        if (!d)
            continue;
        // The same L - d subtraction as fretRows. A fret with no distance is skipped.
        const double x = g.x_sap - *d;
        line(box, x, 0, x, g.hperde);
    }
}

void CizPerde(platform::PictureBox& box, const Geometry& g,
              const std::vector<std::optional<double>>& perde_kopru, int v) {
    box.setDrawWidth(1);
    // v counts from 1. An out-of-range v or an unreachable fret draws nothing, but the width is
    // already set to 1.
    if (v < 1 || v > static_cast<int>(perde_kopru.size()) || !perde_kopru[v - 1])
        return;
    const double x = g.x_sap - *perde_kopru[v - 1];
    // Two segments bend the string over the fret top, from the nut threshold to the fret and from
    // the fret to the body threshold.
    line(box, 0, g.hesik_sap, x, g.hperde);
    line(box, x, g.hperde, g.x_sap, g.hesik_govde);
}

} // namespace mirefa
