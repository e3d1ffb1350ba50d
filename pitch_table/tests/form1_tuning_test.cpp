/*
 * Drives the window's two tuning saves (the octave above a tonic, and the table's pitches on keys)
 * end to end through its list actions. It checks the questions asked, the files written and the
 * message shown. The fixture builds Form1 with two injected choosers that log each ask into asked
 * or askedKey and answer from answer and key, so a test sets those fields before triggering an
 * action. A tonic is picked by the list row carrying its table index. Expected file contents come
 * from octaveTuning or tableTuning run on the window's own table, and messages are caught by a
 * platform::MessageRecorder made just before each trigger.
 */
#include "pitch_table/form1.h"

#include "pitch_table/scala_export.h"
#include "pitch_table/tuning_export.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/sound_output.h"
#include "platform/window_language.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

using namespace pitch_table;

namespace {

constexpr int rast = 124;

// A file that cannot be opened reads as empty bytes, so a missing output fails the comparison
// instead of stopping the test.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the string byte for byte with no text decoding, so Windows-1254 or binary output compares
// exactly.
QByteArray bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

/** The window on a table, with both choosers answering as a test says and recording the asks. */
class TuningSaveTest : public ::testing::Test {
protected:
    // Every test starts on the shipped data file; openEdited replaces the window when a test needs
    // altered frequencies.
    TuningSaveTest() { open(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat")); }

    // Both lambdas capture this and read answer and key when the window asks, not when it is
    // built, so a test can change them between triggers.
    void open(const QString& dataFile) {
        form = std::make_unique<Form1>(
            dataFile, &sound,
            [this](QWidget*, const platform::SaveRequest& request) {
                // One entry per file dialog, as title, filter and suggested name joined by " | ",
                // compared by the tests as whole strings.
                asked << request.title + " | " + request.filter + " | " + request.suggested;
                // An empty answer stands for Cancel and returns a null string; otherwise the name
                // is resolved inside dir, so "a/rast.scl" lands in dir's subfolder a.
                return answer.isEmpty() ? QString() : dir.filePath(answer);
            },
            [this](QWidget*, const QString& title, const QString& label, int suggested) {
                // The suggested key is logged as text, which is where the trailing 60 of
                // octaveAsks and tableAsks comes from.
                askedKey << title + " | " + label + " | " +
                                QString::fromStdString(std::to_string(suggested));
                return key;
            });
    }
    /** The shipped table with some frequencies changed, as a hand-edited file could have them. */
    void openEdited(std::initializer_list<std::pair<int, float>> frequencies) {
        PitchTable t = decodeTable(*readFileBytes(RUVIZEZO_DATA_DIR "/arel.dat"));
        // Indices are table indices from 1 to 229; at() throws outside them.
        for (const auto& [index, hz] : frequencies)
            t.at(index).frequency = hz;
        QFile file(data.filePath("arel.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes(encodeTable(t)));
        file.close();
        platform::MessageRecorder startUp; // a damaged record is reported at start-up
        open(file.fileName());
    }

    QListWidget* list() { return form->findChild<QListWidget*>("List1"); }
    QAction* action(const char* name) { return form->findChild<QAction*>(name); }
    // Rows are matched by their UserRole data rather than by position, because row numbers are not
    // table indices; index 0 picks the item that is no real tonic.
    void selectTonic(int index) {
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->data(Qt::UserRole).toInt() == index) {
                list()->setCurrentRow(row);
                return;
            }
        // FAIL() ends only this helper, so the calling test goes on with the selection unchanged.
        FAIL() << "no list item for " << index;
    }
    // Subfolders are listed too, so an emptiness check catches a folder left by a save as well as
    // a file.
    QStringList filesInDir() const {
        return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
    }

    // dir receives the saves and is new for each test, as gtest builds a fresh fixture per test;
    // data only holds edited tables.
    QTemporaryDir dir, data;
    QString answer;              // the name "chosen" in the save dialog; empty: cancelled
    std::optional<int> key = 60; // the key "chosen"; nothing: cancelled
    QStringList asked, askedKey;
    platform::RecordingSoundOutput sound;
    std::unique_ptr<Form1> form;
};

// Expected key-question logs: the action's title, the question text and the suggested key 60.
const char* const octaveAsks = "Ayar dosyaları olarak kaydet | Karar sesinin çalınacağı MIDI "
                               "tuşu (60: orta Do): | 60";
const char* const tableAsks = "Tablonun perdeleri tuşlara | Karar sesinin çalınacağı MIDI tuşu "
                              "(60: orta Do): | 60";

// The Scala save comes first among the list's actions and the two tuning saves follow it. All
// three are off while index 0 is selected and on for a real tonic.
TEST_F(TuningSaveTest, TwoActionsAfterTheScalaSaveEnabledAsItIs) {
    const QList<QAction*> actions = list()->actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions[0], action("actionSaveScl"));
    EXPECT_EQ(actions[1], action("actionSaveTuning"));
    EXPECT_EQ(actions[2], action("actionSaveTableTuning"));
    EXPECT_EQ(actions[1]->text(), "Ayar dosyaları olarak kaydet…");
    EXPECT_EQ(actions[2]->text(), "Tablonun perdeleri tuşlara…");
    for (int tonic : {0, rast}) {
        SCOPED_TRACE(tonic);
        selectTonic(tonic);
        for (QAction* a : actions.mid(0, 3))
            EXPECT_EQ(a->isEnabled(), tonic != 0) << a->objectName().toStdString();
    }
}

// Each case fixes tonic, key and chosen name, then compares the asks, the message and every file
// with what the core functions give for the same tonic and key. The chosen ending is dropped
// whatever it is: "b/yegah" has none and "d/tiz.SYX" names the dump in capitals, yet both give
// lower-case endings on the base.
TEST_F(TuningSaveTest, WritesEveryFileUnderTheChosenName) {
    struct Case {
        const char* name;
        const char* action;
        int tonic, key;
        const char* answer;
        const char* base;
        const char* asks;
        const char* dialog;
        const char* message;
    };
    // Worked key ranges: from Rast (124) on key 60, the 123 pitches above would run past key 127,
    // so the message gives 60 to 127. Tonic 53 on key 0 has only 52 pitches above it, giving keys
    // 0 to 52.
    const Case cases[] = {
        {"the octave from Rast on middle C", "actionSaveTuning", rast, 60, "a/rast.scl", "rast",
         octaveAsks,
         "Ayar dosyaları olarak kaydet | Scala dosyaları (*.scl);;Tüm dosyalar (*) | Rast.scl",
         "Kaydedildi: rast.scl, rast.kbm, rast.tun, rast.syx."},
        {"the octave, a name typed without its ending, key 48", "actionSaveTuning", 146, 48,
         "b/yegah", "yegah", octaveAsks,
         "Ayar dosyaları olarak kaydet | Scala dosyaları (*.scl);;Tüm dosyalar (*) | Yegah.scl",
         "Kaydedildi: yegah.scl, yegah.kbm, yegah.tun, yegah.syx."},
        {"the table from Rast on middle C", "actionSaveTableTuning", rast, 60, "c/rast.tun", "rast",
         tableAsks,
         "Tablonun perdeleri tuşlara | AnaMark ayar dosyaları (*.tun);;Tüm dosyalar (*) | Rast.tun",
         "Kaydedildi: rast.tun, rast.syx.\nTablonun perdeleri 60 ile 127 arasındaki tuşlarda; "
         "öteki tuşlar olağan ayarında."},
        {"the table from a tonic with no octave above it, chosen as the dump, key 0",
         "actionSaveTableTuning", 53, 0, "d/tiz.SYX", "tiz", tableAsks,
         "Tablonun perdeleri tuşlara | AnaMark ayar dosyaları (*.tun);;Tüm dosyalar (*) | "
         "Tiz Buselik.tun",
         "Kaydedildi: tiz.tun, tiz.syx.\nTablonun perdeleri 0 ile 52 arasındaki tuşlarda; öteki "
         "tuşlar olağan ayarında."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        askedKey.clear();
        // The answer's folder is made before the save, so the listing below holds only this case's
        // set.
        const QString folder = QFileInfo(dir.filePath(c.answer)).path();
        ASSERT_TRUE(QDir().mkpath(folder));
        selectTonic(c.tonic);
        answer = c.answer;
        key = c.key;
        platform::MessageRecorder recorder;
        action(c.action)->trigger();
        EXPECT_EQ(askedKey, QStringList{c.asks});
        EXPECT_EQ(asked, QStringList{c.dialog});
        EXPECT_EQ(recorder.messages, QStringList{c.message});
        const QString base = QDir(folder).filePath(c.base);
        const std::string name = c.base;
        const QString qname = c.base;
        // The octave save must write exactly four files, the table save exactly two.
        if (QLatin1String(c.action) == QLatin1String("actionSaveTuning")) {
            // The Scala file name is passed with the lower-case base the window saved under, since
            // the .scl content depends on it.
            const OctaveTuning core =
                octaveTuning(form->pitchTable(), c.tonic, c.key, name + ".scl", name);
            EXPECT_EQ(
                QDir(folder).entryList(QDir::Files, QDir::Name),
                QStringList({qname + ".kbm", qname + ".scl", qname + ".syx", qname + ".tun"}));
            // The saved .scl is UTF-8 while octaveTuning gives Windows-1254 text, so the expected
            // bytes are converted; .kbm and .tun are compared as produced.
            EXPECT_EQ(contents(base + ".scl"), platform::fromWindows1254(bytes(core.scl)).toUtf8());
            EXPECT_EQ(contents(base + ".kbm"), bytes(core.kbm));
            EXPECT_EQ(contents(base + ".tun"), bytes(core.tun));
            // The dump is compared through tuning::bytesText applied to the core's bytes.
            EXPECT_EQ(contents(base + ".syx"), bytes(tuning::bytesText(core.syx.bytes)));
        } else {
            const TableTuning core = tableTuning(form->pitchTable(), c.tonic, c.key, name);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
                      QStringList({qname + ".syx", qname + ".tun"}));
            EXPECT_EQ(contents(base + ".tun"), bytes(core.tun));
            EXPECT_EQ(contents(base + ".syx"), bytes(tuning::bytesText(core.syx.bytes)));
        }
    }
    // The octave's scale is the Scala save's, word for word.
    EXPECT_EQ(contents(dir.filePath("a/rast.scl")), contents(KOMA_TEST_DATA_DIR "/rast.scl"));
}

// The key question comes before the file dialog. Cancelling the key means no file dialog at all,
// and cancelling the file dialog follows one ask; either way there is no message and no file.
TEST_F(TuningSaveTest, CancellingEitherQuestionWritesNothing) {
    selectTonic(rast);
    struct Case {
        const char* name;
        const char* action;
        std::optional<int> key;
        const char* answer;
        int fileAsks;
    };
    const Case cases[] = {
        {"octave, key cancelled", "actionSaveTuning", std::nullopt, "rast.scl", 0},
        {"octave, file cancelled", "actionSaveTuning", 60, "", 1},
        {"table, key cancelled", "actionSaveTableTuning", std::nullopt, "rast.tun", 0},
        {"table, file cancelled", "actionSaveTableTuning", 60, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        key = c.key;
        answer = c.answer;
        platform::MessageRecorder recorder;
        action(c.action)->trigger();
        EXPECT_EQ(asked.size(), c.fileAsks);
        EXPECT_TRUE(recorder.messages.isEmpty());
        EXPECT_TRUE(filesInDir().isEmpty());
    }
}

// Each case makes one output impossible to write, either with a plain file named olcek standing
// where a folder is needed or with a folder taking an output's name. It expects a single message
// naming that path, and a folder left exactly as it was before the save.
TEST_F(TuningSaveTest, AFailedSaveNamesTheFileAndLeavesNone) {
    selectTonic(rast);
    struct Case {
        const char* name;
        const char* action;
        const char* answer;
        const char* blocker; // a folder where a file should go; "olcek" is a file
        const char* failing;
    };
    const Case cases[] = {
        {"octave into a folder that is a file", "actionSaveTuning", "olcek/rast.scl", nullptr,
         "olcek/rast.scl"},
        {"octave whose mapping cannot be written", "actionSaveTuning", "rast.scl", "rast.kbm",
         "rast.kbm"},
        {"octave whose dump cannot be written", "actionSaveTuning", "rast.scl", "rast.syx",
         "rast.syx"},
        {"table whose dump cannot be written", "actionSaveTableTuning", "rast.tun", "rast.syx",
         "rast.syx"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a folder of its own.
        const QString sub = QStringLiteral("case%1").arg(++n);
        const QDir folder(dir.filePath(sub));
        ASSERT_TRUE(folder.mkpath("."));
        QFile notAFolder(folder.filePath("olcek"));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        // A folder under an output's name makes opening that output for writing fail.
        if (c.blocker) {
            ASSERT_TRUE(folder.mkdir(c.blocker));
        }
        // A file of the set that is already there is kept as it was.
        QFile old(folder.filePath("rast.tun"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // The snapshot holds olcek, any blocker and the old rast.tun, so any file added or removed
        // by the save shows up as a difference.
        const QStringList before = folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        answer = sub + "/" + c.answer;
        platform::MessageRecorder recorder;
        action(c.action)->trigger();
        ASSERT_EQ(recorder.messages.size(), 1);
        // The message quotes the path with the platform's separators, so the expected start is
        // built the same way.
        const QString failing = QDir::toNativeSeparators(folder.filePath(c.failing));
        EXPECT_TRUE(
            recorder.messages.front().startsWith("\"" + failing + "\" dosyası kaydedilemedi: "))
            << recorder.messages.front().toStdString();
        EXPECT_EQ(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        EXPECT_EQ(contents(folder.filePath("rast.tun")), "old");
    }
}

// With 53 indices to an octave, the octave above tonic 53 would be index 0, outside the table.
// Tonic 102's frequency is made NaN. Both refusals come before any question, so there is no key
// ask, no file ask and no file.
TEST_F(TuningSaveTest, OctaveRefusedWhereTheTableCannotGiveIt) {
    openEdited({{102, std::numeric_limits<float>::quiet_NaN()}});
    answer = "x.scl";
    struct Case {
        const char* name;
        int tonic;
        const char* message;
    };
    const Case cases[] = {
        {"no octave above Tiz Buselik", 53,
         "\"Tiz Buselik\" karar sesinin bir oktav yukarısı tabloda yok: üstünde yalnız 52 perde "
         "var. Daha pest bir karar sesi seçin."},
        {"a tonic without a frequency", 102,
         "\"Çargah\" karar sesinin frekansı yok: veri dosyası bozuk. Başka bir karar sesi seçin."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectTonic(c.tonic);
        platform::MessageRecorder recorder;
        action("actionSaveTuning")->trigger();
        EXPECT_EQ(recorder.messages, QStringList{c.message});
        EXPECT_TRUE(askedKey.isEmpty());
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_TRUE(filesInDir().isEmpty());
    }
}

TEST_F(TuningSaveTest, SaysHowManyKeysTheDumpClamped) {
    // An edited table: Rast far above its place, and one pitch above it beyond any MIDI tuning.
    openEdited({{rast, 10000.0f}, {rast - 2, 20000.0f}});
    selectTonic(rast);
    // The expected count comes from octaveTuning itself rather than a written number, and is
    // asserted above one so it differs from the table save's count of exactly one.
    const int clamped = octaveTuning(form->pitchTable(), rast, 60, "x.scl", "x").syx.clamped;
    ASSERT_GT(clamped, 1);
    struct Case {
        const char* name;
        const char* action;
        const char* answer;
        QString message;
    };
    const Case cases[] = {
        {"octave", "actionSaveTuning", "o.scl",
         "Kaydedildi: o.scl, o.kbm, o.tun, o.syx.\n" +
             QString::fromStdString(std::to_string(clamped)) +
             " tuşun frekansı bir MIDI ayarının tutabildiğinin dışında: .syx dosyasında en yakın "
             "sınıra çekildi."},
        {"table", "actionSaveTableTuning", "t.tun",
         "Kaydedildi: t.tun, t.syx.\nTablonun perdeleri 60 ile 127 arasındaki tuşlarda; öteki "
         "tuşlar olağan ayarında.\n1 tuşun frekansı bir MIDI ayarının tutabildiğinin dışında: "
         ".syx dosyasında en yakın sınıra çekildi."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.answer;
        platform::MessageRecorder recorder;
        action(c.action)->trigger();
        EXPECT_EQ(recorder.messages, QStringList{c.message});
    }
}

// Switches the window to English and checks that both questions, dialogs and messages come out in
// English, laid out as the Turkish ones are.
TEST_F(TuningSaveTest, AsksAndAnswersInEnglish) {
    QCoreApplication::setApplicationName(QStringLiteral("Ruvizezo")); // whose English texts load
    struct BackToTurkish {
        ~BackToTurkish() { platform::setLanguage(platform::Language::Turkish); }
    } back; // for the tests after this one, even when it fails
    platform::setLanguage(platform::Language::English);
    // Pending events are handled before any action is triggered, so whatever the language switch
    // posted reaches the window first.
    QCoreApplication::processEvents();
    selectTonic(rast);
    struct Case {
        const char* name;
        const char* action;
        const char* answer;
        const char* asks;
        const char* dialog;
        const char* message;
    };
    const Case cases[] = {
        {"octave", "actionSaveTuning", "rast.scl",
         "Save as tuning files | MIDI key to play the tonic on (60: middle C): | 60",
         "Save as tuning files | Scala files (*.scl);;All files (*) | Rast.scl",
         "Saved: rast.scl, rast.kbm, rast.tun, rast.syx."},
        {"table", "actionSaveTableTuning", "rast.tun",
         "Table pitches on keys | MIDI key to play the tonic on (60: middle C): | 60",
         "Table pitches on keys | AnaMark tuning files (*.tun);;All files (*) | Rast.tun",
         "Saved: rast.tun, rast.syx.\nThe table's pitches are on keys 60 to 127; the other keys "
         "keep the usual tuning."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        askedKey.clear();
        answer = c.answer;
        platform::MessageRecorder recorder;
        action(c.action)->trigger();
        EXPECT_EQ(askedKey, QStringList{c.asks});
        EXPECT_EQ(asked, QStringList{c.dialog});
        EXPECT_EQ(recorder.messages, QStringList{c.message});
    }
}

} // namespace
