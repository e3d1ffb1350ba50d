// Saving from the genus list's context menu: the selected genus as a Scala
// file that the fret calculator reads or as the tuning files of a synthesizer,
// and the whole list as text.

#include "genus/frm_cns.h"
#include "genus/genus_export.h"
#include "genus/genus_tuning.h"
#include "genus/list_line.h"
#include "genus/tests/window_fixture.h"
#include "platform/message_box.h"
#include "scala/reader.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <variant>

namespace genus {
namespace {

// Extends the Window fixture so no dialog ever opens: the window's save chooser and key chooser
// are replaced by recorders that count their calls and keep what they were shown. The tests set
// answer or keyAnswer before triggering an action and then check what was asked and what reached
// the folder.
class Saving : public Window {
public:
    // Table-driven tests call SetUp again for each case. Resetting the answers and counters here
    // gives every case an empty answer and key 60. The choosers are installed after Window::SetUp,
    // so they go on the w that the base setup leaves.
    void SetUp() override {
        Window::SetUp();
        // An empty answer is what the tests use for a cancelled save dialog.
        answer.clear();
        asked = 0;
        // The recorder keeps the request's title, suggested path and filter. Tests compare these
        // with the action's caption and with the name and filter offered.
        w->setSaveChooser([this](QWidget*, const platform::SaveRequest& request) {
            ++asked;
            title = request.title;
            suggested = request.suggested;
            filter = request.filter;
            return answer;
        });
        // Key 60 is returned by default. Resetting keyAnswer to nullopt makes the key chooser
        // answer as if it were cancelled.
        keyAnswer = 60;
        keysAsked = 0;
        w->setKeyChooser([this](QWidget*, const QString& t, const QString& l, int suggested) {
            ++keysAsked;
            keyTitle = t;
            keyLabel = l;
            keyOffered = suggested;
            return keyAnswer;
        });
    }
    // Looks up a window action by its object name, such as "actionSaveScl".
    QAction* action(const char* name) const { return get<QAction>(name); }
    // Reads a file back from the fixture's folder. A failed open is only a non-fatal expectation,
    // so the caller's comparison of the empty result also fails and shows what was expected.
    QByteArray saved(const QString& name) const {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    // The cases of a table share the fixture's folder.
    void emptyFolder() const {
        // Removes subfolders as well as files, because cases of a table run in one folder and
        // later cases compare entries() with exact lists.
        for (const QFileInfo& entry :
             QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
    // QDir's default sort is by name, so the names come back alphabetically. For example, .kbm
    // comes before .scl, .syx and .tun.
    QStringList entries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The path the save chooser returns; empty means cancelled.
    QString answer;
    int asked = 0;
    // The last save request's title, suggested path and filter.
    QString title, suggested, filter;
    // The key the key chooser returns; nullopt means cancelled.
    std::optional<int> keyAnswer;
    int keysAsked = 0;
    // The key the window offered; the tuning test expects 60.
    int keyOffered = 0;
    QString keyTitle, keyLabel;
};

// Line four is 4 + 9 + 9 komas with 53 to the octave, so its cents are cumulative sums times
// 1200/53. For example, 4 gives 90.566038, 13 gives 294.339623 and 22 gives 498.113208. The first
// line repeats the saved file's name.
const char* const lineFourScl = "! B-T-T_261.63.scl\n"
                                "!\n"
                                "4 + 9 + 9 (B T T), 1/1 = 261.625565300599 Hz\n"
                                " 3\n"
                                "!\n"
                                " 90.566038\n"
                                " 294.339623\n"
                                " 498.113208\n";

// The suggested name is made from the symbols and the tonic rounded to two places. The saved bytes
// must match exactly and must also parse back through the Scala reader into the same pitches.
TEST_F(Saving, LineFourSavesAsAScalaFileTheFretCalculatorOpens) {
    createAndCompute();
    selectLine(3);
    answer = folder.filePath("B-T-T_261.63.scl");
    action("actionSaveScl")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QFileInfo(suggested).fileName(), "B-T-T_261.63.scl");
    const QByteArray bytes = saved("B-T-T_261.63.scl");
    EXPECT_EQ(bytes, lineFourScl);

    // The reader returns a variant, and only the ScalaFile alternative means the text was read.
    const auto read = scala::readScala(bytes.toStdString());
    ASSERT_TRUE(std::holds_alternative<scala::ScalaFile>(read));
    const auto& file = std::get<scala::ScalaFile>(read);
    EXPECT_EQ(file.firstLine, "! B-T-T_261.63.scl");
    // Each ratio must be 2 to the power of its koma sum over 53. For example, 2^(4/53) ≈ 1.0537.
    const std::vector<double> ratios = scala::OndalikDonustur(file.dizi_eleman);
    const double sums[] = {4, 13, 22};
    ASSERT_EQ(ratios.size(), 3u);
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_NEAR(ratios[j], std::pow(2.0, sums[j] / 53), 1e-9) << j;

    // The next save is offered in the folder of the last one.
    action("actionSaveList")->trigger();
    // Compares absolute paths, so a relative or differently written folder path still matches.
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
}

// After these step and include settings the list has more than 100 lines. Every one of them must
// appear in the file in list order, written as shownLine gives it.
TEST_F(Saving, TheListSavesEveryLineAsShown) {
    selectStep("0.33");
    click("chb_nil(0)");
    createAndCompute();
    ASSERT_GT(lines(), 100);
    answer = folder.filePath("cinsler.txt");
    action("actionSaveList")->trigger();
    const QByteArray bytes = saved("cinsler.txt");
    // Each line ends with '\n'. Chopping the last one keeps split from adding an empty element, so
    // the count equals lines().
    ASSERT_TRUE(bytes.endsWith('\n'));
    const QStringList saved = QString::fromUtf8(bytes.chopped(1)).split('\n');
    ASSERT_EQ(saved.size(), lines());
    for (int row = 0; row < lines(); ++row)
        ASSERT_EQ(saved[row].toStdString(), shownLine(line(row).toStdString())) << row;
}

// With ActionsContextMenu the list's own actions make up its context menu. The tuning action must
// follow the Scala action there. All three actions stay disabled until a list is computed.
TEST_F(Saving, ActionsSpeakTheWindowsLanguageAndWaitForAList) {
    EXPECT_EQ(list()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(list()->actions().contains(action("actionSaveScl")));
    EXPECT_TRUE(list()->actions().contains(action("actionSaveList")));
    EXPECT_EQ(action("actionSaveScl")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(list()->actions().indexOf(action("actionSaveTuning")),
              list()->actions().indexOf(action("actionSaveScl")) + 1);
    EXPECT_FALSE(action("actionSaveScl")->isEnabled());
    EXPECT_FALSE(action("actionSaveTuning")->isEnabled());
    EXPECT_FALSE(action("actionSaveList")->isEnabled());

    struct Case {
        const char* name;
        bool english;
        const char* action;
        const char* caption;
        const char* title;
        const char* file;
        const char* filter;
    };
    // Captions end in "..." while the dialog title does not. Both tuning files and the genus are
    // offered as a .scl name with the Scala filter. The list is offered under a name in the
    // window's language.
    const Case cases[] = {
        {"genus", false, "actionSaveScl", "Scala dosyası olarak kaydet...",
         "Scala dosyası olarak kaydet", "B-T-T_261.63.scl", "Scala dosyaları (*.scl)"},
        {"tuning files", false, "actionSaveTuning", "Ayar dosyaları olarak kaydet...",
         "Ayar dosyaları olarak kaydet", "B-T-T_261.63.scl", "Scala dosyaları (*.scl)"},
        {"list", false, "actionSaveList", "Listeyi kaydet...", "Listeyi kaydet", "cinsler.txt",
         "Metin dosyaları (*.txt)"},
        {"genus in English", true, "actionSaveScl", "Save as Scala file...", "Save as Scala file",
         "B-T-T_261.63.scl", "Scala files (*.scl)"},
        {"tuning files in English", true, "actionSaveTuning", "Save as tuning files...",
         "Save as tuning files", "B-T-T_261.63.scl", "Scala files (*.scl)"},
        {"list in English", true, "actionSaveList", "Save list...", "Save list", "genera.txt",
         "Text files (*.txt)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window and cleared recorders.
        SetUp();
        // obpDil(1) switches the window to English before anything is computed.
        if (c.english)
            click("obpDil(1)");
        createAndCompute();
        selectLine(3);
        EXPECT_EQ(action(c.action)->text(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(action(c.action)->isEnabled());
        action(c.action)->trigger(); // answered with nothing: cancelled
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(QFileInfo(suggested).fileName(), c.file);
        EXPECT_EQ(filter, QString::fromUtf8(c.filter));
        // Editing the span after computing disables the action again.
        type("txbAra", "21");
        EXPECT_FALSE(action(c.action)->isEnabled());
    }
}

// Ctrl+S wherever the focus is in the window saves the selected genus; before there is a list
// it does nothing.
TEST_F(Saving, CtrlSSavesTheSelectedGenus) {
    // The window must be shown and active for the shortcut to reach it. A key press on an inactive
    // window would test nothing.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    answer = folder.filePath("line4.scl");
    // Before there is a list, Ctrl+S must not open the save chooser.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 0);
    createAndCompute();
    selectLine(3);
    // Focus is put in the tonic box to show the shortcut works outside the list.
    box("txbKrr")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    // The first line of the file carries the chosen file name, so the expected text swaps that
    // name in.
    EXPECT_EQ(saved("line4.scl"), QByteArray(lineFourScl).replace("B-T-T_261.63.scl", "line4.scl"));
}

// One case saves into a folder that does not exist; the others save onto the path of an existing
// folder. The message must begin with the localised sentence, continue with a reason, and leave
// only the empty "taken" folder behind.
TEST_F(Saving, AFailedSaveNamesTheFileAndItsReasonAndWritesNothing) {
    struct Case {
        const char* name;
        const char* action;
        const char* target;
        bool english;
        const char* says;
    };
    const Case cases[] = {
        {"genus into a missing folder", "actionSaveScl", "missing/a.scl", false,
         "\"%1\" dosyası kaydedilemedi: "},
        {"list over a folder", "actionSaveList", "taken", false, "\"%1\" dosyası kaydedilemedi: "},
        {"genus over a folder, in English", "actionSaveScl", "taken", true,
         "The file \"%1\" could not be saved: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Recreated in each case, since "taken" is the obstacle two cases save over.
        ASSERT_TRUE(QDir(folder.path()).mkpath("taken"));
        if (c.english)
            click("obpDil(1)");
        createAndCompute();
        answer = folder.filePath(c.target);
        platform::MessageRecorder messages;
        action(c.action)->trigger();
        ASSERT_EQ(messages.messages.size(), 1);
        // The message shows the path with the platform's separators, so the expected prefix is
        // built the same way.
        const QString prefix = QString::fromUtf8(c.says).arg(QDir::toNativeSeparators(answer));
        EXPECT_TRUE(messages.messages.first().startsWith(prefix))
            << messages.messages.first().toStdString();
        // Anything after the prefix counts as the reason.
        EXPECT_GT(messages.messages.first().size(), prefix.size()); // the reason
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"taken"});
        EXPECT_TRUE(QDir(folder.filePath("taken")).isEmpty());
    }
}

// A Scala save asks only for the file name. A tuning save first asks for the key and then for the
// name, so a cancelled key means the name is never asked. A tonic of 0, one that is not a number,
// or one that overflows a double (1E+999) is refused with one message before either dialog opens.
TEST_F(Saving, NothingIsSavedWhenCancelledOrTheTonicIsNoPitch) {
    const char* const refused = "Karar Sesi (Hz) 0'dan büyük bir sayı olmalı.";
    // The default tonic written out in full, used where the tonic must be accepted.
    const char* const tonic = "261.6255653005986346778499935233";
    struct Case {
        const char* name;
        const char* action;
        const char* tonic;
        bool keyChosen;
        int keysAsked;
        int asked;
        const char* message;
    };
    const Case cases[] = {
        {"cancelled", "actionSaveScl", tonic, true, 0, 1, nullptr},
        {"tonic 0", "actionSaveScl", "0", true, 0, 0, refused},
        {"tonic not a number", "actionSaveScl", "abc", true, 0, 0, refused},
        {"tuning files, name cancelled", "actionSaveTuning", tonic, true, 1, 1, nullptr},
        {"tuning files, key cancelled", "actionSaveTuning", tonic, false, 1, 0, nullptr},
        {"tuning files, tonic 0", "actionSaveTuning", "0", true, 0, 0, refused},
        {"tuning files, tonic not a number", "actionSaveTuning", "abc", true, 0, 0, refused},
        {"tuning files, tonic beyond every number", "actionSaveTuning", "1E+999", true, 0, 0,
         refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        createAndCompute();
        type("txbKrr", c.tonic);
        // Makes the key chooser answer as cancelled.
        if (!c.keyChosen)
            keyAnswer.reset();
        platform::MessageRecorder messages;
        action(c.action)->trigger();
        EXPECT_EQ(keysAsked, c.keysAsked);
        EXPECT_EQ(asked, c.asked);
        ASSERT_EQ(messages.messages.size(), c.message != nullptr ? 1 : 0);
        if (c.message != nullptr) {
            EXPECT_EQ(messages.messages.first(), QString::fromUtf8(c.message));
        }
        // No case may leave any file behind.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

// The four files of the selected genus, as the core makes them, beside each other under the name
// chosen for the scale; the message says what was written and how many keys the dump clamped.
TEST_F(Saving, TuningFilesSaveBesideEachOtherUnderTheChosenName) {
    // Each case must produce the four files with the chosen base name and exactly the bytes
    // genusTuning makes for the same line, tonic and key. The message names each file and, where
    // keys were clamped, begins the clamp report. Key 100 clamps more keys (64) than middle C
    // (50).
    struct Case {
        const char* name;
        bool english;
        bool smallGenus; // 1 + 1 komas: every key within the dump's range
        std::optional<int> key;
        const char* chosen;
        const char* base;
        const char* says;
        const char* clamped; // the clamp message's beginning, or nothing
    };
    const Case cases[] = {
        {"offered name, middle C", false, false, 60, "B-T-T_261.63.scl", "B-T-T_261.63",
         "Ayar dosyaları kaydedildi:\n", "50 tuşun frekansı"},
        {"a name of one's own without ending, high key", false, false, 100, "rast", "rast",
         "Ayar dosyaları kaydedildi:\n", "64 tuşun frekansı"},
        {"in English", true, false, 60, "cins.SCL", "cins", "Tuning files saved:\n",
         "Keys whose frequency lies outside what a MIDI tuning can hold: 50;"},
        {"nothing clamped", false, true, 60, "small.scl", "small", "Ayar dosyaları kaydedildi:\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The folder is shared by the cases, and entries() below must list only this case's files.
        emptyFolder();
        if (c.english)
            click("obpDil(1)");
        // With these settings the list's first line is the genus used, hence selectLine(0).
        if (c.smallGenus) {
            type("txbMin", "1");
            type("txbMax", "1");
            type("txbAra", "2");
            type("txbYsk", "0");
            click("chb_nil(0)");
        }
        createAndCompute();
        selectLine(c.smallGenus ? 0 : 3);
        keyAnswer = c.key;
        answer = folder.filePath(c.chosen);
        platform::MessageRecorder messages;
        action("actionSaveTuning")->trigger();
        EXPECT_EQ(keysAsked, 1);
        EXPECT_EQ(keyOffered, 60);
        // The key chooser reuses the save chooser's title.
        EXPECT_EQ(keyTitle, title);
        EXPECT_TRUE(keyLabel.contains("MIDI")) << keyLabel.toStdString();
        EXPECT_EQ(asked, 1);

        // The base drops any ending, including one in capitals like "cins.SCL", and a name without
        // an ending such as "rast" is kept as it is.
        const QString base = QString::fromLatin1(c.base);
        const QStringList names = {base + ".kbm", base + ".scl", base + ".syx", base + ".tun"};
        EXPECT_EQ(entries(), names);
        const auto genus = splitLine(line(c.smallGenus ? 0 : 3).toStdString());
        ASSERT_TRUE(genus.has_value());
        // Builds the expected files from the parsed line with the default tonic. A parse failure
        // stops the case before the comparisons.
        const auto files = genusTuning(*genus, 261.6255653005986, *c.key, c.base);
        ASSERT_TRUE(files.has_value());
        EXPECT_EQ(saved(base + ".scl").toStdString(), files->scl);
        EXPECT_EQ(saved(base + ".kbm").toStdString(), files->kbm);
        EXPECT_EQ(saved(base + ".tun").toStdString(), files->tun);
        EXPECT_EQ(saved(base + ".syx").toStdString(), files->syx);

        ASSERT_EQ(messages.messages.size(), 1);
        const QString text = messages.messages.first();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.says))) << text.toStdString();
        // Each of the four files is named in the message by its native path.
        for (const QString& name : names)
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder.filePath(name))))
                << name.toStdString();
        if (c.clamped != nullptr) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.clamped))) << text.toStdString();
        } else {
            // When nothing is clamped, the test takes the absence of "MIDI" in the message as the
            // absence of a clamp report.
            EXPECT_FALSE(text.contains("MIDI")) << text.toStdString();
        }
    }
}

// Four files that belong together: when one cannot be written, none is left, and the message
// names the one that failed.
TEST_F(Saving, AFailedTuningSaveLeavesNoneOfTheFiles) {
    // In the first case the chosen folder is a regular file. In the others a folder stands where
    // one of the four files should go. Whatever was written before the failure must be gone, so
    // the folder's entries equal the snapshot, and the message must name the file that failed, not
    // the chosen .scl.
    struct Case {
        const char* name;
        const char* chosen;
        const char* folderAt; // a folder in the way of one file
        const char* failed;
        bool english;
        const char* says;
    };
    const Case cases[] = {
        {"into a regular file as folder", "file/x.scl", nullptr, "file/x.scl", false,
         "\"%1\" dosyası kaydedilemedi: "},
        {"a folder where the .tun goes", "x.scl", "x.tun", "x.tun", false,
         "\"%1\" dosyası kaydedilemedi: "},
        {"a folder where the .syx goes, in English", "x.scl", "x.syx", "x.syx", true,
         "The file \"%1\" could not be saved: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        emptyFolder();
        // Creates the empty regular file "file", which the first case tries to use as a folder.
        QFile file(folder.filePath("file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        if (c.folderAt != nullptr) {
            ASSERT_TRUE(QDir(folder.path()).mkpath(c.folderAt));
        }
        // Taken after the obstacles are in place; the save must leave exactly these entries.
        const QStringList before = entries();
        if (c.english)
            click("obpDil(1)");
        createAndCompute();
        selectLine(3);
        answer = folder.filePath(c.chosen);
        platform::MessageRecorder messages;
        action("actionSaveTuning")->trigger();
        ASSERT_EQ(messages.messages.size(), 1);
        const QString prefix =
            QString::fromUtf8(c.says).arg(QDir::toNativeSeparators(folder.filePath(c.failed)));
        EXPECT_TRUE(messages.messages.first().startsWith(prefix))
            << messages.messages.first().toStdString();
        EXPECT_GT(messages.messages.first().size(), prefix.size()); // the reason
        EXPECT_EQ(entries(), before);
        // The folder in the way must stay empty, so no file was written inside it.
        if (c.folderAt != nullptr) {
            EXPECT_TRUE(QDir(folder.filePath(c.folderAt)).isEmpty());
        }
    }
}

} // namespace
} // namespace genus
