/*
 * A drawing widget that keeps two renderings of everything drawn. One is an RGB32 image at one
 * pixel per logical pixel, written pixel by pixel and read back by point(). The other is a list of
 * recorded painter steps, replayed at the screen's device pixel ratio for display. Coordinates
 * pass through a pixel, twip or user scale sized to the current image, and syncSize resizes the
 * image lazily from the widget's contents. clear() resets the image, the steps and the current
 * position; after 50000 steps the steps fold into one image.
 */
#include "platform/picture_box.h"

#include "runtime/numbers.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// The margin on each side while the border is on; paintEvent draws the two-pixel sunken frame in
// it.
constexpr int borderWidth = 2;

QRgb toQRgb(Colour c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

Colour fromQRgb(QRgb c) {
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

int nearestPixel(double v) {
    // Far-away points still have to land somewhere outside the image.
    constexpr double limit = 1 << 24;
    // Written as !(v > -limit) so that a NaN also lands here, on the far negative pixel.
    if (!(v > -limit))
        return -(1 << 24);
    if (v > limit)
        return 1 << 24;
    // Within ±2^24 the result fits an int; nearbyint rounds halves to even under the default
    // rounding mode.
    return static_cast<int>(std::nearbyint(v));
}

// Past this many steps since a clear, the steps are folded into one image.
constexpr std::size_t foldAfter = 50000;

/**
 * A pen as the exact drawing stamps it: one pixel is one device pixel on any
 * screen; a wider pen is a square of that many logical pixels.
 */
QPen displayPen(Colour c, int width, bool dotted, qreal ratio) {
    QPen pen{QColor(toQRgb(c))};
    pen.setJoinStyle(Qt::MiterJoin);
    // Square caps and miter joins give a wide line square ends, as the square stamps rasterLine
    // lays at each end.
    pen.setCapStyle(Qt::SquareCap);
    if (width == 1) {
        // Cosmetic: a width of 1 stays one device pixel whatever the painter's scale.
        pen.setCosmetic(true);
        pen.setWidth(1);
        if (dotted) {
            pen.setCapStyle(Qt::FlatCap);
            // Scaled by the ratio so the dots follow rasterLine's two pixels on, two off in
            // logical pixels.
            pen.setDashPattern({2 * ratio, 2 * ratio});
        }
    } else {
        // A wider pen's width is in logical pixels and scales with the painter like any
        // coordinate.
        pen.setWidthF(width);
    }
    return pen;
}

/** Where the centre of a stamp of `width` pixels put at pixel p lies, in continuous coordinates. */
QPointF stampCentre(QPoint p, int width) {
    // stamp covers -(w/2) to w - 1 - w/2: an odd width 3 spans pixels x-1..x+1, centred on x +
    // 0.5; an even width 2 spans x-1..x, centred on the corner x.
    const qreal half = width % 2 == 1 ? 0.5 : 0.0;
    return QPointF(p) + QPointF(half, half);
}

/** The disc of radius r: the pixels whose centres lie within r + 1/2 of the centre. */
bool inDisc(int dx, int dy, int r) {
    // The sum is an integer, so it is at most (r + 1/2)^2 = r^2 + r + 1/4 exactly when it is at
    // most r^2 + r; e.g. r = 1 takes sums up to 2, the whole 3×3 square.
    return dx * dx + dy * dy <= r * r + r;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {
    // Lets mouseMove be emitted without a button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A 1×1 placeholder; setPixelScale calls syncSize, which gives it the contents' size.
    m_image = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_image.fill(toQRgb(m_back));
    setPixelScale();
}

void PictureBox::setBorder(bool on) {
    m_border = on;
    const int m = on ? borderWidth : 0;
    // New margins change the contents rect, so syncSize resizes the image now, keeping its
    // top-left pixels.
    setContentsMargins(m, m, m, m);
    syncSize();
    update();
}

void PictureBox::setPicture(const QImage& picture) {
    setPicture(picture, QImage());
}

void PictureBox::setPicture(const QImage& picture, const QImage& sharper) {
    // The sharper image is kept as given and only appears in the display; the raster image always
    // gets the RGB32 picture, which clear() paints in.
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_sharperPicture = sharper;
    clear();
}

void PictureBox::setBackColour(Colour c) {
    m_back = c;
    clear();
}

void PictureBox::setPixelScale() {
    // Sized first, so the scale spans the current image: one unit per pixel, origin top left.
    syncSize();
    m_scaleMode = ScaleMode::Pixel;
    m_scaleLeft = m_scaleTop = 0;
    m_scaleWidth = m_image.width();
    m_scaleHeight = m_image.height();
}

void PictureBox::setTwipScale() {
    syncSize();
    m_scaleMode = ScaleMode::Twip;
    m_scaleLeft = m_scaleTop = 0;
    // One pixel is runtime::twipsPerPixel units; syncSize reapplies this on each resize.
    m_scaleWidth = m_image.width() * double(runtime::twipsPerPixel);
    m_scaleHeight = m_image.height() * double(runtime::twipsPerPixel);
}

// syncSize does not reapply a user scale, so x1..x2 always spans whatever the width becomes; x2 <
// x1 gives a negative width and flips the axis.
void PictureBox::setUserScale(double x1, double y1, double x2, double y2) {
    syncSize();
    m_scaleMode = ScaleMode::User;
    m_scaleLeft = x1;
    m_scaleTop = y1;
    m_scaleWidth = x2 - x1;
    m_scaleHeight = y2 - y1;
}

const PictureBox& PictureBox::synced() const {
    // The image follows the widget's size lazily; reading it is logically const.
    const_cast<PictureBox*>(this)->syncSize();
    return *this;
}

const QImage& PictureBox::image() const {
    return synced().m_image;
}

QPoint PictureBox::toPixel(double x, double y) const {
    synced();
    // Example: a user scale of 0..200 across 100 pixels sends x = 51 to 25.5, rounded to 26; a
    // zero-width scale sends every point to 0.
    const double px = m_scaleWidth == 0 ? 0 : (x - m_scaleLeft) * m_image.width() / m_scaleWidth;
    const double py = m_scaleHeight == 0 ? 0 : (y - m_scaleTop) * m_image.height() / m_scaleHeight;
    return {nearestPixel(px), nearestPixel(py)};
}

QPointF PictureBox::fromPixel(double px, double py) const {
    synced();
    // No rounding here; syncSize keeps the image at least 1×1, so the division is defined.
    return {m_scaleLeft + px * m_scaleWidth / m_image.width(),
            m_scaleTop + py * m_scaleHeight / m_image.height()};
}

void PictureBox::clear() {
    syncSize();
    m_image.fill(toQRgb(m_back));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    // The current position returns to the scale's top-left.
    m_currentX = m_scaleLeft;
    m_currentY = m_scaleTop;
    // Forgetting the last ink makes the next print start without a neighbour.
    m_lastInk.clear();
    m_steps.clear();
    m_foldedDisplay = QImage();
    // Ratio 0 matches no screen, so the next paintEvent rebuilds its cached display from the
    // picture alone.
    m_shownRatio = 0;
    update();
}

void PictureBox::record(DisplayStep step) {
    m_steps.push_back(std::move(step));
    // Folding bounds the list; the snapshot is taken at the current ratio, so after a ratio change
    // it is scaled rather than redrawn sharply.
    if (m_steps.size() < foldAfter)
        return;
    // A box drawn over and over without a clear keeps only its look at this ratio.
    const qreal ratio = devicePixelRatioF();
    // displayImage starts from any earlier snapshot, so each fold keeps what the previous ones
    // held.
    m_foldedDisplay = displayImage(ratio);
    m_steps.clear();
    m_shownRatio = 0;
}

void PictureBox::paintDisplay(QImage& target, std::size_t fromStep) const {
    QPainter p(&target);
    // Antialiasing off keeps lines hard-edged as in the raster image; text stays smooth.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (std::size_t i = fromStep; i < m_steps.size(); ++i)
        m_steps[i](p);
}

QImage PictureBox::displayImage(qreal ratio) const {
    synced();
    // At ratio 1 with nothing folded, the raster image is the display itself.
    if (ratio == 1 && m_foldedDisplay.isNull())
        return m_image;
    // Rounded up: a width of 101 at ratio 1.5 gives 152 device pixels.
    const QSize size(int(std::ceil(m_image.width() * ratio)),
                     int(std::ceil(m_image.height() * ratio)));
    QImage out(size, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(toQRgb(m_back));
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The base layer is the folded snapshot, which already holds the picture; otherwise the
        // sharper picture squeezed to the picture's logical size; otherwise the picture. The
        // recorded steps go on top.
        if (!m_foldedDisplay.isNull())
            p.drawImage(QRectF(QPointF(0, 0), m_foldedDisplay.deviceIndependentSize()),
                        m_foldedDisplay);
        else if (!m_sharperPicture.isNull())
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size())), m_sharperPicture);
        else if (!m_picture.isNull())
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size())), m_picture);
    }
    paintDisplay(out, 0);
    return out;
}

void PictureBox::setPixel(int x, int y, Colour c) {
    // Pixels outside the image are dropped; every drawing routine relies on this for clipping.
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = toQRgb(c);
}

void PictureBox::stamp(int x, int y, Colour c) {
    if (m_drawWidth == 1) {
        setPixel(x, y, c);
        return;
    }
    // A wide stamp is a square from -(width/2): width 3 covers -1..1, width 4 covers -2..1.
    const int from = -(m_drawWidth / 2);
    for (int dy = from; dy < from + m_drawWidth; ++dy)
        for (int dx = from; dx < from + m_drawWidth; ++dx)
            setPixel(x + dx, y + dy, c);
}

void PictureBox::rasterLine(QPoint a, QPoint b, Colour c) {
    // Bresenham's pixels in closed form: step k along the major axis lies
    // floor((2k * minor + major) / (2 * major)) steps along the minor one. Only
    // the steps whose major coordinate is near the picture are visited, so a
    // line that reaches far outside costs no more than one across it. 64 bits:
    // endpoints far outside must not overflow.
    const std::int64_t ax = a.x(), ay = a.y();
    const std::int64_t adx = std::llabs(std::int64_t(b.x()) - ax);
    const std::int64_t ady = std::llabs(std::int64_t(b.y()) - ay);
    const int sx = ax < b.x() ? 1 : -1;
    const int sy = ay < b.y() ? 1 : -1;
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    const std::int64_t start = xMajor ? ax : ay;
    const int direction = xMajor ? sx : sy;
    // Only major steps within a stamp width of the image are visited. Example: rightward from x =
    // -1000 to 1000 on a 100-wide image at width 1 gives low -1, high 100, first 999 and last
    // 1100, so x runs from -1 to 100.
    const int margin = m_drawWidth;
    const std::int64_t low = -margin;
    const std::int64_t high = (xMajor ? m_image.width() : m_image.height()) + margin - 1;
    std::int64_t first = direction > 0 ? low - start : start - high;
    std::int64_t last = direction > 0 ? high - start : start - low;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, major);
    // Dots only apply to one-pixel lines; wider dotted lines are drawn solid.
    const bool dotted = m_drawStyle == DrawStyle::Dot && m_drawWidth == 1;
    for (std::int64_t k = first; k <= last; ++k) {
        // j is the minor offset at step k, rounded half up: major 4, minor 1, k = 2 gives (4 + 4)
        // / 8 = 1; a zero-length line is a single point.
        const std::int64_t j = major == 0 ? 0 : (2 * k * minor + major) / (2 * major);
        const std::int64_t x = ax + sx * (xMajor ? k : j);
        const std::int64_t y = ay + sy * (xMajor ? j : k);
        // The minor coordinate can still lie far outside; those stamps are skipped.
        const bool near = x >= -margin && y >= -margin && x < m_image.width() + margin &&
                          y < m_image.height() + margin;
        // The two-on, two-off count starts at the line's first point, not at its visible part.
        if (near && (!dotted || k % 4 < 2))
            stamp(int(x), int(y), c);
    }
}

void PictureBox::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, m_fore);
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour c) {
    syncSize();
    // Both ends are rounded to pixels before drawing, and the display step keeps those pixel ends,
    // so a later scale change does not move it.
    const QPoint a = toPixel(x1, y1);
    const QPoint b = toPixel(x2, y2);
    rasterLine(a, b, c);
    const int width = m_drawWidth;
    const bool dotted = m_drawStyle == DrawStyle::Dot && width == 1;
    record([a, b, c, width, dotted](QPainter& p) {
        p.setPen(displayPen(c, width, dotted, p.device()->devicePixelRatioF()));
        p.setBrush(Qt::NoBrush);
        // A zero-length line shows as one stamp.
        if (a == b)
            p.drawPoint(stampCentre(a, width));
        else
            p.drawLine(stampCentre(a, width), stampCentre(b, width));
    });
    // The current position moves to the end, where print and tab continue.
    m_currentX = x2;
    m_currentY = y2;
    update();
}

int PictureBox::radiusInPixels(double radius) const {
    if (m_scaleWidth == 0)
        return 0;
    // Measured along x only, so a circle stays round in pixels even when x and y units differ; abs
    // handles a flipped scale.
    return nearestPixel(std::abs(radius * m_image.width() / m_scaleWidth));
}

void PictureBox::circle(double x, double y, double radius) {
    circle(x, y, radius, m_fore);
}

void PictureBox::circle(double x, double y, double radius, Colour outline) {
    syncSize();
    const QPoint c = toPixel(x, y);
    const int r = radiusInPixels(radius);
    if (r > 4 * std::max(m_image.width(), m_image.height()) + 16)
        return; // a circle that large lies outside the picture
    // A disc pixel is on the edge when any 4-neighbour lies outside the disc. For r = 1 the 3×3
    // disc has eight edge pixels, and only the centre is filled.
    const auto onEdge = [r](int dx, int dy) {
        return !inDisc(dx + 1, dy, r) || !inDisc(dx - 1, dy, r) || !inDisc(dx, dy + 1, r) ||
               !inDisc(dx, dy - 1, r);
    };
    // The fill first, so that a wide outline lies on top of it.
    if (m_fillStyle == FillStyle::Solid)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (inDisc(dx, dy, r) && !onEdge(dx, dy))
                    setPixel(c.x() + dx, c.y() + dy, m_fill);
    // Each edge pixel is stamped at the pen width, so a wide outline grows both inward and
    // outward.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (inDisc(dx, dy, r) && onEdge(dx, dy))
                stamp(c.x() + dx, c.y() + dy, outline);
    const bool filled = m_fillStyle == FillStyle::Solid;
    const Colour fill = m_fill;
    const int width = m_drawWidth;
    // The display draws Qt's ellipse of the same integer radius around the middle of the centre
    // pixel, not the raster disc's own pixels.
    record([c, r, filled, fill, outline, width](QPainter& p) {
        const QPointF centre = QPointF(c) + QPointF(0.5, 0.5);
        const QPen pen = displayPen(outline, width, false, p.device()->devicePixelRatioF());
        // Radius 0 is one stamp at the centre, as in the raster image.
        if (r == 0) {
            p.setPen(pen);
            p.drawPoint(stampCentre(c, width));
            return;
        }
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(toQRgb(fill)));
            p.drawEllipse(centre, r, r);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
    });
    // The current position moves to the centre.
    m_currentX = x;
    m_currentY = y;
    update();
}

double PictureBox::textWidth(const QString& text) const {
    // Measured with print's layout and no neighbouring ink, then turned into scale units; a
    // negative scale width gives a negative result.
    const double px = layOutPrint(font(), text, QPoint(0, 0)).advance;
    return px * m_scaleWidth / m_image.width();
}

double PictureBox::textHeight() const {
    const double px = QFontMetricsF(font()).height();
    return px * m_scaleHeight / m_image.height();
}

void PictureBox::print(const QString& text) {
    syncSize();
    const QPoint at = toPixel(m_currentX, m_currentY);
    // The current y is the top of the text; the baseline lies the font's rounded ascent below it.
    const int baseline = at.y() + int(std::nearbyint(QFontMetricsF(font()).ascent()));
    // It continues the previous print only when nothing has moved the position since that print
    // ended; only then is the previous ink passed to layOutPrint.
    const bool continues = m_currentX == m_inkEndX && m_currentY == m_inkEndY;
    if (!continues)
        m_lastInk.clear();
    PrintedText printed = layOutPrint(font(), text, QPoint(at.x(), baseline), m_lastInk);
    // Only the pixels the layout marks as inked are set; the background shows through everywhere
    // else.
    for (const CharacterInk& ink : printed.characters)
        for (int y = ink.rect.top(); y <= ink.rect.bottom(); ++y)
            for (int x = ink.rect.left(); x <= ink.rect.right(); ++x)
                if (ink.hasInk(x, y))
                    setPixel(x, y, m_fore);
    if (!printed.characters.empty()) {
        // The display step redraws the characters at their origins in this call's font and colour.
        record([characters = printed.characters, f = font(), c = m_fore](QPainter& p) {
            p.setFont(f);
            p.setPen(QColor(toQRgb(c)));
            for (const CharacterInk& ink : characters)
                p.drawText(ink.origin, ink.character);
        });
        // Blanks alone leave the ink before as the neighbour of what follows.
        m_lastInk = std::move(printed.characters);
    }
    // Only x advances, by the laid-out width in scale units, so successive prints stay on one
    // line.
    m_currentX += printed.advance * m_scaleWidth / m_image.width();
    m_inkEndX = m_currentX;
    m_inkEndY = m_currentY;
    update();
}

void PictureBox::printLine(const QString& text) {
    print(text);
    // Back to the left edge and down one font height in scale units.
    m_currentX = m_scaleLeft;
    m_currentY += textHeight();
}

void PictureBox::tab(int column) {
    syncSize();
    const double charWidth =
        QFontMetricsF(font()).averageCharWidth() * m_scaleWidth / m_image.width();
    // Columns count from 1 in average character widths; column 5 is four widths from the left
    // edge, and 0 or less is the edge itself.
    const double target = m_scaleLeft + (column < 1 ? 0 : column - 1) * charWidth;
    // Already past the target in the scale's direction: start a new line first.
    if ((m_scaleWidth >= 0 && m_currentX > target) || (m_scaleWidth < 0 && m_currentX < target))
        printLine();
    m_currentX = target;
}

void PictureBox::paintPicture(const QImage& source, int x, int y, int srcX, int srcY, int width,
                              int height, RasterOp op) {
    paintPicture(source, QImage(), x, y, srcX, srcY, width, height, op);
}

void PictureBox::paintPicture(const QImage& source, const QImage& sharper, int x, int y, int srcX,
                              int srcY, int width, int height, RasterOp op) {
    syncSize();
    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    // Copies pixel by pixel, skipping any pixel outside either image; SrcAnd ANDs the colours and
    // sets alpha back to opaque.
    for (int j = 0; j < height; ++j) {
        const int sy = srcY + j, dy = y + j;
        if (sy < 0 || sy >= src.height() || dy < 0 || dy >= m_image.height())
            continue;
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        QRgb* to = reinterpret_cast<QRgb*>(m_image.scanLine(dy));
        for (int i = 0; i < width; ++i) {
            const int sx = srcX + i, dx = x + i;
            if (sx < 0 || sx >= src.width() || dx < 0 || dx >= m_image.width())
                continue;
            to[dx] = op == RasterOp::SrcAnd ? (to[dx] & from[sx]) | 0xFF000000u : from[sx];
        }
    }
    // The display step uses the source block clipped to the source, moved by the same offset; the
    // painter clips the destination.
    const QRect from = QRect(srcX, srcY, width, height) & src.rect();
    if (!from.isEmpty()) {
        const QRect to = from.translated(x - srcX, y - srcY);
        record([src, sharper, from, to, op](QPainter& p) {
            if (op == RasterOp::SrcAnd)
                p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            if (sharper.isNull()) {
                p.drawImage(QRectF(to), src, QRectF(from));
            } else {
                // The sharper image is addressed in its own device pixels: at ratio 2, the block
                // (10, 10, 5, 5) becomes (20, 20, 10, 10).
                const qreal k = sharper.devicePixelRatio();
                p.drawImage(
                    QRectF(to), sharper,
                    QRectF(from.x() * k, from.y() * k, from.width() * k, from.height() * k));
            }
            // Restored so the steps after this one draw normally.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        });
    }
    update();
}

Colour PictureBox::point(double x, double y) const {
    const QPoint p = toPixel(x, y);
    // Reads the raster image, never the display; a point outside it gives -1.
    if (!m_image.rect().contains(p))
        return -1;
    return fromQRgb(m_image.pixel(p));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A sunken frame: dark and shadow along top and left, light and midlight along bottom and
    // right, each second line one pixel in.
    if (m_border) {
        const QRect r = rect();
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }
    const qreal ratio = devicePixelRatioF();
    // At ratio 1 with nothing folded, the raster image is shown directly.
    if (ratio == 1 && m_foldedDisplay.isNull()) {
        p.drawImage(contentsRect().topLeft(), m_image);
    } else {
        // The cache is rebuilt when the ratio differs (0 after a clear, resize or fold) or when
        // fewer steps remain than it shows; otherwise only the steps added since the last paint
        // are painted onto it.
        if (m_shownRatio != ratio || m_shownSteps > m_steps.size()) {
            m_shown = displayImage(ratio);
            m_shownRatio = ratio;
        } else if (m_shownSteps < m_steps.size()) {
            paintDisplay(m_shown, m_shownSteps);
        }
        m_shownSteps = m_steps.size();
        p.drawImage(contentsRect().topLeft(), m_shown);
    }
    // A box that takes the keyboard shows when it has it; the picture itself is untouched.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 0, Qt::DotLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(contentsRect().adjusted(1, 1, -2, -2));
    }
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::resizeEvent(QResizeEvent*) {
    syncSize();
}

void PictureBox::syncSize() {
    // A hidden widget gets its resize event only when shown; drawing may come first.
    const QSize wanted = contentsRect().size().expandedTo(QSize(1, 1));
    if (wanted == m_image.size())
        return;
    // The old pixels stay at the top-left and new area gets the back colour; a smaller size crops.
    QImage next(wanted, QImage::Format_RGB32);
    next.fill(toQRgb(m_back));
    QPainter p(&next);
    p.drawImage(0, 0, m_image);
    p.end();
    m_image = next;
    // Recorded steps are kept and replayed onto the rebuilt display at the new size.
    m_shownRatio = 0;
    // Pixel and twip scales follow the new size; a user scale keeps its numbers and stretches.
    if (m_scaleMode == ScaleMode::Pixel)
        setPixelScale();
    else if (m_scaleMode == ScaleMode::Twip)
        setTwipScale();
}

QPointF PictureBox::eventPoint(const QPointF& widgetPos) const {
    const QPointF inside = widgetPos - contentsRect().topLeft();
    // Floored to the pixel under the pointer, so an event reports that pixel's top-left corner in
    // the current scale.
    return fromPixel(std::floor(inside.x()), std::floor(inside.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = eventPoint(event->position());
    // Press and release pass the button that changed; a move passes every button held.
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = eventPoint(event->position());
    emit mouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = eventPoint(event->position());
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

} // namespace platform
