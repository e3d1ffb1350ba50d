#include "platform/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace platform {

QFont fittedFont(QFont font, const QString& text, int width) {
    font.setStretch(QFont::Unstretched);
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed <= width || needed <= 0)
        return font;
#ifdef Q_OS_WIN
    // GDI rounds every narrowed glyph's advance to whole pixels, which
    // squeezes the text far below the room; unhinted (DirectWrite) layout
    // keeps fractional advances, as on Linux.
    font.setHintingPreference(QFont::PreferNoHinting);
#endif
    // Glyph advances round to pixels: step down until the rounded width fits too.
    for (int stretch = std::max(50, width * 100 / needed); stretch >= 50; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

void showFitted(QLabel* label, const QString& text) {
    label->setFont(fittedFont(label->font(), text, label->contentsRect().width()));
    label->setText(text);
}

int lineEditTextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return contents.width() - 2 * 2 - 1;
}

} // namespace platform
