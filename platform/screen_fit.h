#pragma once
// A program's main window, shown whole on its screen and with its icon.

#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <memory>

class QScrollArea;
class QWidget;

namespace platform {

/**
 * The size a window of `window` pixels gets on a screen whose free area is
 * `available`, leaving `frame` for the window manager's title and edges:
 * the window's own size when it fits, else the largest size that fits.
 * Example: 700 × 620 on 800 × 600 with a 30-pixel title gives 700 × 570.
 */
QSize sizeOnScreen(QSize window, QRect available, QMargins frame);

/** The program's icon: the suite's SVG named after the program's desktop file name. */
QIcon programIcon();

/**
 * Shows a fixed-size main window whole on its screen. When it does not fit
 * the screen's available area at the current scale (150 % or 200 % on a
 * laptop), it opens inside a scroll area of the largest size that fits, with
 * the window's caption, so every control stays reachable. Either way the
 * window gets the program's icon. The holder gives the window back to its
 * owner when it ends; closing the scroll area closes the window.
 */
class ScreenFit {
public:
    explicit ScreenFit(QWidget& window);
    ~ScreenFit();
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    /** The widget at the top: the window, or the scroll area around it. */
    QWidget& topLevel() const;
    bool scrolls() const { return m_area != nullptr; }

private:
    QWidget& m_window;
    std::unique_ptr<QScrollArea> m_area;
};

} // namespace platform
