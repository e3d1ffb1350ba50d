/*
 * Drives a real Form1 through its export actions. The scale, save and paper dialogs are replaced
 * by lambdas that return nextScale, nextSave and nextPaper and count how often they are asked.
 * Each test loads a scale through the open button and types geometry into the boxes. It then
 * presses shortcuts or triggers actions and checks the dialogs asked, the messages recorded and
 * the CSV, SVG or PDF written against the window's readouts. The readouts are collected by
 * stepping the scroll bar over every fret. svgFrets and pdfPages parse only what the checks need
 * from the written files.
 */
#include "fret_calculator/form1.h"

#include "fret_calculator/fret_table.h"
#include "fret_calculator/template_pdf.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "runtime/numbers.h"
#include "runtime/test_support/separator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

using mirefa::FretExports;
using mirefa::Paper;

QString fixture(const char* name) {
    // The build's data folder is pasted in as a string literal ahead of the name.
    return QStringLiteral(KOMA_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // An unreadable or missing output gives empty bytes, so the comparisons that follow fail
    // rather than the test stopping here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reachable frets, one unreachable (far above what the thresholds allow), one
// behind the nut, and a pitch line with blanks around it.
const char mixedScale[] = "! mixed.scl\n!\nReachable, unreachable and behind the nut\n 5\n!\n"
                          " 9/8 \n1000/1\n1/2\n3/2\n2/1\n";

class ExportsTest : public ::testing::Test {
protected:
    // The three callbacks stand in for the open-scale dialog, the save dialog and the paper
    // question, in that order. Each returns what the test last set, so a test scripts a dialog's
    // answer before the action.
    ExportsTest()
        : window([this](QWidget*, const QString&, const QString&,
                        const QString&) { return nextScale; },
                 [this](QWidget*, const platform::SaveRequest& request) {
                     ++saveDialogs;
                     lastTitle = request.title;
                     lastFilter = request.filter;
                     lastSuggested = request.suggested;
                     return nextSave;
                 },
                 [this](QWidget*) {
                     ++paperQuestions;
                     return nextPaper;
                 }) {
        // press() sends keys to the focus widget, so the window must be shown and active before
        // any shortcut test.
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Written into the temporary folder, so tests can load it and later folder listings start
        // from it alone. QFile closes when it goes out of scope, which flushes the file before any
        // test reads it.
        QFile mixed(dir.filePath(QStringLiteral("mixed.scl")));
        EXPECT_TRUE(mixed.open(QIODevice::WriteOnly));
        mixed.write(mixedScale);
    }

    template <typename T> T* child(const char* name) {
        T* w = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* action(const char* name) { return child<QAction>(name); }
    QString text(const char* name) { return child<QLineEdit>(name)->text(); }
    QScrollBar* bar() { return child<QScrollBar>("HS_kaydirma"); }

    void load(const QString& path) {
        // The open callback returns nextScale, so the click loads exactly this path.
        nextScale = path;
        QTest::mouseClick(child<QPushButton>("C_dizi_ac"), Qt::LeftButton);
    }
    void retype(const char* name, const QString& typed) {
        auto* edit = child<QLineEdit>(name);
        // Selecting all and pressing Backspace empties the box, so the typed text replaces the old
        // value through real key events.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
    }
    /** Presses a shortcut where the focus is, as a user would. */
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the window when nothing has focus, so the key still reaches the window's
        // shortcuts.
        QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
    }

    /** Every fret as the readouts show it: the distance from the nut, or nothing. */
    struct Readout {
        QString pitch, ratio, fromNut, fromBridge;
    };
    std::vector<Readout> readouts() {
        std::vector<Readout> shown;
        // Visits bar values 1 to the maximum in order, so element k holds fret k + 1; the bar is
        // left on the last fret.
        for (int v = 1; v <= bar()->maximum(); ++v) {
            bar()->setValue(v);
            shown.push_back({text("T_dizi_eleman"), text("T_perde_oran"), text("txbUzEsik"),
                             text("txbUzKopru")});
        }
        return shown;
    }

    QTemporaryDir dir;
    QString nextScale;
    QString nextSave;
    // A4 by default, so a print goes through unless a test resets the answer to mean cancel.
    std::optional<Paper> nextPaper = Paper::a4;
    int saveDialogs = 0;
    int paperQuestions = 0;
    QString lastTitle, lastFilter, lastSuggested;
    mirefa::Form1 window;
};

// Each action must carry its caption and shortcut and appear in the neck picture's context menu.
// All three are enabled only while the loaded scale has pitches: loading zero_pitches.scl disables
// them again.
TEST_F(ExportsTest, ActionsInTheNeckPicturesMenuOnceAScaleHasPitches) {
    auto* picture = child<platform::PictureBox>("P_grafik");
    EXPECT_EQ(picture->contextMenuPolicy(), Qt::ActionsContextMenu);
    struct Case {
        const char* name;
        const char* caption;
        QKeySequence keys;
    };
    const Case cases[] = {
        {"actionExportCsv", "Perde Konumlarını CSV Olarak Kaydet...", QKeySequence("Ctrl+E")},
        {"actionExportSvg", "Perde Şablonunu SVG Olarak Kaydet...", QKeySequence("Ctrl+Shift+S")},
        {"actionPrint", "Perde Şablonunu Yazdır (PDF)...", QKeySequence("Ctrl+P")},
    };
    const auto enabled = [&](bool expected) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(action(c.name)->isEnabled(), expected);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = action(c.name);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->shortcut(), c.keys);
        EXPECT_TRUE(picture->actions().contains(a));
    }
    enabled(false);
    // Ctrl+E before any scale is loaded must not reach the save dialog.
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(saveDialogs, 0) << "nothing to export before a scale";
    load(fixture("a.scl"));
    enabled(true);
    load(fixture("zero_pitches.scl"));
    enabled(false);
    load(fixture("a.scl"));
    enabled(true);
}

TEST_F(ExportsTest, CsvMatchesTheReadoutsRowForRow) {
    load(dir.filePath(QStringLiteral("mixed.scl")));
    // localised writes 647.5 with the current locale's separator. The CSV must still show 647.5
    // with a point.
    retype("T_x_sap", runtime::testing::localised("647.5").c_str());
    // The focus sits in a line edit, so the shortcut is tested while a text box has the keyboard.
    child<QLineEdit>("T_x_sap")->setFocus();
    nextSave = dir.filePath(QStringLiteral("frets.csv"));
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(lastTitle, QStringLiteral("Perde Konumlarını Kaydet"));
    EXPECT_EQ(lastFilter, QStringLiteral("CSV Dosyası (*.csv)"));
    EXPECT_EQ(lastSuggested, QStringLiteral("mixed.csv"));

    QStringList lines =
        QString::fromUtf8(contents(nextSave)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // First what the table was made from, as the window shows it.
    const QStringList source = {
        "# Dizi Dosyası,mixed.scl",
        "# Okunan dosya,mixed.scl",
        "# Sap Uzunluğu (mm.),647.5",
        "# Sap Eşik Yüksekliği (mm.),2",
        "# Govde Eşik Yüksekliği (mm.),5",
        "# Perde Yüksekliği (mm.),1",
        "# Boş Tel Uzunluğu (mm.)," + QString::fromStdString(mirefa::fileNumber(
                                          runtime::readReal(text("T_x_telbos").toStdString()))),
    };
    ASSERT_GT(lines.size(), source.size());
    EXPECT_EQ(lines.mid(0, source.size()), source);
    lines.remove(0, source.size());
    const std::vector<Readout> shown = readouts();
    // One header row, then one row per fret the readouts show.
    ASSERT_EQ(lines.size(), qsizetype(shown.size()) + 1);
    EXPECT_EQ(lines[0], QStringLiteral(
                            "No,Dizi Elemanı,Perde Oranı,Eşiğe Uzaklık (mm),Köprüye Uzaklık (mm)"));
    // The readouts' numbers with six decimals and a point; no distance where they show none.
    const auto asFile = [](const QString& readout) {
        const std::string t = readout.toStdString();
        if (t == "ulaşılamaz")
            return QString();
        return QString::fromStdString(mirefa::fileDecimals(runtime::readReal(t)));
    };
    for (std::size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const Readout& r = shown[k];
        QString pitch = r.pitch;
        // A pitch kept with surrounding blanks, such as " 9/8 ", must appear in double quotes in
        // the CSV.
        if (pitch != pitch.trimmed())
            pitch = '"' + pitch + '"';
        const QString ratio =
            QString::fromStdString(mirefa::fileNumber(runtime::readReal(r.ratio.toStdString())));
        EXPECT_EQ(lines[qsizetype(k) + 1], QString::number(k + 1) + ',' + pitch + ',' + ratio +
                                               ',' + asFile(r.fromNut) + ',' +
                                               asFile(r.fromBridge));
    }
    // Row 2 is fret 2, the 1000/1 pitch. Both of its distance fields are empty, so the row ends in
    // two commas.
    EXPECT_TRUE(lines[2].endsWith(",,")) << "1000/1 cannot be reached";
}

/** The fret lines of an SVG by number, their x, and the drawing's size as written. */
struct SvgFrets {
    std::map<int, double> x;
    QString width, height, viewBox;
};

// Reads the root element's size attributes, and each line of class "fret". The part of its id
// after the first five characters is taken as the fret number, and x1 as the fret's position.
SvgFrets svgFrets(const QByteArray& svg) {
    SvgFrets found;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            found.width = a.value("width").toString();
            found.height = a.value("height").toString();
            found.viewBox = a.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("line") &&
                   a.value("class") == QLatin1String("fret")) {
            // A fret line must be vertical, with equal x at both ends.
            EXPECT_EQ(a.value("x1"), a.value("x2"));
            found.x[a.value("id").mid(5).toInt()] = a.value("x1").toDouble();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

TEST_F(ExportsTest, SvgFretLinesStandAtTheReadoutsDistances) {
    load(dir.filePath(QStringLiteral("mixed.scl")));
    nextSave = dir.filePath(QStringLiteral("template.svg"));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lastTitle, QStringLiteral("Perde Şablonunu Kaydet"));
    EXPECT_EQ(lastFilter, QStringLiteral("SVG Çizimi (*.svg)"));
    const QByteArray written = contents(nextSave);
    // No neck length is typed here, so the description shows the window's default 1000 mm with the
    // other default heights.
    EXPECT_TRUE(written.contains("<desc>Dosya: mixed.scl · sap uzunluğu 1000 mm · sap eşiği 2 mm "
                                 "· gövde eşiği 5 mm · perde yüksekliği 1 mm</desc>"));
    const SvgFrets svg = svgFrets(written);
    EXPECT_TRUE(svg.width.endsWith(QStringLiteral("mm")));
    EXPECT_TRUE(svg.height.endsWith(QStringLiteral("mm")));
    const QStringList box = svg.viewBox.split(' ');
    ASSERT_EQ(box.size(), 4);
    // The viewBox's size equals the declared size in mm, so one drawing unit is one millimetre.
    EXPECT_EQ(box[2] + "mm", svg.width);
    EXPECT_EQ(box[3] + "mm", svg.height);

    std::map<int, double> expected;
    const std::vector<Readout> shown = readouts();
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown[k].fromNut == QStringLiteral("ulaşılamaz"))
            continue;
        const double fromNut = runtime::readReal(shown[k].fromNut.toStdString());
        if (fromNut >= 0) // behind the nut is off the neck, as in the picture
            expected[int(k) + 1] = fromNut;
    }
    // Of the five pitches, 1000/1 is unreachable and 1/2 lies behind the nut. That leaves 9/8, 3/2
    // and 2/1 as the three fret lines expected.
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_EQ(svg.x.size(), expected.size());
    for (const auto& [fret, x] : expected) {
        SCOPED_TRACE(fret);
        ASSERT_TRUE(svg.x.contains(fret));
        EXPECT_NEAR(svg.x.at(fret), x, 0.001);
    }
}

struct PdfPages {
    int count = 0;
    QList<QSizeF> sizes; // in points, from each /MediaBox
};

// The bytes are read as Latin-1 so the PDF's dictionary text matches byte for byte. "/Type /Page"
// followed by a letter, as in "/Pages", is not counted as a page. Each /MediaBox gives its width
// as x2 − x1 and its height as y2 − y1.
PdfPages pdfPages(const QByteArray& pdf) {
    PdfPages found;
    const QString text = QString::fromLatin1(pdf);
    found.count = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
    QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        found.sizes << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                              m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return found;
}

TEST_F(ExportsTest, PdfHasTheChosenPaperAndAPageForEachPartOfTheNeck) {
    load(fixture("a.scl"));
    struct Case {
        const char* name;
        Paper paper;
        const char* neck;
        int pages;
        QSizeF points; // the page laid sideways
    };
    // Landscape A4 is 297 × 210 mm, which is 841.89 × 595.28 points at 72 points per inch;
    // landscape Letter is 792 × 612 points. The 260 mm case is expected to need a second page
    // where 200 mm fits on one.
    const Case cases[] = {
        {"a metre on A4", Paper::a4, "1000", 4, {841.89, 595.28}},
        {"a metre on Letter", Paper::letter, "1000", 5, {792, 612}},
        {"a short neck on one page", Paper::a4, "200", 1, {841.89, 595.28}},
        {"a neck just too long for one page", Paper::a4, "260", 2, {841.89, 595.28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        retype("T_x_sap", QString::fromUtf8(c.neck));
        nextPaper = c.paper;
        nextSave = dir.filePath(QString::fromUtf8(c.name) + ".pdf");
        press(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(lastTitle, QStringLiteral("Perde Şablonunu Yazdır (PDF)"));
        EXPECT_EQ(lastFilter, QStringLiteral("PDF Belgesi (*.pdf)"));
        const QByteArray pdf = contents(nextSave);
        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        const PdfPages pages = pdfPages(pdf);
        EXPECT_EQ(pages.count, c.pages);
        ASSERT_FALSE(pages.sizes.isEmpty());
        // Every media box found is checked, so no page may fall back to another size.
        for (const QSizeF& size : pages.sizes) {
            EXPECT_NEAR(size.width(), c.points.width(), 0.5);
            EXPECT_NEAR(size.height(), c.points.height(), 0.5);
        }
    }
}

// On X11 a line edit claims Ctrl+E (end of line) for itself; the test platform
// binds no such key, so a filter claims every key here the way such a control does.
class ClaimsEveryKey : public QObject {
protected:
    // Accepting ShortcutOverride tells Qt the widget wants the key itself. Returning false still
    // lets the event through to the widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return false;
    }
};

TEST_F(ExportsTest, ShortcutsWorkWhereverTheFocusIs) {
    load(dir.filePath(QStringLiteral("mixed.scl")));
    // With both answers empty every dialog cancels, so each press adds only to a counter and
    // writes nothing.
    nextSave.clear(); // each dialog is cancelled
    nextPaper.reset();
    struct Shortcut {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Points at the counter that this shortcut must raise by one.
        const int* asked;
    };
    const Shortcut shortcuts[] = {
        {"Ctrl+E", Qt::Key_E, Qt::ControlModifier, &saveDialogs},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, &saveDialogs},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, &paperQuestions},
    };
    ClaimsEveryKey claim;
    // Covers line edits, a readout, the scroll bar, a check box and a push button, each in turn
    // holding the focus.
    for (const char* control : {"T_x_sap", "T_hperde", "T_dizidosyasi_aciklama", "T_dizi_eleman",
                                "HS_kaydirma", "txbUzEsik", "Ch_opt_ciz_bostel", "C_dizi_ac"}) {
        QWidget* w = child<QWidget>(control);
        w->setFocus();
        w->installEventFilter(&claim);
        for (const Shortcut& s : shortcuts) {
            SCOPED_TRACE(std::string(control) + ", " + s.name);
            const int before = *s.asked;
            press(s.key, s.modifiers);
            EXPECT_EQ(*s.asked, before + 1);
        }
        // Removed before the next control, so only the focused control claims keys in each round.
        w->removeEventFilter(&claim);
    }
}

// A box marked as unusable greys the readouts: nothing is exported from them.
TEST_F(ExportsTest, ExportWhileAGeometryBoxIsMarkedIsRefused) {
    load(dir.filePath(QStringLiteral("mixed.scl")));
    // Picks whichever separator the current locale does not use, so the typed length is refused in
    // every locale.
    const QString wrong = runtime::decimalSeparator() == ',' ? "647.5" : "647,5";
    struct Case {
        const char* name;
        const char* box;
        QString typed;
        const char* caption;
    };
    const Case cases[] = {
        {"the other separator", "T_x_sap", wrong, "Sap Uzunluğu (mm.)"},
        {"letters in a height", "T_hperde", "1x", "Perde Yüksekliği (mm.)"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"actionExportCsv", "actionExportSvg", "actionPrint"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + name);
            const QString good = text(c.box);
            retype(c.box, c.typed);
            platform::MessageRecorder recorder;
            nextSave = dir.filePath(QStringLiteral("refused"));
            // The action is triggered directly, with no shortcut. It must stop at one message that
            // quotes the box's caption and the text typed, before any dialog is asked.
            action(name)->trigger();
            ASSERT_EQ(recorder.messages.size(), 1);
            EXPECT_TRUE(recorder.messages[0].startsWith("\"" + QString::fromUtf8(c.caption) +
                                                        "\" kutusundaki \"" + c.typed + "\""))
                << recorder.messages[0].toStdString();
            EXPECT_EQ(saveDialogs, 0);
            EXPECT_EQ(paperQuestions, 0);
            EXPECT_FALSE(QFile::exists(nextSave));
            // Restores the previous value, so the next action starts from a usable box.
            retype(c.box, good);
        }
    }
}

TEST_F(ExportsTest, EveryPrintedPageStatesTheScaleFileAndTheGeometry) {
    const auto drawing =
        mirefa::fretTemplate({}, mirefa::makeGeometry(647.5, 2, 5, 1), "name.scl", "a.scl");
    const QStringList footer = mirefa::pageFooter(2, 4, drawing);
    ASSERT_FALSE(footer.isEmpty());
    EXPECT_EQ(footer[0].toStdString(), "Dosya: a.scl · sap uzunluğu " +
                                           runtime::testing::localised("647.5") +
                                           " mm · sap eşiği 2 mm · gövde eşiği 5 mm · perde "
                                           "yüksekliği 1 mm");
    // Page 2 of 4 must show as "2 / 4" at the start of the second line.
    EXPECT_TRUE(footer[1].startsWith(QStringLiteral("Sayfa 2 / 4 · ")));
}

TEST_F(ExportsTest, CancelAsksNoFurther) {
    load(fixture("a.scl"));
    platform::MessageRecorder recorder;
    // A reset paper answer makes the paper question cancel. The print must then stop without
    // asking where to save.
    nextPaper.reset();
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(paperQuestions, 1);
    EXPECT_EQ(saveDialogs, 0);
    nextSave.clear();
    for (QAction* a : {action("actionExportCsv"), action("actionExportSvg")})
        a->trigger();
    EXPECT_EQ(saveDialogs, 2);
    EXPECT_TRUE(recorder.messages.isEmpty());
    // After the cancels, no message is shown and the folder still holds only mixed.scl.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"mixed.scl"});
}

TEST_F(ExportsTest, NeckTooLongToPrintIsRefusedBeforeTheDialog) {
    load(fixture("a.scl"));
    // At 100000 mm the template needs 375 pages on A4, above the 200-page limit. The print is
    // refused with a message before the save dialog.
    retype("T_x_sap", QStringLiteral("100000"));
    platform::MessageRecorder recorder;
    action("actionPrint")->trigger();
    EXPECT_EQ(saveDialogs, 0);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0], QStringLiteral("Şablon bu kâğıtta 375 sayfa tutuyor; en çok "
                                                   "200 sayfa yazdırılır.\nSap uzunluğunu "
                                                   "denetleyin."));
}

TEST_F(ExportsTest, FailedSaveNamesTheFileAndLeavesNothingHalfWritten) {
    load(fixture("a.scl"));
    const QString folder = dir.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    // One path lies in a folder that does not exist; the other is itself the name of a folder.
    // Each gives its own reason in the message.
    const Case cases[] = {
        {"no such folder", dir.filePath(QStringLiteral("missing/frets.csv")), "klasör yok"},
        {"a folder by that name", folder, "bu ad bir klasörün"},
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const char* name : {"actionExportCsv", "actionExportSvg", "actionPrint"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ", " + c.name);
            platform::MessageRecorder recorder;
            nextSave = c.path;
            action(name)->trigger();
            ASSERT_EQ(recorder.messages.size(), 1);
            EXPECT_EQ(recorder.messages[0],
                      QStringLiteral("\"%1\" dosyası kaydedilemedi: %2.\nVarsa önceki dosya "
                                     "olduğu gibi duruyor.")
                          .arg(QDir::toNativeSeparators(c.path), QString::fromUtf8(c.reason)));
            // The listings before and after must match, so a failed save leaves no partial or
            // temporary file behind, here or inside the taken folder.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList{"inside"});
        }
    }
}

TEST_F(ExportsTest, SavingOverAFileReplacesItWhole) {
    load(fixture("a.scl"));
    nextSave = dir.filePath(QStringLiteral("frets.csv"));
    {
        QFile old(nextSave);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is far longer than the new CSV, so any leftover 'x' would show that the
        // file was overwritten only in part.
        old.write(QByteArray(100000, 'x'));
    }
    action("actionExportCsv")->trigger();
    const QByteArray csv = contents(nextSave);
    EXPECT_TRUE(csv.startsWith("# Dizi Dosyası,"));
    EXPECT_FALSE(csv.contains('x'));
    // Only the new CSV and mixed.scl remain, so no temporary file is left beside the saved one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"frets.csv", "mixed.scl"}));
}

} // namespace
