#pragma once
// Checks of a window on a dense or small screen, shared by the windows' tests
// (registered again at 150 % and 200 % with koma_add_scaled_runs).

#include "platform/picture_box.h"
#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace platform::testing {

/**
 * Shows `window` as the programs' mains do and expects its frame inside the
 * screen's available area and every named, visible control within reach:
 * on the screen, or brought into view by the scroll area around the window.
 */
inline void expectWholeOnScreen(QWidget& window) {
    const ScreenFit shown(window);
    QWidget& top = shown.topLevel();
    const QRect available = top.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(top.frameGeometry()))
        << "frame " << top.frameGeometry().x() << "," << top.frameGeometry().y() << " "
        << top.frameGeometry().width() << "x" << top.frameGeometry().height() << " on "
        << available.width() << "x" << available.height();
    auto* area = qobject_cast<QScrollArea*>(&top);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(&window) ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        if (area == nullptr) {
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(available.intersects(onScreen));
            continue;
        }
        area->ensureWidgetVisible(control, 0, 0);
        const QRect seen(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        const QRect view = area->viewport()->rect();
        // A control larger than the view (a frame) shows part of itself; its controls are checked
        // one by one.
        if (control->width() > view.width() || control->height() > view.height())
            EXPECT_TRUE(view.intersects(seen));
        else
            EXPECT_TRUE(view.contains(seen));
    }
}

/**
 * Expects a shown picture box to draw at the screen's device pixel ratio: its
 * grab is not the logical picture enlarged pixel by pixel. Nothing to check at ratio 1.
 */
inline void expectDrawnAtDeviceResolution(PictureBox& box) {
    const qreal ratio = box.devicePixelRatioF();
    if (ratio == 1)
        return;
    const QImage shown =
        box.grab(box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage enlarged =
        box.image().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(shown, enlarged) << "the logical picture, only enlarged";
    EXPECT_GT(shown.width(), box.image().width());
}

} // namespace platform::testing
