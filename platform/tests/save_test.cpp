/*
 * Tests saving. saveFile writes bytes or a writer's output to a path and returns an optional
 * failure carrying the path and a message; saveTogether writes a set of files so that either all
 * are replaced or every earlier one is kept byte for byte. Messages follow setLanguage, which each
 * test's TearDown sets back to Turkish. On systems other than Windows, FileSizeLimit uses
 * RLIMIT_FSIZE so that a write fails partway through. Every test also checks that no stray entries
 * are left in the folder.
 */
#include "platform/save_dialog.h"
#include "platform/save_file.h"
#include "platform/save_together.h"
#include "platform/window_language.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <type_traits>
#include <utility>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// Title, filter and suggested name are separate types: a swapped pair does not compile.
static_assert(!std::is_convertible_v<platform::SaveTitle, platform::FileFilter>);
static_assert(!std::is_convertible_v<platform::FileFilter, platform::SuggestedName>);
static_assert(!std::is_convertible_v<platform::SuggestedName, platform::SaveTitle>);
// A plain QString must be wrapped explicitly, so each call site states which of the three it
// passes.
static_assert(!std::is_convertible_v<QString, platform::SaveTitle>);

// Each test gets a fresh temporary folder. contents() gives "(none)" for a file that cannot be
// opened, and entries() lists everything but . and .., so leftover temporary files show up.
class Save : public ::testing::Test {
protected:
    // The failure-message test switches to English, and the other tests expect Turkish texts, so
    // the language is reset after each test.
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
    // An empty result means success. The 5 new bytes must replace all 10000 old ones, with no tail
    // of the old file left behind.
    EXPECT_FALSE(platform::saveFile(dir.filePath("a.csv"), "1,2\r\n"));
    EXPECT_EQ(contents("a.csv"), "1,2\r\n");
    EXPECT_EQ(entries(), QStringList{"a.csv"});
}

TEST_F(Save, AStoppedWriteLeavesTheOldFileAndSaysOnlyWhenItFailed) {
    put("a.csv", "old");
    // The writer stops after a partial write by returning false: saveFile keeps the old file and
    // reports no failure.
    const auto partly = [](QIODevice& out) {
        out.write("new, but not all of it");
        return false;
    };
    EXPECT_FALSE(platform::saveFile(dir.filePath("a.csv"), partly)) << "a cancel is no failure";
    EXPECT_EQ(contents("a.csv"), "old");
    EXPECT_EQ(entries(), QStringList{"a.csv"});
}

// Three ways to fail: the parent folder is missing, the name is a folder, or a file stands where a
// folder should be. The template is split at '*', so in the third case the system's own words are
// checked only for being non-empty.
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
        // The message shows the path with native separators, while failure->path keeps the form it
        // was given.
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
        // No temporary file may remain after any attempt, and the folder named taken must stay
        // empty.
        EXPECT_EQ(entries(), (QStringList{"plain", "taken"}));
        EXPECT_TRUE(QDir(dir.filePath("taken")).isEmpty());
    }
}

TEST_F(Save, FilesThatBelongTogetherAreAllSavedOrNone) {
    put("x.tun", "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.syx"));
    // x.syx is a folder, so the third file cannot be placed: x.scl, which did not exist, must not
    // appear, and x.tun keeps "old".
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

#ifdef _WIN32
// Windows has no limit on the size a process may write: the cases that need
// one run only elsewhere.
class FileSizeLimit {
public:
    // Tests read available to skip the cases that need a size limit.
    static constexpr bool available = false;
    static constexpr long long none = -1;
    // Takes an argument like the other version, so the tests compile unchanged.
    explicit FileSizeLimit(long long) {}
};
#else
/** Holds the size a file of this process may reach, and back on leaving. */
class FileSizeLimit {
public:
    static constexpr bool available = true;
    static constexpr rlim_t none = RLIM_INFINITY;
    // The old limit is saved first so that the destructor can restore it. Only the soft limit
    // rlim_cur is lowered, which leaves the hard limit free to raise it back. Without ignoring
    // SIGXFSZ, exceeding the limit would end the process instead of failing the write.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // a write past it fails instead
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Copying is deleted, so the restore runs exactly once, when the scope that saves under the
    // limit ends.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};
#endif

// Each case first writes x.scl, with a NUL and a 0xff byte so it is checked byte for byte, and
// x.tun, then saves three files of which only the third fails. In the size case the 1000-byte
// limit lets the 7-byte new files through but stops the 5000-byte x.syx partway.
TEST_F(Save, ASetThatFailsLateKeepsTheEarlierFilesByteForByte) {
    // The third file fails after the first two could be put in place: its path is a
    // folder, or it is larger than the process may write (seen only as its bytes go out).
    const QByteArray earlierScl("! x.scl\r\nearlier\r\n\0\xff", 20);
    const QByteArray earlierTun("; earlier\n");
    struct Case {
        const char* name;
        bool folder;
    };
    const Case cases[] = {{"the third is a folder", true}, {"the third is too large", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where no size limit exists, this case is passed over rather than failed.
        if (!c.folder && !FileSizeLimit::available)
            continue;
        QTemporaryDir here;
        const auto path = [&](const char* name) { return here.filePath(QString::fromUtf8(name)); };
        for (const auto& [name, bytes] : {std::pair{"x.scl", earlierScl}, {"x.tun", earlierTun}}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        if (c.folder) {
            ASSERT_TRUE(QDir(here.path()).mkdir("x.syx"));
        }
        std::optional<platform::SaveTogetherFailure> failure;
        {
            // The limit lives only for this block, so the reads below and the removal of the
            // temporary folder are not restricted.
            const FileSizeLimit limit(c.folder ? FileSizeLimit::none : 1000);
            failure = platform::saveTogether({{path("x.scl"), "new scl"},
                                              {path("x.tun"), "new tun"},
                                              {path("x.syx"), QByteArray(5000, 's')}});
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, path("x.syx"));
        const auto read = [&](const char* name) {
            QFile file(path(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
        };
        EXPECT_EQ(read("x.scl"), earlierScl);
        EXPECT_EQ(read("x.tun"), earlierTun);
        const QStringList left =
            QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // In the size case nothing of x.syx may remain; in the folder case the folder itself is
        // still there.
        EXPECT_EQ(left, c.folder ? (QStringList{"x.scl", "x.syx", "x.tun"})
                                 : (QStringList{"x.scl", "x.tun"}));
    }
}

// A 5000-byte write under a 1000-byte limit must be reported as a failure, leave "earlier" in
// place and leave no partial file beside it.
TEST_F(Save, AFileTooLargeToWriteKeepsTheEarlierOne) {
    if (!FileSizeLimit::available)
        GTEST_SKIP() << "Windows cannot limit the size a process may write";
    put("a.syx", "earlier");
    std::optional<platform::SaveFailure> failure;
    {
        const FileSizeLimit limit(1000);
        failure = platform::saveFile(dir.filePath("a.syx"), QByteArray(5000, 's'));
    }
    ASSERT_TRUE(failure) << "a cut-off file reported as saved";
    EXPECT_EQ(contents("a.syx"), "earlier");
    EXPECT_EQ(entries(), QStringList{"a.syx"});
}

TEST_F(Save, ASetReplacesTheEarlierFilesAndLeavesNothingBeside) {
    put("x.scl", "earlier");
    // With nothing failing the result is empty: x.scl is replaced, x.tun is created, and no
    // temporary names remain.
    ASSERT_FALSE(
        platform::saveTogether({{dir.filePath("x.scl"), "scl"}, {dir.filePath("x.tun"), "tun"}}));
    EXPECT_EQ(contents("x.scl"), "scl");
    EXPECT_EQ(contents("x.tun"), "tun");
    EXPECT_EQ(entries(), (QStringList{"x.scl", "x.tun"}));
}

} // namespace
