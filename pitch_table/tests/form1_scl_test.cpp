/*
 * Tests Form1's Scala save through real clicks and key presses on a shown, active window. It
 * checks where the action appears and when it is enabled, and that saving the octave above Rast
 * writes exactly the reference file. It also checks that a tonic without a full octave above it is
 * refused before any dialog, and that a failed write names the file and leaves nothing behind. The
 * save dialog is replaced by a lambda that records each request and returns the answer field.
 */
#include "pitch_table/form1.h"

#include "platform/message_box.h"
#include "platform/sound_output.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pitch_table;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveSclTest : public ::testing::Test {
protected:
    SaveSclTest()
        : form(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound,
               [this](QWidget*, const platform::SaveRequest& request) {
                   // The record includes the suggested name, "Rast.scl" when the tonic is Rast.
                   asked << request.title + " | " + request.filter + " | " + request.suggested;
                   return answer;
               }) {
        form.show();
        form.activateWindow();
        // Key presses and clicks reach the form only once its window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QListWidget* list() { return form.findChild<QListWidget*>("List1"); }
    QAction* action() { return form.findChild<QAction*>("actionSaveScl"); }

    /** Clicks the list item of a tonic; index 0 is the header item. */
    void selectTonic(int index) {
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->data(Qt::UserRole).toInt() == index) {
                // The item is scrolled into view first, so its rectangle lies in the viewport
                // where the click lands.
                list()->scrollToItem(list()->item(row));
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                                  list()->visualItemRect(list()->item(row)).center());
                return;
            }
        // Marks the test failed and returns, when no row holds that pitch index.
        FAIL() << "no list item for " << index;
    }
    void pressSave() {
        // Ctrl+S is sent to the list, which must have focus for the shortcut to fire.
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_S, Qt::ControlModifier);
    }
    QStringList filesInDir() const {
        // "." and ".." are left out, so an untouched folder gives an empty list.
        return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    QTemporaryDir dir;
    QString answer; // the file "chosen" in the save dialog; empty: cancelled
    QStringList asked;
    platform::RecordingSoundOutput sound;
    Form1 form;
};

TEST_F(SaveSclTest, InTheTonicListsContextMenuWhenATonicIsSelected) {
    ASSERT_NE(action(), nullptr);
    EXPECT_EQ(list()->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_FALSE(list()->actions().isEmpty());
    EXPECT_EQ(list()->actions().front(), action()) << "first, before the language";
    EXPECT_EQ(action()->text(), "Scala dosyası olarak kaydet…");
    EXPECT_EQ(action()->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_TRUE(action()->isEnabled()) << "start-up selects the lowest main pitch";
    // A click on the header row, which holds pitch index 0.
    selectTonic(0);
    EXPECT_FALSE(action()->isEnabled()) << "the header item names no tonic";
    selectTonic(124);
    EXPECT_TRUE(action()->isEnabled());
}

TEST_F(SaveSclTest, SavesTheOctaveAboveTheTonicAsUtf8) {
    selectTonic(124); // Rast
    answer = dir.filePath("rast.scl");
    pressSave();
    EXPECT_EQ(asked,
              QStringList{"Scala dosyası olarak kaydet | Scala dosyaları (*.scl);;Tüm dosyalar (*) "
                          "| Rast.scl"});
    // The written bytes must equal the reference file exactly.
    EXPECT_EQ(contents(answer), contents(KOMA_TEST_DATA_DIR "/rast.scl"));
    // Only the chosen file remains, with no other file left beside it.
    EXPECT_EQ(filesInDir(), QStringList{"rast.scl"});
}

TEST_F(SaveSclTest, RefusesATonicWhoseOctaveLeavesTheTable) {
    // Tiz Buselik, index 53: the table ends 52 pitches above it.
    selectTonic(53);
    platform::MessageRecorder recorder;
    answer = dir.filePath("x.scl");
    pressSave();
    EXPECT_EQ(recorder.messages,
              QStringList{"\"Tiz Buselik\" karar sesinin bir oktav yukarısı tabloda yok: üstünde "
                          "yalnız 52 perde var. Daha pest bir karar sesi seçin."});
    // The dialog was never asked, and no file was written.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(filesInDir().isEmpty());
}

TEST_F(SaveSclTest, FailedSaveNamesTheFileAndLeavesNoneBehind) {
    selectTonic(124);
    // A folder that cannot be written to, even by an administrator: it is a file.
    QFile notAFolder(dir.filePath("olcek"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    answer = dir.filePath("olcek/rast.scl");
    platform::MessageRecorder recorder;
    // The action is triggered directly here rather than through the shortcut.
    action()->trigger();
    ASSERT_EQ(recorder.messages.size(), 1);
    // The message starts with the answered path in native separators, then the reason.
    EXPECT_TRUE(recorder.messages.front().startsWith("\"" + QDir::toNativeSeparators(answer) +
                                                     "\" dosyası kaydedilemedi: dosya açılamadı ("))
        << recorder.messages.front().toStdString();
    // Only the blocking file remains, so the failed save left no file of its own.
    EXPECT_EQ(filesInDir(), QStringList{"olcek"});
}

} // namespace
