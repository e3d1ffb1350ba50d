/*
 * Builds a fixed-size window with two pitch frames and a results frame, and finds fractions that
 * approximate either the frequency ratio of the two pitches or a typed fraction. Moving a frame's
 * semitone or cent slider recomputes that pitch through yenile(), which also refreshes the shared
 * cent distance and the ratio kept in sesoran. oranla and kesirbul each clear the list, read their
 * own tolerance box, fill sonuclar through kesirara() and pass the count to listeyaz(), which
 * prints the first page into Picture1 and sets up VScroll1 for paging. The listed rows can be
 * copied as tab-separated text or saved as CSV. Captions and tool tips come from retranslate(),
 * which runs after Form_Load() and again on every language change.
 */
#include "ratio_calculator/form1.h"

#include "platform/control_names.h"
#include "platform/fitted_text.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/save_dialog.h"
#include "platform/save_file.h"
#include "platform/scroll_keys.h"
#include "platform/twips.h"
#include "platform/window_language.h"
#include "platform/window_runtime.h"
#include "ratio_calculator/fraction_input.h"
#include "ratio_calculator/row_export.h"
#include "runtime/numbers.h"
#include "runtime/portable_math.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace bexaro {

namespace {

const QString windowCaption = QString(52, QLatin1Char(' ')) + "B E X A R O +   for  Windows";

// The second pitch frame and its two sliders lie this many twips below the first. For example,
// frame 1 starts at 240 + 3840 = 4080 and its sliders at 6720 and 7080, which leaves Label7 at
// 7560 below them.
constexpr int secondFrameOffset = 3840;

// The list is printed in red for a typed fraction and in blue for the pitch ratio. clearList()
// sets the colour before each search.
constexpr platform::Colour red = platform::rgb(255, 0, 0);
constexpr platform::Colour blue = platform::rgb(0, 0, 255);

// Frame titles and the Label13 caption are drawn in the application's highlight colour.
QColor highlight() {
    return QApplication::palette().color(QPalette::Highlight);
}

QColor toQColor(platform::Colour c) {
    return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

// Both roles are set so the colour takes on labels and group-box titles (WindowText) as well as
// line edits (Text). Qt passes a widget's palette down to its children, so the readouts reset
// their own colour afterwards.
void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

void setFace(QPushButton* b, const QColor& colour) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colour);
    b->setPalette(p);
}

using platform::indexed;
using platform::named;

/** A label at a place in twips; captions and plain labels lie at the top left, readouts centred. */
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, bool centred = false) {
    // The object name is what retranslate() and setToolTips() later look the label up by with
    // findChild.
    auto* l = named(new QLabel(text, parent), name);
    l->setAlignment(centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    platform::placeTwips(l, left, top, width, height);
    return l;
}

/** A scroll bar that shows when it has the keyboard focus: the style draws no mark of its own. */
class MarkedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // The outline is inset by one pixel so the 2-pixel pen stays inside the widget. It is drawn
    // only while the bar has the focus.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Both the single and the page step are 1, so any key or click on the track moves the pitch by one
// unit. Every slider is 3480 twips wide at the left margin, and only its top and range differ.
QScrollBar* slider(QWidget* parent, const QString& name, int top, int minimum, int maximum) {
    auto* s = named(new MarkedScrollBar(Qt::Horizontal, parent), name);
    s->setRange(minimum, maximum);
    s->setValue(0);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setFocusPolicy(Qt::StrongFocus);
    platform::installScrollKeys(s);
    platform::placeTwips(s, 240, top, 3480, 255);
    return s;
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

/** Fits a caption to its button's face, between the frame and the margins the style keeps. */
void showFitted(QPushButton* button, const QString& text) {
    // The style's margin and frame width are counted on both sides of the caption.
    const int margins =
        2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
             button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    button->setFont(platform::fittedFont(button->font(), text, button->width() - margins));
    button->setText(text);
}

} // namespace

// When no chooser is passed, saveRows() falls back to the platform's save dialog in the last
// folder. Order matters here: buildListActions() uses Picture1 and the text boxes from
// buildResultsFrame(), retranslate() sets the actions' texts, and Form_Load() must set centadim
// and bazfrekans before setToolTips() computes a frequency with them.
Form1::Form1(FileChooser chooseSaveFile, QWidget* parent)
    : QWidget(parent)
    , m_chooseSaveFile(std::move(chooseSaveFile)) {
    if (!m_chooseSaveFile)
        m_chooseSaveFile = platform::saveDialogInLastFolder();
    setObjectName("Form1");
    setWindowTitle(windowCaption);
    // The window cannot be resized; the size and position are given in twips.
    setFixedSize(platform::twipsToPixels(9450), platform::twipsToPixels(8520));
    move(platform::twipsToPixels(2025), platform::twipsToPixels(1770));

    buildPitchFrame(0);
    buildPitchFrame(1);
    // The instructions label sits below the second frame's sliders and wraps to fit its 3615
    // twips.
    label(this, "Label7", QString(), 240, 7560, 3615, 855)->setWordWrap(true);
    // Command1 is placed but hidden by Form_Load(), so it is only reachable in code.
    Command1 = named(new QPushButton("Command1", this), "Command1");
    platform::placeTwips(Command1, 3120, 3720, 735, 255);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    buildResultsFrame();
    buildListActions();
    setTabOrder();

    // Right-clicking anywhere but the list (which has its own menu) offers the language.
    addAction(m_languageAction);
    // With this policy the window's own context menu holds just the language action added above.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    Form_Load();
    retranslate();
}

// Qt sends LanguageChange to the window when a translator is installed or removed, so every
// caption and tip is rebuilt in the new language.
void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// findChild searches the whole widget tree, so the per-frame labels are found by their indexed
// names even though they are children of the group boxes.
void Form1::retranslate() {
    const auto caption = [this](const QString& name, const QString& text) {
        platform::showFitted(findChild<QLabel*>(name), text);
    };
    // The frame captions are letter-spaced as the window always showed them.
    m_frames[0].Frame1->setTitle(
        tr("------------------ B İ R İ N C İ    S E S -------------------"));
    m_frames[1].Frame1->setTitle(
        tr("-------------------- İ K İ N C İ    S E S ---------------------"));
    for (int i = 0; i < 2; ++i) {
        caption(indexed("Label5", i), tr("sapma :"));
        caption(indexed("Label6", i), tr("Frekans :"));
        caption(indexed("Label1", i), tr("  CENT    KEY Nr       TON         "));
        caption(indexed("Label3", i), tr("MİDİ de"));
        caption(indexed("Label4", i), tr("Piyanoda"));
    }
    findChild<QLabel*>("Label7")->setText(
        tr("Sesleri, yarımton birimle üst sürgülerde ve cent birimle alt sürgülerle belirleyin "
           "sonra beyaz butonu tıklayın.  Hesaplarda, midi C0 tonu baz alındı. "));
    findChild<QGroupBox*>("Frame4")->setTitle(
        tr("------------------------------------  Hesaplama sonuçları  "
           "------------------------------------"));
    caption("Label2", tr("CENT olarak fark :"));
    caption("Label8", tr("Reel oran :"));
    caption("Label13", tr("Tolerans:"));
    caption("Label9", tr("Kesir :"));
    caption("Label12", tr("Reel oran:"));
    caption("Label11", tr("Tolerans:"));
    caption("Label10", tr("  rasy. oran     reel karşılığı    cent hata     % hata        "
                          "aralık adı"));
    showFitted(oranla, tr("Seslerin oranını bul"));
    showFitted(kesirbul, tr("Kesrin karşılıklarını bul"));
    actionCopyRows->setText(tr("Satırları kopyala"));
    actionSaveRows->setText(tr("Satırları kaydet…"));
    // Only the "not found" text is reprinted. Listed rows hold numbers and fractions that do not
    // depend on the language.
    if (m_nothingFound) {
        // The list says it in the new language too.
        Picture1->clear();
        showNothingFound();
    }
    // Tool tips are rebuilt last because they embed translated text together with the current
    // fraction and tolerance notes.
    setToolTips();
}

// Builds frame i (0 or 1), shifted down by i * secondFrameOffset. Captions keep the frame's
// highlight colour through palette inheritance, while readouts are centred and reset to plain text
// colour.
void Form1::buildPitchFrame(int i) {
    PitchFrame& f = m_frames[static_cast<std::size_t>(i)];
    const int dy = i * secondFrameOffset;
    f.Frame1 = named(new QGroupBox(this), indexed("Frame1", i));
    platform::placeTwips(f.Frame1, 240, 240 + dy, 3495, 2535);
    setTextColour(f.Frame1, highlight());

    QWidget* fr = f.Frame1;
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    // Captions get their texts in retranslate().
    const auto caption = [&](const char* name, int l, int t, int w) {
        label(fr, indexed(name, i), QString(), l, t, w, 255);
    };
    const auto readout = [&](const char* name, int l, int t, int w) {
        QLabel* r = label(fr, indexed(name, i), QString(), l, t, w, 255, true);
        setTextColour(r, plain);
        return r;
    };
    caption("Label5", 120, 600, 615);
    f.sapma1 = readout("sapma1", 720, 600, 375);
    caption("Label6", 1440, 600, 735);
    f.Herz1 = readout("Herz1", 2160, 600, 975);
    caption("Label1", 960, 1200, 2295);
    caption("Label3", 120, 1560, 615);
    f.midicent1 = readout("midicent1", 960, 1560, 615);
    f.midino1 = readout("midino1", 1680, 1560, 375);
    f.midikey1 = readout("midikey1", 2160, 1560, 1095);
    caption("Label4", 120, 2040, 735);
    f.pianocent1 = readout("pianocent1", 960, 2040, 615);
    f.pianono1 = readout("pianono1", 1680, 2040, 375);
    f.pianokey1 = readout("pianokey1", 2160, 2040, 1095);

    // The sliders belong to the window, not the frame, and sit just below the frame's bottom at
    // 2775 twips. HScroll1 picks a MIDI note from 0 to 127, and HScroll2 picks a deviation from
    // -49 to 50 cents.
    f.HScroll1 = slider(this, indexed("HScroll1", i), 2880 + dy, 0, 127);
    f.HScroll2 = slider(this, indexed("HScroll2", i), 3240 + dy, -49, 50);
    // A slider's Change and Scroll events do the same work; valueChanged carries both.
    connect(f.HScroll1, &QScrollBar::valueChanged, this, [this, i] { HScroll1_Change(i); });
    connect(f.HScroll2, &QScrollBar::valueChanged, this, [this, i] { HScroll2_Change(i); });
}

void Form1::buildResultsFrame() {
    // Captions get their texts in retranslate().
    auto* Frame4 = named(new QGroupBox(this), "Frame4");
    platform::placeTwips(Frame4, 4080, 240, 5175, 8175);
    const QColor plain = QApplication::palette().color(QPalette::WindowText);

    // The cent-difference caption is dark blue; the other pitch-ratio captions use blue and the
    // highlight colour, and the fraction captions red.
    setTextColour(label(Frame4, "Label2", QString(), 240, 480, 1335, 255),
                  toQColor(platform::rgb(0, 0, 0xC0)));
    centfark = label(Frame4, "centfark", QString(), 1560, 480, 855, 255, true);
    setTextColour(label(Frame4, "Label8", QString(), 240, 840, 855, 255), toQColor(blue));
    reeloran = label(Frame4, "reeloran", QString(), 1440, 840, 975, 255, true);
    setTextColour(label(Frame4, "Label13", QString(), 240, 1200, 735, 255), highlight());
    Text2 = named(new QLineEdit(Frame4), "Text2");
    platform::placeTwips(Text2, 960, 1160, 975, 285);
    oranla = named(new QPushButton(Frame4), "oranla");
    platform::placeTwips(oranla, 240, 1560, 1575, 375);
    setFace(oranla, toQColor(platform::white));

    setTextColour(label(Frame4, "Label9", QString(), 2880, 480, 495, 255), toQColor(red));
    kesir_kutusu = named(new QLineEdit(Frame4), "kesir_kutusu");
    platform::placeTwips(kesir_kutusu, 3480, 440, 1215, 285);
    setTextColour(label(Frame4, "Label12", QString(), 2880, 840, 735, 255), toQColor(red));
    // Wider than its 975 twips, to the right edge of the list's bar: a ratio
    // written with an exponent needs 21 characters.
    reoran = label(Frame4, "reoran", QString(), 3720, 840, 1335, 255);
    setTextColour(label(Frame4, "Label11", QString(), 2880, 1200, 735, 255), toQColor(red));
    Text1 = named(new QLineEdit(Frame4), "Text1");
    platform::placeTwips(Text1, 3600, 1130, 1095, 285);
    kesirbul = named(new QPushButton(Frame4), "kesirbul");
    platform::placeTwips(kesirbul, 3000, 1560, 1695, 375);
    setFace(kesirbul, QApplication::palette().color(QPalette::HighlightedText));

    label(Frame4, "Label10", QString(), 240, 2040, 4455, 255);
    // Picture1 takes the focus so that the key handling in eventFilter() and the widget-scoped
    // copy and save shortcuts can reach it.
    Picture1 = named(new platform::PictureBox(Frame4), "Picture1");
    Picture1->setBorder(true);
    platform::placeTwips(Picture1, 240, 2280, 4440, 5760);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setForeColour(red);
    VScroll1 = named(new MarkedScrollBar(Qt::Vertical, Frame4), "VScroll1");
    platform::placeTwips(VScroll1, 4800, 2280, 255, 5775);
    // This range is only a starting value. listeyaz() sets the real limits when a list is longer
    // than a page, and the bar stays hidden until then.
    VScroll1->setRange(0, 32767);
    VScroll1->setSingleStep(1);
    // A page is the 29 rows after the top one: the first page shows 29, so none is skipped.
    VScroll1->setPageStep(pageRows - 1);
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    platform::installScrollKeys(VScroll1);
    VScroll1->hide();

    for (QLabel* readout : {centfark, reeloran, reoran})
        setTextColour(readout, plain);
    connect(kesirbul, &QPushButton::clicked, this, &Form1::kesirbul_Click);
    connect(oranla, &QPushButton::clicked, this, &Form1::oranla_Click);
    // Enter in a box runs the search the box belongs to.
    connect(kesir_kutusu, &QLineEdit::returnPressed, this, &Form1::kesirbul_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &Form1::kesirbul_Click);
    connect(Text2, &QLineEdit::returnPressed, this, &Form1::oranla_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    // The filter routes the wheel and paging keys on the list to VScroll1.
    Picture1->installEventFilter(this);
}

// Each widget is chained to the next one, so Tab visits the four sliders, then the results frame's
// controls, in this listed order.
void Form1::setTabOrder() {
    const QWidget* chain[] = {m_frames[0].HScroll1,
                              m_frames[0].HScroll2,
                              m_frames[1].HScroll1,
                              m_frames[1].HScroll2,
                              oranla,
                              Picture1,
                              kesirbul,
                              kesir_kutusu,
                              VScroll1,
                              Text1,
                              Text2};
    // Pairs run to the second-to-last entry, because every call links an entry to the one after
    // it.
    for (std::size_t k = 0; k + 1 < std::size(chain); ++k)
        QWidget::setTabOrder(const_cast<QWidget*>(chain[k]), const_cast<QWidget*>(chain[k + 1]));
}

// The note table, cent step and base frequency are set first, because yenile() uses all three as
// soon as a slider moves.
void Form1::Form_Load() {
    Command1->hide();
    notalar = kaynakton();
    centadim = centStep();
    bazfrekans = baseFrequency(centadim);
    // Each raises the slider's change and fills its frame.
    m_frames[0].HScroll1->setValue(60);
    m_frames[1].HScroll1->setValue(60);
    // Already 0: no change, so the deviation captions stay empty.
    m_frames[0].HScroll2->setValue(0);
    m_frames[1].HScroll2->setValue(0);
    VScroll1->hide();
    // Both tolerance boxes start with the same default text that toleranceIn() falls back to.
    Text1->setText(defaultToleranceText);
    Text2->setText(defaultToleranceText);
}

// The cent position of pitch i combines the semitone slider and the cent slider, so either slider
// leads here.
void Form1::HScroll1_Change(int i) {
    const PitchFrame& f = m_frames[static_cast<std::size_t>(i)];
    midicent[static_cast<std::size_t>(i)] =
        sliderPosition(f.HScroll1->value(), f.HScroll2->value());
    yenile(i);
}

// Only the cent slider writes the deviation caption. Moving the semitone slider leaves it as it
// was.
void Form1::HScroll2_Change(int i) {
    const PitchFrame& f = m_frames[static_cast<std::size_t>(i)];
    f.sapma1->setText(fromStd(runtime::numberToText(f.HScroll2->value())));
    HScroll1_Change(i);
}

// Recomputes pitch i: nearest note, frequency and the readout texts. It then recomputes the cent
// distance and ratio, which need both pitches, so moving either frame updates the results frame.
void Form1::yenile(int i) {
    const auto k = static_cast<std::size_t>(i);
    const PitchFrame& f = m_frames[k];
    midino[k] = nearestNote(midicent[k]);
    herz[k] = frequencyOf(midicent[k], centadim, bazfrekans);
    const PitchTexts t = pitchTexts(notalar, midicent[k], midino[k], herz[k]);
    f.midicent1->setText(fromStd(t.midicent1));
    f.midino1->setText(fromStd(t.midino1));
    f.midikey1->setText(fromStd(t.midikey1));
    f.Herz1->setText(fromStd(t.Herz1));
    f.pianono1->setText(fromStd(t.pianono1));
    f.pianokey1->setText(fromStd(t.pianokey1));
    f.pianocent1->setText(fromStd(t.pianocent1));
    centfark->setText(fromStd(centDistanceText(midicent[0], midicent[1])));
    // The ratio is computed only once the first frequency is positive, so frequencyRatio() never
    // divides by zero. sesoran keeps the last ratio for oranla_Click().
    if (herz[0] > 0) {
        sesoran = frequencyRatio(herz[0], herz[1]);
        reeloran->setText(fromStd(ratioText(sesoran)));
    }
}

// A fraction that cannot be read clears the box and its note and shows a message. If the reading
// stopped early, readAs is not empty: the box is rewritten to the fraction actually used and the
// note explains why in the tip. The search allows denominators up to 10000 and does not tighten
// the tolerance.
void Form1::kesirbul_Click() {
    const QString typed = kesir_kutusu->text();
    const FractionInput input = readFraction(typed.toStdString());
    if (input.problem != FractionInput::Problem::None) {
        // The same texts as noSlashMessage and badFractionMessage, in the window's language.
        platform::showMessage(this, input.problem == FractionInput::Problem::NoSlash
                                        ? tr("pay ve payda arasına  /  işareti kullanın")
                                        : tr("oranı tekrar girin"));
        kesir_kutusu->clear();
        m_fractionNote.reset();
        kesir_kutusu->setToolTip(fractionToolTip());
        return;
    }
    // The note of an earlier fraction is dropped first, so a fully read fraction leaves no stale
    // explanation in the tip.
    m_fractionNote.reset();
    if (!input.readAs.empty()) {
        // The box shows the fraction that was used, and its tip says why.
        m_fractionNote = FractionNote{typed, input};
        kesir_kutusu->setText(fromStd(input.readAs));
    }
    kesir_kutusu->setToolTip(fractionToolTip());
    const float ratio = input.ratio;
    platform::showFitted(reoran, fromStd(reoranText(ratio)));
    if (ratio == 1.0f) {
        // 1/1 has nothing to approximate; the list of an earlier fraction must not stay under it.
        clearList(red);
        listeyaz(0);
        return;
    }

    // The wait cursor lasts to the end of the method, so it covers both the search and the
    // printing.
    const platform::WaitCursor hourglass;
    clearList(red);
    // The tolerance is read after the list is cleared. toleranceIn() may rewrite Text1 and its
    // tip.
    const float tolerance = toleranceIn(Text1, false);
    listeyaz(
        kesirara(sonuclar, ratio, tolerance, 10000, false, fractionCentError(ratio, centadim)));
}

void Form1::oranla_Click() {
    // Before the first refresh there is no ratio.
    if (!(sesoran > 0) || !std::isfinite(sesoran))
        return;
    if (sesoran == 1.0f) {
        // Equal pitches have nothing to approximate; the list of other pitches must not stay.
        clearList(blue);
        listeyaz(0);
        return;
    }
    // The wait cursor is scoped to the search, so the normal cursor is back before listeyaz()
    // prints. The pitch search allows denominators up to 1000 and tightens the tolerance after
    // each row found.
    std::size_t count = 0;
    {
        platform::WaitCursor hourglass;
        clearList(blue);
        const float tolerance = toleranceIn(Text2, true);
        count = kesirara(sonuclar, sesoran, tolerance, 1000, true,
                         pitchCentError(herz[1], midicent[0], bazfrekans, centadim));
    }
    listeyaz(count);
}

// Empties the list and its results, hides the bar, sets the print colour, and moves the print
// position back to the top. Each search calls this first, so the rows of an earlier search never
// stay under a new one, even when nothing is found.
void Form1::clearList(platform::Colour colour) {
    VScroll1->hide();
    m_nothingFound = false;
    Picture1->clear();
    Picture1->setForeColour(colour);
    Picture1->setCurrentY(1);
    sonuclar = Sonuclar();
}

// Reads a tolerance box and rewrites it to show what was used: the default text if the input was
// rejected, or only the part that was read if the reading stopped early. The reading is kept per
// box, keyed by tightening (false for Text1, true for Text2), so the box's tip can explain it.
float Form1::toleranceIn(QLineEdit* box, bool tightening) {
    const QString typed = box->text();
    const Tolerance t = readTolerance(typed.toStdString());
    if (t.replaced)
        box->setText(defaultToleranceText);
    else if (!t.unread.empty())
        box->setText(fromStd(t.read));
    m_toleranceNotes[tightening] = ToleranceNote{typed, t};
    box->setToolTip(toleranceToolTip(tightening));
    return t.value;
}

// Joins up to four sentences: what was wrong, where the reading stopped, a hint about a decimal
// comma, and which value was used. An empty result means nothing needs explaining, and
// toleranceToolTip() then shows the plain tip.
QString Form1::toleranceWhy(const ToleranceNote& note) const {
    const QString& typed = note.typed;
    const Tolerance& t = note.reading;
    const QString read = fromStd(t.read);
    QStringList why;
    switch (t.problem) {
    case Tolerance::Problem::None:
        break;
    case Tolerance::Problem::NotANumber:
        why << (typed.trimmed().isEmpty() ? tr("Tolerans kutusu boştu.")
                                          : tr("“%1” bir sayı değil.").arg(typed.trimmed()));
        break;
    case Tolerance::Problem::NotPositive:
        why << tr("Tolerans sıfırdan büyük olmalı.");
        break;
    case Tolerance::Problem::TooLarge:
        why << tr("Tolerans en çok %1 olabilir.").arg(largestToleranceText);
        break;
    }
    if (!t.unread.empty() && !t.read.empty())
        why << tr("Okuma “%1” önünde durdu, yalnızca “%2” okundu.").arg(fromStd(t.unread), read);
    // rfind with position 0 checks only whether the unread rest starts with a comma. For example,
    // typed " 0,05 " is then suggested back as "0.05".
    if (t.unread.rfind(',', 0) == 0)
        why << tr("Ondalık ayırıcı olarak nokta yazın: “%1”.")
                   .arg(QString(typed).replace(',', '.').trimmed());
    if (t.replaced)
        why << tr("Yerine %1 kullanıldı.").arg(defaultToleranceText);
    else if (!t.unread.empty())
        why << tr("%1 kullanıldı.").arg(read);
    return why.join(' ');
}

// The copy and save actions are enabled only while the list has rows. Fewer than pageRows rows
// print without a scroll bar; for example, 29 rows print at once and 30 rows show the bar.
void Form1::listeyaz(std::size_t count) {
    m_nothingFound = count == 0;
    actionCopyRows->setEnabled(count != 0);
    actionSaveRows->setEnabled(count != 0);
    if (count == 0) {
        showNothingFound();
        return;
    }
    if (count < static_cast<std::size_t>(pageRows)) {
        printRows(1, count);
        return;
    }
    VScroll1->show();
    {
        // Setting up the range is not a move of the user's: the first page is printed below.
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setMinimum(1);
        // The first page holds 29 rows: with exactly 30 the bar must still move once to
        // show the last one.
        const std::size_t top = std::max<std::size_t>(count - (pageRows - 1), 2);
        // More rows than an int can hold are clamped to the largest int position.
        VScroll1->setMaximum(top > std::size_t(std::numeric_limits<int>::max())
                                 ? std::numeric_limits<int>::max()
                                 : static_cast<int>(top));
        VScroll1->setValue(1);
    }
    printRows(1, pageRows - 1);
}

// The value is raised to 1 because the bar's minimum is 0 until listeyaz() first sets it. Each
// move clears the list and reprints pageRows rows starting at that position.
void Form1::VScroll1_Change() {
    const auto p = static_cast<std::size_t>(std::max(VScroll1->value(), 1));
    Picture1->setCurrentY(1);
    Picture1->clear();
    printRows(p, p + pageRows - 1);
}

// first and last are 1-based and inclusive; last is clipped to the number of results, so asking
// for a full page near the end prints only what exists.
void Form1::printRows(std::size_t first, std::size_t last) {
    last = std::min(last, sonuclar.size());
    for (std::size_t n = first; n <= last; ++n) {
        const auto items = rowItems(sonuclar.at(n - 1));
        for (std::size_t k = 0; k < items.size(); ++k)
            printItem(rowColumns[k], fromStd(items[k]));
        Picture1->printLine();
    }
}

// The text is centred across the box's width and never starts left of 0 when it is wider than the
// box.
void Form1::showNothingFound() {
    // An empty box would look like a search that never ran.
    const QString text = tr("Bulunamadı");
    Picture1->setCurrentY(1);
    Picture1->setCurrentX(std::max(0.0, (Picture1->scaleWidth() - Picture1->textWidth(text)) / 2));
    Picture1->print(text);
}

// Acts only on Picture1 while the bar is visible. Wheel events are handed to the bar, and the
// paging keys are turned into bar actions whose value change reprints the list.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Picture1 || VScroll1->isHidden())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        QApplication::sendEvent(VScroll1, event);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier except the keypad one leaves the key alone, so shortcuts and other keys go on
    // to Picture1.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false; // Ctrl+C and Ctrl+S belong to the list's actions
    switch (key->key()) {
    case Qt::Key_Up:
        VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        VScroll1->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        VScroll1->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        VScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

// Tabs to the column, then checks whether the item would run past the right edge. If it would, the
// item is right-aligned at the edge. If that start overlaps the items already printed on the same
// line, a new line is taken first. For example, with a width of 4000, an item of 1500 and earlier
// items ending at 2800, the start 2500 overlaps, so the item goes one line down at X 2500.
void Form1::printItem(int column, const QString& item) {
    const double lineTop = Picture1->currentY();
    const double itemsEnd = Picture1->currentX();
    Picture1->tab(column);
    // Only a value near the single range runs past the right edge: it ends
    // there instead, below the items before it if it would cover them.
    const double width = Picture1->textWidth(item);
    if (Picture1->currentX() + width > Picture1->scaleWidth()) {
        const double from = std::max(0.0, Picture1->scaleWidth() - width);
        // If the tab itself already moved to a new line, no second line break is added.
        if (Picture1->currentY() == lineTop && from < itemsEnd)
            Picture1->printLine();
        Picture1->setCurrentX(from);
    }
    Picture1->print(item);
}

void Form1::buildListActions() {
    // Reached from the list's context menu, and by the keys while the list has the focus,
    // so that Ctrl+C in a text box still copies its text.
    actionCopyRows = new QAction(this);
    actionCopyRows->setObjectName("actionCopyRows");
    actionCopyRows->setShortcut(QKeySequence::Copy);
    actionSaveRows = new QAction(this);
    actionSaveRows->setObjectName("actionSaveRows");
    actionSaveRows->setShortcut(QKeySequence::Save);
    for (QAction* action : {actionCopyRows, actionSaveRows}) {
        // A widget-scoped shortcut fires only while Picture1 has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false); // until a search lists rows
        Picture1->addAction(action);
    }
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    Picture1->addAction(separator);
    // The constructor also adds this action to the window, so it has to exist before the window's
    // menu is set up.
    m_languageAction = platform::languageMenuAction(this);
    Picture1->addAction(m_languageAction);
    Picture1->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The text boxes keep the toolkit's menu (undo, copy, paste), with the language below it.
    for (QLineEdit* box : {kesir_kutusu, Text1, Text2}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        // A fresh standard menu is built for each right-click, and the unique_ptr deletes it once
        // exec() returns.
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
            const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            menu->addSeparator();
            menu->addAction(m_languageAction);
            menu->exec(box->mapToGlobal(at));
        });
    }
    connect(actionCopyRows, &QAction::triggered, this, &Form1::copyRows);
    connect(actionSaveRows, &QAction::triggered, this, &Form1::saveRows);
}

// Lists longer than clipboardRowLimit are not copied: a message explains this and the save dialog
// opens instead. Otherwise the headings and all rows are gathered as tab-separated text and placed
// on the clipboard as UTF-8.
void Form1::copyRows() {
    if (sonuclar.size() > clipboardRowLimit) {
        platform::showMessage(
            this, tr("Listede %1 satır var; panoya en çok %2 satır kopyalanabilir. "
                     "Satırları bir dosyaya kaydedin.")
                      .arg(fromStd(runtime::numberToText(std::int64_t(sonuclar.size()))),
                           fromStd(runtime::numberToText(std::int64_t(clipboardRowLimit)))));
        saveRows();
        return;
    }
    const platform::WaitCursor hourglass;
    std::string text;
    writeRows(
        sonuclar, RowFormat::Tsv,
        [&](std::string_view block, std::size_t) {
            text += block;
            return true;
        },
        headings());
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// An empty path means the dialog was cancelled. The progress dialog is created inside the writer,
// so it appears only once saveFile() has an open device.
void Form1::saveRows() {
    const QString path =
        m_chooseSaveFile(this, {platform::SaveTitle(tr("Satırları kaydet")),
                                platform::FileFilter(tr("CSV dosyaları (*.csv);;Tüm dosyalar (*)")),
                                platform::SuggestedName(tr("kesirler.csv"))});
    if (path.isEmpty())
        return;
    // Fifty million rows take a minute or two: show how far it is and let the user stop.
    std::optional<QProgressDialog> progress;
    // The total is at least 1 so the progress division never divides by zero on an empty list. For
    // example, 25 million rows written of 50 million shows 500 on the 0 to 1000 scale.
    const std::size_t total = std::max<std::size_t>(sonuclar.size(), 1);
    const auto failure = platform::saveFile(path, [&](QIODevice& file) {
        progress.emplace(tr("Satırlar kaydediliyor…"), tr("İptal"), 0, 1000, this);
        progress->setObjectName("progress");
        progress->setWindowModality(Qt::WindowModal);
        return writeRows(
            sonuclar, RowFormat::Csv,
            [&](std::string_view block, std::size_t rows) {
                // A short write or a cancel returns false from the sink; the value writeRows()
                // returns is then passed back through saveFile(), whose failure message is shown.
                if (file.write(block.data(), qint64(block.size())) != qint64(block.size()))
                    return false;
                progress->setValue(static_cast<int>(rows * 1000 / total));
                return !progress->wasCanceled();
            },
            headings());
    });
    if (failure)
        platform::showMessage(this, failure->message);
}

// The file and clipboard headings follow the window's current language.
RowHeadings Form1::headings() const {
    return {tr("rasy. oran").toStdString(), tr("reel karşılığı").toStdString(),
            tr("cent hata").toStdString(), tr("% hata").toStdString()};
}

// With a note from the last search, the explanation comes first and the general tip follows after
// a blank line.
QString Form1::fractionToolTip() const {
    const QString plain =
        tr("Kesir, pay/payda olarak: 3/2. Ondalık ayırıcı her bölgede noktadır (3.5/2); "
           "okuma ilk başka karakterde durur. Enter aramayı başlatır.");
    if (!m_fractionNote)
        return plain;
    const QString& typed = m_fractionNote->typed;
    QString why = tr("“%1” yazıldı: pay ve payda ilk sayı olmayan karakterde biter, bu "
                     "yüzden %2 kullanıldı.")
                      .arg(typed, fromStd(m_fractionNote->input.readAs));
    if (m_fractionNote->input.stoppedAtComma)
        why += ' ' + tr("Ondalık ayırıcı olarak nokta yazın: “%1”.")
                         .arg(QString(typed).replace(',', '.').trimmed());
    return why + "\n\n" + plain;
}

// tightening picks the text for Text2, which explains the narrowing. In "%%2", QString::arg
// replaces only the "%2", so a literal percent sign stays before the value.
QString Form1::toleranceToolTip(bool tightening) const {
    // Whole texts, one for each box, so that a translation can join the sentences its own way.
    const QString tip =
        (tightening ? tr("Tolerans: kabul edilen en büyük bağıl hata, yüzde değil oran olarak "
                         "(%1 yazmak %%2 demektir). Ondalık ayırıcı her bölgede noktadır. Sıfır, "
                         "eksi, %3 üstü ya da okunamayan bir değerin yerine %1 kullanılır. Her "
                         "bulunan satırdan sonra tolerans o satırın hatasına daralır, böylece her "
                         "satır öncekinden daha yakındır.")
                    : tr("Tolerans: kabul edilen en büyük bağıl hata, yüzde değil oran olarak "
                         "(%1 yazmak %%2 demektir). Ondalık ayırıcı her bölgede noktadır. Sıfır, "
                         "eksi, %3 üstü ya da okunamayan bir değerin yerine %1 kullanılır."))
            .arg(defaultToleranceText, fromStd(runtime::numberToText(0.1)), largestToleranceText);
    const auto& note = m_toleranceNotes[tightening];
    const QString why = note ? toleranceWhy(*note) : QString();
    return why.isEmpty() ? tip : why + "\n\n" + tip;
}

// The low-A frequency is computed from the current cent step, so the tip shows the value the
// window actually displays.
void Form1::setToolTips() {
    // The frequency the window shows for 5700 cents, an octave below 440 Hz.
    const QString lowA =
        fromStd(runtime::format(frequencyOf(5700, centadim, bazfrekans), "#####.#####"));
    for (int i = 0; i < 2; ++i) {
        const PitchFrame& f = m_frames[static_cast<std::size_t>(i)];
        // The two rows name middle C an octave apart.
        f.Frame1->findChild<QLabel*>(indexed("Label1", i))
            ->setToolTip(
                tr("CENT: MIDİ de satırında MIDI C0'dan, Piyanoda satırında en pes tuştan (A0) "
                   "yukarı konum, cent olarak.\n"
                   "KEY Nr: MIDI nota numarası ya da piyano tuş numarası (%1–%2).\n"
                   "TON: nota adı; MIDİ de satırındaki oktav numarası Piyanoda satırındakinden "
                   "bir büyüktür (orta do: C 5 ve C 4).")
                    .arg(fromStd(runtime::numberToText(1)), fromStd(runtime::numberToText(88))));
        f.HScroll1->setToolTip(tr("Sesin yarım tonu: MIDI nota numarası."));
        f.HScroll2->setToolTip(tr("Sesin yarım tondan sapması, cent olarak."));
        f.sapma1->setToolTip(tr("Sesin yarım tondan sapması, cent olarak (alt sürgü)."));
        f.Herz1->setToolTip(
            tr("Sesin frekansı, Hz olarak. Cent adımı tek duyarlıkla (single) tutulduğu için "
               "frekanslar eşit tamperamandan biraz sapar: %1 cent %2 Hz verir, %3 değil.")
                .arg(fromStd(runtime::numberToText(5700)), lowA,
                     fromStd(runtime::numberToText(220))));
        f.midicent1->setToolTip(tr("Sesin MIDI C0'dan (MIDI nota 0) yukarı konumu, cent olarak; "
                                   "tek duyarlıkla (single) hesaplanır."));
        f.pianocent1->setToolTip(tr("Sesin piyanonun en pes tuşundan (A0) yukarı konumu, cent "
                                    "olarak; %1 tuşun dışında X.")
                                     .arg(fromStd(runtime::numberToText(88))));
    }
    centfark->setToolTip(tr("İki sesin arasındaki uzaklık, cent olarak; tek duyarlıkla (single) "
                            "hesaplanır."));
    reeloran->setToolTip(tr("İkinci sesin frekansının birincininkine oranı; tek duyarlıkla "
                            "(single) hesaplanır, altı ondalığa yuvarlanmış gösterilir."));
    reoran->setToolTip(tr("Yazılan kesrin değeri; tek duyarlıkla (single) hesaplanır."));
    oranla->setToolTip(
        tr("İki sesin frekans oranına yakın kesirleri mavi listeler: payda en çok %1, her "
           "satır bir öncekinden daha yakın.")
            .arg(fromStd(runtime::numberToText(1000))));
    kesirbul->setToolTip(
        tr("Yazılan kesrin değerine yakın kesirleri kırmızı listeler: payda en çok %1; "
           "sadeleşmemiş tekrarlar (6/4 gibi) de listelenir.")
            .arg(fromStd(runtime::numberToText(10000))));
    kesir_kutusu->setToolTip(fractionToolTip());
    Text1->setToolTip(toleranceToolTip(false));
    Text2->setToolTip(toleranceToolTip(true));
    findChild<QLabel*>("Label10")->setToolTip(
        tr("rasy. oran: yaklaşan kesir, pay / payda; sadeleşmemiş olabilir.\n"
           "reel karşılığı: kesrin değeri.\n"
           "cent hata: kesir ile oran arasındaki fark, en yakın tam cent'e yuvarlanmış; tek "
           "duyarlıklı (single) cent adımıyla hesaplanır, 0 tam eşitlik demek değildir.\n"
           "% hata: bağıl hata, yüzde değil oran olarak: %1 = %%2.\n"
           "aralık adı: aralık adları tablosu yoktur; bu sütun hep boş kalır.")
            .arg(fromStd(runtime::numberToText(0.001)), fromStd(runtime::numberToText(0.1))));
}

// Recomputes the cent step and base frequency, shows the frequency 6900 cents above the base (MIDI
// note 69), then converts that frequency back to cents with logarithms. The second message shows
// how closely the round trip comes back to 6900.
void Form1::Command1_Click() {
    centadim = centStep();
    bazfrekans = baseFrequency(centadim);
    const double a440 = runtime::pow(double{centadim}, 6900.0) * double{bazfrekans};
    platform::showMessage(this, fromStd(runtime::numberToText(a440)));
    const double cents =
        (runtime::log(a440) - runtime::log(double{bazfrekans})) / runtime::log(double{centadim});
    platform::showMessage(this, fromStd(runtime::numberToText(cents)));
}

} // namespace bexaro
