/*
 * Offers the fret table as CSV, the template as SVG, and the template printed to PDF, through
 * three actions on the picture widget. Each export first asks the FretSource for the current frets
 * and stops with a message if they come with a refusal. It then asks for a path (printing first
 * asks for paper and checks the page count) and writes through platform::saveFile, showing any
 * failure. Missing choosers fall back to Qt dialogs, and the folder of the last chosen path seeds
 * the next suggestion. An event filter keeps enabled shortcuts working while a child control has
 * the focus.
 */
#include "fret_calculator/fret_exports.h"

#include "fret_calculator/fret_csv.h"
#include "fret_calculator/fret_template.h"
#include "fret_calculator/fret_template_svg.h"
#include "fret_calculator/template_pdf.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/save_file.h"
#include "runtime/numbers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QWidget>

namespace mirefa {

namespace {

// The default paper chooser: A4 is offered first, and cancelling gives nothing.
std::optional<Paper> askedPaper(QWidget* parent) {
    const QStringList papers = {QStringLiteral("A4 (210 × 297 mm)"),
                                QStringLiteral("Letter (216 × 279 mm)")};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        parent, FretExports::tr("Kâğıt Boyutu"),
        FretExports::tr("Şablon hangi kâğıda yazdırılsın?"), papers, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    // The list is not editable, so the choice is one of the two entries; anything but the Letter
    // entry means A4.
    return chosen == papers[1] ? Paper::letter : Paper::a4;
}

/** The template is read by a person: it speaks the window's language. */
TemplateWords templateWords() {
    // QT_TRANSLATE_NOOP marks each text under the same context that tr looks it up in, so the
    // extracted translation is found at run time.
    const auto word = [](const char* text) { return FretExports::tr(text).toStdString(); };
    TemplateWords words;
    words.file = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Dosya:"));
    words.neckLength = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "sap uzunluğu"));
    words.nutHeight = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "sap eşiği"));
    words.bridgeHeight = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "gövde eşiği"));
    words.fretHeight = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "perde yüksekliği"));
    words.nut = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Eşik"));
    words.bridge = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Köprü"));
    words.unlabelled = word(QT_TRANSLATE_NOOP(
        "mirefa::FretExports",
        "perdenin etiketi sığmadığı için yazılmadı; tüm perdeler CSV dosyasında."));
    return words;
}

/** The CSV's captions are the window's, in its language. */
CsvWords csvWords() {
    // The header is translated as one text and split at its commas by fretTableCsv. A translation
    // with a different number of commas gives a header whose field count differs from the rows'
    // five.
    const auto word = [](const char* text) { return FretExports::tr(text).toStdString(); };
    CsvWords words;
    words.scaleName = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Dizi Dosyası"));
    words.scaleFile = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Okunan dosya"));
    words.neckLength = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Sap Uzunluğu (mm.)"));
    words.nutHeight = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Sap Eşik Yüksekliği (mm.)"));
    words.bridgeHeight =
        word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Govde Eşik Yüksekliği (mm.)"));
    words.fretHeight = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Perde Yüksekliği (mm.)"));
    words.openString = word(QT_TRANSLATE_NOOP("mirefa::FretExports", "Boş Tel Uzunluğu (mm.)"));
    words.header = word(
        QT_TRANSLATE_NOOP("mirefa::FretExports",
                          "No,Dizi Elemanı,Perde Oranı,Eşiğe Uzaklık (mm),Köprüye Uzaklık (mm)"));
    return words;
}

} // namespace

// The picture is the QObject parent, so the exports are destroyed along with it.
FretExports::FretExports(QWidget* picture, FretSource frets, SaveChooser chooseSaveFile,
                         PaperChooser choosePaper)
    : QObject(picture)
    , m_picture(picture)
    , m_frets(std::move(frets))
    , m_chooseSaveFile(std::move(chooseSaveFile))
    , m_choosePaper(std::move(choosePaper)) {
    if (!m_chooseSaveFile)
        m_chooseSaveFile = platform::saveDialog();
    if (!m_choosePaper)
        m_choosePaper = askedPaper;

    // Each action starts disabled and uses WindowShortcut, so its keys work anywhere in the
    // picture's window. The order of creation fixes each action's index in m_actions: 0 CSV, 1
    // SVG, 2 print.
    const auto action = [&](const char* name, const QKeySequence& keys,
                            void (FretExports::*run)()) {
        auto* a = new QAction(picture);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, run);
        picture->addAction(a);
        m_actions.push_back(a);
    };
    action("actionExportCsv", QKeySequence(Qt::CTRL | Qt::Key_E), &FretExports::exportCsv);
    action("actionExportSvg", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
           &FretExports::exportSvg);
    action("actionPrint", QKeySequence(Qt::CTRL | Qt::Key_P), &FretExports::print);
    // With this policy a right click on the picture lists exactly the actions added to it.
    picture->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Must follow the three action calls, because retranslate indexes m_actions 0 to 2.
    retranslate();
}

void FretExports::retranslate() {
    m_actions[0]->setText(tr("Perde Konumlarını CSV Olarak Kaydet..."));
    m_actions[1]->setText(tr("Perde Şablonunu SVG Olarak Kaydet..."));
    m_actions[2]->setText(tr("Perde Şablonunu Yazdır (PDF)..."));
    // The toolkit would make the tips from the captions, as texts no translation holds.
    for (QAction* a : m_actions)
        a->setToolTip(a->text());
}

void FretExports::setAvailable(bool available) {
    for (QAction* a : m_actions)
        a->setEnabled(available);
}

// Only controls that exist now get the filter; controls added later do not.
void FretExports::keepShortcutsFrom(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

// ShortcutOverride comes before the key press; a control that accepts it takes the key. Ignoring
// the event and returning true keeps the control from claiming it, so the key reaches the window's
// shortcut. This happens only for an enabled action whose shortcut matches exactly.
bool FretExports::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* a : m_actions)
        if (a->isEnabled() && a->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            // Not claimed by the control: the window's shortcut runs.
            event->ignore();
            return true;
        }
    return QObject::eventFilter(watched, event);
}

// The source is called on every export, so the frets match what the readouts show at that moment.
std::optional<FretExports::Frets> FretExports::exportable() {
    Frets frets = m_frets();
    if (!frets.refusal.isEmpty()) {
        platform::showMessage(m_picture->window(), frets.refusal);
        return std::nullopt;
    }
    return frets;
}

// The suggested name is the scale name's complete base name with the new extension, placed in the
// last chosen folder if there is one. For example, "hicaz.txt", "svg" and folder F give
// "F/hicaz.svg"; an empty base falls back to the translated "perdeler".
QString FretExports::askPath(const QString& title, const QString& filter, const QString& extension,
                             const QString& name) {
    QString base = QFileInfo(name).completeBaseName();
    if (base.isEmpty())
        base = tr("perdeler");
    const QString file = base + QLatin1Char('.') + extension;
    const QString path =
        m_chooseSaveFile(m_picture->window(),
                         {platform::SaveTitle(title), platform::FileFilter(filter),
                          platform::SuggestedName(
                              m_lastFolder.isEmpty() ? file : QDir(m_lastFolder).filePath(file))});
    // A cancelled dialog leaves the remembered folder as it was.
    if (!path.isEmpty())
        m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

// The writer always reports success, so a failure can only come from saveFile itself; its message
// is shown and false returned.
bool FretExports::save(const QString& path, const std::function<void(QIODevice&)>& write) {
    const auto failure = platform::saveFile(path, [&write](QIODevice& out) {
        write(out);
        return true;
    });
    if (failure)
        platform::showMessage(m_picture->window(), failure->message);
    return !failure;
}

void FretExports::exportCsv() {
    // The refusal is checked before any dialog, so a refused export never opens a file chooser.
    const std::optional<Frets> frets = exportable();
    if (!frets)
        return;
    const QString path = askPath(tr("Perde Konumlarını Kaydet"), tr("CSV Dosyası (*.csv)"),
                                 QStringLiteral("csv"), frets->name);
    if (path.isEmpty())
        return;
    const std::string csv =
        fretTableCsv(frets->rows, {frets->name.toStdString(), frets->scaleFile.toStdString(),
                                   frets->geometry, csvWords()});
    save(path, [&](QIODevice& out) { out.write(csv.data(), static_cast<qint64>(csv.size())); });
}

void FretExports::exportSvg() {
    const std::optional<Frets> frets = exportable();
    if (!frets)
        return;
    const QString path = askPath(tr("Perde Şablonunu Kaydet"), tr("SVG Çizimi (*.svg)"),
                                 QStringLiteral("svg"), frets->name);
    if (path.isEmpty())
        return;
    const std::string svg = fretTemplateSvg(frets->rows, frets->geometry, frets->name.toStdString(),
                                            frets->scaleFile.toStdString(), templateWords());
    save(path, [&](QIODevice& out) { out.write(svg.data(), static_cast<qint64>(svg.size())); });
}

void FretExports::print() {
    const std::optional<Frets> frets = exportable();
    if (!frets)
        return;
    // The paper comes first because the page count depends on its drawing room.
    const std::optional<Paper> paper = m_choosePaper(m_picture->window());
    if (!paper)
        return;
    const FretTemplate drawing =
        fretTemplate(frets->rows, frets->geometry, frets->name.toStdString(),
                     frets->scaleFile.toStdString(), templateWords());
    const MmRect room = drawingRoom(*paper);
    const double pages = pageGrid(drawing.extent, room.width, room.height, printOverlap).pages();
    // Written as a negation so that a NaN page count is refused too, not printed.
    if (!(pages <= maxPages)) {
        platform::showMessage(
            m_picture->window(),
            tr("Şablon bu kâğıtta %1 sayfa tutuyor; en çok %2 sayfa yazdırılır.\nSap "
               "uzunluğunu denetleyin.")
                .arg(QString::fromStdString(runtime::numberToText(pages)),
                     QString::fromStdString(runtime::numberToText(maxPages))));
        return;
    }
    // The path is asked only after the page check, so an oversized template never opens a save
    // dialog.
    const QString path = askPath(tr("Perde Şablonunu Yazdır (PDF)"), tr("PDF Belgesi (*.pdf)"),
                                 QStringLiteral("pdf"), frets->name);
    if (path.isEmpty())
        return;
    save(path, [&](QIODevice& out) { writeTemplatePdf(out, drawing, *paper, frets->name); });
}

} // namespace mirefa
