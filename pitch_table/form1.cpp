/*
 * Builds the pitch-table window, loads a table file into m_pitchTable and draws its pitches as a
 * spiral whose circle colours encode each pitch's index. Pointer moves, or arrow keys through
 * stepPitch, decode a circle into m_shownIndex and fill the readout frame and the staff. A button
 * press or Space plays that pitch for m_toneSeconds, which the scroll bar sets. The selected list
 * row is the tonic: it rings its circle, sets the distances in the readout and is the base of the
 * Scala and tuning saves.
 */
#include "pitch_table/form1.h"

#include "pitch_table/import/table_files.h"
#include "pitch_table/readout.h"
#include "pitch_table/scala_export.h"
#include "pitch_table/spiral.h"
#include "pitch_table/staff_drawing.h"
#include "pitch_table/tone.h"
#include "pitch_table/tuning_export.h"
#include "platform/code_page.h"
#include "platform/fitted_text.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/save_file.h"
#include "platform/save_together.h"
#include "platform/scroll_keys.h"
#include "platform/twips.h"
#include "platform/window_language.h"
#include "runtime/koma.h"
#include "runtime/numbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace pitch_table {

namespace {

/** The readout frame keeps the pointer's events to itself: the spiral under it sees none. */
class ReadoutFrame : public QFrame {
public:
    explicit ReadoutFrame(QWidget* parent)
        : QFrame(parent) {
        // Tracking lets moves with no button held reach the frame, which accepts them, instead of
        // passing on to the picture beneath.
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

// Creates a bordered picture box at a place and size given in twips; the parent widget owns it.
platform::PictureBox* pictureBox(QWidget* parent, const char* name, int left, int top, int width,
                                 int height) {
    auto* box = new platform::PictureBox(parent);
    box->setObjectName(name);
    box->setBorder(true);
    platform::placeTwips(box, left, top, width, height);
    return box;
}

/**
 * The designed place of a window, moved just enough for the window and a
 * usual frame (title bar and edges) to lie inside the screen's free area:
 * at 150 % the designed top would put the bottom edge below the screen.
 */
QPoint placeOnScreen(const QScreen* screen, QPoint designed, QSize size) {
    // With no screen known, the designed place is kept.
    if (!screen)
        return designed;
    // The margins allow 30 pixels for a title bar and 4 for each other edge.
    const QRect free = screen->availableGeometry().marginsRemoved(QMargins(4, 30, 4, 4));
    // std::max keeps the clamp's upper bound at or above its lower one when the window is larger
    // than the free area; the window then starts at the free area's left or top. Example: with a
    // free top of 30, a free bottom of 1075 and a height of 1000, the bound is 1076 - 1000 = 76,
    // so a designed top of 200 becomes 76.
    const int x = std::clamp(designed.x(), free.left(),
                             std::max(free.left(), free.right() + 1 - size.width()));
    const int y = std::clamp(designed.y(), free.top(),
                             std::max(free.top(), free.bottom() + 1 - size.height()));
    return {x, y};
}

platform::Colour colourOf(Rgb c) {
    return platform::rgb(c.red, c.green, c.blue);
}

QString shown(const std::string& codePageText) {
    return platform::fromWindows1254(QByteArray::fromStdString(codePageText));
}

QString text(int number) {
    return QString::fromStdString(runtime::numberToText(number));
}

std::optional<int> askKey(QWidget* parent, const QString& title, const QString& label,
                          int suggested) {
    bool ok = false;
    // Accepts a whole number from lowestKey to highestKey; a cancelled dialog gives no key.
    const int key =
        QInputDialog::getInt(parent, title, label, suggested, lowestKey, highestKey, 1, &ok);
    return ok ? std::optional<int>(key) : std::nullopt;
}

/** The chosen path without the ending the dialog offered: the name every file of a save shares. */
QString baseOf(const QString& path, const QStringList& endings) {
    // The first ending that matches in any letter case, and leaves something before it, is cut:
    // "dir/rast.SCL" with ".scl" gives "dir/rast", while a path that is only ".scl" is kept whole.
    for (const QString& ending : endings)
        if (path.endsWith(ending, Qt::CaseInsensitive) && path.size() > ending.size())
            return path.chopped(ending.size());
    return path;
}

/** The Scala text, written in the table's code page, as UTF-8: Scala files are read so today. */
QByteArray sclBytes(const std::string& codePageText) {
    return platform::fromWindows1254(QByteArray::fromStdString(codePageText)).toUtf8();
}

/** One line a problem, so that a file with several problems gives one message. */
QString damageMessage(const QString& dataFile, const TableDamage& damage) {
    const QString file = QDir::toNativeSeparators(dataFile);
    QStringList lines;
    // A short file reports how many of the pitchCount records are whole; bad frequencies report
    // their count and the first bad record.
    if (damage.isShort())
        lines << Form1::tr("\"%1\" dosyası eksik: %2 kaydın yalnız %3 tanesi tam; "
                           "kalan perdeler boş")
                     .arg(file, text(pitchCount), text(damage.wholeRecords));
    if (damage.badFrequencies != 0)
        lines << Form1::tr("\"%1\" dosyasında %2 kaydın frekansı geçersiz, ilki %3. kayıt; "
                           "bu perdelerin frekansı gösterilmez, çalınmaz")
                     .arg(file, text(damage.badFrequencies), text(damage.firstBadFrequency));
    return lines.join('\n');
}

} // namespace

QString defaultDataFile() {
    return tableToRead();
}

// m_ownSound is made only when no output is passed. m_sound then points at it and m_player plays
// through m_sound, so these three members must be initialized in that order.
Form1::Form1(const QString& dataFile, platform::SoundOutput* sound, FileChooser chooseSaveFile,
             KeyChooser chooseKey, QWidget* parent)
    : QWidget(parent)
    , m_ownSound(sound ? nullptr : std::make_unique<platform::AudioSinkOutput>())
    , m_sound(sound ? sound : m_ownSound.get())
    , m_player(*m_sound)
    , m_chooseSaveFile(std::move(chooseSaveFile))
    , m_chooseKey(std::move(chooseKey)) {
    // Without a chooser given, saves use the platform's save dialog in the last folder, and keys
    // are asked for with askKey.
    if (!m_chooseSaveFile)
        m_chooseSaveFile = platform::saveDialogInLastFolder();
    if (!m_chooseKey)
        m_chooseKey = askKey;
    setObjectName("Form1");
    // The designed place and size are given in twips and turned into pixels; placeOnScreen may
    // then move the window onto its screen's free area.
    const QRect place = platform::twipRect(1680, 1920, 10275, 9375);
    resize(place.size());
    move(placeOnScreen(screen(), place.topLeft(), place.size()));

    // Picture4 and Picture3 stay hidden; only their pictures, each with a sharper version, are set
    // here.
    Picture4 = pictureBox(this, "Picture4", 240, 180, 2595, 435);
    Picture4->setPicture(glyphStripPicture(), sharperGlyphStripPicture());
    Picture4->hide();
    Picture3 = pictureBox(this, "Picture3", 9300, 120, 585, 1860);
    Picture3->setPicture(clefPicture(), sharperClefPicture());
    Picture3->hide();
    Picture2 = pictureBox(this, "Picture2", 240, 780, 1695, 2355);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideNone);
    platform::placeTwips(List1, 240, 3240, 1695, 5910);
    // From the list's context menu, or by the key while the list has the focus.
    actionSaveScl = new QAction(this);
    actionSaveScl->setObjectName("actionSaveScl");
    actionSaveScl->setShortcut(QKeySequence::Save);
    actionSaveScl->setShortcutContext(Qt::WidgetShortcut);
    // The files a synthesizer needs to play the octave, or the table, at the table's pitch.
    actionSaveTuning = new QAction(this);
    actionSaveTuning->setObjectName("actionSaveTuning");
    actionSaveTableTuning = new QAction(this);
    actionSaveTableTuning->setObjectName("actionSaveTableTuning");
    List1->addActions({actionSaveScl, actionSaveTuning, actionSaveTableTuning});
    enableSaves(); // the list is empty: no tonic yet
    // The language from the list's menu and from the window's background.
    QAction* language = platform::languageMenuAction(this);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    List1->addActions({separator, language});
    List1->setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(language);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actionSaveScl, &QAction::triggered, this, &Form1::saveScl);
    connect(actionSaveTuning, &QAction::triggered, this, &Form1::saveTuning);
    connect(actionSaveTableTuning, &QAction::triggered, this, &Form1::saveTableTuning);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setFocusPolicy(Qt::TabFocus); // the tone length can be set from the keyboard
    platform::installScrollKeys(HScroll1);
    platform::placeTwips(HScroll1, 3120, 240, 3495, 255);
    Label11 = new QLabel("Label11", this);
    Label11->setObjectName("Label11");
    platform::placeTwips(Label11, 6660, 240, 1635, 255);
    Picture1 = pictureBox(this, "Picture1", 2040, 780, 7935, 8415);
    // After the scroll bar in the Tab order: the keyboard's way to choose and play a pitch.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // The filter takes the picture's key presses, key releases and focus loss. m_steps keeps the
    // spiral's geometry, indexed by pitch minus firstViewed, for the keyboard's steps.
    Picture1->installEventFilter(this);
    m_steps = spiralSteps();

    Frame1 = new ReadoutFrame(Picture1);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setAutoFillBackground(true);
    platform::placeTwips(Frame1, 2460, 2520, 4515, 2655);
    // The frame is moved by the picture's contents corner so that it sits inside the border, as
    // placeFrame also does.
    Frame1->move(Frame1->pos() + Picture1->contentsRect().topLeft());
    // Seven readout lines, Label1 to Label7 held as Label[0] to Label[6], lie 360 twips apart on a
    // light grey ground.
    for (int k = 0; k < 7; ++k) {
        const QString name = QStringLiteral("Label%1").arg(k + 1);
        Label[k] = new QLabel(name, Frame1);
        Label[k]->setObjectName(name);
        Label[k]->setAlignment(Qt::AlignCenter);
        Label[k]->setAutoFillBackground(true);
        QPalette grey = Label[k]->palette();
        grey.setColor(QPalette::Window, QColor(224, 224, 224));
        Label[k]->setPalette(grey);
        platform::placeTwips(Label[k], 120, 180 + 360 * k, 4275, 255);
    }

    // Start-up. The scroll bar is set before its handlers are connected.
    HScroll1->setMaximum(6);
    // The bar gives whole seconds from 1 to 6, and a page step of 5 spans the whole range.
    HScroll1->setMinimum(1);
    HScroll1->setValue(1);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(5);
    HScroll1->setTracking(false); // a drag reports Scroll while moving, Change once released
    // The tone length starts at the bar's 1 second.
    m_toneSeconds = static_cast<std::int16_t>(HScroll1->value());
    // The caption, the action, the length beside the bar (from the start, not a placeholder)
    // and in the fourth line.
    retranslate();
    applyFrequencyRule(m_pitchTable);
    // When the file cannot be read, the constructor stops here. The table keeps what
    // applyFrequencyRule made of it, no spiral is drawn, m_loaded stays false, and no pointer,
    // list or scroll-bar handler is connected.
    if (!TabloOkuDat(dataFile))
        return;
    // The list's selection handler is not connected yet, so the tonic chosen during loading is
    // drawn here.
    spiral1();
    Frame1->hide();
    drawEmptyStaff(*Picture2);
    m_loaded = true;

    // Moving reads the pixel under the pointer; a press plays the shown pitch and a release stops
    // it.
    connect(Picture1, &platform::PictureBox::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
                pointerReadout(x, y);
            });
    connect(Picture1, &platform::PictureBox::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { play(); });
    connect(Picture1, &platform::PictureBox::mouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { m_player.stop(); });
    // Loading selected the last row, so the save actions follow that tonic.
    enableSaves();
    // A new tonic changes which saves are enabled, moves the ring on the spiral and changes the
    // distances of a shown readout.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        enableSaves();
        spiral1();
        refreshReadout();
    });
    // With tracking off, this comes when a drag is released or on a step or page, and the length
    // is shown beside the bar.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        m_toneSeconds = static_cast<std::int16_t>(value);
        showLengthIn(Label11);
    });
    connect(HScroll1, &QScrollBar::sliderMoved, this, [this](int value) {
        m_toneSeconds = static_cast<std::int16_t>(value);
        // During a drag the length is shown in the readout's fourth line instead, and m_fourthLine
        // records this so that a language change writes it again.
        m_fourthLine = FourthLine::DraggedLength;
        showLengthIn(Label[3]);
    });
}

Form1::~Form1() {
    // The tone is stopped before the player and the output are destroyed.
    m_player.stop();
}

void Form1::showLengthIn(QLabel* label) {
    platform::showFitted(label, tr("süre = %1 saniye").arg(text(m_toneSeconds)));
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Form1::retranslate() {
    setWindowTitle(tr("Perde tablosu"));
    actionSaveScl->setText(tr("Scala dosyası olarak kaydet…"));
    actionSaveTuning->setText(tr("Ayar dosyaları olarak kaydet…"));
    actionSaveTableTuning->setText(tr("Tablonun perdeleri tuşlara…"));
    // Only the header row, marked by 0 in UserRole, has a translated text; the other rows show
    // names from the table.
    if (List1->count() != 0 && List1->item(0)->data(Qt::UserRole).toInt() == 0)
        List1->item(0)->setText(tr("     KARAR SESI"));
    showLengthIn(Label11);
    setToolTips();
    // The labels' last readout first, then the length if it was written over the readout.
    const FourthLine fourth = m_fourthLine;
    if (m_labelsIndex != 0)
        fillLabels(m_labelsIndex);
    m_fourthLine = fourth;
    if (m_fourthLine == FourthLine::StartLength)
        platform::showFitted(Label[3], tr("Süre = %1 saniye").arg(text(m_toneSeconds)));
    else if (m_fourthLine == FourthLine::DraggedLength)
        showLengthIn(Label[3]);
}

ReadoutWording Form1::wording() const {
    // English needs no letter beyond Windows-1254, the table's code page.
    const auto words = [](const QString& t) { return platform::toWindows1254(t).toStdString(); };
    return {words(tr("%1 perdesinden %2 koma pestte")),
            words(tr("%1 perdesinden %2 koma tizde")),
            words(tr("Karar sesi üzerinde")),
            words(tr("Karar sesinden %1 koma, %2 Sent tizde")),
            words(tr("Karar sesinden %1 koma, %2 Sent pestte")),
            words(tr("Piyanoda    %1    %2    %3   nolu tuş")),
            words(tr("Derece  %1"))};
}

bool Form1::TabloOkuDat(const QString& dataFile) {
    // The header goes in first, so a file that cannot be read leaves a list that holds only the
    // header and no tonic.
    List1->clear();
    auto* header = new QListWidgetItem(tr("     KARAR SESI"), List1);
    header->setData(Qt::UserRole, 0);
    const std::optional<std::string> bytes = readFileBytes(dataFile.toStdString());
    if (!bytes) {
        platform::showMessage(this, tr("dosya yüklü değil veya dosya bulunamadı"));
        return false;
    }
    // The file's records replace everything, the computed frequencies included.
    m_pitchTable = decodeTable(*bytes);
    // The first entry of mainPitchList takes the header's row; its text is set to the translated
    // header again below.
    List1->clear();
    for (const ListItem& entry : mainPitchList(m_pitchTable)) {
        auto* item = new QListWidgetItem(shown(entry.text), List1);
        item->setData(Qt::UserRole, entry.data);
    }
    List1->item(0)->setText(tr("     KARAR SESI"));
    // The last row is selected as the first tonic.
    List1->setCurrentRow(List1->count() - 1);
    // A damaged file is still shown: only its damaged pitches are left out.
    if (const TableDamage damage = findDamage(*bytes); damage.any())
        platform::showMessage(this, damageMessage(dataFile, damage));
    return true;
}

int Form1::tonic() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    // Returns 0 for no selection and for the header row, which names no tonic.
    return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

void Form1::spiral1() {
    const platform::Colour red = platform::rgb(255, 0, 0);
    const platform::Colour blue = platform::rgb(0, 0, 255);
    Picture1->clear();
    // Each step draws a blue segment, with a red ray from the centre when the step has one, then
    // its circle. A named pitch's circle is filled with the colourCode of its index;
    // pointerReadout and decodable turn that colour back into the index.
    for (const SpiralStep& s : spiralSteps()) {
        Picture1->setFillStyle(platform::FillStyle::Solid);
        m_currentIndex = static_cast<std::int16_t>(s.index);
        if (s.ray)
            Picture1->line(spiralCentre, spiralCentre, s.p.x, s.p.y, red);
        Picture1->line(s.p.x, s.p.y, s.q.x, s.q.y, blue);
        if (m_pitchTable.at(s.index).isNamed()) {
            const platform::Colour code = colourOf(colourCode(s.index));
            Picture1->setFillColour(code);
            Picture1->circle(s.p.x, s.p.y, 5, code);
            if (tonic() == s.index) {
                // The transparent fill keeps the five red rings, radii 6 to 10, from covering the
                // coloured circle of radius 5.
                Picture1->setFillStyle(platform::FillStyle::Transparent);
                for (int radius = 6; radius <= 10; ++radius)
                    Picture1->circle(s.p.x, s.p.y, radius, red);
            }
        } else {
            Picture1->setFillColour(platform::white);
            Picture1->circle(s.p.x, s.p.y, 5, colourOf(baseColour));
        }
    }
}

void Form1::pointerReadout(double x, double y) {
    const platform::Colour c = Picture1->point(x, y);
    // A point value of -1 gives no colour. That value, and any colour that indexOfColour maps to
    // no pitch, hide the readout.
    const std::optional<int> index =
        c == -1 ? std::nullopt
                : indexOfColour({platform::redOf(c), platform::greenOf(c), platform::blueOf(c)});
    if (!index) {
        hideReadout();
        return;
    }
    showReadout(*index, y);
}

void Form1::hideReadout() {
    Frame1->hide();
    Picture2->clear();
    // An m_shownIndex of 0 means nothing is shown; play, refreshReadout and stepPitch all depend
    // on it.
    m_shownIndex = 0;
}

void Form1::showReadout(int index, double y) {
    m_currentIndex = static_cast<std::int16_t>(index);
    placeFrame(y);
    // This call gets no wording because only its notes and its complete flag are used here;
    // fillLabels asks again with the words.
    const Readout r = readout(m_pitchTable, m_currentIndex, tonic());
    for (const NoteCall& n : r.notes) {
        // -1 marks the first note and 0 the others, in the form notaciz takes.
        const std::int16_t ilk_mi = n.first ? -1 : 0;
        const auto anaton = static_cast<std::int16_t>(n.anaton);
        const auto fark = static_cast<std::int16_t>(n.fark);
        notaciz(*Picture2, ilk_mi, anaton, fark);
    }
    fillLabels(index);
    // An incomplete readout hides the frame and records no shown pitch, so play stays silent and
    // the next arrow key starts over from the tonic.
    Frame1->setVisible(r.complete);
    m_shownIndex = r.complete ? index : 0;
    m_shownY = y;
}

void Form1::fillLabels(int index) {
    const Readout r = readout(m_pitchTable, index, tonic(), wording());
    // A line the readout leaves empty keeps its previous text.
    for (int k = 0; k < 7; ++k)
        if (r.labels[k])
            platform::showFitted(Label[k], shown(*r.labels[k]));
    // Only a written fourth line marks that line as a readout. m_labelsIndex lets retranslate
    // refill the labels in the new language.
    if (r.labels[3])
        m_fourthLine = FourthLine::Readout;
    m_labelsIndex = index;
}

void Form1::refreshReadout() {
    // The distance to the tonic changes with it; the pitch and the frame's place do not.
    if (m_shownIndex != 0)
        showReadout(m_shownIndex, m_shownY);
}

bool Form1::decodable(int index) const {
    // Precondition: index lies from firstViewed to lastViewed. The result is true when the pixel
    // at the pitch's circle centre decodes back to the same index, which is the same test the
    // pointer's readout makes.
    const SpiralPoint p = m_steps[std::size_t(index - firstViewed)].p;
    const platform::Colour c = Picture1->point(p.x, p.y);
    return c != -1 &&
           indexOfColour({platform::redOf(c), platform::greenOf(c), platform::blueOf(c)}) == index;
}

void Form1::stepPitch(int direction) {
    // The pitches a pointer could read, in spiral order; the first key starts at the tonic.
    int next = 0;
    // With nothing shown, the tonic comes first if it is on the spiral and readable; otherwise the
    // first readable pitch counting from firstViewed is taken.
    if (m_shownIndex == 0) {
        const int t = tonic();
        if (t >= firstViewed && t <= lastViewed && decodable(t))
            next = t;
        for (int i = firstViewed; next == 0 && i <= lastViewed; ++i)
            if (decodable(i))
                next = i;
    } else {
        // The walk stops at the spiral's ends without wrapping: from lastViewed, a step of +1
        // finds nothing and the readout stays.
        for (int i = m_shownIndex + direction; next == 0 && i >= firstViewed && i <= lastViewed;
             i += direction)
            if (decodable(i))
                next = i;
    }
    if (next != 0)
        showReadout(next, m_steps[std::size_t(next - firstViewed)].p.y);
}

bool Form1::spiralKey(QKeyEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // Arrow and Space events are taken on release as well as on press, so the picture sees none of
    // them; other keys pass on.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (press)
            stepPitch(-1); // higher, outward
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (press)
            stepPitch(+1); // lower, inward
        return true;
    case Qt::Key_Space:
        // As the pointer's button: the press plays, the release stops; repeats change nothing.
        if (!event->isAutoRepeat()) {
            if (press) {
                m_spaceHeld = true;
                play();
            } else if (m_spaceHeld) {
                m_spaceHeld = false;
                m_player.stop();
            }
        }
        return true;
    default:
        return false;
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            return spiralKey(static_cast<QKeyEvent*>(event));
        // The release of a held Space goes elsewhere once the focus has gone.
        if (event->type() == QEvent::FocusOut && m_spaceHeld) {
            m_spaceHeld = false;
            m_player.stop();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::placeFrame(double y) {
    // In the half of the picture away from the pointer.
    const double w = Picture1->scaleWidth(), h = Picture1->scaleHeight();
    const double left = (w - Frame1->width()) / 2;
    double top = (h / 2 - Frame1->height()) / 2;
    // Example: h = 560 and a frame 180 high give top = (280 - 180) / 2 = 50, centred in the upper
    // half; a y from 0 to 280 adds 280, giving 330, centred in the lower half.
    if (y >= 0 && y <= h / 2)
        top += h / 2;
    // The place is offset by the picture's contents corner, as in the constructor.
    Frame1->move(QPoint(runtime::toInt32(left), runtime::toInt32(top)) +
                 Picture1->contentsRect().topLeft());
}

void Form1::play() {
    // Only the pitch the readout shows: what the user reads is what sounds.
    // A pitch without a frequency has no tone; a NaN one would not even fit the 16-bit samples.
    const int index = m_shownIndex;
    if (index < firstViewed || index > lastViewed || !m_pitchTable.at(index).hasFrequency())
        return;
    platform::noticeMissingDevice(this, *m_sound, tr("Ses aygıtı bulunamadı; ses çalınamıyor."));
    // The length is given in frames: m_toneSeconds, 1 to 6 from the bar, times framesPerSecond.
    m_player.PlayTone(static_cast<std::int16_t>(index),
                      std::int32_t(m_toneSeconds) * framesPerSecond, m_pitchTable);
}

void Form1::setToolTips() {
    // The koma size in cents, with two decimals, goes into the three tooltips that give distances
    // in koma.
    const QString centsPerKoma =
        QString::fromStdString(runtime::format(runtime::centsPerKoma, "0.00"));
    Picture1->setToolTip(
        tr("Perde sarmalı: her tur bir oktav (53 koma), tiz perdeler dışta, pest perdeler içte; "
           "kırmızı halka karar sesidir.\n"
           "İşaretçiyi renkli bir dairenin üzerine getirin: perdenin bilgisi ve notası görünür. "
           "Basılı tuttuğunuz sürece perde çalar.\n"
           "Klavyeyle: yukarı ve sol ok bir tiz, aşağı ve sağ ok bir pest perdeye geçer; "
           "Boşluk basılı tutuldukça gösterilen perdeyi çalar."));
    Picture2->setToolTip(
        tr("Perdenin notası, koma işaretleriyle. Ana perdede tek nota; iki ana perde arasındaki "
           "perdede solda üstteki ana perde bemol yanı, sağda alttaki ana perde diyez yanı "
           "işaretiyle."));
    List1->setToolTip(
        tr("Karar sesi: seçilen ana perde sarmalda kırmızı halkayla işaretlenir, uzaklıklar ona "
           "göre ölçülür.\n"
           "Başlık satırı karar sesi seçmez: uzaklıklar 0. dereceden ölçülür ve hepsi pestte "
           "görünür.\n"
           "Sağ tık veya Ctrl+S: karar sesinden bir oktavı Scala dosyası olarak kaydeder."));
    HScroll1->setToolTip(tr("Çalınan sesin süresi, saniye."));
    Label11->setToolTip(tr("Çalınan sesin süresi, saniye. Çubuğun düğmesi sürüklenirken süre "
                           "bilgi çerçevesinin dördüncü satırında görünür."));
    Label[0]->setToolTip(tr("Perdenin adı ve frekansı, Hz (saniyedeki titreşim sayısı)."));
    Label[1]->setToolTip(tr("Üstteki ana perde ve bu perdenin ondan kaç koma pest olduğu "
                            "(1 koma = %1 sent).")
                             .arg(centsPerKoma));
    Label[2]->setToolTip(tr("Alttaki ana perde ve bu perdenin ondan kaç koma tiz olduğu "
                            "(1 koma = %1 sent).")
                             .arg(centsPerKoma));
    Label[3]->setToolTip(
        tr("Karar sesine uzaklık, koma ve sent olarak (1 koma = %1 sent): \"tizde\" perde karar "
           "sesinden tiz, \"pestte\" pest. Başlık satırı seçiliyken uzaklık 0. dereceden "
           "ölçülür.\n"
           "Süre çubuğunun düğmesi sürüklenirken bu satır süreyi (saniye) gösterir.")
            .arg(centsPerKoma));
    Label[5]->setToolTip(tr("Piyanoda bu perdeye yarım komadan yakın tuş: nota adı, oktav ve en "
                            "pest La'dan 1 diye sayılan tuş numarası (49: 440 Hz'lik La). Böyle "
                            "bir tuş yoksa boş."));
    Label[6]->setToolTip(tr("Derece: perdenin tablodaki sırası, en tizden en peste 1'den 229'a; "
                            "ardışık iki derece arası bir koma."));
}

void Form1::enableSaves() {
    // The header item names no tonic.
    const bool named = tonic() != 0;
    for (QAction* save : {actionSaveScl, actionSaveTuning, actionSaveTableTuning})
        save->setEnabled(named);
}

bool Form1::refuseOctave(int t, const QString& tonicName) {
    // Returns true after a message when octaveFits refuses the tonic, and the caller then stops. t
    // - 1 is the number of degrees above the tonic, since degree 1 is the highest.
    if (octaveFits(t))
        return false;
    platform::showMessage(this, tr("\"%1\" karar sesinin bir oktav yukarısı "
                                   "tabloda yok: üstünde yalnız %2 perde var. "
                                   "Daha pest bir karar sesi seçin.")
                                    .arg(tonicName, text(t - 1)));
    return true;
}

void Form1::saveScl() {
    const int t = tonic();
    if (t == 0)
        return;
    // The row's text without its leading spaces names the tonic in messages and in the suggested
    // file name.
    const QString tonicName = List1->selectedItems().front()->text().trimmed();
    if (refuseOctave(t, tonicName))
        return;
    const QString path = m_chooseSaveFile(
        this, {platform::SaveTitle(tr("Scala dosyası olarak kaydet")),
               platform::FileFilter(tr("Scala dosyaları (*.scl);;Tüm dosyalar (*)")),
               platform::SuggestedName(tonicName + QStringLiteral(".scl"))});
    // An empty path saves nothing.
    if (path.isEmpty())
        return;
    // The table's names are Windows-1254; the file is UTF-8, as Scala files are read today.
    const QByteArray bytes = sclBytes(
        toScl(m_pitchTable, t, platform::toWindows1254(QFileInfo(path).fileName()).toStdString()));
    if (const auto failure = platform::saveFile(path, bytes))
        platform::showMessage(this, failure->message);
}

void Form1::saveTuning() {
    // The checks come in order: a tonic, an octave above it, a tonic frequency, a MIDI key and
    // then a path. Any refusal or cancel ends the save with nothing written.
    const int t = tonic();
    if (t == 0)
        return;
    const QString tonicName = List1->selectedItems().front()->text().trimmed();
    if (refuseOctave(t, tonicName))
        return;
    if (!m_pitchTable.at(t).hasFrequency()) {
        platform::showMessage(this, tr("\"%1\" karar sesinin frekansı yok: veri dosyası bozuk. "
                                       "Başka bir karar sesi seçin.")
                                        .arg(tonicName));
        return;
    }
    const QString title = tr("Ayar dosyaları olarak kaydet");
    const std::optional<int> key = askTonicKey(title);
    if (!key)
        return;
    const QString path = m_chooseSaveFile(
        this, {platform::SaveTitle(title),
               platform::FileFilter(tr("Scala dosyaları (*.scl);;Tüm dosyalar (*)")),
               platform::SuggestedName(tonicName + QStringLiteral(".scl"))});
    if (path.isEmpty())
        return;
    // The dialog asks for the scale; the mapping and the tunings take its name beside it.
    const QString base = baseOf(path, {QStringLiteral(".scl")});
    const QString scl = base + QStringLiteral(".scl");
    // The scale's file name, in the code page, goes inside the Scala text; the bare base name goes
    // to the other files.
    const OctaveTuning files = octaveTuning(
        m_pitchTable, t, *key, platform::toWindows1254(QFileInfo(scl).fileName()).toStdString(),
        QFileInfo(base).fileName().toStdString());
    // All four files share base, and the .syx image is written as text by tuning::bytesText.
    const std::vector<OutFile> out{
        {scl, sclBytes(files.scl)},
        {base + QStringLiteral(".kbm"), QByteArray::fromStdString(files.kbm)},
        {base + QStringLiteral(".tun"), QByteArray::fromStdString(files.tun)},
        {base + QStringLiteral(".syx"),
         QByteArray::fromStdString(tuning::bytesText(files.syx.bytes))}};
    if (saveAll(out))
        platform::showMessage(this, savedMessage(out, {}, files.syx.clamped));
}

void Form1::saveTableTuning() {
    // Unlike saveTuning, this save asks for no octave above the tonic and does not check the
    // tonic's frequency.
    const int t = tonic();
    if (t == 0)
        return;
    const QString tonicName = List1->selectedItems().front()->text().trimmed();
    const QString title = tr("Tablonun perdeleri tuşlara");
    const std::optional<int> key = askTonicKey(title);
    if (!key)
        return;
    const QString path = m_chooseSaveFile(
        this, {platform::SaveTitle(title),
               platform::FileFilter(tr("AnaMark ayar dosyaları (*.tun);;Tüm dosyalar (*)")),
               platform::SuggestedName(tonicName + QStringLiteral(".tun"))});
    if (path.isEmpty())
        return;
    // Either ending the user types leaves the same base, so the two files are written side by
    // side.
    const QString base = baseOf(path, {QStringLiteral(".tun"), QStringLiteral(".syx")});
    const TableTuning files =
        tableTuning(m_pitchTable, t, *key, QFileInfo(base).fileName().toStdString());
    const std::vector<OutFile> out{
        {base + QStringLiteral(".tun"), QByteArray::fromStdString(files.tun)},
        {base + QStringLiteral(".syx"),
         QByteArray::fromStdString(tuning::bytesText(files.syx.bytes))}};
    if (saveAll(out))
        platform::showMessage(
            this, savedMessage(out,
                               tr("Tablonun perdeleri %1 ile %2 arasındaki tuşlarda; öteki "
                                  "tuşlar olağan ayarında.")
                                   .arg(text(files.firstKey), text(files.lastKey)),
                               files.syx.clamped));
}

std::optional<int> Form1::askTonicKey(const QString& title) {
    // m_chooseKey can be any callable, so its answer is checked against lowestKey to highestKey
    // again; an answer outside that range counts as a cancel.
    const std::optional<int> key = m_chooseKey(
        this, title, tr("Karar sesinin çalınacağı MIDI tuşu (60: orta Do):"), defaultKey);
    if (!key || *key < lowestKey || *key > highestKey)
        return std::nullopt;
    return key;
}

QString Form1::savedMessage(const std::vector<OutFile>& files, const QString& note,
                            int clamped) const {
    QStringList names;
    // Only file names are listed, without their folders.
    for (const OutFile& f : files)
        names << QFileInfo(f.path).fileName();
    QString message = tr("Kaydedildi: %1.").arg(names.join(QStringLiteral(", ")));
    if (!note.isEmpty())
        message += '\n' + note;
    if (clamped != 0)
        message += '\n' + tr("%1 tuşun frekansı bir MIDI ayarının tutabildiğinin dışında: "
                             ".syx dosyasında en yakın sınıra çekildi.")
                              .arg(text(clamped));
    return message;
}

bool Form1::saveAll(const std::vector<OutFile>& files) {
    std::vector<platform::FileToSave> together;
    for (const OutFile& f : files)
        together.push_back({f.path, f.bytes});
    // All files go to saveTogether at once. On failure its message is shown, and false keeps the
    // caller from reporting a save.
    if (const auto failure = platform::saveTogether(together)) {
        platform::showMessage(this, failure->message);
        return false;
    }
    return true;
}

} // namespace pitch_table
