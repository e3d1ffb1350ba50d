/*
 * Gives a scroll bar arrow and page keys. An event filter, made a child of the bar, turns each key
 * press on that bar into a single or page step, mirrors left and right on a right-to-left
 * horizontal bar, and swallows only the keys it handles. installScrollKeys adds the filter once,
 * finding it again by its object name.
 */
#include "platform/scroll_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace platform {

namespace {

const char* const filterName = "scrollKeys";

class ScrollKeys : public QObject {
public:
    // With the bar as parent, the filter is deleted along with the bar.
    explicit ScrollKeys(QScrollBar* bar)
        : QObject(bar)
        , m_bar(bar) {
        setObjectName(filterName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other objects, other events and unmapped keys pass on untouched to normal handling.
        if (watched != m_bar || event->type() != QEvent::KeyPress)
            return false;
        const auto action = actionFor(static_cast<QKeyEvent*>(event)->key());
        if (action == QAbstractSlider::SliderNoAction)
            return false;
        m_bar->triggerAction(action);
        return true;
    }

private:
    QAbstractSlider::SliderAction actionFor(int key) const {
        // On a right-to-left horizontal bar, Right steps toward smaller values; vertical bars
        // never mirror.
        const bool mirrored = m_bar->orientation() == Qt::Horizontal && m_bar->isRightToLeft();
        switch (key) {
        case Qt::Key_Right:
            return mirrored ? QAbstractSlider::SliderSingleStepSub
                            : QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_Left:
            return mirrored ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        default:
            return QAbstractSlider::SliderNoAction;
        }
    }

    QScrollBar* m_bar;
};

} // namespace

void installScrollKeys(QScrollBar* bar) {
    // Twice would step twice.
    if (bar->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly) == nullptr)
        bar->installEventFilter(new ScrollKeys(bar));
}

} // namespace platform
