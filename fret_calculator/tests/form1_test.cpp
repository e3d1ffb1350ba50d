/*
 * Drives the calculator window through its public surface, in the Turkish it starts in. Each test
 * gets a new Form1 whose open-file dialog is replaced by a lambda that counts calls, records the
 * title, filter and start folder, and returns nextFile. So load() only sets nextFile and clicks
 * C_dizi_ac, and an empty nextFile acts as a cancelled dialog. retype() edits boxes key by key, so
 * each keystroke goes through the window's own handlers. Checks read box texts and pixels, either
 * from the picture's logical image through point() or from grabs of the shown widgets. Message
 * boxes are caught with MessageRecorder.
 */
#include "fret_calculator/form1.h"

#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "runtime/test_support/separator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using platform::black;
using platform::white;
using runtime::testing::localised;

QString fixture(const char* name) {
    // The name may include subfolders, as in "bad/pitch_word.scl"; the data folder is fixed at
    // build time through KOMA_TEST_DATA_DIR.
    return QStringLiteral(KOMA_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

std::string str(const QString& s) {
    // Gives gtest a printable UTF-8 form of a QString for failure messages.
    return s.toStdString();
}

/** The darkest grey level inside a control, its frame left out: 0 for black text. */
int darkest(QWidget* w) {
    // grab() renders the widget as it is shown, so the result reflects greyed or disabled text
    // colours, not just the stored text.
    const QImage image = w->grab().toImage();
    int level = 255;
    // A three-pixel margin on every side leaves the frame out; a widget six pixels or less in
    // either dimension leaves the level at 255.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            level = std::min(level, qGray(image.pixel(x, y)));
    return level;
}

/** True when the box shows its whole text: showing the start and showing the end look the same. */
bool showsWholeText(QLineEdit* box) {
    // The cursor position is saved and restored at the end so that later keystrokes in the same
    // test land where they would have.
    const int at = box->cursorPosition();
    box->setCursorPosition(0);
    const QImage start = box->grab().toImage();
    // When the text is wider than the box, moving the cursor to the end scrolls the text, so the
    // two grabs differ; an empty box also compares equal, which is why callers check for emptiness
    // separately.
    box->setCursorPosition(int(box->text().size()));
    const QImage end = box->grab().toImage();
    box->setCursorPosition(at);
    return start == end;
}

/** The colour of a box's background, left of its right-aligned text. */
QColor background(QLineEdit* box) {
    // The sample is taken at x = 4 and at half the height; because the text is right-aligned, this
    // pixel shows the base colour and not a glyph, so a marked background can be told from a
    // normal one.
    return box->grab().toImage().pixelColor(4, box->height() / 2);
}

// Members are declared before window, so the fields the dialog lambda writes are built before the
// window and destroyed after it.
class Form1Test : public ::testing::Test {
protected:
    Form1Test()
        : window(
              [this](QWidget*, const QString& title, const QString& filter, const QString& folder) {
                  // Counting calls lets tests prove that no dialog opened, for example when the
                  // geometry is invalid or when a file is named at start or dropped.
                  ++dialogs;
                  lastTitle = title;
                  lastFilter = filter;
                  lastFolder = folder;
                  // Reads nextFile at the moment of the click, so load() must set it before
                  // clicking.
                  return nextFile;
              }) {
        // The window is shown so that isVisible checks, focus moves, Tab order and grabs behave as
        // they do for a user.
        window.show();
    }

    template <typename T> T* child(const char* name) {
        // Children are found by object name, so renaming a widget breaks every test that looks it
        // up.
        T* w = window.findChild<T*>(QString::fromUtf8(name));
        // EXPECT rather than ASSERT, because ASSERT cannot return a value. A missing child is
        // reported but null is still returned, so tests that go on to use the widget add their own
        // ASSERT_NE.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QString text(const char* name) { return box(name)->text(); }
    // The bar's value is the shown fret, counted from 1, as in "7 / 12".
    QScrollBar* bar() { return child<QScrollBar>("HS_kaydirma"); }
    /** The lightest and the darkest grey with which the window shows the drawing's black. */
    std::pair<int, int> shownBlack() {
        // Each pure-black pixel of the logical image is mapped into the window grab, offset by the
        // picture's contents corner inside the window. The result is lightest first: a current
        // drawing gives a lightest grey of 0, and a greyed one gives something between the tested
        // limits.
        const QImage drawn = picture()->image();
        const QImage shown = window.grab().toImage();
        // contentsRect leaves the picture's frame out, so logical pixel (0, 0) lines up with the
        // first drawn pixel.
        const QPoint origin = picture()->mapTo(&window, picture()->contentsRect().topLeft());
        int lightest = 0, darkest = 255, count = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (QColor(drawn.pixel(x, y)) == QColor(Qt::black)) {
                    const int grey = qGray(shown.pixel(origin + QPoint(x, y)));
                    lightest = std::max(lightest, grey);
                    darkest = std::min(darkest, grey);
                    ++count;
                }
        // Zero would mean the drawing holds no black at all, and the returned pair would then be
        // meaningless.
        EXPECT_GT(count, 0);
        return {lightest, darkest};
    }
    void tab() {
        QWidget* from = window.focusWidget();
        // An ASSERT inside a void helper ends only this helper; the calling test goes on.
        ASSERT_NE(from, nullptr);
        // Sends Tab to whatever has focus, so focus moves by the window's own tab order and skips
        // disabled widgets.
        QTest::keyClick(from, Qt::Key_Tab);
    }
    platform::PictureBox* picture() { return child<platform::PictureBox>("P_grafik"); }

    void load(const QString& path) {
        // Set before the click, because the click runs the dialog lambda at once and it returns
        // this value.
        nextFile = path;
        QTest::mouseClick(child<QPushButton>("C_dizi_ac"), Qt::LeftButton);
    }
    // Shorthand for files under the test data folder.
    void load(const char* name) { load(fixture(name)); }

    void retype(const char* name, const QString& typed) {
        QLineEdit* edit = box(name);
        // Selecting all and pressing Backspace empties the box by a keystroke, so even an empty
        // final text reaches the window's edit handlers.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // keyClicks types one character at a time, and each character can trigger a recomputation.
        QTest::keyClicks(edit, typed);
    }

    QString nextFile;
    int dialogs = 0;
    QString lastTitle;
    QString lastFilter;
    QString lastFolder;
    mirefa::Form1 window;
};

TEST_F(Form1Test, OpeningState) {
    // Every fixture window starts in Turkish, so captions are compared with their Turkish texts.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mirefa Hesaplayıcı"));
    EXPECT_EQ(window.size(), QSize(682, 410));
    // This is √(1000² + (5 − 2)²) = √1000009 ≈ 1000.00449998988, from the defaults in T_x_sap,
    // T_hesik_sap and T_hesik_govde. localised gives it with the regional decimal separator.
    EXPECT_EQ(str(text("T_x_telbos")), localised("1000.00449998988"));
    EXPECT_TRUE(box("T_x_telbos")->isReadOnly());
    struct Case {
        const char* name;
        const char* text;
        bool readOnly;
    };
    // Boxes that the user types in are writable. Boxes that only show results are read-only but
    // stay enabled, so they keep full contrast and can still be selected.
    const Case boxes[] = {
        {"T_x_sap", "1000", false},
        {"T_hesik_sap", "2", false},
        {"T_hesik_govde", "5", false},
        {"T_hperde", "1", false},
        {"T_dizidosyasi_dosyaadi", "", true},
        {"T_dizi_eleman", "", true},
        {"T_perde_oran", "", true},
        {"T_dizi_eleman_no", "", false},
        {"txbUzEsik", "", false},
        {"txbUzKopru", "", false},
    };
    for (const Case& c : boxes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(c.name), QString::fromUtf8(c.text));
        EXPECT_TRUE(box(c.name)->isEnabled());
        EXPECT_EQ(box(c.name)->isReadOnly(), c.readOnly);
    }
    auto* description = child<QPlainTextEdit>("T_dizidosyasi_aciklama");
    EXPECT_TRUE(description->isEnabled());
    EXPECT_TRUE(description->isReadOnly());
    EXPECT_FALSE(bar()->isEnabled());
    // The range 1 to 32767 matches the largest count a scale file may give, as LargestScale and
    // the "en çok 32767" message show.
    EXPECT_EQ(bar()->minimum(), 1);
    EXPECT_EQ(bar()->maximum(), 32767);
    EXPECT_EQ(bar()->value(), 1);
    // C_hesapla exists but is hidden, so recomputation comes only from edits, loads and the bar.
    EXPECT_FALSE(child<QPushButton>("C_hesapla")->isVisible());
    EXPECT_EQ(child<QPushButton>("C_dizi_ac")->text(), QStringLiteral("Scala Dizi Dosyası &Aç..."));
    EXPECT_EQ(child<QCheckBox>("Ch_opt_ciz_sapesik")->checkState(), Qt::Checked);
    EXPECT_EQ(child<QCheckBox>("Ch_opt_ciz_bostel")->checkState(), Qt::Unchecked);
    EXPECT_EQ(child<QCheckBox>("Ch_opt_ciz_gorperde")->checkState(), Qt::Checked);
    EXPECT_EQ(child<QCheckBox>("Ch_opt_ciz_tumperde")->checkState(), Qt::Unchecked);
    EXPECT_EQ(child<QLabel>("Label12(0)")->text(),
              QStringLiteral("Bu Perdenin Eşiğe Uzaklığı (mm) :"));
    EXPECT_EQ(child<QLabel>("Label12(1)")->text(),
              QStringLiteral("Bu Perdenin Köprüye Uzaklığı (mm) :"));
    // Positions are given in twips through platform::twipRect, so they follow whatever conversion
    // that function uses.
    EXPECT_EQ(child<QGroupBox>("Frame2")->geometry(), platform::twipRect(4770, 120, 5295, 3495));
    EXPECT_EQ(picture()->geometry(), platform::twipRect(120, 3960, 9975, 2055));
    EXPECT_EQ(bar()->geometry(), platform::twipRect(1560, 2160, 1935, 255));
    // The geometry step has drawn the neck and its thresholds already.
    EXPECT_EQ(picture()->point(500, 0.1), black);
    EXPECT_EQ(picture()->point(0, 1.5), black);
    EXPECT_EQ(picture()->point(1000, 4.5), black);
}

TEST_F(Form1Test, LoadShowsTheFirstFret) {
    load("octave_first.scl");
    // One dialog was opened, and it carries the Turkish title and filter.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(lastTitle, QStringLiteral("Dizi Dosyası Aç..."));
    EXPECT_EQ(lastFilter, QStringLiteral("Scala Dosyası (*.scl)"));
    EXPECT_EQ(text("T_dizidosyasi_dosyaadi"), QStringLiteral("octave_first.scl"));
    EXPECT_EQ(child<QPlainTextEdit>("T_dizidosyasi_aciklama")->toPlainText(),
              QStringLiteral("Octave first, then a just scale"));
    // Loading always shows fret 1, counted out of the scale's number of pitches.
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("1 / 12"));
    EXPECT_EQ(text("T_dizi_eleman"), QStringLiteral("2/1"));
    EXPECT_EQ(text("T_perde_oran"), QStringLiteral("2"));
    // The two distances add up to the 1000 mm in T_x_sap: 499.992499000019 + 500.007500999981 =
    // 1000.
    EXPECT_EQ(str(text("txbUzKopru")), localised("499.992499000019"));
    EXPECT_EQ(str(text("txbUzEsik")), localised("500.007500999981"));
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_EQ(bar()->maximum(), 12);
    // Showing a fret with the displayed fret drawn ticks "all frets" too.
    EXPECT_EQ(child<QCheckBox>("Ch_opt_ciz_tumperde")->checkState(), Qt::Checked);

    struct Case {
        const char* name;
        double x, y;
        platform::Colour colour;
    };
    const Case pixels[] = {
        {"neck", 500, 0.1, black},
        {"nut threshold", 0, 1.5, black},
        {"body threshold", 1000, 4.5, black},
        {"fret of the octave", 500.0075, 0.9, black},
        {"fret of 9/8", 1000 - 888.8888888888889, 0.9, black},
        {"pressed string towards the nut", 250, 1.5, black},
        {"pressed string towards the body", 750, 3, black},
        {"no open string", 500, 3.5, white},
    };
    for (const Case& c : pixels) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture()->point(c.x, c.y), c.colour);
    }
}

TEST_F(Form1Test, BrowsingTheFrets) {
    load("a.scl");
    // Setting the value directly fires the same handling as dragging the bar.
    bar()->setValue(7);
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("7 / 12"));
    EXPECT_EQ(text("T_dizi_eleman"), QStringLiteral("3/2"));
    EXPECT_EQ(text("T_perde_oran"),
              QStringLiteral("1.5").replace('.', runtime::decimalSeparator()));
    // Slightly below 1000 / 1.5 ≈ 666.6667, like the octave's 499.9925, which is slightly below
    // 500.
    EXPECT_EQ(str(text("txbUzKopru")), localised("666.663666666674"));
    EXPECT_EQ(picture()->point(1000 - 666.6636666666742, 0.9), black);
    EXPECT_EQ(picture()->point(250, 1.5), white); // the octave's pressed string is gone
}

TEST_F(Form1Test, SecondLoadWhileTheBarStandsAt15Of20) {
    // twenty.scl has 20 pitches, so 15 is a value a.scl's 12 could not hold.
    load("twenty.scl");
    bar()->setValue(15);
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("15 / 20"));
    // A cents entry is shown as the file wrote it, "900.0".
    EXPECT_EQ(text("T_dizi_eleman"), QStringLiteral("900.0"));
    load("a.scl");
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("1 / 12"));
    EXPECT_EQ(text("T_dizi_eleman"), QStringLiteral("16/15"));
    // The second load puts the bar back to 1 and shrinks its range to 12, although it stood at 15.
    EXPECT_EQ(bar()->value(), 1);
    EXPECT_EQ(bar()->minimum(), 1);
    EXPECT_EQ(bar()->maximum(), 12);
    EXPECT_EQ(text("T_dizidosyasi_dosyaadi"), QStringLiteral("a.scl"));
}

TEST_F(Form1Test, LabelClicksToggleTheirBoxes) {
    // Captured before any toggling so that the final comparison covers all four round trips.
    const QImage before = picture()->image();
    struct Case {
        const char* label;
        const char* box;
    };
    const Case cases[] = {
        {"Lbl_opt_ciz_bostel", "Ch_opt_ciz_bostel"},
        {"Lbl_opt_ciz_sapesik", "Ch_opt_ciz_sapesik"},
        {"Lbl_opt_ciz_gorperde", "Ch_opt_ciz_gorperde"},
        {"Lbl_opt_ciz_tumperde", "Ch_opt_ciz_tumperde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QCheckBox* check = child<QCheckBox>(c.box);
        const Qt::CheckState start = check->checkState();
        QLabel* label = child<QLabel>(c.label);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_NE(check->checkState(), start);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(check->checkState(), start);
        // A partly checked box becomes checked on a label click, not unchecked.
        check->setCheckState(Qt::PartiallyChecked);
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(check->checkState(), Qt::Checked);
        // Each box is put back, so the next case and the final image check start from the original
        // options.
        check->setCheckState(start);
    }
    // Back where they started, the options leave the picture as it was.
    EXPECT_EQ(picture()->image(), before);
}

// Black pixels along the open string, kept clear of the octave's pressed string.
int openStringPixels(const platform::PictureBox* p) {
    int on = 0;
    // Samples x = 100, 103, … 799, which is 234 points on the line from height 2 at the nut to
    // height 5 at the body. Tests read more than 20 hits as a drawn open string and 0 as none.
    for (int x = 100; x <= 800; x += 3)
        on += p->point(x, 2 + 3.0 * x / 1000) == black;
    return on;
}

// "Boş teli" and "Tüm perdeleri çiz" show their change at once, as the next
// recomputation would draw it; the displayed fret still ticks all frets again.
TEST_F(Form1Test, OpenStringAndAllFretsShowTheirChangeAtOnce) {
    const auto click = [this](const char* label) {
        QTest::mouseClick(child<QLabel>(label), Qt::LeftButton);
    };
    QCheckBox* allFrets = child<QCheckBox>("Ch_opt_ciz_tumperde");
    const auto fretOf98 = [this] {
        // 1000 − 888.888… ≈ 111.11 mm is where the 9/8 fret stands, at a height just under 1 mm.
        return picture()->point(1000 - 888.8888888888889, 0.9) == black;
    };
    const auto openString = [this] { return openStringPixels(picture()) > 20; };

    load("octave_first.scl"); // the displayed fret ticks all frets
    ASSERT_EQ(allFrets->checkState(), Qt::Checked);
    // Unticking all frets removes the other frets at once, but keeps the displayed fret's pressed
    // string and the neck.
    click("Lbl_opt_ciz_tumperde");
    EXPECT_EQ(allFrets->checkState(), Qt::Unchecked);
    EXPECT_FALSE(fretOf98());
    EXPECT_EQ(picture()->point(250, 1.5), black) << "the pressed string stays";
    EXPECT_EQ(picture()->point(700, 0.1), black) << "the neck stays";
    // Moving to another fret ticks all frets again, as loading does.
    bar()->setValue(2);
    EXPECT_EQ(allFrets->checkState(), Qt::Checked);
    EXPECT_TRUE(fretOf98());

    // This unticks the displayed fret. Retyping the same height then forces a recomputation
    // without it, so the cases below act on the geometry step's picture.
    click("Lbl_opt_ciz_gorperde");
    retype("T_hperde", QStringLiteral("1"));
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> drawn;
        bool expected;
    };
    // The cases run in order on one window, and each one toggles the state the previous case left.
    // Reordering them changes what each click does.
    const Case cases[] = {
        {"all frets cleared", [&] { click("Lbl_opt_ciz_tumperde"); }, fretOf98, false},
        {"all frets drawn", [&] { click("Lbl_opt_ciz_tumperde"); }, fretOf98, true},
        {"open string drawn", [&] { click("Lbl_opt_ciz_bostel"); }, openString, true},
        {"open string cleared", [&] { click("Lbl_opt_ciz_bostel"); }, openString, false},
        {"the box itself", [&] { child<QCheckBox>("Ch_opt_ciz_bostel")->click(); }, openString,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(c.drawn(), c.expected);
    }
    // The neck waits for the next recomputation, as its caption says.
    const QImage before = picture()->image();
    // The neck box is the exception: its change waits for the next recomputation.
    click("Lbl_opt_ciz_sapesik");
    EXPECT_EQ(picture()->image(), before);
}

TEST_F(Form1Test, FretDisplayDrawsTheNeckButNotTheOpenString) {
    // Before any scale is loaded, these clicks untick the neck and tick the open string.
    QTest::mouseClick(child<QLabel>("Lbl_opt_ciz_sapesik"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>("Lbl_opt_ciz_bostel"), Qt::LeftButton);
    load("octave_first.scl");
    // The displayed fret rebuilds the picture: neck whatever its box says, no open string.
    EXPECT_EQ(picture()->point(700, 0.1), black);
    EXPECT_EQ(picture()->point(1000, 4.5), black);
    // At x = 750 the pressed string is drawn at height 3.
    EXPECT_EQ(picture()->point(750, 3), black);
    EXPECT_EQ(openStringPixels(picture()), 0);

    // Without the displayed fret, the geometry step's picture stays: open string, frets,
    // no neck and no pressed string.
    QTest::mouseClick(child<QLabel>("Lbl_opt_ciz_gorperde"), Qt::LeftButton);
    retype("T_hperde", QStringLiteral("1"));
    EXPECT_GT(openStringPixels(picture()), 20);
    // With the displayed fret off, neither the neck nor the body threshold is drawn, and the open
    // string is drawn, as its box asks.
    EXPECT_EQ(picture()->point(700, 0.1), white);
    EXPECT_EQ(picture()->point(1000, 4.5), white);
    EXPECT_EQ(picture()->point(500.0075, 0.9), black);
    EXPECT_EQ(picture()->point(750, 3), white);
}

TEST_F(Form1Test, BadFilesAndCancelKeepEverything) {
    load("a.scl");
    // Fret 3 is chosen so that a reset to fret 1 by a failed load would show.
    bar()->setValue(3);
    const QImage image = picture()->image();
    // These readouts, the bar and the image are compared after every case against one snapshot, so
    // any case that changed them also fails the cases after it.
    const char* names[] = {"T_dizidosyasi_dosyaadi",
                           "T_dizi_eleman",
                           "T_perde_oran",
                           "T_dizi_eleman_no",
                           "txbUzEsik",
                           "txbUzKopru",
                           "T_x_telbos"};
    QStringList before;
    for (const char* n : names)
        before << text(n);

    struct Case {
        const char* name;
        const char* file;
        const char* needle;
    };
    // Every failure message names the file and a reason. For the "bad" folder case, section(...,
    // -1) gives "bad" itself.
    const Case cases[] = {
        {"missing", "bad/missing.scl", "klasörde bu adda dosya yok"},
        {"too few", "bad/too_few.scl", "Satır 8"},
        {"count", "bad/count_word.scl", "perde sayısı bir tam sayı değil"},
        {"pitch", "bad/pitch_word.scl", "ne sent ne de oran"},
        {"zero denominator", "bad/zero_denominator.scl", "sıfırdan büyük olmalı"},
        {"negative ratio", "bad/negative_ratio.scl", "sıfırdan büyük olmalı"},
        {"zero ratio", "bad/zero_ratio.scl", "sıfırdan büyük olmalı"},
        {"cents with a decimal comma", "bad/cents_comma.scl", "noktayla yazılmalı"},
        {"decimal count", "bad/count_decimal.scl", "bir tam sayı değil"},
        {"negative count", "bad/count_negative.scl", "sıfırdan küçük olamaz"},
        {"count beyond 16 bits", "bad/count_large.scl", "en çok 32767"},
        {"empty", "bad/empty.scl", "tanımlama satırından önce"},
        {"only comments", "bad/only_comments.scl", "tanımlama satırından önce"},
        {"a folder", "bad", "bu ad bir klasörün"},
        {"cancelled", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageRecorder recorder;
        // A null file stands for a cancelled dialog, which must show nothing and change nothing.
        load(c.file ? fixture(c.file) : QString());
        if (c.needle) {
            ASSERT_EQ(recorder.messages.size(), 1);
            EXPECT_TRUE(recorder.messages[0].contains(QString::fromUtf8(c.needle)))
                << str(recorder.messages[0]);
            EXPECT_TRUE(recorder.messages[0].contains(
                QString::fromUtf8(c.file).section(QLatin1Char('/'), -1)));
            // A scale is already loaded, so every message ends by saying the previous scale
            // stayed.
            EXPECT_TRUE(recorder.messages[0].endsWith(QStringLiteral("\nÖnceki dizi olduğu gibi "
                                                                     "kaldı.")));
        } else {
            EXPECT_TRUE(recorder.messages.isEmpty());
        }
        QStringList after;
        for (const char* n : names)
            after << text(n);
        EXPECT_EQ(after, before);
        EXPECT_EQ(bar()->value(), 3);
        EXPECT_EQ(picture()->image(), image);
    }
}

TEST_F(Form1Test, GeometryBoxThatIsNoNumberIsMarkedAndTheLastResultsGreyed) {
    load("octave_first.scl");
    const char* readouts[] = {"T_x_telbos", "txbUzEsik", "txbUzKopru"};
    // T_hesik_sap stays valid throughout, so it gives the normal background to compare with.
    const QColor normalBackground = background(box("T_hesik_sap"));
    const auto expectCurrent = [&] {
        for (const char* r : readouts) {
            SCOPED_TRACE(r);
            EXPECT_LT(darkest(box(r)), 80);
            EXPECT_FALSE(box(r)->toolTip().contains(QStringLiteral("son geçerli geometri")));
        }
        EXPECT_EQ(shownBlack().first, 0);
    };
    const auto expectGreyed = [&] {
        for (const char* r : readouts) {
            SCOPED_TRACE(r);
            EXPECT_GT(darkest(box(r)), 100);
            EXPECT_TRUE(box(r)->toolTip().contains(QStringLiteral("son geçerli geometri")));
        }
        const auto [lightest, darkest] = shownBlack();
        EXPECT_GT(darkest, 100);
        EXPECT_LT(lightest, 240);
    };
    const auto marked = [&](const char* name) {
        const QColor c = background(box(name));
        // "Marked" means a changed background that leans clearly red: its red component is more
        // than 20 above its green.
        return c != normalBackground && c.red() > c.green() + 20;
    };
    const QString separator = QString(QChar::fromLatin1(runtime::decimalSeparator()));
    // The separator that is not the regional one, so "1000.5" or "1000,5" is not read as a number.
    const QString wrongSeparator = separator == QStringLiteral(",") ? "1000.5" : "1000,5";

    struct Case {
        const char* name;
        const char* box;
        QString typed;
        const char* reason;
        QString good;
    };
    const Case cases[] = {
        {"letters after a number", "T_x_sap", "12abc", "Sayı değil", "1000"},
        {"empty", "T_x_sap", "", "Kutu boş", "1000"},
        {"negative", "T_x_sap", "-5", "Sıfırdan büyük olmalı", "1000"},
        {"beyond a double", "T_x_sap", "1e999", "çok büyük", "1000"},
        {"wrong separator", "T_x_sap", wrongSeparator, "Sayı değil", "1000"},
        {"letters in a height", "T_hperde", "1x", "Sayı değil", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last keystroke makes the text unusable; what it leaves must not change.
        if (!c.typed.isEmpty())
            retype(c.box, c.typed.chopped(1));
        QStringList before;
        for (const char* r : readouts)
            before << text(r);
        const QImage image = picture()->image();
        // The empty case has no last character, so the whole retype is the step under test.
        if (c.typed.isEmpty())
            retype(c.box, c.typed);
        else
            QTest::keyClicks(box(c.box), c.typed.right(1));
        EXPECT_TRUE(marked(c.box));
        const QString tip = box(c.box)->toolTip();
        EXPECT_TRUE(tip.contains(QString::fromUtf8(c.reason))) << str(tip);
        // Whatever the fault, the tip names the regional decimal separator in quotes.
        EXPECT_TRUE(tip.contains("ayırıcı \"" + separator + "\"")) << str(tip);
        QStringList now;
        for (const char* r : readouts)
            now << text(r);
        EXPECT_EQ(now, before);
        EXPECT_EQ(picture()->image(), image);
        // The old results stay but are greyed, and their tips point to the last valid geometry.
        expectGreyed();

        // Typing the good value back clears the mark and brings the readouts back to full
        // contrast.
        retype(c.box, c.good);
        EXPECT_FALSE(marked(c.box));
        EXPECT_FALSE(box(c.box)->toolTip().contains(QString::fromUtf8(c.reason)));
        expectCurrent();
    }

    // Two boxes at once: each keeps its mark until it is mended.
    retype("T_x_sap", "-5");
    retype("T_hperde", "x");
    EXPECT_TRUE(marked("T_x_sap"));
    EXPECT_TRUE(marked("T_hperde"));
    // Browsing meanwhile uses the last good geometry, still greyed.
    bar()->setValue(2);
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("2 / 12"));
    expectGreyed();
    // Opening a scale asks for the box to be mended first.
    {
        platform::MessageRecorder recorder;
        load("a.scl");
        // dialogs was 1 from the octave_first.scl load and stays 1: the message is shown instead
        // of opening the dialog.
        EXPECT_EQ(dialogs, 1);
        ASSERT_EQ(recorder.messages.size(), 1);
        // The message names the marked box by its caption.
        EXPECT_TRUE(recorder.messages[0].contains(QStringLiteral("Sap Uzunluğu (mm.)")));
    }
    retype("T_x_sap", "1000");
    EXPECT_FALSE(marked("T_x_sap"));
    // Mending one box leaves the other marked and the readouts greyed.
    EXPECT_TRUE(marked("T_hperde"));
    expectGreyed();
    retype("T_hperde", "1");
    EXPECT_FALSE(marked("T_hperde"));
    expectCurrent();
    // After both boxes are mended, the recomputation shows fret 1 again, although the bar was
    // moved to 2 while they were marked.
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("1 / 12"));
}

TEST_F(Form1Test, GeometryMarksBeforeAnyScale) {
    // Before any scale is loaded, only the geometry readout can be greyed.
    const QString telbos = text("T_x_telbos");
    retype("T_hesik_govde", "abc");
    EXPECT_FALSE(box("T_hesik_govde")->toolTip().isEmpty());
    EXPECT_EQ(text("T_x_telbos"), telbos);
    EXPECT_GT(darkest(box("T_x_telbos")), 100);
    retype("T_hesik_govde", "5");
    EXPECT_FALSE(box("T_hesik_govde")->toolTip().contains(QStringLiteral("Sayı değil")));
    EXPECT_LT(darkest(box("T_x_telbos")), 80);
}

TEST_F(Form1Test, ReadoutsShowTheirWholeNumbers) {
    struct Case {
        const char* name;
        const char* neck;
        const char* scale;
        int fret;
    };
    const Case cases[] = {
        {"initial geometry", "1000", "octave_first.scl", 1},
        {"a long neck", "123456789.012345", "octave_first.scl", 2},
        {"a neck written with an exponent", "1.23456789012345E+20", "octave_first.scl", 1},
        {"a fret beyond the nut", "999.999999999999", "below_unison.scl", 1},
    };
    const char* readouts[] = {"T_x_telbos", "txbUzEsik", "txbUzKopru", "T_perde_oran",
                              "T_dizi_eleman_no"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The neck is typed with the regional separator; cases run in order on one window, each
        // overwriting the neck and reloading.
        retype("T_x_sap", QString::fromStdString(localised(c.neck)));
        load(c.scale);
        bar()->setValue(c.fret);
        for (const char* r : readouts) {
            SCOPED_TRACE(r);
            EXPECT_FALSE(text(r).isEmpty());
            EXPECT_TRUE(showsWholeText(box(r))) << str(text(r));
        }
    }
    // Read-only outputs in normal contrast.
    for (const char* r : {"T_dizidosyasi_dosyaadi", "T_dizi_eleman", "T_perde_oran"}) {
        SCOPED_TRACE(r);
        EXPECT_LT(darkest(box(r)), 80);
    }
    EXPECT_LT(darkest(child<QPlainTextEdit>("T_dizidosyasi_aciklama")), 80);
}

TEST_F(Form1Test, TabReachesTheFretBarOnceAScaleIsLoaded) {
    // Before any scale is loaded, the bar is disabled, so Tab passes over it.
    box("T_perde_oran")->setFocus();
    tab();
    EXPECT_EQ(window.focusWidget(), box("T_dizi_eleman_no")); // a disabled bar is passed over
    load("a.scl");
    box("T_perde_oran")->setFocus();
    tab();
    ASSERT_EQ(window.focusWidget(), bar());
    // End jumps to the bar's maximum, 12 for a.scl.
    QTest::keyClick(bar(), Qt::Key_End);
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("12 / 12"));
    tab();
    EXPECT_EQ(window.focusWidget(), box("T_dizi_eleman_no"));
    // The open button comes after the geometry, before the scale it opens.
    child<QCheckBox>("Ch_opt_ciz_bostel")->setFocus();
    tab();
    EXPECT_EQ(window.focusWidget(), child<QPushButton>("C_dizi_ac"));
}

TEST_F(Form1Test, TypingTheNeckLengthRecomputesAtEveryKeystroke) {
    load("octave_first.scl");
    // One character, so the neck is 1 mm long.
    retype("T_x_sap", QStringLiteral("1"));
    // On a neck of 1 mm the octave cannot be reached.
    EXPECT_EQ(text("txbUzKopru"), QStringLiteral("ulaşılamaz"));
    EXPECT_EQ(text("txbUzEsik"), QStringLiteral("ulaşılamaz"));
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("1 / 12"));
    // Appended one key at a time: the neck becomes 10, 100 and then 1000 mm, with a recomputation
    // after each.
    QTest::keyClicks(box("T_x_sap"), QStringLiteral("000"));
    EXPECT_EQ(str(text("txbUzKopru")), localised("499.992499000019"));
    EXPECT_EQ(str(text("T_x_telbos")), localised("1000.00449998988"));
}

TEST_F(Form1Test, BeforeAnyScaleOnlyTheGeometryStepRuns) {
    retype("T_x_sap", QStringLiteral("500"));
    // √(500² + 3²) = √250009 ≈ 500.008999919001, the same rule as the opening readout.
    EXPECT_EQ(str(text("T_x_telbos")), localised("500.008999919001"));
    EXPECT_EQ(text("T_dizi_eleman_no"), QString());
    EXPECT_FALSE(bar()->isEnabled());
    // For a 500 mm neck, the picture's scale becomes 501 units wide.
    EXPECT_EQ(picture()->scaleWidth(), 501);
}

TEST_F(Form1Test, ScaleWithoutPitches) {
    load("a.scl");
    // a.scl is loaded first, so any of its values left behind by the empty scale would show.
    load("zero_pitches.scl");
    EXPECT_EQ(text("T_dizidosyasi_dosyaadi"), QStringLiteral("zero_pitches.scl"));
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("0 / 0"));
    EXPECT_EQ(text("T_dizi_eleman"), QString());
    EXPECT_EQ(text("txbUzKopru"), QString());
    EXPECT_FALSE(bar()->isEnabled());
    // A recomputation on a scale without pitches still shows "0 / 0".
    retype("T_hperde", QStringLiteral("2"));
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("0 / 0"));
    load("a.scl");
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("1 / 12"));
}

TEST_F(Form1Test, LargestScale) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.scl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header gives 32767 pitches, the largest count the window accepts.
    file.write("! big.scl\n!\n32767 pitches\n 32767\n!\n");
    for (int i = 1; i <= 32767; ++i)
        file.write(i % 2 ? "3/2\n" : "2/1\n");
    file.close();
    load(path);
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("1 / 32767"));
    bar()->setValue(32767);
    EXPECT_EQ(text("T_dizi_eleman_no"), QStringLiteral("32767 / 32767"));
    // "32767 / 32767" is the longest fret label, so it must still fit in its box.
    EXPECT_TRUE(showsWholeText(box("T_dizi_eleman_no")));
    EXPECT_EQ(str(text("txbUzKopru")), localised("666.663666666674"));
}

// The lines of the description box as laid out, each as shown.
QStringList descriptionLines(QPlainTextEdit* box) {
    // Repainting forces layout, so the block's lines exist before they are read.
    box->viewport()->repaint();
    QStringList lines;
    // Only the first block is read, since each description here is a single paragraph.
    const QTextBlock block = box->document()->firstBlock();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    return lines;
}

TEST_F(Form1Test, DescriptionOfAMegabyteWithoutBlanks) {
    auto* description = child<QPlainTextEdit>("T_dizidosyasi_aciklama");
    const auto wrapsAtBlanks = [&] {
        const QStringList lines = descriptionLines(description);
        EXPECT_GT(lines.size(), 1);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_TRUE(lines[i].endsWith(QLatin1Char(' '))) << str(lines[i]);
    };
    load("long_description.scl");
    wrapsAtBlanks();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.scl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One word of 1<<20 = 1048576 'x' with no blank, so the box must break it inside the word.
    const QByteArray word(1 << 20, 'x');
    file.write("! long.scl\n!\n" + word + "\n 1\n!\n3/2\n");
    file.close();
    load(path);
    EXPECT_EQ(text("T_dizi_eleman"), QStringLiteral("3/2"));
    EXPECT_EQ(description->toPlainText(), QString::fromLatin1(word));
    const QStringList lines = descriptionLines(description);
    // Over a thousand lines show that the word was wrapped and not left on one line.
    EXPECT_GT(lines.size(), 1000);
    // Joined again, the lines give back every character, so the wrapping lost none.
    EXPECT_EQ(lines.join(QString()).size(), word.size());

    // An ordinary description after it wraps at its blanks again.
    load("long_description.scl");
    wrapsAtBlanks();
}

TEST_F(Form1Test, FretHeightFarBeyondTheNeck) {
    load("octave_first.scl");
    // Entered with an exponent; the box accepts it as a number.
    retype("T_hperde", QStringLiteral("1E+20"));
    // The modelled ratio stays just below the octave all along the neck.
    EXPECT_EQ(text("txbUzKopru"), QStringLiteral("ulaşılamaz"));
    EXPECT_EQ(text("txbUzEsik"), QStringLiteral("ulaşılamaz"));
    bar()->setValue(5);
    EXPECT_EQ(text("T_dizi_eleman"), QStringLiteral("3/2"));
    // 1000 / 1.5 = 666.666666666667 and 1000 − 666.67 = 333.33, with no trace of the small
    // shortfall seen at a height of 1.
    EXPECT_EQ(str(text("txbUzKopru")), localised("666.666666666667"));
    EXPECT_EQ(str(text("txbUzEsik")), localised("333.333333333333"));
    struct Case {
        const char* name;
        double x, y;
        platform::Colour colour;
    };
    // Frets rise through the whole picture; the octave has none.
    const Case pixels[] = {
        {"fret of 3/2 at the neck", 1000 - 666.6666666666666, 0.9, black},
        {"fret of 3/2 at the top", 1000 - 666.6666666666666, 19.5, black},
        {"fret of 9/8 at the top", 1000 - 888.8888888888889, 19.5, black},
        {"no fret of the octave", 500, 10, white},
    };
    for (const Case& c : pixels) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture()->point(c.x, c.y), c.colour);
    }
}

TEST_F(Form1Test, PictureSurvivesARepaint) {
    load("octave_first.scl");
    // grab() covers the frame too, so the logical point is offset by the contents corner.
    const QImage shown = picture()->grab().toImage();
    picture()->repaint();
    EXPECT_EQ(picture()->grab().toImage(), shown);
    // toPixel maps millimetres to picture pixels; 500.0075 is the octave fret of octave_first.scl.
    const QPoint fret = picture()->toPixel(500.0075, 0.9) + picture()->contentsRect().topLeft();
    EXPECT_EQ(QColor(shown.pixel(fret)), QColor(Qt::black));
}

// A file named at start or dropped on the window opens as the open button
// opens it, with the same checks, without a dialog.
TEST_F(Form1Test, FileGivenOrDroppedOpensWithoutADialog) {
    const auto drop = [this](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        // The drop is sent only when the enter event was accepted, as in a real drag.
        if (!enter.isAccepted())
            return;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropped);
    };
    struct Case {
        const char* name;
        std::function<void(const QString&)> open;
    };
    const Case cases[] = {
        {"named at start", [this](const QString& path) { window.openScale(path); }},
        {"dropped", drop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the mark that the previous case's "12abc" left, so each case starts from valid
        // geometry.
        retype("T_x_sap", "1000");
        {
            platform::MessageRecorder recorder;
            // A bad file opened either way gives exactly one message naming it.
            c.open(fixture("bad/pitch_word.scl"));
            ASSERT_EQ(recorder.messages.size(), 1);
            EXPECT_TRUE(recorder.messages[0].contains("pitch_word.scl"));
        }
        c.open(fixture("a.scl"));
        EXPECT_EQ(text("T_dizidosyasi_dosyaadi"), "a.scl");
        // The geometry is checked first, as for the button.
        retype("T_x_sap", "12abc");
        platform::MessageRecorder recorder;
        c.open(fixture("octave_first.scl"));
        EXPECT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(text("T_dizidosyasi_dosyaadi"), "a.scl");
    }
    // Neither way ever opened the dialog.
    EXPECT_EQ(dialogs, 0);

    // Only a single .scl file is taken.
    QMimeData other;
    // The enter event is refused, so a drop never reaches the window.
    other.setUrls({QUrl::fromLocalFile(fixture("a.txt"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(Form1Test, OpenDialogStartsInTheFolderOfTheFileOpenedLast) {
    // The absolute folder of the data files, as the dialog is told to start there.
    const QString data = QFileInfo(fixture("a.scl")).absolutePath();
    struct Case {
        const char* name;
        std::function<void()> open;
        QString folder; // where the next dialog starts
    };
    const Case cases[] = {
        {"a file named at start", [&] { window.openScale(fixture("a.scl")); }, data},
        {"a file that cannot be used", [&] { load("bad/pitch_word.scl"); }, data + "/bad"},
        {"a cancelled dialog", [&] { load(QString()); }, data + "/bad"},
    };
    // Each case opens something, then opens and cancels the dialog only to read its start folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageRecorder quiet;
        c.open();
        // The cancelled case depends on the case before it: the folder stays at "bad", because a
        // cancel does not change it.
        load(QString());
        EXPECT_EQ(lastFolder, c.folder);
    }
}

// A file named at start that cannot be opened says where and why, and claims
// that a previous scale stayed only when there was one.
TEST_F(Form1Test, MessageForAFileThatCannotBeOpened) {
    // The absolute path of the "bad" folder, written with the platform's separators as the message
    // shows it.
    const QString bad = QDir::toNativeSeparators(QFileInfo(fixture("bad/x")).absolutePath());
    struct Case {
        const char* name;
        const char* before; // a scale loaded first
        const char* file;
        const char* reason;
        bool previous;
    };
    // The cases share one window. The first three open only failing files, so no scale is loaded
    // when each runs, and the message must not claim a previous scale stayed.
    const Case cases[] = {
        {"no such file at start", nullptr, "bad/missing.scl", "klasörde bu adda dosya yok", false},
        {"a folder at start", nullptr, "bad", "bu ad bir klasörün", false},
        {"a bad scale at start", nullptr, "bad/pitch_word.scl", "ne sent ne de oran", false},
        {"no such file after a scale", "a.scl", "bad/missing.scl", "klasörde bu adda dosya yok",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            window.openScale(fixture(c.before));
        platform::MessageRecorder recorder;
        window.openScale(fixture(c.file));
        ASSERT_EQ(recorder.messages.size(), 1);
        const QString& message = recorder.messages[0];
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << str(message);
        EXPECT_EQ(message.contains(QStringLiteral("Önceki dizi olduğu gibi kaldı.")), c.previous)
            << str(message);
        // Only for a missing file does the message also name the folder it looked in.
        if (QString::fromUtf8(c.file).endsWith(QStringLiteral("missing.scl"))) {
            EXPECT_TRUE(message.contains(QStringLiteral("Klasör: ") + bad)) << str(message);
        }
    }
}

TEST_F(Form1Test, ControlsWhoseMeaningIsNotObviousHaveATooltip) {
    struct Case {
        const char* name;
        const char* mentions; // a word the tip must hold
    };
    // Each tip must hold the word given, which ties it to the control's purpose or unit.
    const Case cases[] = {
        {"T_x_sap", "milimetre"},
        {"T_hesik_sap", "milimetre"},
        {"T_hesik_govde", "milimetre"},
        {"T_hperde", "milimetre"},
        {"T_x_telbos", "milimetre"},
        {"txbUzEsik", "milimetre"},
        {"txbUzKopru", "milimetre"},
        {"T_perde_oran", "oran"},
        {"C_dizi_ac", ".scl"},
        {"P_grafik", "Sağ tıklayınca"},
        {"Ch_opt_ciz_sapesik", "bir sonraki hesapta"},
        {"Lbl_opt_ciz_sapesik", "bir sonraki hesapta"},
        {"Ch_opt_ciz_bostel", "hemen"},
        {"Lbl_opt_ciz_bostel", "hemen"},
        {"Ch_opt_ciz_gorperde", "Tüm perdeleri çiz"},
        {"Lbl_opt_ciz_gorperde", "Tüm perdeleri çiz"},
        {"Ch_opt_ciz_tumperde", "yeniden işaretlenir"},
        {"Lbl_opt_ciz_tumperde", "yeniden işaretlenir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = child<QWidget>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->toolTip().contains(QString::fromUtf8(c.mentions)))
            << str(control->toolTip());
    }
    // A marked box leads with what is wrong and keeps what it is for.
    retype("T_x_sap", QStringLiteral("x"));
    // A marked box's tip starts with the fault and keeps the box's usual explanation after it.
    EXPECT_TRUE(box("T_x_sap")->toolTip().startsWith(QStringLiteral("Sayı değil.")));
    EXPECT_TRUE(box("T_x_sap")->toolTip().contains(QStringLiteral("sap boyunca uzunluk")));
}

} // namespace
