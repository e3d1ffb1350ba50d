#include "platform/screen_fit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Before a window is shown its frame is unknown: room for a usual title bar and edges.
const QMargins assumedFrame(4, 30, 4, 4);

/** Closing the scroll area is closing the window inside: its own close handling decides. */
class WindowScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void closeEvent(QCloseEvent* event) override {
        QWidget* inside = widget();
        if (inside && !inside->close())
            event->ignore();
        else
            event->accept();
    }
};

/** Moves a shown top-level window so that its frame lies inside the area, where it can. */
void keepInside(QWidget& top, const QRect& available) {
    const QRect frame = top.frameGeometry();
    const int x =
        std::max(available.left(), std::min(frame.x(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(frame.y(), available.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        top.move(x, y);
}

} // namespace

QSize sizeOnScreen(QSize window, QRect available, QMargins frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    return window.boundedTo(room.expandedTo(QSize(1, 1)));
}

QIcon programIcon() {
    if (QGuiApplication::desktopFileName().isEmpty())
        return QIcon();
    // The Windows build has no SVG plugin; it carries the icons drawn.
    const bool svg = QImageReader::supportedImageFormats().contains("svg");
    return QIcon(QStringLiteral(":/icons/%1.%2")
                     .arg(QGuiApplication::desktopFileName(),
                          svg ? QStringLiteral("svg") : QStringLiteral("png")));
}

ScreenFit::ScreenFit(QWidget& window)
    : m_window(window) {
    const QIcon icon = programIcon();
    window.setWindowIcon(icon);
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize size = window.size();
    const QSize fitted =
        screen ? sizeOnScreen(size, screen->availableGeometry(), assumedFrame) : size;
    if (fitted == size) {
        window.show();
        if (screen)
            keepInside(window, screen->availableGeometry());
        return;
    }
    m_area = std::make_unique<WindowScrollArea>();
    m_area->setWindowIcon(icon);
    m_area->setWindowTitle(window.windowTitle());
    QObject::connect(&window, &QWidget::windowTitleChanged, m_area.get(), &QWidget::setWindowTitle);
    m_area->setWidgetResizable(false);
    m_area->setWidget(&window);
    // A bar takes room of its own: one direction that fits alone gets that room
    // too where the screen has it, so it needs no bar of its own.
    const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area.get());
    const int edges = 2 * m_area->frameWidth();
    const QSize room =
        sizeOnScreen(QSize(1 << 20, 1 << 20), screen->availableGeometry(), assumedFrame);
    QSize areaSize = fitted;
    if (fitted.width() == size.width())
        areaSize.setWidth(std::min(room.width(), size.width() + bar + edges));
    if (fitted.height() == size.height())
        areaSize.setHeight(std::min(room.height(), size.height() + bar + edges));
    m_area->resize(areaSize);
    m_area->show();
    keepInside(*m_area, screen->availableGeometry());
}

ScreenFit::~ScreenFit() {
    if (m_area)
        m_area->takeWidget(); // the window belongs to its owner
}

QWidget& ScreenFit::topLevel() const {
    return m_area ? static_cast<QWidget&>(*m_area) : m_window;
}

} // namespace platform
