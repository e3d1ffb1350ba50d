/*
 * Exercises PictureBox, a drawing area that keeps its own logical image: discs, solid, dotted and
 * wide lines, user coordinate scales, point reads, raster copies, printed text, resizing, mouse
 * events and a display image rendered at other device pixel ratios. A local Box wrapper sizes a
 * box, clears it to white and reads its pixels back as Colour values. A step-by-step Bresenham
 * routine is the pixel reference for lines. Most tests draw and then compare pixels of image().
 * The ratio tests compare displayImage() or a grab of a shown widget, and also check that image()
 * stays at its logical size.
 */
#include "platform/picture_box.h"
#include "platform/test_support/ink_marks.h"
#include "runtime/test_support/wine.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

using platform::Colour;
using platform::PictureBox;
using platform::rgb;

namespace {

// A box of a given drawing-area size in pixels, on a white background.
struct Box {
    // Clearing right after the resize gives the white background that every expectation below
    // starts from.
    explicit Box(int w, int h) {
        box.resize(w, h);
        box.clear();
    }
    // The pixel's colour whatever scale the box is in; -1 outside.
    Colour at(int x, int y) const {
        // image() is addressed in raw pixels, so a user scale set on the box does not move what is
        // read here.
        const QImage& im = box.image();
        if (!im.rect().contains(x, y))
            return -1;
        const QRgb c = im.pixel(x, y);
        // Alpha is dropped: the colour is rebuilt from its three channels only.
        return rgb(qRed(c), qGreen(c), qBlue(c));
    }
    PictureBox box;
};

// Integer disc test with a half-pixel allowance, since r*r + r stands in for (r + 0.5)^2. For r =
// 5 the bound is 30: (5, 1) at 26 is in, (5, 2) at 29 is in, and (4, 4) at 32 is out.
bool inRoundDisc(int dx, int dy, int r) {
    return dx * dx + dy * dy <= r * r + r;
}

} // namespace

// Builds the expected disc pixel by pixel over a 31 x 31 window around the centre and compares it
// with the drawing; every pixel outside the disc must still be white.
TEST(PictureBox, filledDiscCarriesItsColourInEveryPixel) {
    struct Case {
        const char* name;
        Colour fill;
        Colour outline;
        int radius;
    };
    const Case cases[] = {
        {"colour code disc", rgb(203, 188, 131), rgb(203, 188, 131), 5},
        {"white disc, outlined", platform::white, rgb(200, 185, 130), 5},
        {"single pixel", rgb(1, 2, 3), rgb(1, 2, 3), 0},
        {"large disc", rgb(10, 200, 30), rgb(250, 0, 0), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box b(40, 40);
        b.box.setFillStyle(platform::FillStyle::Solid);
        b.box.setFillColour(c.fill);
        b.box.circle(20, 20, c.radius, c.outline);
        for (int dy = -15; dy <= 15; ++dy) {
            for (int dx = -15; dx <= 15; ++dx) {
                const int r = c.radius;
                Colour expected = platform::white;
                if (inRoundDisc(dx, dy, r)) {
                    // An in-disc pixel with any of its four neighbours outside is the rim and
                    // takes the outline colour. For radius 0 the lone centre is rim, which is why
                    // that case gives fill and outline alike.
                    const bool edge = !inRoundDisc(dx + 1, dy, r) || !inRoundDisc(dx - 1, dy, r) ||
                                      !inRoundDisc(dx, dy + 1, r) || !inRoundDisc(dx, dy - 1, r);
                    expected = edge ? c.outline : c.fill;
                }
                ASSERT_EQ(b.at(20 + dx, 20 + dy), expected) << "offset " << dx << "," << dy;
            }
        }
        // The disc reaches exactly its radius along the axes.
        EXPECT_EQ(b.at(20 + c.radius, 20), c.outline);
        // One past the radius on the axis: for r = 5, 6*6 + 0 = 36 is above the bound of 30, so
        // the pixel is white.
        EXPECT_EQ(b.at(21 + c.radius, 20), platform::white);
    }
}

// The first circle's inside at (20, 20) keeps the solid fill even after a larger transparent
// circle is drawn over it. That circle paints only its rim, at x = 28, and x = 26, between the two
// rims, stays white.
TEST(PictureBox, transparentCircleLeavesTheInsideAlone) {
    Box b(40, 40);
    b.box.setFillStyle(platform::FillStyle::Solid);
    b.box.setFillColour(rgb(1, 1, 1));
    b.box.circle(20, 20, 5);
    b.box.setFillStyle(platform::FillStyle::Transparent);
    b.box.circle(20, 20, 8, rgb(255, 0, 0));
    EXPECT_EQ(b.at(20, 20), rgb(1, 1, 1));
    EXPECT_EQ(b.at(28, 20), rgb(255, 0, 0));
    EXPECT_EQ(b.at(26, 20), platform::white);
}

// Both ends are inclusive: x = 39 and x = 100 are black while 38 and 101 stay white, and the rows
// above and below get no pixels.
TEST(PictureBox, onePixelLinesCoverBothEndsAndNothingElse) {
    Box b(120, 60);
    b.box.line(39, 24, 100, 24);
    for (int x = 30; x < 110; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(b.at(x, 24), x >= 39 && x <= 100 ? platform::black : platform::white);
        EXPECT_EQ(b.at(x, 23), platform::white);
        EXPECT_EQ(b.at(x, 25), platform::white);
    }
    // A steep line has exactly one pixel per row.
    b.box.line(10, 30, 14, 50, rgb(0, 0, 255));
    for (int y = 30; y <= 50; ++y) {
        int count = 0;
        for (int x = 0; x < 20; ++x)
            count += b.at(x, y) == rgb(0, 0, 255);
        EXPECT_EQ(count, 1) << "row " << y;
    }
}

// Of the 41 pixels of the dotted line, between 16 and 25 must be on; the two-on-two-off rule used
// in the Bresenham test below would give 21 here.
TEST(PictureBox, dottedLinesHaveGapsAndWideLinesAreSquare) {
    Box b(60, 30);
    b.box.setDrawStyle(platform::DrawStyle::Dot);
    b.box.line(0, 5, 40, 5);
    int on = 0;
    for (int x = 0; x <= 40; ++x)
        on += b.at(x, 5) == platform::black;
    EXPECT_GT(on, 15);
    EXPECT_LT(on, 26);

    // Wider pens ignore the dotted style and are as thick as their width.
    b.box.setDrawWidth(4);
    // A width-4 pen centred on row 20 covers rows 18 to 21: two rows above the line's row and one
    // below.
    b.box.line(10, 20, 30, 20);
    for (int y = 15; y < 25; ++y)
        EXPECT_EQ(b.at(20, y), y >= 18 && y <= 21 ? platform::black : platform::white) << y;
}

// Bresenham's line, step by step: the reference for the drawing's pixels.
std::vector<QPoint> referenceLine(QPoint a, QPoint b) {
    std::vector<QPoint> points;
    // err is the scaled distance from the ideal line. dy is kept negative so that one error term
    // serves both axes, and a step may move x, y or both, which keeps the points 8-connected from
    // a to b inclusive.
    long long x = a.x(), y = a.y();
    const long long dx = std::llabs(b.x() - x), dy = -std::llabs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        points.emplace_back(int(x), int(y));
        if (x == b.x() && y == b.y())
            return points;
        const long long e2 = 2 * err;
        // e2 >= dy advances along x and e2 <= dx along y; when both hold, the step is diagonal.
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// A fixed seed makes the 400 rounds repeatable. Odd rounds send the second end up to three million
// pixels away in x, so the box has to clip without shifting a single visible pixel. Every third
// round is dotted.
TEST(PictureBox, linesHaveBresenhamsPixelsAlsoWhenTheyReachFarOutside) {
    std::mt19937 random(53);
    std::uniform_int_distribution<int> near(-40, 80);
    std::uniform_int_distribution<int> far(-3000000, 3000000);
    for (int round = 0; round < 400; ++round) {
        const bool farEnd = round % 2 == 1;
        const QPoint a(near(random), near(random));
        const QPoint b =
            farEnd ? QPoint(far(random), far(random) / 1000) : QPoint(near(random), near(random));
        const bool dotted = round % 3 == 0;
        SCOPED_TRACE(testing::Message() << a.x() << "," << a.y() << " to " << b.x() << "," << b.y()
                                        << (dotted ? " dotted" : ""));
        Box box(40, 40);
        box.box.setDrawStyle(dotted ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
        box.box.line(a.x(), a.y(), b.x(), b.y());
        QImage expected(40, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        const std::vector<QPoint> points = referenceLine(a, b);
        // The dot rule counts along the whole line, index k from a, so points outside the box
        // still advance the pattern for the visible part.
        for (std::size_t k = 0; k < points.size(); ++k)
            if (expected.rect().contains(points[k]) && (!dotted || k % 4 < 2))
                expected.setPixel(points[k], qRgb(0, 0, 0));
        // The whole 40 x 40 image must match, so a single stray or missing pixel fails the round.
        ASSERT_EQ(box.box.image(), expected);
    }
}

TEST(PictureBox, userScaleWithYUpwardsMapsTheCorners) {
    // A neck drawing: 665 x 137 pixels, (0, 20) top-left, (L + 1, 0) bottom-right.
    const double L = 1000;
    Box b(665, 137);
    // The arguments are left, top, right and bottom in user units. Top 20 lies above bottom 0, so
    // y grows upwards and the scale height is negative.
    b.box.setUserScale(0, 20, L + 1, 0);
    EXPECT_DOUBLE_EQ(b.box.scaleWidth(), L + 1);
    EXPECT_DOUBLE_EQ(b.box.scaleHeight(), -20);
    struct Case {
        const char* name;
        double x, y;
        QPoint pixel;
    };
    // x = L maps to 1000 * 665 / 1001 ≈ 664.3, column 664. y = 5 lies 15 of 20 units below the
    // top, so 15 * 137 / 20 = 102.75, row 103. The origin falls on row 137, one past the last row.
    const Case cases[] = {
        {"origin on the bottom edge", 0, 0, {0, 137}}, {"top-right corner", L + 1, 20, {665, 0}},
        {"end of the neck", L, 0, {664, 137}},         {"threshold top", L, 5, {664, 103}},
        {"middle", (L + 1) / 2, 10, {332, 68}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(b.box.toPixel(c.x, c.y), c.pixel);
    }
    // fromPixel maps a pixel centre back: 332.5 * 1001 / 665 = 500.5, and 20 - 68.5 * 20 / 137 =
    // 10.
    const QPointF back = b.box.fromPixel(332.5, 68.5);
    EXPECT_DOUBLE_EQ(back.x(), (L + 1) / 2);
    EXPECT_DOUBLE_EQ(back.y(), 10);

    // A width-8 line along y = 0 shows only its upper half.
    b.box.setDrawWidth(8);
    b.box.line(0, 0, L, 0);
    for (int row = 128; row < 137; ++row)
        EXPECT_EQ(b.at(300, row), row >= 133 ? platform::black : platform::white) << row;
    // Points read in the user scale too.
    EXPECT_EQ(b.box.point(500, 0.2), platform::black);
    EXPECT_EQ(b.box.point(500, 1), platform::white);
}

TEST(PictureBox, pointOutsideTheDrawingAreaIsMinusOne) {
    Box b(30, 20);
    b.box.line(0, 0, 29, 19, rgb(9, 8, 7));
    // The far point (100000, 5) must also read as -1, not wrap or clamp; the line's two ends show
    // that the corners themselves are inside.
    const QPoint outside[] = {{-1, 0}, {0, -1}, {30, 0}, {0, 20}, {100000, 5}};
    for (const QPoint& p : outside)
        EXPECT_EQ(b.box.point(p.x(), p.y()), -1) << p.x() << "," << p.y();
    EXPECT_EQ(b.at(0, 0), rgb(9, 8, 7));
    EXPECT_EQ(b.at(29, 19), rgb(9, 8, 7));
}

// SrcAnd combines the glyph with what is already there, so white glyph pixels leave the
// destination as it was and black ones blacken it; SrcCopy also writes the glyph's white. With the
// glyph's (0, 0) at (9, 8), the stem lands at x = 10, rows 8 to 12, and the foot at (11, 12) and
// (12, 12).
TEST(PictureBox, rasterCopiesReplaceOrDarken) {
    // A black-on-white glyph: a 3 x 5 "L".
    QImage glyph(6, 6, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    for (int y = 0; y < 5; ++y)
        glyph.setPixel(1, y, qRgb(0, 0, 0));
    glyph.setPixel(2, 4, qRgb(0, 0, 0));
    glyph.setPixel(3, 4, qRgb(0, 0, 0));

    struct Case {
        const char* name;
        platform::RasterOp op;
        Colour lineUnderWhite; // line pixel where the glyph is white
        Colour background;     // white destination where the glyph is white
    };
    const Case cases[] = {
        {"and keeps the line", platform::RasterOp::SrcAnd, rgb(255, 0, 0), platform::white},
        {"copy replaces it", platform::RasterOp::SrcCopy, platform::white, platform::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box b(20, 20);
        b.box.line(0, 12, 19, 12, rgb(255, 0, 0));
        b.box.paintPicture(glyph, 9, 8, 0, 0, 6, 6, c.op);
        EXPECT_EQ(b.at(10, 8), platform::black);  // glyph stem
        EXPECT_EQ(b.at(10, 12), platform::black); // glyph foot over the line
        EXPECT_EQ(b.at(12, 12), platform::black);
        // Glyph pixel (5, 4) is white: AND keeps the red line under it, while a copy overwrites
        // it.
        EXPECT_EQ(b.at(14, 12), c.lineUnderWhite);
        EXPECT_EQ(b.at(12, 9), c.background);
        EXPECT_EQ(b.at(8, 12), rgb(255, 0, 0));  // outside the copied region
        EXPECT_EQ(b.at(15, 12), rgb(255, 0, 0)); // region clipped to 6 wide
    }
    // A region reaching beyond the source or the box changes nothing there.
    Box b(10, 10);
    b.box.paintPicture(glyph, 8, 8, 0, 0, 100, 100, platform::RasterOp::SrcAnd);
    EXPECT_EQ(b.at(9, 9), platform::black);
    EXPECT_EQ(b.at(8, 8), platform::white);
}

TEST(PictureBox, printedTextStandsAtTheColumnAndLineGiven) {
    Box b(300, 80);
    b.box.setForeColour(rgb(255, 0, 0));
    // tab(16) moves to column 16; print then advances currentX by textWidth, and printLine returns
    // x to 0 and moves y down one textHeight.
    b.box.setCurrentY(1);
    b.box.tab(16);
    const double column16 = b.box.currentX();
    b.box.print("8");
    EXPECT_DOUBLE_EQ(b.box.currentX(), column16 + b.box.textWidth("8"));
    b.box.printLine();
    EXPECT_DOUBLE_EQ(b.box.currentX(), 0);
    EXPECT_DOUBLE_EQ(b.box.currentY(), 1 + b.box.textHeight());

    // The ink lies right of column 16 and within the first text line.
    int minX = 1000, maxX = -1, maxY = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x)
            if (b.at(x, y) == rgb(255, 0, 0)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "nothing printed";
    EXPECT_GE(minX, int(column16));
    // The +1 allows ink to reach into the pixel just past the advance width.
    EXPECT_LE(maxX, int(column16 + b.box.textWidth("8")) + 1);
    EXPECT_LT(maxY, 1 + b.box.textHeight());
    EXPECT_GT(column16, 14 * 3.0); // fifteen average characters in

    // A column left of the print position starts a new line.
    b.box.tab(10);
    b.box.tab(2);
    // After printLine, x is 0, so tab(10) stays on the second line. tab(2) then lies left of
    // column 10 and starts a third line, at 1 + 2 * textHeight.
    EXPECT_DOUBLE_EQ(b.box.currentY(), 1 + 2 * b.box.textHeight());
}

// Each string is printed at four fractional start positions. The shared helper checks that every
// character leaves ink of its own, and the loop then requires pure two-colour output with no
// blended greys.
TEST(PictureBox, everyPrintedCharacterIsAMarkOfItsOwn) {
    // After a "1" the point once fell on the foot of the 1: 1.5 printed as "15".
    const char* const cases[] = {
        "1.5",   "1.496855", "1,5",      "-1.25",    "-0,5",
        " .75",  "11.11",    "-40.0001", "1,1-1.1",  "100000002004087734272.",
        "3 / 2", "-.000615", "7.",       "0.001171", "1.4983258"};
    for (const char* c : cases) {
        // The print position lands between pixels as the columns of a list do.
        for (double x : {2.0, 2.25, 2.5, 2.75}) {
            SCOPED_TRACE(testing::Message() << '"' << c << "\" at " << x);
            Box b(400, 30);
            b.box.setForeColour(rgb(255, 0, 0));
            b.box.setCurrentX(x);
            b.box.setCurrentY(1);
            b.box.print(c);
            platform::testing::expectEveryCharacterVisible(b.box.image(), c, qRgb(255, 0, 0));
            // Sharp text: nothing but the text colour on the background.
            for (int y = 0; y < 30; ++y)
                for (int px = 0; px < 400; ++px)
                    ASSERT_TRUE(b.at(px, y) == platform::white || b.at(px, y) == rgb(255, 0, 0));
        }
    }
}

// Printing "1", "." and "5" in separate calls must give the same image and end position as a
// single call, so each call starts exactly where the last one's width left currentX.
TEST(PictureBox, aPrintThatGoesOnWhereTheLastEndedKeepsItsCharactersApart) {
    Box whole(100, 30), pieces(100, 30);
    for (Box* b : {&whole, &pieces})
        b->box.setForeColour(rgb(255, 0, 0));
    whole.box.print("1.5");
    pieces.box.print("1");
    pieces.box.print(".");
    pieces.box.print("5");
    platform::testing::expectEveryCharacterVisible(pieces.box.image(), "1.5", qRgb(255, 0, 0));
    EXPECT_EQ(pieces.box.image(), whole.box.image());
    EXPECT_DOUBLE_EQ(pieces.box.currentX(), whole.box.currentX());
    EXPECT_DOUBLE_EQ(whole.box.currentX(), whole.box.textWidth("1.5"));
}

TEST(PictureBox, drawingSurvivesResizeAndClearRestoresThePicture) {
    Box b(20, 20);
    b.box.line(0, 0, 19, 0);
    // Growing to 40 x 30 keeps the drawn top row, extends the picture with white, and makes the
    // default scale follow the new width.
    b.box.resize(40, 30);
    EXPECT_EQ(b.box.clientSize(), QSize(40, 30));
    EXPECT_EQ(b.box.scaleWidth(), 40);
    EXPECT_EQ(b.at(19, 0), platform::black);
    EXPECT_EQ(b.at(30, 0), platform::white);

    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    b.box.setPicture(picture);
    b.box.line(0, 10, 39, 10);
    // clear() after setPicture restores that picture (blue at (2, 2)) and whites out the rest,
    // including the line drawn at row 10.
    b.box.clear();
    EXPECT_EQ(b.at(2, 2), rgb(0, 0, 255));
    EXPECT_EQ(b.at(20, 10), platform::white);
}

// With a border, the 104 x 54 box has a 100 x 50 inside scaled to 1000 x 10 user units with y
// upwards, and pointer positions are offset by the 2-pixel border. A move to (50, 25) inside gives
// (500, 10 - 25 * 10 / 50 = 5), and a press at (10, 40) gives (100, 2). Signal arguments 2 and 3
// carry x and y.
TEST(PictureBox, mouseEventsArriveInTheBoxScale) {
    if (runtime::testing::underWine())
        GTEST_SKIP() << "Wine does not deliver synthetic pointer moves to a window";
    PictureBox box;
    box.setBorder(true);
    box.resize(104, 54); // 100 x 50 inside the border
    box.setUserScale(0, 10, 1000, 0);
    box.show();
    QSignalSpy moves(&box, &PictureBox::mouseMove);
    QSignalSpy downs(&box, &PictureBox::mouseDown);
    QTest::mouseMove(&box, QPoint(2 + 50, 2 + 25));
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(2 + 10, 2 + 40));
    ASSERT_GE(moves.count(), 1);
    EXPECT_DOUBLE_EQ(moves.last().at(2).toDouble(), 500);
    EXPECT_DOUBLE_EQ(moves.last().at(3).toDouble(), 5);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_DOUBLE_EQ(downs.last().at(2).toDouble(), 100);
    EXPECT_DOUBLE_EQ(downs.last().at(3).toDouble(), 2);
}

namespace {

// Device pixels of a colour in one device column (x, above row `below`) or row (y) of a display
// image.
int countInColumn(const QImage& im, int x, QRgb c, int below = -1) {
    int n = 0;
    for (int y = 0; y < (below < 0 ? im.height() : below); ++y)
        n += (im.pixel(x, y) | 0xFF000000u) == (c | 0xFF000000u);
    return n;
}

int countInRow(const QImage& im, int y, QRgb c) {
    int n = 0;
    for (int x = 0; x < im.width(); ++x)
        n += (im.pixel(x, y) | 0xFF000000u) == (c | 0xFF000000u);
    return n;
}

} // namespace

TEST(PictureBox, atOtherRatiosTheDrawingIsMadeAgainInDevicePixels) {
    const QRgb red = qRgb(255, 0, 0);
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        Box b(60, 40);
        b.box.line(5, 10, 50, 10, rgb(255, 0, 0));  // horizontal, y = 10
        b.box.line(30, 20, 30, 35, rgb(255, 0, 0)); // vertical, x = 30
        const QImage shown = b.box.displayImage(ratio);
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(shown.width(), int(std::ceil(60 * ratio)));
        EXPECT_EQ(shown.height(), int(std::ceil(40 * ratio)));
        // A one-pixel pen is one device pixel wide, inside the logical pixel's area.
        for (int x = int(std::ceil(6 * ratio)); x < int(49 * ratio); ++x) {
            ASSERT_EQ(countInColumn(shown, x, red, int(15 * ratio)), 1) << "column " << x;
        }
        for (int y = int(std::ceil(21 * ratio)); y < int(34 * ratio); ++y) {
            ASSERT_EQ(countInRow(shown, y, red), 1) << "row " << y;
        }
        const int x = int(20 * ratio);
        int row = -1;
        for (int y = 0; y < shown.height(); ++y)
            if ((shown.pixel(x, y) | 0xFF000000u) == red)
                row = y;
        EXPECT_GE(row, int(10 * ratio));
        EXPECT_LT(row, int(std::ceil(11 * ratio)));
        // What is read back stays the logical picture.
        EXPECT_EQ(b.at(20, 10), rgb(255, 0, 0));
        EXPECT_EQ(b.box.image().size(), QSize(60, 40));
    }
}

TEST(PictureBox, atOtherRatiosWidePensDotsDiscsTextAndCopiesShow) {
    const qreal ratio = 2;
    Box b(80, 60);
    b.box.setDrawWidth(3);
    // At ratio 2, column 60 is logical x = 30 and row 41 falls in logical row 20. The disc centre
    // (40, 40) is device (81, 81), and 24 device pixels further down is 12.5 logical pixels away,
    // beyond the radius of 8.
    b.box.line(5, 5, 70, 5, rgb(0, 0, 255)); // three logical pixels: six device pixels
    b.box.setDrawWidth(1);
    b.box.setDrawStyle(platform::DrawStyle::Dot);
    b.box.line(5, 20, 70, 20, rgb(0, 128, 0));
    b.box.setDrawStyle(platform::DrawStyle::Solid);
    b.box.setFillStyle(platform::FillStyle::Solid);
    b.box.setFillColour(rgb(200, 100, 0));
    b.box.circle(40, 40, 8, rgb(200, 100, 0));
    const QImage shown = b.box.displayImage(ratio);
    EXPECT_EQ(countInColumn(shown, 60, qRgb(0, 0, 255)), 6);
    const int dots = countInRow(shown, 41, qRgb(0, 128, 0));
    EXPECT_GT(dots, 40);
    EXPECT_LT(dots, 90) << "a dotted line has gaps";
    EXPECT_EQ(shown.pixel(81, 81) | 0xFF000000u, qRgb(200, 100, 0)) << "the disc's inside";
    EXPECT_EQ(shown.pixel(81, 81 + 2 * 12) | 0xFF000000u, qRgb(255, 255, 255)) << "outside";

    // A raster copy lands on the same logical place; text leaves ink at device resolution.
    Box t(80, 30);
    QImage patch(4, 4, QImage::Format_RGB32);
    patch.fill(qRgb(9, 9, 9));
    // At ratio 2 the patch at logical (70, 20) covers device columns 140 to 147, so 141 carries
    // its colour and 139 stays white; the "1.5" printed at the origin must leave over 20 dark
    // device pixels in the top-left corner.
    t.box.paintPicture(patch, 70, 20, 0, 0, 4, 4, platform::RasterOp::SrcCopy);
    t.box.print("1.5");
    const QImage text = t.box.displayImage(ratio);
    EXPECT_EQ(text.pixel(141, 41) | 0xFF000000u, qRgb(9, 9, 9));
    EXPECT_EQ(text.pixel(139, 41) | 0xFF000000u, qRgb(255, 255, 255));
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            ink += qGray(text.pixel(x, y)) < 128;
    EXPECT_GT(ink, 20);
    // At ratio 1 what is shown is exactly what is read back.
    EXPECT_EQ(t.box.displayImage(1), t.box.image());

    // A copy with a sharper source shows its detail, AND copies included; reading stays logical.
    QImage sharper(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sharper.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    sharper.setDevicePixelRatio(2);
    Box s(20, 20);
    // The first image feeds the logical picture and the second, at its own ratio of 2, the
    // display. Device (20, 20) falls on the checkerboard's black (0, 0) and (21, 20) on its white
    // (1, 0), while image() at (10, 10) carries patch's colour.
    s.box.paintPicture(patch, sharper, 10, 10, 0, 0, 4, 4, platform::RasterOp::SrcAnd);
    const QImage fine = s.box.displayImage(ratio);
    EXPECT_EQ(fine.pixel(20, 20) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(fine.pixel(21, 20) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(s.at(10, 10), rgb(9, 9, 9));
}

// Registered again at 150 % and 200 %: the box on the screen shows its lines
// one device pixel wide, while what it reads back stays logical.
TEST(PictureBox, onAScaledScreenTheShownBoxIsSharp) {
    // Inside a window: a top-level window may not be as narrow as the box
    // (Windows keeps room for the title bar's buttons).
    QWidget window;
    window.resize(200, 100);
    // The window, as parent, deletes the box, so the reference needs no delete of its own.
    PictureBox& box = *new PictureBox(&window);
    box.setGeometry(10, 10, 60, 40);
    window.show();
    // The ratio is that of the screen the test runs on; at 1 the shown box cannot differ from
    // image(), hence the skip.
    const qreal ratio = box.devicePixelRatioF();
    if (ratio == 1)
        GTEST_SKIP() << "runs on a scaled screen";
    box.clear();
    box.line(5, 10, 50, 10, rgb(255, 0, 0));
    // grab() renders the widget as it is shown, at its device pixel ratio, unlike the logical
    // image().
    const QImage shown = box.grab().toImage();
    ASSERT_EQ(shown.width(), int(std::ceil(60 * ratio)));
    for (int x = int(std::ceil(6 * ratio)); x < int(49 * ratio); ++x)
        ASSERT_EQ(countInColumn(shown, x, qRgb(255, 0, 0)), 1) << "column " << x;
    EXPECT_EQ(box.image().size(), QSize(60, 40));
    EXPECT_EQ(box.point(20, 10), rgb(255, 0, 0));
}

// A focused box's grab differs from the unfocused one, yet image() stays all white, and once focus
// leaves, the grab is exactly the unfocused one again.
TEST(PictureBox, aBoxWithTheKeyboardFocusShowsAMarkButKeepsItsPicture) {
    QWidget window;
    window.resize(100, 80);
    auto* box = new PictureBox(&window);
    box->setGeometry(10, 10, 60, 40);
    box->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    // hasFocus below is checked only after the window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->clear();
    box->clearFocus(); // the window's only focusable child gets the focus with the window
    const QImage unfocused = box->grab().toImage();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const QImage focused = box->grab().toImage();
    EXPECT_NE(focused, unfocused) << "a focus mark shows";
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(box->image().pixel(x, y) | 0xFF000000u, qRgb(255, 255, 255));
    box->clearFocus();
    EXPECT_EQ(box->grab().toImage(), unfocused);
}
