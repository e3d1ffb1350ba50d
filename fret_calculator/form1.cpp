/*
 * Builds a fixed-size window that turns a neck geometry typed into four boxes, plus a Scala scale
 * file, into fret positions. It shows the results as readouts and as a side-view drawing. Every
 * edit of a geometry box runs readBoxes through readGeometry: a usable reading is stored in
 * m_geometry and drawn by C_hesapla_Click, while a faulty one marks its box and greys the older
 * results. Opening a scale by dialog, drop or openScale first needs usable boxes; loadScale then
 * stores the pitch texts, and GosterSonuclari turns them into ratios and bridge distances that
 * HS_kaydirma_Change shows one fret at a time. Captions and tips are kept as source texts and
 * translated again by retranslate on each language change.
 */
#include "fret_calculator/form1.h"

#include "fret_calculator/click_label.h"
#include "fret_calculator/neck_drawing.h"
#include "fret_calculator/scale_file.h"
#include "platform/fitted_text.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/scroll_keys.h"
#include "platform/twips.h"
#include "platform/window_language.h"
#include "runtime/numbers.h"
#include "scala/reader.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsColorizeEffect>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mirefa {

// Translated at each call, so a dialog opened by C_dizi_ac_Click after a language change shows the
// new words.
QString Form1::dialogTitle() {
    return tr("Dizi Dosyası Aç...");
}

QString Form1::dialogFilter() {
    return tr("Scala Dosyası (*.scl)");
}

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

/** A readout shows the start of a text too long for its box (the whole part of a number). */
void showText(QLineEdit* box, const QString& value) {
    box->setText(value);
    box->setCursorPosition(0);
}

// Only a full tick counts: a greyed (partially checked) box reads as not ticked, so it draws
// nothing.
bool ticked(const QCheckBox* box) {
    return box->checkState() == Qt::Checked;
}

// The three states as the window counts them: 0 clear, 1 ticked, 2 greyed.
int stateOf(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    // Reached only for a value outside the three states; such a box counts as clear.
    return 0;
}

void setState(QCheckBox* box, int state) {
    // Any number other than 1 or 2, including a negative one, clears the box.
    box->setCheckState(state == 1   ? Qt::Checked
                       : state == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

// The default font runs wider than the one these places were laid out for, and
// English captions run longer than Turkish ones: a caption that would be cut is
// narrowed instead, at its given place and size.
void fitCaption(QLabel* label) {
    // The '&' that marks a shortcut letter is not drawn, so it is left out of the measured text;
    // the room given is one pixel under the label's width.
    label->setFont(platform::fittedFont(label->font(), label->text().remove(QLatin1Char('&')),
                                        label->width() - 1));
}

// Wrapping at word boundaries looks for a word's end before it breaks a line
// inside the word, so each line of a long word scans the rest of it: a word of
// a megabyte takes minutes. A word this long is broken anywhere in any case, as
// it is far wider than the box, so such a text wraps anywhere.
constexpr qsizetype longestWordWrapped = 4096;

// Walks the line-break opportunities and measures the gap between each one and the one before. For
// a description of a single 5000-character word, the first boundary is at 5000; 5000 - 0 exceeds
// 4096, so the text wraps anywhere. Text whose words all stay within 4096 keeps word wrapping.
QTextOption::WrapMode wrapModeFor(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        // Returns at the first over-long gap, so the rest of a long text is never scanned.
        if (at - last > longestWordWrapped)
            return QTextOption::WrapAnywhere;
        last = at;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

/** Cleared first, so that a change of wrapping never lays out the previous text again. */
void showDescription(QPlainTextEdit* box, const QString& description) {
    box->clear();
    box->setWordWrapMode(wrapModeFor(description));
    box->setPlainText(description);
}

/**
 * An output too narrow for its longest values (the open string of a neck
 * written with an exponent) narrows its text instead of cutting it.
 */
void showFitted(QLineEdit* box, const QString& value) {
    box->setFont(platform::fittedFont(box->font(), value, platform::lineEditTextRoom(box)));
    showText(box, value);
}

/** A text box's own menu (copy, select all...) with the language entry below it. */
template <typename Box> void offerLanguage(Box* box) {
    // The standard menu is built again at each request, so it always matches the box's current
    // selection and read-only state.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint& at) {
        // createStandardContextMenu leaves the menu to its caller; exec blocks until the menu
        // closes, and the unique_ptr then deletes it.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(platform::languageMenuAction(menu.get()));
        menu->exec(box->mapToGlobal(at));
    });
}

// Kept untranslated in m_fretWord, so that showFretWord can translate it again after a language
// change.
const char* const unreachable = QT_TRANSLATE_NOOP("mirefa::Form1", "ulaşılamaz");
const char* const noRatio = QT_TRANSLATE_NOOP("mirefa::Form1", "oran yok");

} // namespace

Form1::Form1(FileChooser chooseFile, FretExports::SaveChooser chooseSaveFile,
             FretExports::PaperChooser choosePaper, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_chooseFile(std::move(chooseFile)) {
    // The default chooser takes folder before filter, while the FileChooser signature passes
    // filter before folder; the lambda reorders them.
    if (!m_chooseFile)
        m_chooseFile = [](QWidget* owner, const QString& title, const QString& filter,
                          const QString& folder) {
            return QFileDialog::getOpenFileName(owner, title, folder, filter);
        };
    // The controls must exist first: FretExports draws on P_grafik, and retranslate fills captions
    // and tips on them.
    buildControls();
    m_exports = new FretExports(
        P_grafik, [this] { return exportedFrets(); }, std::move(chooseSaveFile),
        std::move(choosePaper));
    m_exports->keepShortcutsFrom(this);
    // Runs after m_exports is made, because retranslate calls m_exports->retranslate().
    retranslate();
    // The window's own menu, where no control has one of its own.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // This entry shows only where a child passes the right click up; the picture gets its own
    // entry below.
    addAction(platform::languageMenuAction(this));
    P_grafik->addAction(platform::languageMenuAction(P_grafik));
    // Covers every line edit made by buildControls; the description box is a QPlainTextEdit, so it
    // is added separately.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        offerLanguage(box);
    offerLanguage(T_dizidosyasi_aciklama);
    setAcceptDrops(true);
    // Draws the first picture and open-string length from the boxes' initial values, before any
    // scale exists.
    C_hesapla_Click();
}

void Form1::changeEvent(QEvent* event) {
    // Retranslated before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Form1::retranslate() {
    setWindowTitle(tr("Mirefa Hesaplayıcı"));
    // m_captions maps each widget to its untranslated source text, so every language change starts
    // again from the source.
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it) {
        const QString caption = tr(it.value());
        if (auto* label = qobject_cast<QLabel*>(it.key())) {
            label->setText(caption);
            fitCaption(label);
        } else if (auto* frame = qobject_cast<QGroupBox*>(it.key())) {
            frame->setTitle(caption);
        } else if (auto* button = qobject_cast<QPushButton*>(it.key())) {
            button->setText(caption);
        }
    }
    m_exports->retranslate();
    // Tips come before the fault marks: setTip builds each warning on the usual text stored in
    // m_tips, which would otherwise still be in the old language.
    setTips();
    // The marks and greying of a box that cannot be used, in the new words.
    showGeometryFaults(readBoxes());
    // Re-shows "ulaşılamaz" or "oran yok" in the new language when one of them stands in the
    // distance readouts.
    showFretWord();
}

void Form1::showFretWord() {
    // Null while the distance readouts hold numbers or are empty.
    if (m_fretWord == nullptr)
        return;
    const QString word = tr(m_fretWord);
    showText(txbUzEsik, word);
    showText(txbUzKopru, word);
}

void Form1::buildControls() {
    setObjectName(QStringLiteral("Form1"));
    // The window's size and place are given in twips and converted by platform::twipsToPixels.
    setFixedSize(platform::twipsToPixels(10230), platform::twipsToPixels(6150));
    move(platform::twipsToPixels(1845), platform::twipsToPixels(1260));

    const auto name = [](QWidget* w, const char* objectName) {
        w->setObjectName(QString::fromUtf8(objectName));
    };
    // Captions are source texts, given in the window's language by retranslate().
    const auto caption = [this](QWidget* w, const char* source) { m_captions.insert(w, source); };
    const auto label = [&](QWidget* parent, const char* objectName, const char* source, int l,
                           int t, int w, int h) {
        auto* lbl = new QLabel(parent);
        caption(lbl, source);
        name(lbl, objectName);
        platform::placeTwips(lbl, l, t, w, h);
        return lbl;
    };
    const auto clickLabel = [&](QWidget* parent, const char* objectName, const char* source, int l,
                                int t, int w, int h) {
        auto* lbl = new ClickLabel(parent);
        caption(lbl, source);
        name(lbl, objectName);
        platform::placeTwips(lbl, l, t, w, h);
        return lbl;
    };
    const auto textBox = [&](QWidget* parent, const char* objectName, const char* initial, int l,
                             int t, int w, int h, bool rightAligned) {
        auto* box = new QLineEdit(QString::fromUtf8(initial), parent);
        name(box, objectName);
        platform::placeTwips(box, l, t, w, h);
        if (rightAligned)
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return box;
    };
    // Every check box gets the same 255-twip square; only its place and first state differ.
    const auto checkBox = [&](QWidget* parent, const char* objectName, int l, int t, bool on) {
        auto* box = new QCheckBox(parent);
        name(box, objectName);
        platform::placeTwips(box, l, t, 255, 255);
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        return box;
    };
    const auto separatorLine = [&](QWidget* parent, const char* objectName, int t) {
        auto* line = new QFrame(parent);
        name(line, objectName);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        QPalette p = line->palette();
        // A plain line is drawn in the WindowText colour, so it is set to the palette's Dark
        // colour.
        p.setColor(QPalette::WindowText, p.color(QPalette::Dark));
        line->setPalette(p);
        platform::placeTwips(line, 120, t, 3960 - 120, 15);
    };

    Frame1 = new QGroupBox(this);
    caption(Frame1, QT_TR_NOOP("Enstrüman Geometrisi"));
    name(Frame1, "Frame1");
    platform::placeTwips(Frame1, 120, 120, 4095, 3495);
    QLabel* Label3 =
        label(Frame1, "Label3", QT_TR_NOOP("Sap &Uzunluğu (mm.) :"), 120, 360, 2175, 255);
    // The four geometry boxes start at 1000, 2, 5 and 1, the values the constructor's
    // C_hesapla_Click first reads.
    T_x_sap = textBox(Frame1, "T_x_sap", "1000", 2400, 360, 1575, 285, true);
    // The '&' in the caption makes its letter a shortcut that moves focus to the buddy box.
    Label3->setBuddy(T_x_sap);
    label(Frame1, "Label1", QT_TR_NOOP("Sap Eşik Yüksekliği (mm.) :"), 120, 720, 2175, 255);
    T_hesik_sap = textBox(Frame1, "T_hesik_sap", "2", 2400, 720, 1575, 285, true);
    label(Frame1, "Label2", QT_TR_NOOP("Govde Eşik Yüksekliği (mm.) :"), 120, 1080, 2175, 255);
    T_hesik_govde = textBox(Frame1, "T_hesik_govde", "5", 2400, 1080, 1575, 285, true);
    label(Frame1, "Label4", QT_TR_NOOP("Perde Yüksekliği (mm.) :"), 120, 1440, 2175, 255);
    T_hperde = textBox(Frame1, "T_hperde", "1", 2400, 1440, 1575, 285, true);
    separatorLine(Frame1, "Line1", 1800);
    label(Frame1, "Label5", QT_TR_NOOP("Boş Tel Uzunluğu (mm.) :"), 120, 1920, 2175, 255);
    T_x_telbos = textBox(Frame1, "T_x_telbos", "", 2400, 1920, 1575, 285, true);
    // An output only: it shows m_geometry.x_telbos, written by C_hesapla_Click.
    T_x_telbos->setReadOnly(true);
    separatorLine(Frame1, "Line2", 2280);
    C_hesapla = new QPushButton(Frame1);
    caption(C_hesapla, QT_TR_NOOP("&Hesapla"));
    name(C_hesapla, "C_hesapla");
    platform::placeTwips(C_hesapla, 120, 2400, 3855, 375);
    // Hidden: recomputation runs from the box edits, and the constructor and GosterSonuclari call
    // C_hesapla_Click directly.
    C_hesapla->setVisible(false);
    label(Frame1, "Label10", QT_TR_NOOP("Hesaplarken şunları da çiz :"), 120, 2880, 2655, 255);
    Ch_opt_ciz_sapesik = checkBox(Frame1, "Ch_opt_ciz_sapesik", 120, 3120, true);
    ClickLabel* Lbl_opt_ciz_sapesik = clickLabel(
        Frame1, "Lbl_opt_ciz_sapesik", QT_TR_NOOP("Sapı ve eşikleri"), 480, 3120, 1455, 255);
    Ch_opt_ciz_bostel = checkBox(Frame1, "Ch_opt_ciz_bostel", 2040, 3120, false);
    ClickLabel* Lbl_opt_ciz_bostel =
        clickLabel(Frame1, "Lbl_opt_ciz_bostel", QT_TR_NOOP("Boş teli"), 2400, 3120, 1575, 255);

    Frame2 = new QGroupBox(this);
    caption(Frame2, QT_TR_NOOP("Mirefa Hesaplanacak Dizi"));
    name(Frame2, "Frame2");
    platform::placeTwips(Frame2, 4770, 120, 5295, 3495);
    label(Frame2, "Label6", QT_TR_NOOP("Dizi Dosyası :"), 120, 720, 1215, 255);
    T_dizidosyasi_dosyaadi =
        textBox(Frame2, "T_dizidosyasi_dosyaadi", "", 1560, 660, 2775, 285, false);
    T_dizidosyasi_dosyaadi->setReadOnly(true);
    label(Frame2, "Label7", QT_TR_NOOP("Tanımlama Bilgisi :"), 120, 1020, 1455, 255);
    T_dizidosyasi_aciklama = new QPlainTextEdit(Frame2);
    name(T_dizidosyasi_aciklama, "T_dizidosyasi_aciklama");
    platform::placeTwips(T_dizidosyasi_aciklama, 1560, 1020, 2775, 495);
    T_dizidosyasi_aciklama->setReadOnly(true);
    label(Frame2, "Label9", QT_TR_NOOP("Dizi Elemanları :"), 120, 1560, 1335, 255);
    T_dizi_eleman = textBox(Frame2, "T_dizi_eleman", "", 1560, 1560, 2775, 285, false);
    T_dizi_eleman->setReadOnly(true);
    label(Frame2, "Label11", QT_TR_NOOP("Perde Oranı :"), 120, 1860, 1335, 255);
    T_perde_oran = textBox(Frame2, "T_perde_oran", "", 1560, 1860, 2775, 285, false);
    T_perde_oran->setReadOnly(true);
    HS_kaydirma = new QScrollBar(Qt::Horizontal, Frame2);
    name(HS_kaydirma, "HS_kaydirma");
    platform::installScrollKeys(HS_kaydirma);
    platform::placeTwips(HS_kaydirma, 1560, 2160, 1935, 255);
    // The wide range only holds until a scale is shown; HS_kaydirma_Change narrows it to 1..N.
    HS_kaydirma->setRange(1, 32767);
    HS_kaydirma->setValue(1);
    HS_kaydirma->setSingleStep(1);
    // Single and page steps of 1 make each arrow or page click move exactly one fret.
    HS_kaydirma->setPageStep(1);
    // Stays disabled until GosterSonuclari has a scale with at least one pitch.
    HS_kaydirma->setEnabled(false);
    HS_kaydirma->setFocusPolicy(Qt::TabFocus); // the keyboard browses the frets too
    // The fret readouts reach to the frame's right margin, so that fifteen digits,
    // a sign and an exponent, or "32767 / 32767", show whole.
    T_dizi_eleman_no = textBox(Frame2, "T_dizi_eleman_no", "", 3600, 2160, 1575, 285, true);
    label(Frame2, "Label12(0)", QT_TR_NOOP("Bu Perdenin Eşiğe Uzaklığı (mm) :"), 150, 2490, 2370,
          195);
    txbUzEsik = textBox(Frame2, "txbUzEsik", "", 2760, 2430, 2415, 285, true);
    label(Frame2, "Label12(1)", QT_TR_NOOP("Bu Perdenin Köprüye Uzaklığı (mm) :"), 150, 2790, 2565,
          195);
    txbUzKopru = textBox(Frame2, "txbUzKopru", "", 2760, 2730, 2415, 285, true);
    label(Frame2, "Label13", QT_TR_NOOP("Diziyi İncelerken :"), 120, 3180, 1245, 195);
    // Starts ticked, so each shown fret is drawn with its pressed string from the first scale on.
    Ch_opt_ciz_gorperde = checkBox(Frame2, "Ch_opt_ciz_gorperde", 1590, 3150, true);
    ClickLabel* Lbl_opt_ciz_gorperde =
        clickLabel(Frame2, "Lbl_opt_ciz_gorperde", QT_TR_NOOP("Görüntülenen perdeyi çiz"), 1830,
                   3180, 1755, 195);
    Ch_opt_ciz_tumperde = checkBox(Frame2, "Ch_opt_ciz_tumperde", 3750, 3150, false);
    ClickLabel* Lbl_opt_ciz_tumperde = clickLabel(
        Frame2, "Lbl_opt_ciz_tumperde", QT_TR_NOOP("Tüm perdeleri çiz"), 3990, 3180, 1200, 195);

    // Made after Frame2, so that it lies in front of the frame's top strip.
    C_dizi_ac = new QPushButton(this);
    caption(C_dizi_ac, QT_TR_NOOP("Scala Dizi Dosyası &Aç..."));
    name(C_dizi_ac, "C_dizi_ac");
    platform::placeTwips(C_dizi_ac, 5310, 360, 4215, 375);
    // The keyboard meets it after the geometry, before the scale that it opens.
    setTabOrder(Ch_opt_ciz_bostel, C_dizi_ac);

    label(this, "Label8", QT_TR_NOOP("Temsili Görüntü"), 120, 3720, 8655, 255);
    P_grafik = new platform::PictureBox(this);
    name(P_grafik, "P_grafik");
    P_grafik->setBorder(true);
    platform::placeTwips(P_grafik, 120, 3960, 9975, 2055);

    connect(C_hesapla, &QPushButton::clicked, this, [this] { C_hesapla_Click(); });
    connect(C_dizi_ac, &QPushButton::clicked, this, &Form1::C_dizi_ac_Click);
    // textChanged fires on every keystroke and also on setText from code, so each change
    // recomputes.
    for (QLineEdit* box : {T_x_sap, T_hesik_sap, T_hesik_govde, T_hperde})
        connect(box, &QLineEdit::textChanged, this, &Form1::geometryEdited);
    // Also fires when code changes the value, as GosterSonuclari and setMaximum in
    // HS_kaydirma_Change do.
    connect(HS_kaydirma, &QScrollBar::valueChanged, this, &Form1::HS_kaydirma_Change);
    connect(Lbl_opt_ciz_sapesik, &ClickLabel::clicked, this,
            [this] { toggleFromLabel(Ch_opt_ciz_sapesik); });
    connect(Lbl_opt_ciz_bostel, &ClickLabel::clicked, this,
            [this] { toggleFromLabel(Ch_opt_ciz_bostel); });
    connect(Lbl_opt_ciz_gorperde, &ClickLabel::clicked, this,
            [this] { toggleFromLabel(Ch_opt_ciz_gorperde); });
    connect(Lbl_opt_ciz_tumperde, &ClickLabel::clicked, this,
            [this] { toggleFromLabel(Ch_opt_ciz_tumperde); });
    // These two would otherwise show only at the next recomputation.
    for (QCheckBox* option : {Ch_opt_ciz_bostel, Ch_opt_ciz_tumperde})
        connect(option, &QCheckBox::stateChanged, this, &Form1::redrawPicture);
}

void Form1::setTips() {
    // Each tip is stored in m_tips as well, so setTip can put it back under or beside a warning.
    const auto tip = [this](QWidget* control, const QString& text) {
        m_tips.insert(control, text);
        control->setToolTip(text);
    };
    const auto option = [&](const char* label, QCheckBox* box, const QString& text) {
        tip(box, text);
        // The caption label is found by the object name buildControls gave it, so hovering either
        // the box or its words shows the tip.
        tip(findChild<QLabel*>(QString::fromLatin1(label)), text);
    };
    tip(T_x_sap, tr("Sap eşiğinden gövde eşiğine (köprüye) sap boyunca uzunluk, milimetre."));
    tip(T_hesik_sap, tr("Sap eşiğinin klavye çizgisinden yüksekliği, milimetre. Eksi bir değer "
                        "de hesaba girer."));
    tip(T_hesik_govde, tr("Gövde eşiğinin (köprünün) klavye çizgisinden yüksekliği, milimetre. "
                          "Eksi bir değer de hesaba girer."));
    tip(T_hperde, tr("Perdelerin klavye çizgisinden yüksekliği, milimetre; bütün perdeler aynı "
                     "yükseklikte sayılır."));
    tip(T_x_telbos, tr("Boş telin iki eşiğin tepesi arasındaki uzunluğu, milimetre: sap "
                       "uzunluğu ile eşik yükseklikleri farkından dik üçgenle bulunur."));
    tip(T_perde_oran, tr("Bu perdenin boş tele göre frekans oranı; oktav 2'dir."));
    tip(T_dizi_eleman_no, tr("Gösterilen perde / dizideki perde sayısı."));
    tip(HS_kaydirma, tr("Dizinin perdelerini birer birer gösterir."));
    tip(txbUzEsik, tr("Bu perdenin sap eşiğine uzaklığı, sap boyunca, milimetre. Basılan telin "
                      "perde üzerinden gerilmesi hesaba katılır; perde, yalnız orana göre "
                      "bulunan yerinden köprüye doğru kayar."));
    tip(txbUzKopru, tr("Bu perdenin gövde eşiğine (köprüye) uzaklığı, sap boyunca, milimetre."));
    tip(C_dizi_ac, tr("Bir Scala dizi dosyası (.scl) açar. Önce geometri kutuları denetlenir; "
                      "dosya okunamazsa gösterilen dizi değişmez."));
    tip(P_grafik, tr("Sapın yandan görünüşü: yükseklikler uzunluklardan çok daha büyük ölçekle "
                     "çizilir. Sağ tıklayınca perde konumları CSV, perde şablonu SVG ya da PDF "
                     "olarak kaydedilir."));
    option("Lbl_opt_ciz_sapesik", Ch_opt_ciz_sapesik,
           tr("Hesaplarken sapı ve iki eşiği de çizer; değişiklik bir sonraki hesapta görünür. "
              "Görüntülenen perde çizilirken sap her durumda çizilir."));
    option("Lbl_opt_ciz_bostel", Ch_opt_ciz_bostel,
           tr("Hesaplarken boş teli noktalı çizgiyle çizer; değişince resim hemen yeniden "
              "çizilir. \"Görüntülenen perdeyi çiz\" işaretliyken resim o perdeyle baştan "
              "kurulduğu için boş tel görünmez."));
    option("Lbl_opt_ciz_gorperde", Ch_opt_ciz_gorperde,
           tr("Her perde gösterildiğinde resmi baştan kurar: sap, tüm perdeler ve bu perdeye "
              "basılmış tel. Bu sırada \"Tüm perdeleri çiz\" de işaretlenir. Değişiklik bir "
              "sonraki perde gösteriminde görünür."));
    option("Lbl_opt_ciz_tumperde", Ch_opt_ciz_tumperde,
           tr("Tüm perdeleri çizer; değişince resim hemen yeniden çizilir. \"Görüntülenen "
              "perdeyi çiz\" işaretliyken bu kutu, perde her gösterildiğinde (çubuk oynayınca, "
              "yeniden hesapta) yeniden işaretlenir."));
}

void Form1::setTip(QWidget* control, const QString& warning) {
    // An empty warning restores the usual tip. Otherwise the warning stands alone when there is no
    // usual tip, or goes above it, separated by a blank line.
    const QString usual = m_tips.value(control);
    //: What is wrong with a control, above what its tooltip says when nothing is.
    control->setToolTip(warning.isEmpty() ? usual
                        : usual.isEmpty() ? warning
                                          : tr("%1\n\n%2").arg(warning, usual));
}

// An option changed: the picture is drawn now as the next recomputation would
// draw it, for the fret shown now and without ticking any box.
void Form1::redrawPicture() {
    // Starts from a cleared picture, so options turned off since the last drawing vanish.
    ResimTemizle(*P_grafik, m_geometry);
    if (ticked(Ch_opt_ciz_bostel))
        CizBosTel(*P_grafik, m_geometry);
    if (ticked(Ch_opt_ciz_sapesik))
        CizSap(*P_grafik, m_geometry);
    // Without a loaded scale or with zero pitches, perde_kopru holds no frets to draw.
    if (!m_scaleLoaded || eleman_sayisi == 0)
        return;
    if (ticked(Ch_opt_ciz_tumperde))
        CizRuvizezo(*P_grafik, m_geometry, perde_kopru);
    // This rebuilds the picture from scratch with the neck always drawn, so the open string and
    // the neck option chosen above do not show.
    if (ticked(Ch_opt_ciz_gorperde)) {
        ResimTemizle(*P_grafik, m_geometry);
        CizSap(*P_grafik, m_geometry);
        // Unlike HS_kaydirma_Change, this leaves the "all frets" box as the user set it.
        if (ticked(Ch_opt_ciz_tumperde))
            CizRuvizezo(*P_grafik, m_geometry, perde_kopru);
        CizPerde(*P_grafik, m_geometry, perde_kopru, HS_kaydirma->value());
    }
}

void Form1::toggleFromLabel(QCheckBox* box) {
    // abs(state - 1) gives clear 0 → 1 ticked, ticked 1 → 0 clear, and greyed 2 → 1 ticked.
    setState(box, std::abs(stateOf(box) - 1));
}

GeometryReading Form1::readBoxes() const {
    // readGeometry returns the geometry only when all four texts are usable, along with one fault
    // per box and the bad box.
    return readGeometry(text(T_x_sap), text(T_hesik_sap), text(T_hesik_govde), text(T_hperde));
}

bool Form1::C_hesapla_Click() {
    // The faults are shown before the check, so a bad box is marked even though nothing is
    // recomputed.
    const GeometryReading reading = readBoxes();
    showGeometryFaults(reading);
    if (!reading.geometry)
        return false;
    m_geometry = *reading.geometry;
    showFitted(T_x_telbos, text(runtime::numberToText(m_geometry.x_telbos)));
    // Only the neck and open string are drawn here; callers that have frets draw them over this.
    ResimTemizle(*P_grafik, m_geometry);
    if (ticked(Ch_opt_ciz_bostel))
        CizBosTel(*P_grafik, m_geometry);
    if (ticked(Ch_opt_ciz_sapesik))
        CizSap(*P_grafik, m_geometry);
    return true;
}

void Form1::showGeometryFaults(const GeometryReading& reading) {
    // The faults are indexed in this box order, and the same index is cast to GeometryBox below,
    // so both orders must match.
    QLineEdit* boxes[] = {T_x_sap, T_hesik_sap, T_hesik_govde, T_hperde};
    for (std::size_t i = 0; i < 4; ++i) {
        QLineEdit* box = boxes[i];
        const GeometryFault fault = reading.faults[i];
        // Only the colours set here are the box's own; the rest follow the window.
        QPalette palette;
        // A faulty box gets a pink base; a good one gets an empty palette and so drops any earlier
        // pink.
        if (fault != GeometryFault::none)
            palette.setColor(QPalette::Base, QColor(255, 215, 215));
        box->setPalette(palette);
        setTip(box, geometryFaultTip(static_cast<GeometryBox>(i), fault, box->text()));
    }

    // What is shown stays, but as the result of the last geometry that could be used.
    const bool stale = !reading.geometry;
    // Stale readouts take the disabled text colour, so they look greyed while staying readable.
    for (QLineEdit* readout : {T_x_telbos, txbUzEsik, txbUzKopru}) {
        QPalette palette;
        if (stale)
            palette.setColor(QPalette::Text,
                             readout->palette().color(QPalette::Disabled, QPalette::Text));
        readout->setPalette(palette);
        setTip(readout, stale ? tr("Bu değer son geçerli geometriye göre hesaplandı; geometri "
                                   "kutusu düzeltilince yenilenir.")
                              : QString());
    }
    // The effect is made only once while stale. Setting nullptr lets QWidget delete the existing
    // effect.
    if (stale && !P_grafik->graphicsEffect()) {
        auto* grey = new QGraphicsColorizeEffect(P_grafik);
        grey->setColor(QColor(160, 160, 160));
        P_grafik->setGraphicsEffect(grey);
    } else if (!stale) {
        P_grafik->setGraphicsEffect(nullptr);
    }
    setTip(P_grafik, stale ? tr("Çizim son geçerli geometriye göre; geometri kutusu "
                                "düzeltilince yenilenir.")
                           : QString());
}

QString Form1::geometryFaultTip(GeometryBox box, GeometryFault fault, const QString& typed) {
    QString reason;
    switch (fault) {
    case GeometryFault::none:
        return QString();
    case GeometryFault::notANumber:
        // Blank or whitespace-only input says the box is empty rather than that it is not a
        // number.
        reason = typed.trimmed().isEmpty() ? tr("Kutu boş.") : tr("Sayı değil.");
        break;
    case GeometryFault::notPositive:
        reason = tr("Sıfırdan büyük olmalı.");
        break;
    case GeometryFault::tooLarge:
        reason = tr("Hesap için çok büyük.");
        break;
    }
    // Only the neck length must be positive; the heights ask just for "a height", as negative
    // heights are accepted.
    const bool length = box == GeometryBox::x_sap;
    const QString expected = length ? tr("sıfırdan büyük bir uzunluk") : tr("bir yükseklik");
    // The examples go through runtime::numberToText, so they are written with the same decimal
    // separator the message names.
    const QString example = text(runtime::numberToText(length ? 647.5 : 0.5));
    return tr("%1 Beklenen: milimetre olarak %2, ondalık ayırıcı \"%3\", örneğin %4.")
        .arg(reason, expected, QString(QChar::fromLatin1(runtime::decimalSeparator())), example);
}

void Form1::geometryEdited() {
    // Until a scale exists there are no frets to recompute.
    if (m_scaleLoaded)
        GosterSonuclari();
    else
        C_hesapla_Click();
}

QString Form1::geometryProblem(GeometryBox box, const QString& remedy) const {
    // Starts as the neck length box; each height case replaces the box, caption and need.
    const QLineEdit* edit = T_x_sap;
    QString caption = tr("Sap Uzunluğu (mm.)");
    QString need = tr("sıfırdan büyük bir sayı olmalı");
    switch (box) {
    case GeometryBox::x_sap:
        break;
    case GeometryBox::hesik_sap:
        edit = T_hesik_sap;
        caption = tr("Sap Eşik Yüksekliği (mm.)");
        need = tr("bir sayı olmalı");
        break;
    case GeometryBox::hesik_govde:
        edit = T_hesik_govde;
        caption = tr("Govde Eşik Yüksekliği (mm.)");
        need = tr("bir sayı olmalı");
        break;
    case GeometryBox::hperde:
        edit = T_hperde;
        caption = tr("Perde Yüksekliği (mm.)");
        need = tr("bir sayı olmalı");
        break;
    }
    // Quotes the box's text as typed, followed by the caller's remedy on a new line.
    return tr("\"%1\" kutusundaki \"%2\" kullanılamıyor: %3.\n%4")
        .arg(caption, edit->text(), need, remedy);
}

FretExports::Frets Form1::exportedFrets() const {
    FretExports::Frets frets;
    // The readouts are greyed then: what they show is not what the boxes say.
    const GeometryReading reading = readBoxes();
    if (!reading.geometry) {
        frets.refusal = geometryProblem(
            reading.badBox, tr("Gösterilen sonuçlar son geçerli geometriye ait; kaydetmeden önce "
                               "bu değeri düzeltin."));
        return frets;
    }
    // The rows come from the pitch texts, ratios and bridge distances of the last GosterSonuclari
    // together with m_geometry.
    frets.rows = fretRows(dizi_eleman, perde_oran, perde_kopru, m_geometry);
    frets.geometry = m_geometry;
    frets.name = T_dizidosyasi_dosyaadi->text();
    frets.scaleFile = m_scaleFile;
    return frets;
}

void Form1::C_dizi_ac_Click() {
    // The geometry is checked before the chooser opens, so no file is picked that could not be
    // computed.
    if (!geometryAllowsOpening())
        return;
    const QString path = m_chooseFile(this, dialogTitle(), dialogFilter(), m_lastFolder);
    // An empty path, such as a cancelled dialog, changes nothing.
    if (!path.isEmpty())
        loadScale(path);
}

void Form1::openScale(const QString& path) {
    // The same check without a dialog, for a drop or a path given from outside.
    if (geometryAllowsOpening())
        loadScale(path);
}

bool Form1::geometryAllowsOpening() {
    const GeometryReading reading = readBoxes();
    if (!reading.geometry)
        platform::showMessage(
            this, geometryProblem(reading.badBox, tr("Dizi açmadan önce bu değeri düzeltin.")));
    // The message has been shown by the time this returns false.
    return reading.geometry.has_value();
}

void Form1::loadScale(const QString& path) {
    // The next dialog starts where this file is, also for a file named at start.
    const QFileInfo file(path);
    // The folder is remembered before the file is read, so even a file that fails to load sets
    // where the next dialog starts.
    if (file.dir().exists())
        m_lastFolder = file.absolutePath();
    // The picture and the readouts stay as they are until a scale has been read.
    ScaleLoad load = loadScaleFile(path);
    if (!load.scale) {
        // The note about the previous scale is added only when one is actually loaded.
        platform::showMessage(this, m_scaleLoaded ? load.message + QLatin1Char('\n') +
                                                        tr("Önceki dizi olduğu gibi kaldı.")
                                                  : load.message);
        return;
    }
    // Only the file name, without its folder, is kept for the exports.
    m_scaleFile = file.fileName();
    LoadedScale& scale = *load.scale;
    showText(T_dizidosyasi_dosyaadi, scale.name);
    showDescription(T_dizidosyasi_aciklama, scale.description);
    eleman_sayisi = scale.eleman_sayisi;
    dizi_eleman = std::move(scale.dizi_eleman);
    // Set before GosterSonuclari, since HS_kaydirma_Change returns at once while this is false.
    m_scaleLoaded = true;
    GosterSonuclari();
}

namespace {

/** The one local .scl file a drag carries, or nothing. */
QString droppedScale(const QMimeData* data) {
    // Exactly one URL is accepted; dragging two .scl files together is refused.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    // The extension check ignores case, so "A.SCL" is accepted, but only a local file qualifies.
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QLatin1String(".scl"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

} // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    // Leaving the event unaccepted refuses the drag, so dropEvent is not reached for it.
    if (!droppedScale(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const QString path = droppedScale(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // openScale checks the geometry boxes first, so a drop over a bad box shows the message
    // instead of loading.
    openScale(path);
}

void Form1::GosterSonuclari() {
    if (!C_hesapla_Click())
        return; // the last good results stay shown
    // One ratio per pitch text, in the same order as dizi_eleman.
    perde_oran = scala::OndalikDonustur(dizi_eleman);
    // One optional bridge distance per ratio. An empty entry is shown as unreachable or as having
    // no ratio.
    perde_kopru = PerdeHesapla(perde_oran, m_geometry);
    HS_kaydirma->setEnabled(eleman_sayisi > 0);
    m_exports->setAvailable(eleman_sayisi > 0);
    // setValue fires valueChanged, and so HS_kaydirma_Change, only when the value changes; at 1
    // already it is called directly, so fret 1 is shown exactly once either way.
    if (HS_kaydirma->value() != 1)
        HS_kaydirma->setValue(1); // the bar's change shows fret 1
    else
        HS_kaydirma_Change();
    // These draw after fret 1's readouts are shown, on the picture left by C_hesapla_Click and
    // HS_kaydirma_Change.
    if (ticked(Ch_opt_ciz_tumperde))
        CizRuvizezo(*P_grafik, m_geometry, perde_kopru);
    if (ticked(Ch_opt_ciz_gorperde))
        CizPerde(*P_grafik, m_geometry, perde_kopru, HS_kaydirma->value());
}

void Form1::HS_kaydirma_Change() {
    // Before any scale, the bar's movements show nothing.
    if (!m_scaleLoaded)
        return;
    const int N = eleman_sayisi;
    if (N == 0) {
        // A scale without pitches: nothing to browse.
        const QSignalBlocker quiet(HS_kaydirma);
        HS_kaydirma->setRange(1, 1);
        HS_kaydirma->setEnabled(false);
        showText(T_dizi_eleman_no, QStringLiteral("0 / 0"));
        for (QLineEdit* box : {T_dizi_eleman, T_perde_oran, txbUzEsik, txbUzKopru})
            box->clear();
        m_fretWord = nullptr;
        return;
    }
    // Setting the maximum below the position moves the bar, which runs this
    // display for N inside this one before it goes on.
    HS_kaydirma->setMaximum(N);
    HS_kaydirma->setMinimum(1);
    const int v = HS_kaydirma->value();
    // The bar counts from 1 and the arrays from 0: with N = 12, position 12 gives k = 11 and the
    // text "12 / 12".
    const std::size_t k = static_cast<std::size_t>(v - 1);
    showText(T_dizi_eleman_no, text(runtime::numberToText(v)) + QStringLiteral(" / ") +
                                   text(runtime::numberToText(N)));
    showText(T_dizi_eleman, text(dizi_eleman[k]));
    showText(T_perde_oran, text(runtime::numberToText(perde_oran[k])));
    if (ticked(Ch_opt_ciz_tumperde))
        CizRuvizezo(*P_grafik, m_geometry, perde_kopru);
    if (ticked(Ch_opt_ciz_gorperde)) {
        {
            // Drawn below as this display draws it, not as an option change redraws it.
            const QSignalBlocker quiet(Ch_opt_ciz_tumperde);
            Ch_opt_ciz_tumperde->setCheckState(Qt::Checked);
        }
        ResimTemizle(*P_grafik, m_geometry);
        CizSap(*P_grafik, m_geometry);
        CizRuvizezo(*P_grafik, m_geometry, perde_kopru);
        CizPerde(*P_grafik, m_geometry, perde_kopru, v);
    }
    m_fretWord = nullptr;
    // An empty distance means no fret position: a positive ratio is called unreachable, while a
    // ratio of zero or less counts as having none.
    if (perde_kopru[k]) {
        // The distance to the nut is the neck length minus the distance to the bridge: 1000 and
        // 500 give 500.
        showText(txbUzEsik, text(runtime::numberToText(m_geometry.x_sap - *perde_kopru[k])));
        showText(txbUzKopru, text(runtime::numberToText(*perde_kopru[k])));
    } else {
        m_fretWord = perde_oran[k] > 0 ? unreachable : noRatio;
        showFretWord();
    }
}

} // namespace mirefa
