// What the window makes of the user's input beyond the settings' own rules:
// rounded sums marked and filtered, edited column values kept, new columns
// included, the step wheel, sizes that cannot sound, whole values in the boxes,
// the missing sound device and the tooltips.

#include "genus/frm_cns.h"
#include "genus/list_line.h"
#include "genus/tests/window_fixture.h"
#include "platform/message_box.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace genus {
namespace {

class Input : public Window {
public:
    QAction* action(const char* name) const { return get<QAction>(name); }
    // Reads one data role of the given row, always from column 0, so a test can check the colour,
    // font or tooltip the list's model gives a line.
    QVariant role(int row, int r) const {
        return list()->model()->data(list()->model()->index(row, 0), r);
    }
    // Returns the first row whose text contains the given piece. With no match it records a
    // failure that does not stop the test and returns row 0, so the checks after it keep running.
    int rowWith(const char* text) const {
        for (int row = 0; row < lines(); ++row)
            if (line(row).contains(QString::fromLatin1(text)))
                return row;
        ADD_FAILURE() << "no line with " << text;
        return 0;
    }
    // A row counts as an exact sum when its model gives no tooltip at all. The rounded-sum tests
    // rely on only rounded lines carrying a tooltip.
    bool exact(int row) const { return !role(row, Qt::ToolTipRole).isValid(); }
};

// With half komas, 4 + 5.5 + 12 adds up to 21.5 yet is listed for 22.
TEST_F(Input, RoundedSumsAreMarkedAndCanBeLeftOut) {
    // The 0.50 step makes half-koma columns, so sums such as 4 + 5.5 + 12 exist.
    selectStep("0.50");
    createAndCompute();
    const int all = lines();
    // The full list under this step is fixed at 633 lines. Later counts compare against it to show
    // that the filter hid some lines, and that switching it off brings every line back.
    ASSERT_EQ(all, 633);
    // The leading space and the tab after the last interval pin the match to the whole sum, so a
    // longer chain ending in the same numbers cannot match.
    const int rounded = rowWith(" 4 + 5.5 + 12\t");
    const int whole = rowWith(" 4 +  9 +  9\t");

    // An exact line keeps the default look. A rounded line gets its own colour and italics.
    EXPECT_TRUE(exact(whole));
    EXPECT_FALSE(role(whole, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(role(rounded, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(role(rounded, Qt::FontRole).value<QFont>().italic());
    const QString tip = role(rounded, Qt::ToolTipRole).toString();
    // The tooltip of the rounded line names both its real sum, 21.5, and the 22 it is listed
    // under.
    EXPECT_TRUE(tip.contains("21.5") && tip.contains("22")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("yuvarlan")) << tip.toStdString();
    // The rounded line's tooltip is read again after the switch to English, so it must be rebuilt
    // in the new language and not kept from when the list was made.
    click("obpDil(1)");
    EXPECT_TRUE(role(rounded, Qt::ToolTipRole).toString().contains("rounded"));

    // The filter is a checkable action on the list's context menu and starts off. Its text follows
    // the language switch in both directions.
    QAction* exactOnly = action("actionExactOnly");
    EXPECT_TRUE(list()->actions().contains(exactOnly));
    EXPECT_TRUE(exactOnly->isCheckable());
    EXPECT_FALSE(exactOnly->isChecked());
    EXPECT_EQ(exactOnly->text(), "Exact sums only");
    click("obpDil(0)");
    EXPECT_EQ(exactOnly->text(), "Yalnız tam toplamlar");

    // The exact line is selected before filtering, so the check below can show that the selection
    // survives the rows being removed.
    selectLine(whole);
    exactOnly->trigger();
    ASSERT_GT(lines(), 0);
    ASSERT_LT(lines(), all);
    for (int row = 0; row < lines(); ++row)
        ASSERT_TRUE(exact(row)) << line(row).toStdString();
    // Lines keep their numbers, and the genus selected stays selected and is what plays.
    EXPECT_TRUE(list()->currentIndex().data().toString().contains(" 4 +  9 +  9\t"));
    // Playing uses the selected line. Its second pitch lies 4 komas above the first, at 53 komas
    // to the octave: 2^(4/53) is about 1.0537 times the first frequency.
    click("cmdCal");
    EXPECT_DOUBLE_EQ(w->player().pitchFreq[1], w->player().pitchFreq[0] * std::pow(2.0, 4.0 / 53));

    // The list saves what it shows.
    w->setSaveChooser(
        [this](QWidget*, const platform::SaveRequest&) { return folder.filePath("exact.txt"); });
    // The file gets one newline per shown line, so the hidden rounded lines are not written.
    action("actionSaveList")->trigger();
    QFile saved(folder.filePath("exact.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count('\n'), lines());

    // A new computation keeps the choice; switching it off shows every line again.
    click("cmdHsp");
    EXPECT_TRUE(exactOnly->isChecked());
    EXPECT_LT(lines(), all);
    exactOnly->trigger();
    EXPECT_EQ(lines(), all);
}

// Min and max both set to 11.25 leave a single line, whose listed 22 is not its real sum.
TEST_F(Input, AListOfOnlyRoundedSumsSaysWhyItIsEmpty) {
    type("txbMin", "11.25");
    type("txbMax", "11.25");
    click("chb_nil(0)");
    click("chb_nil(1)");
    action("actionExactOnly")->trigger();
    createAndCompute(); // 11.25 + 11.25 rounds to 22 but adds up to 22.5
    // With the filter on, that one line is hidden. Play is then disabled, and the empty list's
    // placeholder names the filter as the reason.
    EXPECT_EQ(lines(), 0);
    EXPECT_FALSE(button("cmdCal")->isEnabled());
    EXPECT_TRUE(list()->property("placeholderText").toString().contains("Yalnız tam toplamlar"));
    // Switching the filter off restores the line, re-enables Play and clears the placeholder.
    action("actionExactOnly")->trigger();
    EXPECT_EQ(lines(), 1);
    EXPECT_TRUE(button("cmdCal")->isEnabled());
    EXPECT_EQ(list()->property("placeholderText").toString(), "");
}

TEST_F(Input, SavingARoundedSumAsScalaWarnsOfItsLastDegree) {
    struct Case {
        const char* name;
        const char* action;
        const char* intervals;
        bool warned;
    };
    const Case cases[] = {
        {"rounded", "actionSaveScl", " 4 + 5.5 + 12\t", true},
        {"exact", "actionSaveScl", " 4 +  9 +  9\t", false},
        {"rounded, as tuning files", "actionSaveTuning", " 4 + 5.5 + 12\t", true},
        {"exact, as tuning files", "actionSaveTuning", " 4 +  9 +  9\t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp builds a new window for each case. The temporary folder is kept, so each case
        // writes over genus.scl at the same path.
        SetUp();
        QString chosen = folder.filePath("genus.scl");
        // The chooser holds `chosen` by reference, so the path checked below is the one the save
        // wrote to.
        w->setSaveChooser([&](QWidget*, const platform::SaveRequest&) { return chosen; });
        selectStep("0.50");
        createAndCompute();
        selectLine(rowWith(c.intervals));
        platform::MessageRecorder messages;
        action(c.action)->trigger();
        // The tuning files' save ends with a message of what it wrote.
        const bool tuning = std::string_view(c.action) == "actionSaveTuning";
        // A rounded sum adds one warning, and a tuning-file save adds its closing summary, so a
        // rounded tuning save expects two messages.
        ASSERT_EQ(messages.messages.size(), (c.warned ? 1 : 0) + (tuning ? 1 : 0));
        if (c.warned) {
            const QString text = messages.messages.front();
            // 21.5 komas are 486.792453 cents; the span is 22.
            EXPECT_TRUE(text.contains("21.5") && text.contains("486.792453") && text.contains("22"))
                << text.toStdString();
        }
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The last degree is written from the real sum: 21.5 × 1200/53 ≈ 486.792453 cents for the
        // rounded line, and 22 × 1200/53 ≈ 498.113208 cents for the exact one.
        EXPECT_EQ(file.readAll().endsWith(c.warned ? " 486.792453\n" : " 498.113208\n"), true);
    }
}

// The default settings list 57 lines.
TEST_F(Input, AnEditedColumnValueIsUsedByTheNextComputation) {
    createAndCompute();
    ASSERT_EQ(lines(), 57);
    // Editing a column value makes the current list stale. The list is cleared, Play is disabled,
    // and Compute becomes the only way forward; the column's name box is updated at once.
    type("txbKma(0)", "7");
    EXPECT_FALSE(button("cmdBsl")->isEnabled());
    EXPECT_TRUE(button("cmdHsp")->isEnabled());
    EXPECT_FALSE(button("cmdCal")->isEnabled());
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(box("txbSmg(0)")->text(), "K "); // named by its new size
    // The new value 7 appears in the first line, and no line still starts or ends with a 4.
    click("cmdHsp");
    ASSERT_GT(lines(), 0);
    EXPECT_EQ(line(0), "  1)  7 +  7 +  8\tK K K ");
    for (int row = 0; row < lines(); ++row)
        ASSERT_FALSE(line(row).contains(" 4 +") || line(row).contains("+  4\t")) << row;
}

// Column 0 is unchecked before rebuilding with the 0.25 step, which makes columns up to 36.
TEST_F(Input, NewColumnsStartIncludedWhateverColumnZero) {
    click("chbVar(0)");
    ASSERT_FALSE(get<QCheckBox>("chbVar(0)")->isChecked());
    selectStep("0.25");
    click("cmdBsl");
    // Column 0 keeps the user's choice. The added columns start checked and do not copy it.
    EXPECT_FALSE(get<QCheckBox>("chbVar(0)")->isChecked());
    for (const char* name : {"chbVar(1)", "chbVar(20)", "chbVar(36)"})
        EXPECT_TRUE(get<QCheckBox>(name)->isChecked()) << name;
    click("cmdHsp");
    EXPECT_GT(lines(), 0);
    EXPECT_TRUE(button("cmdCal")->isEnabled());
}

// Each case turns the wheel over the step list and then checks the chosen step and the second
// column it builds.
TEST_F(Input, TheWheelOverTheStepsChoosesTheStepItShows) {
    struct Case {
        const char* name;
        std::vector<int> turns;
        const char* step;
        const char* column1;
    };
    const Case cases[] = {
        {"a notch down", {-120}, "1.25", "5.25"},
        {"a notch up", {120}, "0.75", "4.75"},
        {"a fine wheel adds up", {-40, -40, -40}, "1.25", "5.25"},
        {"past the last step", std::vector<int>(30, -120), "4.50", "8.5"},
        {"past the first step", std::vector<int>(30, 120), "0.25", "4.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The window is shown so the viewport has a real size for the wheel position and for
        // itemAt.
        w->show();
        auto* steps = get<QListWidget>("lsbAr");
        for (int turn : c.turns) {
            const QPointF at(4, 4);
            QWheelEvent wheel(at, steps->viewport()->mapToGlobal(at), {}, QPoint(0, turn),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(steps->viewport(), &wheel);
        }
        ASSERT_NE(steps->currentItem(), nullptr);
        EXPECT_EQ(steps->currentItem()->text(), c.step);
        // The chosen step is the item under the point where the wheel was turned.
        EXPECT_EQ(steps->itemAt(QPoint(4, 4)), steps->currentItem());
        click("cmdBsl");
        EXPECT_EQ(box("txbKma(1)")->text(), c.column1);
    }
}

TEST_F(Input, SizesOfZeroOrBelowAreRefusedBeforeAnythingIsListed) {
    struct Case {
        const char* name;
        std::function<void(const Input&)> act;
        const char* message;
        State after;
    };
    // A refused Create leaves Create enabled. A refused Compute leaves only Compute enabled.
    // Neither case lists anything or enables Play.
    const State refusedBuild{true, false, false, 0};
    const State refusedComputation{false, true, false, 0};
    const Case cases[] = {
        {"a minimum of 0",
         [](const Input& t) {
             t.type("txbMin", "0");
             t.click("cmdBsl");
         },
         "En Küçük Aralık 0'dan büyük olmalı.", refusedBuild},
        {"a negative minimum",
         [](const Input& t) {
             t.type("txbMin", "-2");
             t.click("cmdBsl");
         },
         "En Küçük Aralık 0'dan büyük olmalı.", refusedBuild},
        {"a column edited to 0",
         [](const Input& t) {
             t.click("cmdBsl");
             t.type("txbKma(3)", "0");
             t.click("cmdHsp");
         },
         "Soldan 4. sütunun koma değeri (\"0\") 0'dan büyük bir sayı olmalı.", refusedComputation},
        {"a negative column",
         [](const Input& t) {
             t.click("cmdBsl");
             t.type("txbKma(9)", "-13");
             t.click("cmdHsp");
         },
         "Soldan 10. sütunun koma değeri (\"-13\") 0'dan büyük bir sayı olmalı.",
         refusedComputation},
        {"a column that is no number",
         [](const Input& t) {
             t.click("cmdBsl");
             t.type("txbKma(0)", "yok");
             t.click("cmdHsp");
         },
         "Soldan 1. sütunun koma değeri (\"yok\") 0'dan büyük bir sayı olmalı.",
         refusedComputation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        platform::MessageRecorder messages;
        c.act(*this);
        // Exactly one message is shown, and nothing reaches the sound output.
        EXPECT_EQ(messages.messages, QStringList{QString::fromUtf8(c.message)});
        const State s = state();
        EXPECT_EQ(s.create, c.after.create);
        EXPECT_EQ(s.compute, c.after.compute);
        EXPECT_EQ(s.play, c.after.play);
        EXPECT_EQ(s.lines, 0);
        EXPECT_TRUE(sound.played.empty());
    }
}

// The width a line box gives its text, as the box lays it out.
int textRoom(const QLineEdit* box) {
    // Builds the frame option the box's style uses, then takes the contents rectangle without the
    // text margins, less 4 pixels of inner margin, as the width the text can use.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()
               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
               .marginsRemoved(box->textMargins())
               .width() -
           4;
}

TEST_F(Input, BoxesShowTheirWholeValue) {
    struct Case {
        const char* box;
        const char* text; ///< nullptr for the text the box opens with
    };
    const Case cases[] = {
        {"txbKrr", nullptr},       {"txbKrr", "261.6255653005986"},
        {"txbAra", "1000000"},     {"txbMin", "100000"},
        {"txbMax", "100000"},      {"txbYsk", "100000"},
        {"txbSre", "12.5"},        {"txbKma(0)", "123456"},
        {"txbKma(5)", "4.333333"},
    };
    // Create runs first so the column boxes hold values built by the program before any are typed
    // over.
    click("cmdBsl");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + (c.text != nullptr ? c.text : "at start"));
        QLineEdit* b = box(c.box);
        if (c.text != nullptr)
            type(c.box, c.text);
        // The rendered width of the whole text must fit in the room the box leaves for it.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), textRoom(b));
        // Condensed no more than it needs: the same height, legible.
        EXPECT_EQ(b->font().pixelSize(), QApplication::font().pixelSize());
    }
}

TEST_F(Input, TheFirstPlayWithoutASoundDeviceSaysSoOnce) {
    struct Case {
        const char* name;
        const char* language;
        const char* message;
    };
    const Case cases[] = {
        {"Türkçe", "obpDil(0)", "Ses aygıtı bulunamadı; ses çalınamıyor."},
        {"English", "obpDil(1)", "No sound device found; nothing can be played."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The missing-device notice is shown once per run, so it is reset for each case; otherwise
        // an earlier case would silence this one.
        platform::resetMissingDeviceNotice();
        sound.device = false;
        click(c.language);
        createAndCompute();
        platform::MessageRecorder messages;
        // Two plays produce a single message.
        click("cmdCal");
        click("cmdCal");
        EXPECT_EQ(messages.messages, QStringList{QString::fromUtf8(c.message)});
    }
    // With a device nothing is said.
    SetUp();
    platform::resetMissingDeviceNotice();
    sound.device = true;
    createAndCompute();
    platform::MessageRecorder messages;
    click("cmdCal");
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Input, ControlsExplainThemselvesInTheWindowsLanguage) {
    const char* const names[] = {"txbMin",    "txbMax",    "lsbAr",      "txbYsk",
                                 "txbAra",    "txbKrr",    "txbSre",     "cmdBsl",
                                 "cmdHsp",    "cmdCal",    "lsbSnc",     "txbKma(0)",
                                 "txbSmg(0)", "chbVar(0)", "txbKma(30)", "chbVar(36)"};
    // The 0.25 step makes columns up to 36, so txbKma(30) and chbVar(36) have tooltips to compare.
    selectStep("0.25");
    click("cmdBsl");
    std::vector<QString> turkish;
    for (const char* name : names)
        turkish.push_back(get<QWidget>(name)->toolTip());
    click("obpDil(1)");
    // Every named control has a tooltip in both languages, and the two texts differ.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        const QString english = get<QWidget>(names[i])->toolTip();
        EXPECT_FALSE(turkish[i].isEmpty());
        EXPECT_FALSE(english.isEmpty());
        EXPECT_NE(turkish[i], english);
    }
    // The list explains the rounding of the running sum.
    EXPECT_TRUE(list()->toolTip().contains("4 + 5.5 + 11.5"));
    // The reference pitch's tooltip gives its unit.
    EXPECT_TRUE(get<QWidget>("txbKrr")->toolTip().contains("Hz"));
}

} // namespace
} // namespace genus
