/*
 * Draws the initial geometry into a bordered picture box sized as the window places it, then
 * checks the colour of single points in user coordinates. ResimTemizle runs in the fixture and
 * sets that scale, so every coordinate below depends on it. CizSap, CizBosTel, CizRuvizezo and
 * CizPerde then draw over the cleared box, one test each.
 */
#include "fret_calculator/neck_drawing.h"

#include "platform/picture_box.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

namespace {

using mirefa::Geometry;
using platform::black;
using platform::white;

const Geometry initial = mirefa::makeGeometry(1000, 2, 5, 1);

// The picture box as the window places it: 9975 x 2055 twips with a border.
class NeckDrawing : public ::testing::Test {
protected:
    NeckDrawing() {
        box.setBorder(true);
        box.resize(platform::twipsToPixels(9975), platform::twipsToPixels(2055));
        mirefa::ResimTemizle(box, initial);
    }
    platform::PictureBox box;
};

// The scale runs from top 20 with height −20, so y is 0 at the bottom edge and grows upward. Its
// width is 1001 against a 1000 neck.
TEST_F(NeckDrawing, UserScaleFromTheNeckLength) {
    EXPECT_EQ(box.scaleLeft(), 0);
    EXPECT_EQ(box.scaleTop(), 20);
    EXPECT_EQ(box.scaleWidth(), 1001);
    EXPECT_EQ(box.scaleHeight(), -20);
}

TEST_F(NeckDrawing, NeckAndThresholds) {
    mirefa::CizSap(box, initial);
    struct Case {
        const char* name;
        double x, y;
        platform::Colour colour;
    };
    // The nut threshold stands at x = 0 up to 2 and the body threshold at x = 1000 up to 5. So 1.5
    // and 4.5 fall inside them, and 3 and 6 fall above.
    const Case cases[] = {
        {"upper half of the neck", 500, 0.1, black},
        {"above the neck", 500, 1.0, white},
        {"nut threshold", 0, 1.5, black},
        {"above the nut threshold", 0, 3, white},
        {"body threshold", 1000, 4.5, black},
        {"above the body threshold", 1000, 6, white},
        {"open string is not drawn", 500, 3.5, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.point(c.x, c.y), c.colour);
    }
}

TEST_F(NeckDrawing, OpenStringIsDottedAndLeavesTheStyleSolid) {
    mirefa::CizBosTel(box, initial);
    int on = 0;
    int off = 0;
    // Samples every third unit along the line from (0, 2) to (1000, 5). A dotted line must show
    // more than 20 black and more than 20 white points.
    for (int x = 100; x < 900; x += 3) {
        const double y = 2 + 3.0 * x / 1000;
        (box.point(x, y) == black ? on : off)++;
    }
    EXPECT_GT(on, 20);
    EXPECT_GT(off, 20);
    EXPECT_EQ(box.drawStyle(), platform::DrawStyle::Solid);
}

TEST_F(NeckDrawing, FretsAndThePressedString) {
    const std::vector<std::optional<double>> kopru = {499.99249900001894, std::nullopt,
                                                      666.6636666666742, -500.0};
    mirefa::CizRuvizezo(box, initial, kopru);
    EXPECT_EQ(box.point(500.0075, 0.9), black); // the octave's fret
    EXPECT_EQ(box.point(333.3363, 0.9), black); // the fifth's fret
    EXPECT_EQ(box.point(500.0075, 1.5), white); // frets are 1 mm high
    EXPECT_EQ(box.point(250, 0.9), white);      // no fret for the missing one
    EXPECT_EQ(box.point(999.5, 0.9), white);    // the fret beyond the body threshold is off
    // The nut top (0, 2) to the octave fret top (500, 1) passes y = 1.5 at x = 250. The fret top
    // to the body top (1000, 5) passes y ≈ 3 at x = 750.
    mirefa::CizPerde(box, initial, kopru, 1);
    EXPECT_EQ(box.point(250, 1.5), black); // nut threshold's top to the fret's
    EXPECT_EQ(box.point(750, 3), black);   // fret's top to the body threshold's
    EXPECT_EQ(box.drawWidth(), 1);
}

TEST_F(NeckDrawing, NoPressedStringWithoutAFret) {
    const QImage before = box.image();
    const std::vector<std::optional<double>> kopru = {std::nullopt};
    // With no distance at all, CizPerde must leave the image unchanged for each last argument
    // tried.
    for (int v : {0, 1, 2}) {
        SCOPED_TRACE(v);
        mirefa::CizPerde(box, initial, kopru, v);
        EXPECT_EQ(box.image(), before);
    }
}

} // namespace
