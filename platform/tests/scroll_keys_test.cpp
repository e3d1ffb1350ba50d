/*
 * Tests platform::installScrollKeys, which must make keys on a QScrollBar do exactly what mouse
 * clicks on the same bar do. Each case clicks the bar and then presses a key, both from value 50,
 * through movesOf. It requires the same final value and the same valueChanged and actionTriggered
 * sequences from both. The second test checks clamping at the ends, Home and End, and that
 * installing twice still gives one step per key.
 */
#include "platform/scroll_keys.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Range 0 to 100, single step 3 and page step 10 from value 50: an arrow gives 53 or 47, a page
// step 60 or 40.
struct Bar {
    Bar(Qt::Orientation o, Qt::LayoutDirection direction)
        : bar(o) {
        bar.setLayoutDirection(direction);
        // At 300 pixels long the fractions land on distinct parts: 0.02 is pixel 6 on the start
        // arrow, 0.98 is pixel 294 on the end arrow, 0.2 and 0.8 are in the groove on either side
        // of the centred handle.
        bar.resize(o == Qt::Horizontal ? QSize(300, 17) : QSize(17, 300));
        bar.setRange(0, 100);
        bar.setSingleStep(3);
        bar.setPageStep(10);
        bar.setValue(50);
        platform::installScrollKeys(&bar);
        bar.show();
    }
    /** A point at a fraction of the bar's length from its left or top end. */
    QPoint along(double fraction) const {
        // The fraction is truncated to whole pixels along the bar, and the other coordinate is the
        // bar's middle.
        return bar.orientation() == Qt::Horizontal
                   ? QPoint(int(fraction * bar.width()), bar.height() / 2)
                   : QPoint(bar.width() / 2, int(fraction * bar.height()));
    }
    QScrollBar bar;
};

// What a press on the bar did: the value it left and the signals on the way.
struct Moves {
    int value;
    std::vector<int> changes; // values reported
    std::vector<int> actions; // slider actions triggered
};

template <typename Press> Moves movesOf(Bar& b, Press press) {
    // Each press starts from 50, so the click run and the key run compare even though the first
    // one moved the bar.
    b.bar.setValue(50);
    QSignalSpy changes(&b.bar, &QScrollBar::valueChanged);
    QSignalSpy actions(&b.bar, &QScrollBar::actionTriggered);
    press();
    // The spies exist only around press(), so the lists hold this press's signals and nothing from
    // setup.
    Moves m{b.bar.value(), {}, {}};
    for (const QList<QVariant>& signal : changes)
        m.changes.push_back(signal.at(0).toInt());
    for (const QList<QVariant>& signal : actions)
        m.actions.push_back(signal.at(0).toInt());
    return m;
}

TEST(ScrollKeys, keysMoveTheBarAsItsArrowsAndPageAreasDo) {
    // Where on the bar the mouse does what the key must do: the arrow buttons
    // at the ends, the groove between the handle and an end.
    constexpr double startArrow = 0.02, endArrow = 0.98, startGroove = 0.2, endGroove = 0.8;
    struct Case {
        const char* name;
        Qt::Orientation orientation;
        Qt::LayoutDirection direction;
        Qt::Key key;
        double clickAt;
        int value; // after the move from 50
    };
    // In right-to-left layout a horizontal bar's minimum is at its right end, so Right and a click
    // on the right arrow both lower 50 to 47.
    const Case cases[] = {
        {"Right, right arrow", Qt::Horizontal, Qt::LeftToRight, Qt::Key_Right, endArrow, 53},
        {"Left, left arrow", Qt::Horizontal, Qt::LeftToRight, Qt::Key_Left, startArrow, 47},
        {"Down raises a horizontal bar", Qt::Horizontal, Qt::LeftToRight, Qt::Key_Down, endArrow,
         53},
        {"Up lowers a horizontal bar", Qt::Horizontal, Qt::LeftToRight, Qt::Key_Up, startArrow, 47},
        {"Page Down, right groove", Qt::Horizontal, Qt::LeftToRight, Qt::Key_PageDown, endGroove,
         60},
        {"Page Up, left groove", Qt::Horizontal, Qt::LeftToRight, Qt::Key_PageUp, startGroove, 40},
        {"Down, bottom arrow", Qt::Vertical, Qt::LeftToRight, Qt::Key_Down, endArrow, 53},
        {"Up, top arrow", Qt::Vertical, Qt::LeftToRight, Qt::Key_Up, startArrow, 47},
        {"Right raises a vertical bar", Qt::Vertical, Qt::LeftToRight, Qt::Key_Right, endArrow, 53},
        {"Left lowers a vertical bar", Qt::Vertical, Qt::LeftToRight, Qt::Key_Left, startArrow, 47},
        {"Page Down, lower groove", Qt::Vertical, Qt::LeftToRight, Qt::Key_PageDown, endGroove, 60},
        {"Page Up, upper groove", Qt::Vertical, Qt::LeftToRight, Qt::Key_PageUp, startGroove, 40},
        {"right to left: Right, right arrow", Qt::Horizontal, Qt::RightToLeft, Qt::Key_Right,
         endArrow, 47},
        {"right to left: Left, left arrow", Qt::Horizontal, Qt::RightToLeft, Qt::Key_Left,
         startArrow, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bar for each case, so layout direction and orientation do not carry over.
        Bar b(c.orientation, c.direction);
        const Moves click =
            movesOf(b, [&] { QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.along(c.clickAt)); });
        const Moves key = movesOf(b, [&] { QTest::keyClick(&b.bar, c.key); });
        EXPECT_EQ(click.value, c.value);
        EXPECT_EQ(key.value, c.value);
        EXPECT_EQ(key.changes, click.changes);
        EXPECT_EQ(key.actions, click.actions);
    }
}

TEST(ScrollKeys, stopAtTheEndsAndLeaveOtherKeysAlone) {
    Bar b(Qt::Horizontal, Qt::LeftToRight);
    // From 99 the first Right step of 3 clamps to 100, and the second leaves it there.
    b.bar.setValue(99);
    QTest::keyClick(&b.bar, Qt::Key_Right);
    QTest::keyClick(&b.bar, Qt::Key_Right);
    EXPECT_EQ(b.bar.value(), 100);
    QTest::keyClick(&b.bar, Qt::Key_Home);
    EXPECT_EQ(b.bar.value(), 0);
    QTest::keyClick(&b.bar, Qt::Key_PageUp);
    EXPECT_EQ(b.bar.value(), 0);
    QTest::keyClick(&b.bar, Qt::Key_End);
    EXPECT_EQ(b.bar.value(), 100);
    // Installed twice, a key still makes one step.
    platform::installScrollKeys(&b.bar);
    QTest::keyClick(&b.bar, Qt::Key_Left);
    // 100 − 3 = 97; a handler that ran twice would leave 94.
    EXPECT_EQ(b.bar.value(), 97);
}

} // namespace
