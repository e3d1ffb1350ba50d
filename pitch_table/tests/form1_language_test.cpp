/*
 * Checks that Form1 on the shipped table speaks English throughout once switched, that the readout
 * lines and menu texts follow a language change both ways, and that the saved language is used at
 * start-up. It also checks that the language entry sits in the context menus and saves its choice,
 * and that the messages and the save dialog are translated. The fixture moves the pointer by
 * sending mouse events to points of the spiral and selects tonics by pitch index. It restores
 * Turkish afterwards. The helpers read the translation files to decide which untranslated texts a
 * window may still show.
 */
#include "pitch_table/form1.h"

#include "pitch_table/spiral.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/sound_output.h"
#include "platform/test_support/translation_checks.h"
#include "platform/window_language.h"
#include "runtime/language.h"
#include "runtime/test_support/separator.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace pitch_table;
using platform::Language;

namespace {

// The program's and the platform's translation files. Every Turkish–English pair the checks read
// comes from these two.
const QStringList translationFiles{QStringLiteral(RUVIZEZO_TRANSLATIONS),
                                   QStringLiteral(KOMA_PLATFORM_TRANSLATIONS)};

/** The window on the shipped table, read in the program's name so its English texts load. */
struct LanguageFixture : ::testing::Test {
    LanguageFixture() {
        QCoreApplication::setApplicationName(QStringLiteral("Ruvizezo"));
        // The saved choice lives in the test's own folder, never the user's.
        EXPECT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    }
    // Both the current and the saved language go back to Turkish, so the next test starts the same
    // way whatever this one chose.
    ~LanguageFixture() override {
        platform::setLanguage(Language::Turkish);
        platform::saveLanguage(Language::Turkish);
    }

    QLabel* label(const char* name) { return form->findChild<QLabel*>(name); }
    // line(k) reads the label named Labelk, so line(7) is the degree line.
    QString line(int k) { return label(qPrintable(QStringLiteral("Label%1").arg(k)))->text(); }
    void moveOverPitch(int index) {
        // Spiral steps start at firstViewed, so pitch index n is element n - firstViewed. The
        // pointer goes to that step's point p.
        const SpiralPoint p = spiralSteps()[std::size_t(index - firstViewed)].p;
        moveOver(p.x, p.y);
    }
    void moveOver(double x, double y) {
        auto* box = form->findChild<platform::PictureBox*>("Picture1");
        // Spiral points are relative to the picture's contents, so the contents rectangle's offset
        // is added first.
        const QPointF at = QPointF(x, y) + box->contentsRect().topLeft();
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent delivers at once, so the readout has been written when this returns.
        QCoreApplication::sendEvent(box, &move);
    }
    void selectTonic(int index) {
        auto* list = form->findChild<QListWidget*>("List1");
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == index)
                list->setCurrentRow(row);
    }
    void speak(Language language) {
        platform::setLanguage(language);
        // Lets the window handle the language change before any text is read.
        QCoreApplication::processEvents();
    }

    platform::RecordingSoundOutput sound;
    std::unique_ptr<Form1> form;
};

/** The perde names of the table, longest first, as the window shows them. */
QStringList namesOf(const PitchTable& table) {
    QStringList names;
    for (int index = 1; index <= pitchCount; ++index) {
        const PitchRecord& r = table.at(index);
        // Names are stored as Windows-1254 bytes in a fixed field, so they are decoded and trimmed
        // before comparing.
        const QString name =
            platform::fromWindows1254(QByteArray(r.name.data(), qsizetype(r.name.size())))
                .trimmed();
        if (!name.isEmpty())
            names << name;
    }
    // Longest first, so a long name is removed from a line before a shorter name it contains could
    // cut it apart.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names;
}

/**
 * Words of the Turkish source texts that no English text uses: a readout line
 * that has one of them, its names aside, was left in Turkish.
 */
QSet<QString> turkishOnlyWords() {
    QSet<QString> turkish, english;
    // Only words of three or more word characters count, lowercased. Short words would match too
    // freely between the two languages.
    const QRegularExpression word(QStringLiteral("\\w{3,}"));
    for (const QString& path : translationFiles) {
        const auto t = platform::testing::readTranslations(path);
        // The keys are the Turkish source texts and the values are their English texts.
        for (auto it = t.english.cbegin(); it != t.english.cend(); ++it) {
            for (const auto& m : word.globalMatch(it.key()))
                turkish << m.captured().toLower();
            for (const auto& m : word.globalMatch(it.value()))
                english << m.captured().toLower();
        }
    }
    // What remains are the words found only on the Turkish side of some pair.
    return turkish - english;
}

/** The source texts with places, each place any text. */
QList<QRegularExpression> sourcePatterns() {
    QList<QRegularExpression> patterns;
    const QRegularExpression place(QStringLiteral("%\\d"));
    for (const QString& path : translationFiles) {
        const auto t = platform::testing::readTranslations(path);
        for (auto it = t.english.cbegin(); it != t.english.cend(); ++it) {
            if (!it.key().contains(place))
                continue;
            QStringList parts;
            // The literal pieces between places are escaped and joined by ".*". "Derece  %1" thus
            // matches "Derece  " followed by any text, line breaks included.
            for (const QString& part : it.key().split(place))
                parts << QRegularExpression::escape(part);
            patterns << QRegularExpression(QStringLiteral("^%1$").arg(parts.join(".*")),
                                           QRegularExpression::DotMatchesEverythingOption);
        }
    }
    return patterns;
}

} // namespace

TEST_F(LanguageFixture, SpeaksEnglishWholeWithAReadoutShown) {
    form = std::make_unique<Form1>(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    ASSERT_TRUE(form->loaded());
    // Pitch 98 has both main neighbours and a piano key, so every readout line is filled.
    moveOverPitch(98); // both neighbours and a piano key
    const QStringList names = namesOf(form->pitchTable());
    const QSet<QString> turkishWords = turkishOnlyWords();
    // Perde names are names in every language; so are the placeholders no readout has filled.
    const QList<QRegularExpression> turkishPatterns = sourcePatterns();
    // Answers whether a text the check finds untranslated may stay as it is.
    const auto stays = [&](const QString& text) {
        // The language menu's own entries and label names such as "Label3", which no readout has
        // written yet.
        if (text == QLatin1String("Dil / Language") || text == QStringLiteral("Türkçe") ||
            text == QLatin1String("English") ||
            text.contains(QRegularExpression(QStringLiteral("^Label\\d+$"))))
            return true;
        // The check's own matching of "%1" texts misses them: in Turkish, a text put together
        // from a source text is as good as the source.
        if (platform::language() == Language::Turkish &&
            std::any_of(turkishPatterns.begin(), turkishPatterns.end(),
                        [&](const QRegularExpression& p) { return p.match(text).hasMatch(); }))
            return true;
        // Every table name found in the text is cut out, and named records whether any was.
        QString rest = text;
        bool named = false;
        for (const QString& name : names)
            if (rest.contains(name)) {
                rest.remove(name);
                named = true;
            }
        // The frequency line of an unnamed pitch: a number and its unit.
        if (rest.contains(QRegularExpression(QStringLiteral("^[\\s\\d.,]*Hz$"))))
            return true;
        // A text with no name in it and not matched above is taken as left in Turkish.
        if (!named)
            return false;
        // Once the names are removed, any word found only in Turkish marks the line as
        // untranslated.
        for (const auto& m : QRegularExpression(QStringLiteral("\\w{3,}")).globalMatch(rest))
            if (turkishWords.contains(m.captured().toLower()))
                return false;
        return true;
    };
    platform::testing::expectSpeaksEnglishWhole(*form, translationFiles, stays);
}

TEST_F(LanguageFixture, ReadoutLinesInEnglish) {
    form = std::make_unique<Form1>(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    speak(Language::English);
    struct Case {
        const char* name;
        int tonic, index, line;
        const char* text;
    };
    const Case cases[] = {
        {"frequency", 221, 93, 1, "Neva  440.000   Hz"},
        {"main pitch above", 221, 98, 2, "5 koma below Neva"},
        {"main pitch below", 221, 98, 3, "4 koma above Çargah"},
        {"above the tonic", 221, 93, 4, "128 koma, 2898.11 cents above the tonic"},
        {"below the tonic", 124, 177, 4, "53 koma, 1200.00 cents below the tonic"},
        {"on the tonic", 221, 221, 4, "On the tonic"},
        {"piano key", 221, 93, 6, "Piano    A      4     key 49"},
        {"degree", 221, 93, 7, "Degree  93"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tonic is changed before each move, so each case's readout is built against its own
        // tonic.
        selectTonic(c.tonic);
        moveOverPitch(c.index);
        EXPECT_EQ(line(c.line), QString::fromStdString(runtime::testing::localised(c.text)));
    }
}

TEST_F(LanguageFixture, OpensInTheSavedLanguageAndFollowsAChange) {
    // The English choice is saved first. startLanguage with no override must then pick it up
    // before the window is built.
    platform::saveLanguage(Language::English);
    ASSERT_EQ(runtime::savedLanguage(), runtime::Language::English);
    platform::setLanguage(platform::startLanguage(std::nullopt));
    form = std::make_unique<Form1>(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    auto* list = form->findChild<QListWidget*>("List1");
    struct Case {
        const char* name;
        std::function<QString()> text;
        const char* turkish;
        const char* english;
    };
    const Case cases[] = {
        {"caption", [&] { return form->windowTitle(); }, "Perde tablosu", "Pitch table"},
        {"header item", [&] { return list->item(0)->text(); }, "     KARAR SESI", "     TONIC"},
        {"length", [&] { return label("Label11")->text(); }, "süre = 1 saniye", "duration = 1 s"},
        {"length in the frame", [&] { return line(4); }, "Süre = 1 saniye", "Duration = 1 s"},
        {"action", [&] { return form->findChild<QAction*>("actionSaveScl")->text(); },
         "Scala dosyası olarak kaydet…", "Save as Scala file…"},
        {"tuning files", [&] { return form->findChild<QAction*>("actionSaveTuning")->text(); },
         "Ayar dosyaları olarak kaydet…", "Save as tuning files…"},
        {"table on keys",
         [&] { return form->findChild<QAction*>("actionSaveTableTuning")->text(); },
         "Tablonun perdeleri tuşlara…", "Table pitches on keys…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.english));
    }
    speak(Language::Turkish);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.turkish));
    }

    // A readout, shown or hidden since, and a dragged length are written again too.
    moveOverPitch(98);
    speak(Language::English);
    EXPECT_EQ(line(7), "Degree  98");
    // The point (5, 5) moves the pointer away from pitch 98. The Turkish check that follows shows
    // the readout lines are rewritten there too.
    moveOver(5, 5);
    speak(Language::Turkish);
    EXPECT_EQ(line(2), "Neva perdesinden 5 koma pestte");
    auto* bar = form->findChild<QScrollBar*>("HScroll1");
    bar->setSliderDown(true);
    bar->setSliderPosition(3);
    speak(Language::English);
    EXPECT_EQ(line(4), "duration = 3 s");
    EXPECT_EQ(line(7), "Degree  98");
    bar->setSliderDown(false);
}

TEST_F(LanguageFixture, LanguageEntryInEveryContextMenuChoosesAndKeeps) {
    form = std::make_unique<Form1>(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    auto* list = form->findChild<QListWidget*>("List1");
    // The window and the tonic list both use actions-based context menus, and each must carry the
    // language entry.
    for (QWidget* w : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(list)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> actions = w->actions();
        EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](QAction* a) {
            return a->objectName() == QLatin1String("actionLanguage");
        }));
    }
    auto* english = form->findChild<QAction*>("actionLanguage_en");
    ASSERT_NE(english, nullptr);
    // Triggering the entry both switches the window and saves the choice.
    english->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->windowTitle(), "Pitch table");
    EXPECT_EQ(runtime::savedLanguage(), runtime::Language::English);
}

TEST_F(LanguageFixture, MessagesAndTheSaveDialogInEnglish) {
    speak(Language::English);
    platform::MessageRecorder messages;
    // The window is built after English is set, so its load message is already in English.
    Form1 missing(QStringLiteral(RUVIZEZO_DATA_DIR "/no_such_arel.dat"), &sound);
    EXPECT_EQ(messages.messages, QStringList{"file not loaded or file not found"});

    messages.messages.clear();
    QStringList asked;
    form = std::make_unique<Form1>(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound,
                                   [&](QWidget*, const platform::SaveRequest& request) {
                                       asked << request.title + " | " + request.filter;
                                       // Returning an empty path stands for a cancelled dialog, so
                                       // the first save writes nothing.
                                       return QString(); // cancelled
                                   });
    auto* save = form->findChild<QAction*>("actionSaveScl");
    selectTonic(124);
    save->trigger();
    EXPECT_EQ(asked, QStringList{"Save as Scala file | Scala files (*.scl);;All files (*)"});
    selectTonic(9); // Tiz Muhayyer: no octave above it in the table
    save->trigger();
    // The refusal comes before any dialog, so only this one message is recorded.
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages.front().startsWith("The table holds no octave above the tonic"))
        << messages.messages.front().toStdString();
}
