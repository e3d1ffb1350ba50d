/*
 * Places widgets and fits their captions. makeLabel keeps a label's twip place in its "place"
 * property, and fitLabel widens the label from that place to its caption's size hint. fitCaption
 * and keepTextWhole shrink a button's or box's font through platform::fittedFont to the room its
 * text has. keepTextWhole also refits on every text change.
 */
#include "genus/captioned_label.h"

#include "platform/control_names.h"
#include "platform/twips.h"

#include "platform/fitted_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace genus {

// Starts from the stored place each time, so a shorter caption shrinks the label back. With a
// place at left 50, width 100, and a caption needing 130, a left-aligned label gets width 130. A
// right-aligned one keeps its right edge at 149 and moves its left to 20.
void fitLabel(QLabel* label) {
    const QRect place = label->property("place").toRect();
    const int needed = label->sizeHint().width();
    QRect r = place;
    if (needed > place.width()) {
        if (label->alignment() & Qt::AlignRight)
            r.setLeft(std::max(0, place.right() + 1 - needed));
        else
            r.setWidth(needed);
    }
    label->setGeometry(r);
}

void fitCaption(QAbstractButton* button) {
    button->setFont(QFont()); // back to the window's font, then condensed from there
    const int text = button->fontMetrics().horizontalAdvance(button->text());
    int room = 0;
    if (qobject_cast<QCheckBox*>(button) != nullptr ||
        qobject_cast<QRadioButton*>(button) != nullptr)
        room = button->width() - (button->sizeHint().width() - text); // beside the check mark
    else
        room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    button->setFont(platform::fittedFont(button->font(), button->text(), room));
}

void fitLabel(QLabel* label, const QFont& font) {
    label->setFont(font);
    fitLabel(label);
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width,
                  int height, Qt::Alignment align) {
    auto* label =
        platform::named(new QLabel(QString::fromUtf8(text), parent), QString::fromLatin1(name));
    label->setAlignment(align | Qt::AlignTop);
    label->setProperty("place", platform::twipRect(left, top, width, height));
    fitLabel(label);
    return label;
}

namespace {

void fitBox(QLineEdit* box) {
    box->setFont(platform::fittedFont(box->font(), box->text(), platform::lineEditTextRoom(box)));
}

} // namespace

void keepTextWhole(QLineEdit* box) {
    fitBox(box);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { fitBox(box); });
}

} // namespace genus
