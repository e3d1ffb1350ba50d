// The window on a laptop's dense screen (run again at 150 % and 200 %).
#include "fret_calculator/form1.h"

#include "platform/test_support/screen_checks.h"

#include <gtest/gtest.h>

namespace mirefa {
namespace {

TEST(Form1OnScreen, theWindowIsWholeAndTheNeckSharp) {
    Form1 window;
    platform::testing::expectWholeOnScreen(window);
    window.openScale(QStringLiteral(KOMA_TEST_DATA_DIR "/twenty.scl"));
    auto* neck = window.findChild<platform::PictureBox*>("P_grafik");
    ASSERT_NE(neck, nullptr);
    platform::testing::expectDrawnAtDeviceResolution(*neck);
    // The neck's one-pixel lines stay one device pixel wide: no column of the
    // picture holds a run of pen pixels two device pixels deep that the
    // logical picture does not have twice over.
    const qreal ratio = neck->devicePixelRatioF();
    if (ratio == 1)
        return;
    const QImage shown = neck->grab(neck->contentsRect()).toImage();
    const QImage& logical = neck->image();
    int thinInLogical = 0, thinShown = 0;
    for (int y = 1; y + 1 < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x) {
            const QRgb c = logical.pixel(x, y);
            thinInLogical += c != logical.pixel(x, y - 1) && c != logical.pixel(x, y + 1);
        }
    for (int y = 1; y + 1 < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y);
            thinShown += c != shown.pixel(x, y - 1) && c != shown.pixel(x, y + 1);
        }
    EXPECT_GT(thinInLogical, 0) << "the neck has one-pixel lines";
    EXPECT_GT(thinShown, thinInLogical) << "one device pixel wide, not blocks of " << ratio;
}

} // namespace
} // namespace mirefa
