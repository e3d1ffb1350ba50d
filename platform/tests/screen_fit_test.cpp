/*
 * Tests platform::sizeOnScreen, which limits a window's client size to the available screen area
 * minus the window frame, and ScreenFit, which shows a window and, when it is too large, makes a
 * scroll area its top level. The second test shows real widgets on the primary screen. It requires
 * the top level to fit, to carry the window's caption and an icon, and the window to come back
 * without a parent once the ScreenFit ends.
 */
#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using platform::ScreenFit;
using platform::sizeOnScreen;

TEST(ScreenFit, sizeOnScreenKeepsAWindowThatFitsAndShrinksOneThatDoesNot) {
    struct Case {
        const char* name;
        QSize window;
        QRect available;
        QSize expected;
    };
    // Margins are left 4, top 30, right 4, bottom 4. On 800 by 600 the client may be at most 792
    // wide and 566 tall, so 700 by 620 becomes 700 by 566; on 960 by 516 the limits are 952 by
    // 482.
    const QMargins frame(4, 30, 4, 4);
    const Case cases[] = {
        {"fits", {700, 500}, {0, 0, 800, 600}, {700, 500}},
        {"exactly fits", {792, 566}, {0, 0, 800, 600}, {792, 566}},
        {"too tall", {700, 620}, {0, 0, 800, 600}, {700, 566}},
        {"too wide and too tall at 200 %", {1350, 1100}, {0, 0, 960, 516}, {952, 482}},
        {"a panel's offset does not matter", {700, 500}, {100, 40, 800, 600}, {700, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sizeOnScreen(c.window, c.available, frame), c.expected);
    }
}

TEST(ScreenFit, aWindowTooLargeForTheScreenScrollsAndEveryControlStaysReachable) {
    // Set for the icon check below and cleared at the end so later tests do not inherit it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.komasuite.Ruvizezo"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QSize size;
        bool scrolls;
    };
    const Case cases[] = {
        {"fits", {200, 150}, false},
        {"taller than the screen", {300, available.height() + 50}, true},
        {"wider and taller", {available.width() + 300, available.height() + 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setFixedSize(c.size);
        window.setWindowTitle(QStringLiteral("Perde tablosu"));
        auto* corner = new QPushButton(QStringLiteral("OK"), &window);
        // The button sits 10 pixels in from the right and bottom edges, the part that is cut off
        // when the window does not fit.
        corner->setGeometry(c.size.width() - 60, c.size.height() - 30, 50, 20);
        {
            ScreenFit fit(window);
            QWidget& top = fit.topLevel();
            EXPECT_EQ(fit.scrolls(), c.scrolls);
            EXPECT_TRUE(top.isVisible());
            EXPECT_TRUE(window.isVisible());
            EXPECT_LE(top.width(), available.width());
            EXPECT_LT(top.height(), available.height());
            EXPECT_EQ(top.windowTitle(), QStringLiteral("Perde tablosu"));
            EXPECT_FALSE(top.windowIcon().pixmap(32, 32).isNull()) << "the program's own icon";
            if (auto* area = qobject_cast<QScrollArea*>(&top)) {
                // A window that is only too tall scrolls only up and down.
                if (c.size.width() < available.width() - 100) {
                    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
                }
                area->ensureWidgetVisible(corner);
                // The corner's rectangle in viewport coordinates, so the check covers the whole
                // button and not just its origin.
                const QRect seen(corner->mapTo(area->viewport(), QPoint(0, 0)), corner->size());
                EXPECT_TRUE(area->viewport()->rect().contains(seen)) << "the corner can be reached";
                window.setWindowTitle(QStringLiteral("Pitch table"));
                EXPECT_EQ(top.windowTitle(), QStringLiteral("Pitch table"))
                    << "the caption follows";
                top.close();
                EXPECT_FALSE(window.isVisible()) << "closing the area closes the window";
            }
        }
        // Checked after the ScreenFit's scope has ended.
        EXPECT_EQ(window.parentWidget(), nullptr) << "the window is given back";
    }
    QGuiApplication::setDesktopFileName(QString());
}
