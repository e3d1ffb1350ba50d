/*
 * Drives the ratio calculator's Form1 window the way a user would, by finding its child widgets by
 * object name, typing into boxes, moving sliders, clicking buttons and pressing keys, then
 * checking captions, readouts, the printed list, the scroll bar, tool tips, copy and save, and the
 * window language. Each Form1Test builds and shows a fresh form whose save dialog is replaced by a
 * callback that records the dialog's title and filter and returns chooserAnswer. Expected list
 * images are redrawn by expectedList with the same PictureBox printing calls and compared pixel
 * for pixel. The language is application-wide state, so speak() switches it and each fixture
 * switches back to Turkish when it ends. Searches must run before the list, its bar or the copy
 * and save actions are checked.
 */
#include "ratio_calculator/form1.h"
#include "ratio_calculator/fraction_input.h"

#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/test_support/ink_marks.h"
#include "platform/test_support/translation_checks.h"
#include "platform/twips.h"
#include "platform/window_language.h"
#include "ratio_calculator/row_export.h"
#include "runtime/test_support/separator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

namespace bexaro {
namespace {

using platform::Language;
using runtime::testing::localised;

/** Speaks `language` as the program would, the windows' texts given again. */
void speak(Language language) {
    // The English texts are found by the program's name.
    QCoreApplication::setApplicationName("Bexaro");
    // Events are processed twice so that the language change, and any events its handling posts in
    // turn, are delivered before the caller reads any window text.
    platform::setLanguage(language);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

/** A text as the window gives it in the language spoken now. */
QString translated(const char* turkish) {
    // The context is the form's qualified class name, so only Form1's own entries are looked up;
    // with no entry for the text, Qt returns the Turkish source unchanged.
    return QCoreApplication::translate("bexaro::Form1", turkish);
}

// The fraction finder (kesirbul) prints its rows in red and the pitch ratio finder (oranla) in
// blue; pixelsOf and expectedList check list colours against these two values.
constexpr platform::Colour red = platform::rgb(255, 0, 0);
constexpr platform::Colour blue = platform::rgb(0, 0, 255);

// Gives each test a shown Form1 plus helpers that reach its controls by object name, so a renamed
// control fails with its name rather than crashing.
class Form1Test : public ::testing::Test {
protected:
    // The save callback appends "title | filter" to chooserTitles and returns chooserAnswer, so
    // tests can check which dialog was asked for and choose a file or cancel without a real
    // dialog.
    Form1Test()
        : form([this](QWidget*, const platform::SaveRequest& request) {
            chooserTitles << request.title + " | " + request.filter;
            return chooserAnswer;
        }) {
        // Showing the form makes isVisible meaningful: a child of a hidden window reports not
        // visible, so the scroll bar checks depend on it.
        form.show();
    }
    // Tests that switch to English would otherwise leave the whole application in English, and
    // most tests expect the Turkish captions.
    ~Form1Test() override { speak(Language::Turkish); }

    // A missing name is reported together with that name but still comes back as null; callers
    // that must go on with the widget check it with ASSERT_NE.
    template <typename T> T* get(const QString& name) {
        T* w = form.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString text(const QString& name) { return get<QLabel>(name)->text(); }
    // Builds the control-array name, so text("Herz1", 1) reads the label "Herz1(1)".
    QString text(const char* name, int i) { return text(QString("%1(%2)").arg(name).arg(i)); }
    QScrollBar* scroll(const QString& name) { return get<QScrollBar>(name); }
    platform::PictureBox* picture() { return get<platform::PictureBox>("Picture1"); }

    // HScroll1(i) sets the semitones and HScroll2(i) the cents of frame i; each setValue lets the
    // form update its readouts through the bars' own value changes.
    void setPitch(int i, int semitones, int cents) {
        scroll(QString("HScroll1(%1)").arg(i))->setValue(semitones);
        scroll(QString("HScroll2(%1)").arg(i))->setValue(cents);
    }
    // Clearing first keeps earlier text out, and key clicks make the box's text-change signals
    // fire as they would when typing.
    void type(const char* box, const QString& value) {
        auto* edit = get<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, value);
    }
    void click(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // The default tolerance matches the value Text1 shows at start-up, so a plain findFraction
    // does not change the search's tolerance.
    void findFraction(const QString& fraction, const QString& tolerance = "0.001") {
        type("kesir_kutusu", fraction);
        type("Text1", tolerance);
        click("kesirbul");
    }

    /** Counts pixels of a colour in the list. */
    int pixelsOf(platform::Colour c) {
        // Reads through picture()->point rather than raw image pixels so the result can be
        // compared in platform::Colour; every pixel is visited, costing width times height calls.
        const QImage& image = picture()->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += picture()->point(x, y) == c;
        return n;
    }

    /** The list as it must look: rows first..last printed from a print position at y. */
    QImage expectedList(std::size_t first, std::size_t last, double y, platform::Colour colour) {
        // A separate box with the list's size and border repeats the printing that Form1 is
        // expected to do, so the comparison catches any drift in tabs, colour, start position or
        // row text.
        platform::PictureBox box;
        box.setBorder(true);
        box.resize(picture()->size());
        box.clear();
        box.setCurrentY(y);
        box.setForeColour(colour);
        // The columns as the list has always printed them, not the window's own constant.
        const int columns[] = {2, 16, 30, 37};
        for (std::size_t n = first; n <= last; ++n) {
            // Row n is results()[n - 1]; at() throws when a page runs past the results, so every
            // range passed in must lie within the list.
            const auto items = rowItems(form.results().at(n - 1));
            // Item k goes to column k, so each row is compared in at most four tabbed items.
            for (std::size_t k = 0; k < items.size(); ++k) {
                box.tab(columns[k]);
                box.print(QString::fromStdString(items[k]));
            }
            // printLine moves the print position down one text line, so consecutive rows stack the
            // way the window prints them.
            box.printLine();
        }
        return box.image();
    }

    // The form's save callback reads this field each time it runs, so a test sets it before
    // triggering a save.
    QString chooserAnswer; // the file "chosen" in the save dialog; empty: cancelled
    QStringList chooserTitles;
    // Declared after chooserAnswer and chooserTitles, so the form is built after them and
    // destroyed before them, and its callback never reaches freed members.
    Form1 form;
};

// Both frames start at 60 semitones and 0 cents, so each shows midi cent 6000, key 60 (C 5),
// 261.62134 Hz and piano key 40 (C 4) at 3900 cents, with an empty drift caption.
TEST_F(Form1Test, StartUp) {
    EXPECT_EQ(form.windowTitle(), QString(52, ' ') + "B E X A R O +   for  Windows");
    EXPECT_EQ(form.size(), QSize(630, 568));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text("midicent1", i), "6000");
        EXPECT_EQ(text("midino1", i), "60");
        EXPECT_EQ(text("midikey1", i), "C 5");
        EXPECT_EQ(text("Herz1", i), QString::fromStdString(localised("261.62134")));
        EXPECT_EQ(text("pianono1", i), "40");
        EXPECT_EQ(text("pianokey1", i), "C 4");
        EXPECT_EQ(text("pianocent1", i), "3900");
        EXPECT_EQ(text("sapma1", i), "");
        EXPECT_EQ(scroll(QString("HScroll2(%1)").arg(i))->value(), 0);
    }
    EXPECT_EQ(text("centfark"), "0");
    // Equal pitches give a ratio of exactly 1; localised converts the expected "1." to the decimal
    // separator of the test's region.
    EXPECT_EQ(text("reeloran"), QString::fromStdString(localised("1.")));
    EXPECT_EQ(get<QLineEdit>("Text1")->text(), "0.001");
    EXPECT_EQ(get<QLineEdit>("Text2")->text(), "0.001");
    EXPECT_EQ(text("reoran"), "");
    EXPECT_FALSE(scroll("VScroll1")->isVisible());
    EXPECT_FALSE(get<QPushButton>("Command1")->isVisible());
    // Every pixel of the list is white, because nothing is printed before a search runs.
    EXPECT_EQ(pixelsOf(platform::white), picture()->image().width() * picture()->image().height());
    EXPECT_EQ(get<QGroupBox>("Frame1(1)")->geometry(), QRect(16, 272, 233, 169));
    EXPECT_EQ(picture()->parentWidget()->objectName(), "Frame4");
    EXPECT_EQ(text("Label10"),
              QString::fromUtf8("  rasy. oran     reel karşılığı    cent hata     % hata        "
                                "aralık adı"));
}

// Sizes are given in twips and turned into pixels by platform::twipRect, and each control's parent
// is checked too, so a control moved into another frame fails even at the same position.
TEST_F(Form1Test, ControlsAtTheirPlaces) {
    struct Case {
        const char* name;
        const char* container;
        int left, top, width, height; // twips
    };
    const Case cases[] = {
        {"Frame1(0)", "Form1", 240, 240, 3495, 2535},
        {"Frame1(1)", "Form1", 240, 4080, 3495, 2535},
        {"Label5(1)", "Frame1(1)", 120, 600, 615, 255},
        {"sapma1(0)", "Frame1(0)", 720, 600, 375, 255},
        {"Herz1(1)", "Frame1(1)", 2160, 600, 975, 255},
        {"Label1(0)", "Frame1(0)", 960, 1200, 2295, 255},
        {"midicent1(1)", "Frame1(1)", 960, 1560, 615, 255},
        {"midino1(0)", "Frame1(0)", 1680, 1560, 375, 255},
        {"midikey1(1)", "Frame1(1)", 2160, 1560, 1095, 255},
        {"pianocent1(0)", "Frame1(0)", 960, 2040, 615, 255},
        {"pianono1(1)", "Frame1(1)", 1680, 2040, 375, 255},
        {"pianokey1(0)", "Frame1(0)", 2160, 2040, 1095, 255},
        {"HScroll1(0)", "Form1", 240, 2880, 3480, 255},
        {"HScroll2(0)", "Form1", 240, 3240, 3480, 255},
        {"HScroll1(1)", "Form1", 240, 6720, 3480, 255},
        {"HScroll2(1)", "Form1", 240, 7080, 3480, 255},
        {"Label7", "Form1", 240, 7560, 3615, 855},
        {"Command1", "Form1", 3120, 3720, 735, 255},
        {"Frame4", "Form1", 4080, 240, 5175, 8175},
        {"centfark", "Frame4", 1560, 480, 855, 255},
        {"reeloran", "Frame4", 1440, 840, 975, 255},
        {"Text2", "Frame4", 960, 1160, 975, 285},
        {"oranla", "Frame4", 240, 1560, 1575, 375},
        {"kesir_kutusu", "Frame4", 3480, 440, 1215, 285},
        {"reoran", "Frame4", 3720, 840, 1335, 255}, // widened for ratios with an exponent
        {"Text1", "Frame4", 3600, 1130, 1095, 285},
        {"kesirbul", "Frame4", 3000, 1560, 1695, 375},
        {"Label10", "Frame4", 240, 2040, 4455, 255},
        {"Picture1", "Frame4", 240, 2280, 4440, 5760},
        {"VScroll1", "Frame4", 4800, 2280, 255, 5775},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = get<QWidget>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), c.container);
        // Geometry is relative to the parent, so the left and top values are measured inside the
        // container named in the case.
        EXPECT_EQ(w->geometry(), platform::twipRect(c.left, c.top, c.width, c.height));
    }
}

TEST_F(Form1Test, CaptionsAndColours) {
    // The frame captions use the style's highlight colour and the others fixed RGB values, so the
    // expected colour is read from the running palette rather than written down.
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    struct Case {
        const char* name;
        QString caption;
        QColor colour;
    };
    const Case cases[] = {
        {"Label5(0)", "sapma :", highlight},
        {"Label6(1)", "Frekans :", highlight},
        {"Label1(0)", "  CENT    KEY Nr       TON         ", highlight},
        {"Label3(1)", QString::fromUtf8("MİDİ de"), highlight},
        {"Label4(0)", "Piyanoda", highlight},
        {"Label2", "CENT olarak fark :", QColor(0, 0, 0xC0)},
        {"Label8", "Reel oran :", QColor(0, 0, 255)},
        {"Label13", "Tolerans:", highlight},
        {"Label9", "Kesir :", QColor(255, 0, 0)},
        {"Label12", "Reel oran:", QColor(255, 0, 0)},
        {"Label11", "Tolerans:", QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel* l = get<QLabel>(c.name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), c.caption);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.colour);
    }
    EXPECT_EQ(get<QGroupBox>("Frame1(0)")->title(),
              QString::fromUtf8("------------------ B İ R İ N C İ    S E S -------------------"));
    EXPECT_EQ(get<QGroupBox>("Frame1(1)")->title(),
              QString::fromUtf8("-------------------- İ K İ N C İ    S E S ---------------------"));
    EXPECT_EQ(get<QGroupBox>("Frame1(1)")->palette().color(QPalette::WindowText), highlight);
    EXPECT_EQ(get<QGroupBox>("Frame4")->title(),
              QString::fromUtf8("------------------------------------  Hesaplama sonuçları  "
                                "------------------------------------"));
    EXPECT_EQ(get<QPushButton>("oranla")->text(), QString::fromUtf8("Seslerin oranını bul"));
    EXPECT_EQ(get<QPushButton>("oranla")->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_EQ(get<QPushButton>("kesirbul")->text(), QString::fromUtf8("Kesrin karşılıklarını bul"));
    EXPECT_EQ(text("Label7"),
              QString::fromUtf8("Sesleri, yarımton birimle üst sürgülerde ve cent birimle alt "
                                "sürgülerle belirleyin sonra beyaz butonu tıklayın.  Hesaplarda, "
                                "midi C0 tonu baz alındı. "));
    EXPECT_EQ(picture()->foreColour(), red);
}

TEST_F(Form1Test, TabOrder) {
    const char* order[] = {"HScroll1(0)", "HScroll2(0)", "HScroll1(1)", "HScroll2(1)",
                           "oranla",      "Picture1",    "kesirbul",    "kesir_kutusu",
                           "VScroll1",    "Text1",       "Text2"};
    // For each neighbouring pair, the widget after the first one in the focus chain that takes Tab
    // focus must be the second; the last name is not wrapped back to the first.
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        QWidget* w = form.findChild<QWidget*>(order[k]);
        ASSERT_NE(w, nullptr);
        QWidget* next = w->nextInFocusChain();
        // Labels, frames and other widgets that never take Tab focus are stepped over, since Tab
        // skips them.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), order[k + 1]) << order[k];
    }
}

// Each case sets one frame's sliders and checks all eight readouts; the table shows piano key =
// midi key − 20 and piano cents = midi cents − 2100, so 69 with 0 gives 6900, key 69 (A 5), 440
// Hz, piano 49 (A 4) and 4800, while keys outside the piano, such as 0 or 109, read "X".
TEST_F(Form1Test, SlidersUpdateEveryReadout) {
    struct Case {
        const char* name;
        int semitones, cents;
        const char *sapma1, *midicent1, *midino1, *midikey1, *Herz1, *pianono1, *pianokey1,
            *pianocent1;
    };
    const Case cases[] = {
        {"0, 0", 0, 0, "0", "0", "0", "C 0", "8.17479", "X", "X", "X"},
        {"0, -49", 0, -49, "-49", "-49", "0", "C 0", "7.94665", "X", "X", "X"},
        {"20, 50", 20, 50, "50", "2050", "21", "A 1", "26.71481", "1", "A 0", "-50"},
        {"21, 0", 21, 0, "0", "2100", "21", "A 1", "27.49763", "1", "A 0", "0"},
        {"57, 0", 57, 0, "0", "5700", "57", "A 4", "219.99527", "37", "A 3", "3600"},
        {"60, 0", 60, 0, "0", "6000", "60", "C 5", "261.62134", "40", "C 4", "3900"},
        {"60, 50", 60, 50, "50", "6050", "61", "C# / Db 5", "269.28769", "41", "C# / Db 4", "3950"},
        {"69, 0", 69, 0, "0", "6900", "69", "A 5", "440.", "49", "A 4", "4800"},
        {"108, 0", 108, 0, "0", "10800", "108", "C 9", "4186.30127", "88", "C 8", "8700"},
        {"108, 50", 108, 50, "50", "10850", "109", "C# / Db 9", "4308.97314", "X", "X", "X"},
        {"127, 50", 127, 50, "50", "12750", "128", "G# / Ab 10", "12912.76953", "X", "X", "X"},
    };
    for (int i = 0; i < 2; ++i) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in frame " + std::to_string(i));
            setPitch(i, c.semitones, c.cents);
            // Move the cent slider away and back so that its caption is set even at 0.
            scroll(QString("HScroll2(%1)").arg(i))->setValue(c.cents == 0 ? 1 : 0);
            scroll(QString("HScroll2(%1)").arg(i))->setValue(c.cents);
            EXPECT_EQ(text("sapma1", i), c.sapma1);
            // Fifty cents round up to the next key: 60 semitones and 50 cents give 6050 midi
            // cents, key 61 and "C# / Db 5".
            EXPECT_EQ(text("midicent1", i), c.midicent1);
            EXPECT_EQ(text("midino1", i), c.midino1);
            EXPECT_EQ(text("midikey1", i), c.midikey1);
            EXPECT_EQ(text("Herz1", i), QString::fromStdString(localised(c.Herz1)));
            EXPECT_EQ(text("pianono1", i), c.pianono1);
            EXPECT_EQ(text("pianokey1", i), c.pianokey1);
            EXPECT_EQ(text("pianocent1", i), c.pianocent1);
        }
        // Puts the frame back at middle C so the next frame and the difference checks below start
        // from 6000 on both sides.
        setPitch(i, 60, 0);
    }
    // 6700 against 6000 gives 700 cents and a ratio of 1.498326, the second pitch over the first.
    setPitch(1, 67, 0);
    EXPECT_EQ(text("centfark"), "700");
    EXPECT_EQ(text("reeloran"), QString::fromStdString(localised("1.498326")));
    // With the pitches swapped, the difference still reads 700 while the ratio becomes its
    // reciprocal, .667412, printed without a leading zero.
    setPitch(0, 67, 0);
    setPitch(1, 60, 0);
    EXPECT_EQ(text("centfark"), "700");
    EXPECT_EQ(text("reeloran"), QString::fromStdString(localised(".667412")));
}

// For each bar, the value and display reached by a mouse click on an arrow or groove must equal
// those reached by the matching key from the same start.
TEST_F(Form1Test, KeysMoveTheBarsAsTheirArrowsDo) {
    // Right and Up once lowered a slider, Left and Down raised it.
    findFraction("9999/10000", "0.01"); // 457892 rows: the list bar shows
    struct Case {
        const char* name;
        const char* bar;
        int from;
        Qt::Key key;
        double clickAt; // along the bar: the arrows at its ends, the groove near them
        int to;
    };
    const Case cases[] = {
        {"Right, semitones", "HScroll1(0)", 60, Qt::Key_Right, 0.98, 61},
        {"Left, semitones", "HScroll1(0)", 60, Qt::Key_Left, 0.02, 59},
        {"Up, cents", "HScroll2(1)", 0, Qt::Key_Up, 0.02, -1},
        {"Down, cents", "HScroll2(1)", 0, Qt::Key_Down, 0.98, 1},
        {"Page Down, cents", "HScroll2(0)", 10, Qt::Key_PageDown, 0.9, 11},
        {"Page Up, semitones", "HScroll1(1)", 60, Qt::Key_PageUp, 0.1, 59},
        {"Down, list", "VScroll1", 5, Qt::Key_Down, 0.99, 6},
        {"Up, list", "VScroll1", 5, Qt::Key_Up, 0.01, 4},
        {"Right, list", "VScroll1", 5, Qt::Key_Right, 0.99, 6},
        {"Page Up, list: a page of 29 rows", "VScroll1", 100000, Qt::Key_PageUp, 0.05, 99971},
    };
    // What the window shows, to be the same after a key as after the click.
    const auto shown = [this] {
        QStringList texts;
        for (const char* name : {"midicent1(0)", "sapma1(0)", "midicent1(1)", "sapma1(1)"})
            texts << text(name);
        texts << text("centfark") << text("reeloran");
        return std::pair(texts, picture()->image());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollBar* bar = scroll(c.bar);
        // The click point lies along the bar's length: 0.98 of a horizontal bar's width hits its
        // right arrow, and a vertical bar uses a fraction of its height.
        const QPoint at = bar->orientation() == Qt::Horizontal
                              ? QPoint(int(c.clickAt * bar->width()), bar->height() / 2)
                              : QPoint(bar->width() / 2, int(c.clickAt * bar->height()));
        // Each case starts the click and the key from the same value and resets it afterwards, so
        // cases do not depend on each other.
        bar->setValue(c.from);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        ASSERT_EQ(bar->value(), c.to);
        const auto afterClick = shown();
        bar->setValue(c.from);
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(bar->value(), c.to);
        EXPECT_EQ(shown(), afterClick);
        bar->setValue(c.from);
    }
}

// Drives the pitches and fractions to their extremes in both languages and checks that each
// readout is non-empty and fits its label, and that the first page of the list prints every
// character without touching the right edge.
TEST_F(Form1Test, ReadoutsShowTheirWholeValue) {
    // 1.00000002004088E+20 once showed as "1.0000000200", which reads as about 1.
    const char* const readouts[] = {"sapma1(0)",   "Herz1(0)",      "midicent1(0)", "midino1(0)",
                                    "midikey1(0)", "pianocent1(0)", "pianono1(0)",  "pianokey1(0)",
                                    "sapma1(1)",   "Herz1(1)",      "midicent1(1)", "midino1(1)",
                                    "midikey1(1)", "pianocent1(1)", "pianono1(1)",  "pianokey1(1)",
                                    "centfark",    "reeloran",      "reoran"};
    struct Case {
        const char* name;
        int semitones0, cents0, semitones1, cents1;
        const char* fraction;
        const char* reoran;
    };
    const Case cases[] = {
        {"lowest against highest", 0, -49, 127, 50, "100000000000000000000/1",
         " 1.00000002004088E+20"},
        {"highest against lowest", 127, 50, 0, -49, "340282346638528859811704183484516925440/1",
         " 3.40282346638529E+38"},
        {"a tiny fraction", 108, 50, 20, 50, "1/30000000000", "3.333333E-11"},
        {"a long fraction", 60, -1, 61, 1, "1234567/7", " 176366.71875"},
    };
    for (const Language language : {Language::Turkish, Language::English})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(language == Language::English ? "in English" : "in Turkish");
            // The language changes before the pitches are set, so every readout is written in the
            // language being checked.
            speak(language);
            setPitch(0, c.semitones0, c.cents0);
            setPitch(1, c.semitones1, c.cents1);
            findFraction(c.fraction);
            // Too small for "###.######", the ratio is written by the number-to-text rule.
            const bool exponent = std::string_view(c.reoran).find("E-") != std::string_view::npos;
            ASSERT_EQ(text("reoran"),
                      QString::fromStdString(exponent ? localised(c.reoran) : c.reoran));
            for (const char* name : readouts) {
                SCOPED_TRACE(name);
                QLabel* l = get<QLabel>(name);
                EXPECT_FALSE(l->text().isEmpty());
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                    << l->text().toStdString();
            }
            // The list: every character of the first page, nothing running into the right edge.
            std::size_t marks = 0;
            // An empty search prints a message instead of rows, and its marks are counted on a
            // separate box printed the same way, because its letter count need not equal its mark
            // count.
            if (form.results().empty()) {
                // "Nothing found" has the dot of its i apart: count the marks of the text itself.
                platform::PictureBox alone;
                alone.resize(picture()->size());
                alone.clear();
                alone.setForeColour(red);
                alone.print(translated("Bulunamadı"));
                marks = platform::testing::marksOf(alone.image(), qRgb(255, 0, 0)).size();
            }
            // Only the first page is printed, so at most 29 rows are counted; spaces leave no
            // marks and are removed from each item.
            for (std::size_t n = 0; n < std::min<std::size_t>(form.results().size(), 29); ++n)
                for (const std::string& item : rowItems(form.results().at(n)))
                    marks += std::size_t(QString::fromStdString(item).remove(' ').size());
            const QImage& list = picture()->image();
            EXPECT_EQ(platform::testing::marksOf(list, qRgb(255, 0, 0)).size(), marks);
            // The rightmost pixel column must stay white on each row; a row printed too wide would
            // colour it.
            for (int y = 0; y < list.height(); ++y)
                ASSERT_EQ(picture()->point(list.width() - 1, y), platform::white) << "row " << y;
        }
}

// A valid 3/2 list is made first; each bad entry must then give exactly one message, empty the
// fraction box, and leave the list image and the " 1.5" ratio from 3/2 untouched.
TEST_F(Form1Test, BadFractionsGetTheirMessages) {
    findFraction("3/2");
    const QImage before = picture()->image();
    struct Case {
        const char* name;
        Language language;
        const char* text;
        const char* message;
    };
    const char* const noSlashEnglish = "put  /  between the numerator and the denominator";
    const char* const badFractionEnglish = "enter the ratio again";
    const Case cases[] = {
        {"no slash", Language::Turkish, "32", noSlashMessage},
        {"letters", Language::Turkish, "abc/2", badFractionMessage},
        {"no denominator", Language::Turkish, "3/", badFractionMessage},
        {"zero", Language::Turkish, "0/4", badFractionMessage},
        {"negative", Language::Turkish, "-3/2", badFractionMessage},
        {"negative denominator", Language::Turkish, "3/-2", badFractionMessage},
        {"no slash, in English", Language::English, "32", noSlashEnglish},
        {"zero, in English", Language::English, "0/4", badFractionEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is set per case because the English cases expect their literal English
        // messages rather than the Turkish constants.
        speak(c.language);
        // A recorder is made per case, so each case sees only the messages its own search showed.
        platform::MessageRecorder recorder;
        findFraction(c.text);
        EXPECT_EQ(recorder.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(get<QLineEdit>("kesir_kutusu")->text(), "");
        EXPECT_EQ(picture()->image(), before);
        EXPECT_EQ(text("reoran"), " 1.5");
    }
}

// Each of these fractions yields one red row whose cent error is 0, since it is measured on the
// typed ratio itself, with no scroll bar and no blue pixels.
TEST_F(Form1Test, FractionFinderListsInRed) {
    struct Case {
        const char* name;
        const char* fraction;
        const char* reoran;
        std::size_t rows;
    };
    const Case cases[] = {
        {"3/2", "3/2", " 1.5", 1},
        {"comma ends the numerator", "3,5/2", " 1.5", 1},
        {"7/4", "7/4", " 1.75", 1},
        {"3/4", "3/4", " .75", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageRecorder recorder;
        findFraction(c.fraction);
        EXPECT_TRUE(recorder.messages.isEmpty());
        EXPECT_EQ(text("reoran"), c.reoran);
        EXPECT_EQ(form.results().size(), c.rows);
        EXPECT_EQ(form.results().at(0).centhata, 0); // measured on the typed ratio
        EXPECT_FALSE(scroll("VScroll1")->isVisible());
        EXPECT_GT(pixelsOf(red), 0);
        EXPECT_EQ(pixelsOf(blue), 0);
        EXPECT_EQ(picture()->image(), expectedList(1, c.rows, 1, red));
    }
}

// Joins the first row's items into one string and checks that each character of it leaves a
// visible mark in the list's colour on the first printed line.
TEST_F(Form1Test, PrintedRowsShowEveryCharacter) {
    // The point after a "1" once vanished into the 1's foot: 3/2 showed 15, 238/159 1496855.
    struct Case {
        const char* name;
        std::function<void()> search;
        platform::Colour colour;
    };
    const Case cases[] = {
        {"3/2 from the fraction", [this] { findFraction("3/2"); }, red},
        {"238/159 from the pitches 6000 and 6700",
         [this] {
             setPitch(1, 67, 0);
             click("oranla");
         },
         blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.search();
        QString row;
        for (const std::string& item : rowItems(form.results().at(0)))
            row += QString::fromStdString(item);
        // The first line of the list, printed from the top (1).
        const int lineBottom = int(1 + picture()->textHeight());
        const QImage line = picture()->image().copy(0, 0, picture()->image().width(), lineBottom);
        const platform::Colour k = c.colour;
        platform::testing::expectEveryCharacterVisible(
            line, row, qRgb(platform::redOf(k), platform::greenOf(k), platform::blueOf(k)));
    }
}

// A tolerance above 0.01, zero, or one written with a comma is replaced by 0.001, while 0.01 and
// 0.005 are kept; the fraction's box (Text1) and the pitches' box (Text2) follow the same rule.
TEST_F(Form1Test, ToleranceGuards) {
    struct Case {
        const char* name;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"0.01 stays", "0.01", "0.01"},
        {"0.011", "0.011", "0.001"},
        {"zero", "0", "0.001"},
        {"comma reads as 0", "0,005", "0.001"},
        {"0.005 stays", "0.005", "0.005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        findFraction("3/2", c.typed);
        EXPECT_EQ(get<QLineEdit>("Text1")->text(), c.shown);
        type("Text2", c.typed);
        // A second pitch of 64 makes the pitches differ, so oranla has a ratio to search and reads
        // Text2.
        setPitch(1, 64, 0);
        click("oranla");
        EXPECT_EQ(get<QLineEdit>("Text2")->text(), c.shown);
    }
}

// 41 rows make the bar run from 1 to 12 (41 − 29); page p prints rows p to p + 29 from y 0, so p =
// 12 ends on row 41.
TEST_F(Form1Test, LongListPagesThirtyRowsFromTheScrollPosition) {
    findFraction("1.41421/1");
    ASSERT_EQ(form.results().size(), 41u);
    QScrollBar* bar = scroll("VScroll1");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 12);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(picture()->image(), expectedList(1, 29, 1, red));

    for (int p : {5, 12, 1}) {
        SCOPED_TRACE(p);
        bar->setValue(p);
        EXPECT_EQ(picture()->image(), expectedList(std::size_t(p), std::size_t(p) + 29, 0, red));
    }

    // A short list after a scrolled long one hides the bar; the next long list starts at row 1.
    bar->setValue(12);
    findFraction("3/2");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(picture()->image(), expectedList(1, 1, 1, red));
    findFraction("1.41421/1");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(picture()->image(), expectedList(1, 29, 1, red));
}

// With 30 rows the first page prints only 29, so the bar must reach 2, whose page runs from row 2
// to the last, row 30.
TEST_F(Form1Test, ThirtyRowsCanStillReachTheLast) {
    findFraction("1335/1000");
    ASSERT_EQ(form.results().size(), 30u);
    QScrollBar* bar = scroll("VScroll1");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_EQ(picture()->image(), expectedList(1, 29, 1, red));
    bar->setValue(2);
    EXPECT_EQ(picture()->image(), expectedList(2, 30, 0, red));
}

TEST_F(Form1Test, ListBeyondSixteenBitsScrollsToItsLastRow) {
    // 457892 rows: a 16-bit scroll maximum would hide all but the first 32796.
    findFraction("9999/10000", "0.01");
    const std::size_t rows = form.results().size();
    ASSERT_GT(rows, 32796u);
    QScrollBar* bar = scroll("VScroll1");
    EXPECT_TRUE(bar->isVisible());
    // The maximum is rows − 29 and the last page rows − 29 to rows, so the final row is reachable
    // with 457892 rows.
    EXPECT_EQ(bar->maximum(), static_cast<int>(rows - 29));
    bar->setValue(bar->maximum());
    EXPECT_EQ(picture()->image(), expectedList(rows - 29, rows, 0, red));
}

// Each pair of pitches gives a blue list whose length sets the bar: 71 rows give a maximum of 42
// (71 − 29), and six rows or fewer show no bar; firstCents checks the cent error of the leading
// rows.
TEST_F(Form1Test, RatioFinderListsInBlue) {
    struct Case {
        const char* name;
        int first, second;
        std::size_t rows;
        int maximum;                 // 0: no scroll bar
        std::vector<int> firstCents; // measured on the pitches the sliders set
    };
    const Case cases[] = {
        {"6000 and 6400", 60, 64, 6, 0, {1, 1, 0, 0, 0, 0}},
        {"6000 and 6700", 60, 67, 71, 42, {2, 2, 2, 2, 2, 1}},
        {"6000 and 7200", 60, 72, 1, 0, {0}},
        {"6000 and 5800: the walk ends at denominator 1000 (14 rows at 10000)", 60, 58, 8, 0, {}},
        {"6700 and 6000", 67, 60, 71, 42, {2, 2, 2, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPitch(0, c.first, 0);
        setPitch(1, c.second, 0);
        click("oranla");
        EXPECT_EQ(form.results().size(), c.rows);
        for (std::size_t i = 0; i < c.firstCents.size() && i < form.results().size(); ++i)
            EXPECT_EQ(form.results().at(i).centhata, c.firstCents[i]) << "row " << i + 1;
        EXPECT_EQ(scroll("VScroll1")->isVisible(), c.maximum > 0);
        if (c.maximum > 0) {
            EXPECT_EQ(scroll("VScroll1")->maximum(), c.maximum);
        }
        EXPECT_GT(pixelsOf(blue), 0);
        EXPECT_EQ(pixelsOf(red), 0);
        EXPECT_EQ(picture()->image(), expectedList(1, std::min<std::size_t>(c.rows, 29), 1, blue));
    }
    // Paging keeps the colour of the list.
    scroll("VScroll1")->setValue(3);
    EXPECT_EQ(picture()->image(), expectedList(3, 32, 0, blue));
    // The fraction button turns the list red again.
    findFraction("7/4");
    EXPECT_EQ(picture()->image(), expectedList(1, 1, 1, red));
}

// After a search that left rows, a search that finds nothing must empty the results, hide the bar,
// disable copying and print "Bulunamadı" in the asking button's colour, with none of the other
// colour left.
TEST_F(Form1Test, EveryListBelongsToTheFiguresShown) {
    // 1/1 and equal pitches once left the list of the search before under the new ratio.
    struct Case {
        const char* name;
        std::function<void()> before; // leaves a list of rows
        std::function<void()> then;   // shows figures that have no rows
        platform::Colour colour;
        const char* reoran;
    };
    // Returns a search that sets the second pitch and clicks oranla; the first pitch stays at 60,
    // so pitchesFound(60) asks for the ratio of equal pitches.
    const auto pitchesFound = [this](int second) {
        return [this, second] {
            setPitch(1, second, 0);
            click("oranla");
        };
    };
    const Case cases[] = {
        {"1/1 after a fraction", [this] { findFraction("1.41421/1"); },
         [this] { findFraction("1/1"); }, red, " 1"},
        {"1/1 after the pitches", pitchesFound(67), [this] { findFraction("1/1"); }, red, " 1"},
        {"equal pitches after other pitches", pitchesFound(67), pitchesFound(60), blue, ""},
        {"equal pitches after a fraction", [this] { findFraction("1.41421/1"); }, pitchesFound(60),
         blue, " 1.41421"},
        {"a fraction with no row", [this] { findFraction("1.41421/1"); },
         [this] { findFraction("1.41421/1", "1e-12"); }, red, " 1.41421"},
        {"pitches with no row", pitchesFound(67),
         [this, pitchesFound] {
             type("Text2", "1e-12");
             pitchesFound(64)();
         },
         blue, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pitch searches leave the fraction ratio untouched, so clearing it first makes the
        // expected "" depend only on the current case.
        form.findChild<QLabel*>("reoran")->clear();
        // Resetting the pitches' tolerance and second pitch gives every case's first search the
        // same start.
        type("Text2", "0.001");
        setPitch(1, 60, 0);
        c.before();
        ASSERT_GT(form.results().size(), 0u);
        c.then();
        EXPECT_EQ(text("reoran"), c.reoran);
        EXPECT_EQ(form.results().size(), 0u);
        EXPECT_FALSE(scroll("VScroll1")->isVisible());
        EXPECT_FALSE(get<QAction>("actionCopyRows")->isEnabled()) << "nothing to copy";
        // "Bulunamadı" over the empty list, in the colour of the button that asked.
        const auto marks = platform::testing::marksOf(
            picture()->image(), qRgb(platform::redOf(c.colour), platform::greenOf(c.colour),
                                     platform::blueOf(c.colour)));
        EXPECT_EQ(marks.size(), std::size_t(QString("Bulunamadı").size()));
        EXPECT_EQ(pixelsOf(c.colour == red ? blue : red), 0);
    }
}

// Each case types input the search cannot use whole; the box must show the value actually used and
// its tool tip must give the reason, in Turkish and after switching to English, and a valid entry
// must restore the original tip.
TEST_F(Form1Test, ReplacedInputShowsTheValueUsedAndWhy) {
    struct Case {
        const char* name;
        const char* box;
        const char* typed;
        const char* shown;
        const char* why;        // part of the box's tip
        const char* whyEnglish; // the same once English is chosen
    };
    const Case cases[] = {
        {"decimal comma", "Text1", "0,005", "0.001", "nokta yazın: “0.005”",
         "decimal separator: “0.005”"},
        {"letters", "Text1", "abc", "0.001", "“abc” bir sayı değil", "“abc” is not a number"},
        {"empty", "Text1", "", "0.001", "boştu", "was empty"},
        {"zero", "Text1", "0", "0.001", "sıfırdan büyük", "greater than zero"},
        {"negative", "Text1", "-0.005", "0.001", "sıfırdan büyük", "greater than zero"},
        {"above the limit", "Text1", "0.011", "0.001", "en çok 0.01", "at most 0.01"},
        {"letters after", "Text1", "0.005abc", "0.005", "yalnızca “0.005” okundu",
         "only “0.005” was read"},
        {"decimal comma, pitches", "Text2", "0,005", "0.001", "nokta yazın: “0.005”",
         "decimal separator: “0.005”"},
        {"negative, pitches", "Text2", "-1", "0.001", "sıfırdan büyük", "greater than zero"},
        {"above the limit, pitches", "Text2", "1", "0.001", "en çok 0.01", "at most 0.01"},
        {"letters after, pitches", "Text2", "0.002;", "0.002", "yalnızca “0.002” okundu",
         "only “0.002” was read"},
        {"comma in the fraction", "kesir_kutusu", "3,5/2", "3/2", "nokta yazın: “3.5/2”",
         "decimal separator: “3.5/2”"},
        {"letters after the fraction", "kesir_kutusu", "7/4x", "7/4", "7/4 kullanıldı",
         "so 7/4 was used"},
    };
    // The second pitch differs from the first so the oranla cases have a ratio to search.
    setPitch(1, 64, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = get<QLineEdit>(c.box);
        const QString plainTip = box->toolTip();
        EXPECT_FALSE(plainTip.isEmpty());
        // A valid fraction is typed first so the tolerance cases run a real search; the fraction
        // case overwrites it right after.
        type("kesir_kutusu", "3/2");
        type(c.box, QString::fromUtf8(c.typed));
        // Text2 belongs to the pitch search and the other boxes to the fraction search, so the
        // matching button is clicked.
        click(std::string_view(c.box) == "Text2" ? "oranla" : "kesirbul");
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_TRUE(box->toolTip().contains(QString::fromUtf8(c.why)))
            << box->toolTip().toStdString();
        // The tip says why in the language chosen afterwards too.
        speak(Language::English);
        EXPECT_TRUE(box->toolTip().contains(QString::fromUtf8(c.whyEnglish)))
            << box->toolTip().toStdString();
        // No Turkish letters may remain in the English tip, so a reason left untranslated fails.
        EXPECT_FALSE(box->toolTip().contains(QRegularExpression("[çğıöşüÇĞİÖŞÜ]")))
            << box->toolTip().toStdString();
        speak(Language::Turkish);
        // A value read whole puts the plain tip back.
        type(c.box, std::string_view(c.box) == "kesir_kutusu" ? "3/2" : "0.001");
        click(std::string_view(c.box) == "Text2" ? "oranla" : "kesirbul");
        EXPECT_EQ(box->toolTip(), plainTip);
    }
}

// Keys on the bar and on the list itself move it by a row, by a page of 29 rows, or to either end,
// and the list redraws from the new value; e.g. Page Down from 1 reaches 30.
TEST_F(Form1Test, TheListMovesByRowsPagesAndToItsEnds) {
    findFraction("9999/10000", "0.01");
    const int last = scroll("VScroll1")->maximum();
    ASSERT_GT(last, 1000);
    struct Case {
        const char* name;
        const char* target; // the list or its bar
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {"Page Down, bar", "VScroll1", 1, Qt::Key_PageDown, 30},
        {"Page Up, bar", "VScroll1", 100, Qt::Key_PageUp, 71},
        {"End, bar", "VScroll1", 1, Qt::Key_End, last},
        {"Page Down, list", "Picture1", 1, Qt::Key_PageDown, 30},
        {"Page Up, list", "Picture1", 100, Qt::Key_PageUp, 71},
        {"Down, list", "Picture1", 5, Qt::Key_Down, 6},
        {"Up, list", "Picture1", 5, Qt::Key_Up, 4},
        {"End, list", "Picture1", 1, Qt::Key_End, last},
        {"Home, list", "Picture1", 500, Qt::Key_Home, 1},
    };
    QScrollBar* bar = scroll("VScroll1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setValue(c.from);
        QTest::keyClick(get<QWidget>(c.target), c.key);
        EXPECT_EQ(bar->value(), c.to);
        const auto to = std::size_t(c.to);
        EXPECT_EQ(picture()->image(), expectedList(to, to + 29, 0, red));
    }
    // The wheel over the list scrolls it as over its bar.
    bar->setValue(10);
    // An angle delta of −120 is one wheel notch towards the user, which should move the list down,
    // raising the bar's value.
    QWheelEvent wheel(QPointF(20, 20), picture()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture(), &wheel);
    EXPECT_GT(bar->value(), 10);
    EXPECT_EQ(picture()->image(),
              expectedList(std::size_t(bar->value()), std::size_t(bar->value()) + 29, 0, red));

    // A short list has no bar, and the keys leave it as it is.
    findFraction("3/2");
    const QImage shortList = picture()->image();
    QTest::keyClick(picture(), Qt::Key_PageDown);
    EXPECT_EQ(picture()->image(), shortList);
}

// Return in the fraction box or its tolerance runs the fraction search (7/4 gives one red row),
// and Return in the pitches' tolerance runs the pitch search (6000 and 6400 give six blue rows).
TEST_F(Form1Test, EnterInABoxRunsItsSearch) {
    struct Case {
        const char* name;
        const char* box;
        platform::Colour colour;
        std::size_t rows;
    };
    const Case cases[] = {
        {"the fraction", "kesir_kutusu", red, 1},
        {"the fraction's tolerance", "Text1", red, 1},
        {"the pitches' tolerance", "Text2", blue, 6},
    };
    setPitch(1, 64, 0);
    type("kesir_kutusu", "7/4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another list first shows that Return really ran a new search; findFraction overwrites
        // the fraction box, so 7/4 is typed again afterwards.
        findFraction("1.41421/1"); // another list first
        type("kesir_kutusu", "7/4");
        QTest::keyClick(get<QLineEdit>(c.box), Qt::Key_Return);
        EXPECT_EQ(form.results().size(), c.rows);
        EXPECT_EQ(picture()->image(), expectedList(1, c.rows, 1, c.colour));
    }
}

// Each named control must carry a tool tip; the headings' tip also explains the "% hata" column
// with a localised sample, and the frequency tip repeats the value the label shows.
TEST_F(Form1Test, NamedControlsExplainThemselves) {
    const char* const names[] = {
        "sapma1(0)",    "Herz1(0)",      "midicent1(0)", "pianocent1(0)", "sapma1(1)", "Herz1(1)",
        "midicent1(1)", "pianocent1(1)", "HScroll1(0)",  "HScroll2(1)",   "centfark",  "reeloran",
        "reoran",       "oranla",        "kesirbul",     "kesir_kutusu",  "Text1",     "Text2",
        "Label10",      "Label1(0)",     "Label1(1)"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(get<QWidget>(name)->toolTip().isEmpty());
    }
    // The "% hata" column holds a plain fraction, written as the list writes it.
    const QString headings = get<QLabel>("Label10")->toolTip();
    EXPECT_TRUE(headings.contains(QString::fromStdString(localised("0.001 = %0.1"))))
        << headings.toStdString();
    EXPECT_TRUE(headings.contains(QString::fromUtf8("aralık adı")));
    // The frequency drift the tip names is the one the window shows.
    setPitch(0, 57, 0);
    EXPECT_TRUE(get<QLabel>("Herz1(0)")->toolTip().contains(text("Herz1(0)")));
}

// In both languages each label's text must fit its contents, each visible button's text its width
// less two button margins, and each group box title's words the box's width.
TEST_F(Form1Test, CaptionsAndButtonsAreWholeInBothLanguages) {
    for (const Language language : {Language::Turkish, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "in English" : "in Turkish");
        speak(language);
        for (QLabel* l : form.findChildren<QLabel*>()) {
            SCOPED_TRACE(l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"");
            const QRect place = l->contentsRect();
            // A word-wrapped label may use several lines, so its height for the available width is
            // checked instead of its single-line width.
            if (l->wordWrap())
                EXPECT_LE(l->heightForWidth(place.width()), place.height());
            else
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), place.width());
        }
        for (QPushButton* b : form.findChildren<QPushButton*>()) {
            // The hidden self-check button has no visible caption to fit.
            if (b->isHidden())
                continue;
            SCOPED_TRACE(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2 * margin);
        }
        for (QGroupBox* box : form.findChildren<QGroupBox*>()) {
            SCOPED_TRACE(box->objectName().toStdString());
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // The rules of dashes may run to the border (the second frame's Turkish one does);
            // the words may not.
            const QString words =
                box->title().left(box->title().lastIndexOf(QRegularExpression("[^- ]")) + 1);
            EXPECT_LE(title.left() + box->fontMetrics().horizontalAdvance(words), box->width())
                << box->title().toStdString();
        }
    }
}

// Activates the form and waits until it is active, since focus can only move inside an active
// window.
class FocusTest : public Form1Test {
protected:
    FocusTest() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// A long list makes VScroll1 show; each bar must look different with focus than without, and the
// same again once focus leaves it.
TEST_F(FocusTest, SlidersShowAFocusMark) {
    findFraction("1.41421/1"); // the list bar shows
    for (const char* name :
         {"HScroll1(0)", "HScroll2(0)", "HScroll1(1)", "HScroll2(1)", "VScroll1"}) {
        SCOPED_TRACE(name);
        QScrollBar* bar = scroll(name);
        get<QLineEdit>("kesir_kutusu")->setFocus();
        const QImage without = bar->grab().toImage();
        bar->setFocus();
        ASSERT_TRUE(bar->hasFocus());
        EXPECT_NE(bar->grab().toImage(), without);
        get<QLineEdit>("kesir_kutusu")->setFocus();
        EXPECT_EQ(bar->grab().toImage(), without);
    }
}

TEST_F(Form1Test, HiddenSelfCheck) {
    platform::MessageRecorder recorder;
    // The button is hidden, so its click slot is called directly rather than through a mouse
    // click.
    QMetaObject::invokeMethod(get<QPushButton>("Command1"), "click");
    // The single cent step makes A above middle C a hair flat; the round trip gives its cents back.
    ASSERT_EQ(recorder.messages.size(), 2);
    EXPECT_EQ(recorder.messages[0], QString::fromStdString(localised("439.999990775571")));
    EXPECT_EQ(recorder.messages[1], "6900");
}

// Activates the form so keyboard shortcuts such as Ctrl+C and Ctrl+S reach the list's actions.
class ListActionsTest : public Form1Test {
protected:
    ListActionsTest() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QAction* action(const char* name) { return get<QAction>(name); }
    /** A key pressed where the focus is, as a user would. */
    void press(QWidget* focus, Qt::Key key) {
        focus->setFocus();
        QTest::keyClick(focus, key, Qt::ControlModifier);
    }
    // A file that cannot be opened reads as empty, so a save that wrote nothing fails the
    // comparison.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Builds the text expected from a copy or save by appending each block writeRows hands over in
    // the given format; the callback returns true and ignores its size argument.
    static std::string expectedText(const Sonuclar& rows, RowFormat format) {
        std::string text;
        writeRows(rows, format, [&](std::string_view block, std::size_t) {
            text += block;
            return true;
        });
        return text;
    }
    // Files saved by a test go to this directory, which the fixture's lifetime scopes.
    QTemporaryDir dir;
};

// The list's context menu holds copy, save, a separator and the language item, in that order; copy
// and save use the standard Copy and Save shortcuts and are disabled until a search lists rows.
TEST_F(ListActionsTest, InTheListsContextMenuOnceItHasRows) {
    QAction* copy = action("actionCopyRows");
    QAction* save = action("actionSaveRows");
    EXPECT_EQ(picture()->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> menu = picture()->actions();
    ASSERT_EQ(menu.size(), 4);
    EXPECT_EQ(menu.mid(0, 2), (QList<QAction*>{copy, save}));
    EXPECT_TRUE(menu[2]->isSeparator());
    EXPECT_EQ(menu[3]->objectName(), "actionLanguage");
    EXPECT_EQ(copy->text(), "Satırları kopyala");
    EXPECT_EQ(save->text(), "Satırları kaydet…");
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_FALSE(copy->isEnabled()) << "nothing listed yet";
    EXPECT_FALSE(save->isEnabled());
    findFraction("3/2");
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(save->isEnabled());
}

// Copying from the list puts all 41 rows on the clipboard, not just the 29 shown, as tab-separated
// lines under a header.
TEST_F(ListActionsTest, CtrlCOnTheListCopiesEveryRowNotJustThePage) {
    findFraction("1.41421/1"); // 41 rows, 29 on the first page
    QApplication::clipboard()->setText("before");
    press(picture(), Qt::Key_C);
    const QString copied = QApplication::clipboard()->text();
    const QStringList lines = copied.split('\n');
    // A header, 41 rows and the empty piece after the final line break give 43 pieces from split.
    ASSERT_EQ(lines.size(), 41 + 2) << "a header, a line a row, and the last line ended";
    EXPECT_EQ(lines.front(), "rasy. oran\treel karşılığı\tcent hata\t% hata");
    EXPECT_EQ(lines[1], QString::fromStdString(localised("41  /  29\t1.413793\t1\t.00029478")));
    EXPECT_EQ(lines[41], QString::fromStdString(localised("239  /  169\t1.414201\t0\t.00000624")));
    EXPECT_EQ(copied.toStdString(), expectedText(form.results(), RowFormat::Tsv));

    // Elsewhere the keys keep their own meaning: a text box copies its text.
    auto* box = get<QLineEdit>("kesir_kutusu");
    box->setText("7/4");
    box->selectAll();
    press(box, Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "7/4");
}

// Saving with Ctrl+S asks for a CSV file and writes the rows in the CSV format of writeRows; 42
// CRLF line ends are the header plus 41 rows.
TEST_F(ListActionsTest, SaveWritesTheRowsAsCsv) {
    findFraction("1.41421/1");
    chooserAnswer = dir.filePath("kesirler.csv");
    press(picture(), Qt::Key_S);
    ASSERT_EQ(chooserTitles,
              QStringList{"Satırları kaydet | CSV dosyaları (*.csv);;Tüm dosyalar (*)"});
    const QByteArray saved = contents(chooserAnswer);
    EXPECT_EQ(saved.toStdString(), expectedText(form.results(), RowFormat::Csv));
    EXPECT_EQ(saved.count("\r\n"), 42);

    // A cancelled dialog leaves the file as it was.
    findFraction("3/2");
    chooserAnswer.clear();
    action("actionSaveRows")->trigger();
    EXPECT_EQ(contents(dir.filePath("kesirler.csv")), saved);
}

// A plain file named "liste" makes a path below it impossible to create, so the save must fail
// with one message naming the file and leave nothing new in the directory.
TEST_F(ListActionsTest, FailedSaveNamesTheFileAndLeavesNoneBehind) {
    findFraction("3/2");
    // A folder that cannot be written to, even by an administrator: it is a file.
    QFile notAFolder(dir.filePath("liste"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    chooserAnswer = dir.filePath("liste/kesirler.csv");
    platform::MessageRecorder recorder;
    action("actionSaveRows")->trigger();
    ASSERT_EQ(recorder.messages.size(), 1);
    const QString message = recorder.messages.front();
    EXPECT_TRUE(message.startsWith("\"" + QDir::toNativeSeparators(chooserAnswer) +
                                   "\" dosyası kaydedilemedi: dosya açılamadı ("))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(").\nVarsa önceki dosya olduğu gibi duruyor."));
    // Only the blocking file may remain, so the failed save left no partial or temporary file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"liste"});
}

// Fifty million rows exceed the million the clipboard accepts, so Ctrl+C shows one message and
// opens the save dialog; chooserAnswer is empty, the save is cancelled, and the clipboard keeps
// its earlier text.
TEST_F(ListActionsTest, AboveAMillionRowsCopyingOffersTheSaveInstead) {
    findFraction("9999999/100000", "0.01"); // 50,005,000 rows
    ASSERT_EQ(form.results().size(), 50'005'000u);
    QApplication::clipboard()->setText("before");
    platform::MessageRecorder recorder;
    press(picture(), Qt::Key_C); // the save dialog is cancelled
    EXPECT_EQ(recorder.messages,
              QStringList{"Listede 50005000 satır var; panoya en çok 1000000 satır "
                          "kopyalanabilir. Satırları bir dosyaya kaydedin."});
    EXPECT_EQ(chooserTitles.size(), 1) << "the save is offered";
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

// The text boxes' context menus keep the toolkit's own items in the window's language and end with
// the language item.
TEST_F(Form1Test, TextBoxMenusOfferTheLanguageBelowTheirOwnItems) {
    struct Case {
        const char* name;
        Language language;
        const char* copy; // the toolkit's own item, in the window's language
    };
    const Case cases[] = {{"kesir_kutusu", Language::Turkish, "&Kopyala"},
                          {"Text1", Language::Turkish, "&Kopyala"},
                          {"Text2", Language::Turkish, "&Kopyala"},
                          {"Text1", Language::English, "&Copy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        speak(c.language);
        QLineEdit* box = get<QLineEdit>(c.name);
        QStringList items;
        // Read while the menu is open, then closed, which ends its loop.
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                items << (a->objectName().isEmpty() ? a->text().section('\t', 0, 0)
                                                    : a->objectName());
            menu->close();
        });
        // Emitting the signal directly asks the form for the menu as a right click would, without
        // needing the mouse.
        emit box->customContextMenuRequested(QPoint(2, 2));
        EXPECT_TRUE(items.contains(c.copy)) << items.join(" | ").toStdString();
        EXPECT_EQ(items.value(items.size() - 1), "actionLanguage")
            << items.join(" | ").toStdString();
    }
}

// The list's context menu and the window's own background offer the language; the texts of
// every control, tooltip and action are then English, and the dialogs and files follow.
TEST_F(ListActionsTest, SpeaksEnglishWholeOnceChosen) {
    findFraction("1.41421/1");
    QAction* language = get<QAction>("actionLanguage");
    EXPECT_TRUE(picture()->actions().contains(language));
    EXPECT_TRUE(form.actions().contains(language));
    EXPECT_EQ(form.contextMenuPolicy(), Qt::ActionsContextMenu);

    // Names and data read the same in both languages: the caption, the note names, the
    // language menu's own entries, and the hidden self-check button.
    QStringList same{form.windowTitle(), "Command1", "Dil / Language", QString::fromUtf8("Türkçe"),
                     "English"};
    for (const char* readout : {"midikey1(0)", "pianokey1(0)", "midikey1(1)", "pianokey1(1)"})
        same << text(readout);
    // Tooltips carry numbers in the Turkish texts' %1 places. The shared check escapes the "%"
    // of a place along with the text and so matches no such text: in Turkish, accept a text
    // that a source of this window's file gives with its places filled. In English nothing
    // more is accepted.
    QList<QRegularExpression> filled;
    // Translation sources containing %1-style places are turned into patterns: the text between
    // places is escaped and the places become ".*", so "a %1 b" matches "a 440 b" once filled.
    const auto sources =
        platform::testing::readTranslations(KOMA_BEXARO_TRANSLATIONS).english.keys();
    for (const QString& source : sources) {
        if (!source.contains(QRegularExpression("%\\d")))
            continue;
        QStringList parts;
        for (const QString& part : source.split(QRegularExpression("%\\d")))
            parts << QRegularExpression::escape(part);
        filled << QRegularExpression("^" + parts.join(".*") + "$",
                                     QRegularExpression::DotMatchesEverythingOption);
    }
    platform::testing::expectSpeaksEnglishWhole(
        form, {KOMA_BEXARO_TRANSLATIONS, KOMA_PLATFORM_TRANSLATIONS}, [&](const QString& text) {
            if (same.contains(text))
                return true;
            // In English only unchanged names and data are accepted; the filled-place patterns
            // apply only while Turkish is spoken.
            if (platform::language() != Language::Turkish)
                return false;
            return std::any_of(filled.cbegin(), filled.cend(), [&text](const auto& pattern) {
                return pattern.match(text).hasMatch();
            });
        });

    // Switching to English keeps the regional decimal separator, so the frequency still reads
    // through localised.
    speak(Language::English);
    // The number forms stay the regional ones.
    EXPECT_EQ(text("Herz1(0)"), QString::fromStdString(localised("261.62134")));
    QApplication::clipboard()->clear();
    press(picture(), Qt::Key_C);
    const QString copied = QApplication::clipboard()->text();
    // The copied header follows the language, while row figures keep the regional number form.
    EXPECT_EQ(copied.section('\n', 0, 0), "ratio\tvalue\tcent error\t% error");
    EXPECT_EQ(copied.section('\n', 1, 1),
              QString::fromStdString(localised("41  /  29\t1.413793\t1\t.00029478")));
    press(picture(), Qt::Key_S); // cancelled
    EXPECT_EQ(chooserTitles, QStringList{"Save rows | CSV files (*.csv);;All files (*)"});

    // A list that found nothing says so again in the new language.
    findFraction("1/30000000000");
    ASSERT_TRUE(form.results().empty());
    const QImage english = picture()->image();
    speak(Language::Turkish);
    const QImage turkish = picture()->image();
    EXPECT_NE(turkish, english);
    findFraction("1/30000000000");
    EXPECT_EQ(picture()->image(), turkish) << "as a search in Turkish prints it";
}

// Choosing English in one window opens the next program in English; the command line's
// language wins over the choice, and a change of language gives every text again.
TEST(Form1Language, TheChoiceIsKeptForTheNextStart) {
    const std::filesystem::path settings = runtime::settingsFile();
    // The settings path must lie in the test configuration before anything is removed from it.
    ASSERT_NE(settings.string().find("test-config"), std::string::npos)
        << "tests never touch the user's settings: " << settings;
    // Removing the file first means the saved language comes only from the choice made below.
    std::filesystem::remove(settings);
    speak(Language::Turkish);
    {
        // The chooser is destroyed at the end of the block, before the next start is imitated.
        Form1 chooser;
        QAction* english = chooser.findChild<QAction*>("actionLanguage_en");
        ASSERT_NE(english, nullptr);
        english->trigger();
    }
    // The choice switched the running application to English, so Turkish is restored to match the
    // start of the next run.
    speak(Language::Turkish); // as at the end of that run
    ASSERT_EQ(runtime::savedLanguage(), Language::English);

    struct Case {
        const char* name;
        const char* turkish;
        const char* english;
    };
    const Case cases[] = {
        {"Frame1(0)", "------------------ B İ R İ N C İ    S E S -------------------",
         "------------------ F I R S T    S O U N D -------------------"},
        {"Label6(1)", "Frekans :", "Frequency :"},
        {"Label13", "Tolerans:", "Tolerance:"},
        {"oranla", "Seslerin oranını bul", "Find the ratio of the sounds"},
        {"kesirbul", "Kesrin karşılıklarını bul", "Find the fraction's equivalents"},
        {"actionCopyRows", "Satırları kopyala", "Copy rows"},
    };
    // Every name in the table must be a group box, label, button or action, because anything else
    // reaches the final action cast.
    const auto shown = [](const QObject* o) {
        if (const auto* box = qobject_cast<const QGroupBox*>(o))
            return box->title();
        if (const auto* l = qobject_cast<const QLabel*>(o))
            return l->text();
        if (const auto* b = qobject_cast<const QPushButton*>(o))
            return b->text();
        return qobject_cast<const QAction*>(o)->text();
    };

    // The next start, as the program's main does it: no language on the command line.
    QCoreApplication::setApplicationName("Bexaro");
    // No command-line language, so startLanguage falls back to the saved English choice.
    platform::setLanguage(platform::startLanguage(std::nullopt));
    Form1 next;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QObject* o = next.findChild<QObject*>(c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(shown(o), QString::fromUtf8(c.english));
    }
    // "--lang tr" wins over the choice, and the open window follows.
    platform::setLanguage(platform::startLanguage(Language::Turkish));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(next.findChild<QObject*>(c.name)), QString::fromUtf8(c.turkish));
    }
    // Removing the settings again keeps the saved English choice from reaching later tests.
    std::filesystem::remove(settings);
}

} // namespace
} // namespace bexaro
