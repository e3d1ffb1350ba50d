#include "save_dialog.h"
#include "save_file.h"
#include "save_together.h"
#include "window_language.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Title, filter and suggested name are separate types: a swapped pair does not compile.
static_assert(!std::is_convertible_v<platform::SaveTitle, platform::FileFilter>);
static_assert(!std::is_convertible_v<platform::FileFilter, platform::SuggestedName>);
static_assert(!std::is_convertible_v<platform::SuggestedName, platform::SaveTitle>);
static_assert(!std::is_convertible_v<QString, platform::SaveTitle>);

class Save : public ::testing::Test {
protected:
    void TearDown() override { platform::setLanguage(platform::Language::Turkish); }

    QByteArray contents(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(Save, ReplacesTheOldFileWhole) {
    put("a.csv", QByteArray(10000, 'x'));
    EXPECT_FALSE(platform::saveFile(dir.filePath("a.csv"), "1,2\r\n"));
    EXPECT_EQ(contents("a.csv"), "1,2\r\n");
    EXPECT_EQ(entries(), QStringList{"a.csv"});
}

TEST_F(Save, AStoppedWriteLeavesTheOldFileAndSaysOnlyWhenItFailed) {
    put("a.csv", "old");
    const auto partly = [](QIODevice& out) {
        out.write("new, but not all of it");
        return false;
    };
    EXPECT_FALSE(platform::saveFile(dir.filePath("a.csv"), partly)) << "a cancel is no failure";
    EXPECT_EQ(contents("a.csv"), "old");
    EXPECT_EQ(entries(), QStringList{"a.csv"});
}

TEST_F(Save, AFailureNamesTheFileAndWhyInTheWindowsLanguage) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    put("plain", "x");
    struct Case {
        const char* name;
        const char* path;
        bool english;
        const char* message; // %1 the path, "*" the system's words
    };
    const Case cases[] = {
        {"no such folder", "missing/a.csv", false,
         "\"%1\" dosyası kaydedilemedi: klasör yok.\nVarsa önceki dosya olduğu gibi duruyor."},
        {"a folder by that name", "taken", false,
         "\"%1\" dosyası kaydedilemedi: bu ad bir klasörün.\nVarsa önceki dosya olduğu gibi "
         "duruyor."},
        {"a file as folder", "plain/a.csv", false,
         "\"%1\" dosyası kaydedilemedi: dosya açılamadı (*).\nVarsa önceki dosya olduğu gibi "
         "duruyor."},
        {"in English", "missing/a.csv", true,
         "The file \"%1\" could not be saved: the folder does not exist.\nThe previous file, if "
         "any, is unchanged."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setLanguage(c.english ? platform::Language::English
                                        : platform::Language::Turkish);
        const QString path = dir.filePath(QString::fromUtf8(c.path));
        const auto failure = platform::saveFile(path, "1,2\r\n");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, path);
        const QStringList expected =
            QString::fromUtf8(c.message).arg(QDir::toNativeSeparators(path)).split('*');
        if (expected.size() == 1) {
            EXPECT_EQ(failure->message, expected.front());
        } else {
            EXPECT_TRUE(failure->message.startsWith(expected.front()) &&
                        failure->message.endsWith(expected.back()) &&
                        failure->message.size() > expected.join(QString()).size())
                << failure->message.toStdString();
        }
        EXPECT_EQ(entries(), (QStringList{"plain", "taken"}));
        EXPECT_TRUE(QDir(dir.filePath("taken")).isEmpty());
    }
}

TEST_F(Save, FilesThatBelongTogetherAreAllSavedOrNone) {
    put("x.tun", "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.syx"));
    const auto failure = platform::saveTogether({{dir.filePath("x.scl"), "scl"},
                                                 {dir.filePath("x.tun"), "tun"},
                                                 {dir.filePath("x.syx"), "syx"}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, dir.filePath("x.syx"));
    EXPECT_TRUE(failure->message.startsWith("\"" + QDir::toNativeSeparators(dir.filePath("x.syx")) +
                                            "\" dosyası kaydedilemedi: bu ad bir klasörün."));
    EXPECT_EQ(contents("x.tun"), "old");
    EXPECT_EQ(entries(), (QStringList{"x.syx", "x.tun"}));
}

} // namespace
