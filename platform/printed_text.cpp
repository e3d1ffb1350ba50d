/*
 * Each character is drawn once, without smoothing, into a grayscale scratch image, cropped to its
 * ink and cached per font and character. layOutPrint then places copies of that ink at whole
 * pixels. It pushes each one right until none of its pixels lies on or beside ink already placed
 * in this text or in the `before` characters. Each push is carried on to every later character,
 * and the advance grows by the same amount.
 */
#include "platform/printed_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <cmath>

namespace platform {

namespace {

QFont sharp(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

/** The ink of a character drawn with its origin (pen on the baseline) at 0, 0. */
CharacterInk render(const QFont& font, const QString& character) {
    // Room for the tallest glyph and for overhangs on either side.
    const QFontMetricsF metrics(font);
    // The margin m is the line height rounded up plus 2, and the baseline sits at y = 2m. Example:
    // height 11.5 gives m = 14, origin (14, 28) and a scratch 42 pixels tall.
    const int m = int(std::ceil(metrics.height())) + 2;
    const QPoint origin(m, 2 * m);
    QImage scratch(2 * m + int(std::ceil(metrics.horizontalAdvance(character))) + m, 3 * m,
                   QImage::Format_Grayscale8);
    // Starting from 0 makes any non-zero pixel ink, since the pen is white.
    scratch.fill(0);
    {
        // The painter lives in its own scope so it has finished drawing before the pixels are
        // scanned.
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(origin, character);
    }
    QRect box;
    for (int y = 0; y < scratch.height(); ++y) {
        const uchar* row = scratch.constScanLine(y);
        for (int x = 0; x < scratch.width(); ++x)
            if (row[x] != 0)
                box |= QRect(x, y, 1, 1);
    }
    CharacterInk ink;
    // A blank, such as a space, returns an empty rect and mask, and layOutPrint skips it.
    if (box.isEmpty())
        return ink;
    ink.mask = scratch.copy(box);
    // The rect is made relative to the pen origin; layOutPrint adds the real origin later.
    ink.rect = box.translated(-origin);
    ink.character = character;
    return ink;
}

const CharacterInk& cachedInk(const QFont& font, const QString& character) {
    // A list page prints the same few characters over and over.
    static QHash<QString, CharacterInk> cache;
    // A control character separates the font description from the character, so that different
    // fonts never share an entry.
    const QString key = font.toString() + QChar(0x1F) + character;
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        // Past 4096 entries the whole cache is dropped before the insert, which keeps its size
        // bounded.
        if (cache.size() > 4096)
            cache.clear();
        it = cache.insert(key, render(font, character));
    }
    // A later insert or clear can invalidate this reference, so layOutPrint copies the ink at
    // once.
    return *it;
}

bool touchesAny(const CharacterInk& ink, const std::vector<CharacterInk>& others) {
    for (const CharacterInk& o : others)
        if (ink.touches(o))
            return true;
    return false;
}

} // namespace

bool CharacterInk::hasInk(int x, int y) const {
    return rect.contains(x, y) && mask.constScanLine(y - rect.top())[x - rect.left()] != 0;
}

bool CharacterInk::touches(const CharacterInk& other) const {
    // With the box grown by one pixel on each side, no overlap means no pixel can be adjacent. An
    // empty rect has no ink.
    if (rect.isEmpty() || !rect.adjusted(-1, -1, 1, 1).intersects(other.rect))
        return false;
    // Each ink pixel checks its 3×3 neighbourhood in `other`; hasInk is false outside other's
    // rect.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (hasInk(x, y))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (other.hasInk(x + dx, y + dy))
                            return true;
    return false;
}

PrintedText layOutPrint(const QFont& font, const QString& text, QPoint pen,
                        const std::vector<CharacterInk>& before) {
    // cachedInk is called with this same sharp font, so the cache key matches what render draws.
    const QFont f = sharp(font);
    const QFontMetricsF metrics(f);
    PrintedText out;
    int moved = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // Grapheme boundaries keep combining marks with their base character; toNextBoundary gives -1
    // at the end.
    for (qsizetype start = 0, end; (end = graphemes.toNextBoundary()) != -1; start = end) {
        const QString character = text.mid(start, end - start);
        CharacterInk ink = cachedInk(f, character);
        if (ink.rect.isEmpty())
            continue; // a blank
        // Example: prefix width 5.56 rounds to 6. If the point then touches the 1, it ends at 7
        // and moved becomes 1, and every later character is also placed one pixel further right.
        const double at = pen.x() + metrics.horizontalAdvance(text.left(start));
        ink.origin = QPoint(int(std::nearbyint(at)) + moved, pen.y());
        ink.rect.translate(ink.origin);
        // All ink before ends somewhere: moving right clears it.
        while (touchesAny(ink, out.characters) || touchesAny(ink, before)) {
            ink.rect.translate(1, 0);
            ink.origin.rx() += 1;
            ++moved;
        }
        out.characters.push_back(std::move(ink));
    }
    // Example: font width 14.2 with one move gives an advance of 15.2.
    out.advance = metrics.horizontalAdvance(text) + moved;
    return out;
}

} // namespace platform
