// The window in Turkish and in English: every text translated, the choice
// kept for the suite, captions whole in both languages.
#include "fret_calculator/form1.h"

#include "fret_calculator/template_pdf.h"
#include "platform/message_box.h"
#include "platform/test_support/translation_checks.h"
#include "platform/window_language.h"
#include "runtime/language.h"
#include "runtime/test_support/separator.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::Language;
using runtime::testing::localised;

QString fixture(const char* name) {
    return QStringLiteral(KOMA_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

std::string str(const QString& s) {
    return s.toStdString();
}

void speak(Language language) {
    platform::setLanguage(language);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

/**
 * The program's name (which names its English texts) and a settings folder of
 * the test's own, both put back afterwards; the window speaks Turkish again.
 */
class Form1Language : public ::testing::Test {
protected:
    Form1Language()
        : m_name(QCoreApplication::applicationName())
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        QCoreApplication::setApplicationName(QStringLiteral("Mirefa"));
        qputenv("XDG_CONFIG_HOME", m_settings.path().toLocal8Bit());
    }
    ~Form1Language() override {
        speak(Language::Turkish);
        QCoreApplication::setApplicationName(m_name);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QTemporaryDir m_settings;

private:
    QString m_name;
    QByteArray m_config;
    bool m_hadConfig;
};

/** The window with a scale loaded and the bar on a fret, as a user sees it. */
struct LoadedWindow {
    explicit LoadedWindow(const char* scale = "twenty.scl")
        : window([scale](QWidget*, const QString&, const QString&, const QString&) {
            return fixture(scale);
        }) {
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>("C_dizi_ac"), Qt::LeftButton);
    }
    QLineEdit* box(const char* name) { return window.findChild<QLineEdit*>(name); }
    void retype(const char* name, const QString& typed) {
        box(name)->selectAll();
        QTest::keyClick(box(name), Qt::Key_Backspace);
        QTest::keyClicks(box(name), typed);
    }
    mirefa::Form1 window;
};

QStringList actionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions)
        texts << a->objectName();
    return texts;
}

/**
 * True when `text` is a source text, or fills in one with %1, %2... whose
 * filled-in parts are numbers, marks or such texts themselves: "Sayı değil.
 * Beklenen: milimetre olarak bir yükseklik, ...", a warning above a usual tip.
 */
bool madeOfSources(const QString& text, const QStringList& sources) {
    if (sources.contains(text) || !text.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
        return true;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QString& source : sources) {
        if (!source.contains(placeholder))
            continue;
        QStringList literals;
        for (const QString& part : source.split(placeholder))
            literals << QRegularExpression::escape(part);
        const QRegularExpression pattern(
            QStringLiteral("^") + literals.join(QStringLiteral("(.*?)")) + QStringLiteral("$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            continue;
        bool parts = true;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            parts = parts && madeOfSources(match.captured(i), sources);
        if (parts)
            return true;
    }
    return false;
}

TEST_F(Form1Language, speaksEnglishWholeWithItsMenusAndAMarkedBox) {
    LoadedWindow loaded;
    // A marked box and the greyed readouts carry their warnings in the tooltips too.
    loaded.retype("T_hperde", QStringLiteral("x"));
    const QStringList sources =
        platform::testing::readTranslations(QStringLiteral(MIREFA_TRANSLATIONS)).english.keys();
    const auto stays = [&sources](const QString& text) {
        // The language menu reads the same in both languages.
        if (text == QStringLiteral("Dil / Language") || text == QStringLiteral("Türkçe") ||
            text == QStringLiteral("English"))
            return true;
        // Texts put together from translated parts, followed through their parts (in
        // Turkish only: in English they are checked as they are shown).
        return platform::language() == Language::Turkish && madeOfSources(text, sources);
    };
    platform::testing::expectSpeaksEnglishWhole(
        loaded.window,
        {QStringLiteral(MIREFA_TRANSLATIONS), QStringLiteral(KOMA_PLATFORM_TRANSLATIONS)}, stays);
}

TEST_F(Form1Language, everyContextMenuOffersTheLanguage) {
    LoadedWindow loaded;
    auto* picture = loaded.window.findChild<QWidget*>("P_grafik");
    ASSERT_NE(picture, nullptr);
    for (QWidget* owner : {static_cast<QWidget*>(&loaded.window), picture}) {
        SCOPED_TRACE(str(owner->objectName()));
        EXPECT_EQ(owner->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_TRUE(actionTexts(owner->actions()).contains(QStringLiteral("actionLanguage")))
            << str(actionTexts(owner->actions()).join(' '));
    }
    // The exports stay in the picture's menu beside it.
    EXPECT_TRUE(actionTexts(picture->actions()).contains(QStringLiteral("actionExportCsv")));

    // The text boxes keep the toolkit's menu, with the entry below it.
    for (const char* name : {"T_x_sap", "txbUzEsik", "T_dizidosyasi_aciklama"}) {
        SCOPED_TRACE(name);
        auto* box = loaded.window.findChild<QWidget*>(name);
        ASSERT_NE(box, nullptr);
        QStringList shown;
        // Runs inside the menu's own event loop, once it is open.
        QTimer::singleShot(0, box, [&shown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                for (const QAction* a : popup->actions())
                    shown << (a->objectName().isEmpty() ? a->text() : a->objectName());
                popup->close();
            }
        });
        emit box->customContextMenuRequested(QPoint(2, 2));
        EXPECT_TRUE(shown.contains(QStringLiteral("actionLanguage"))) << str(shown.join(' '));
        EXPECT_GT(shown.size(), 2) << "the toolkit's own entries stay";
    }
}

TEST_F(Form1Language, choosingEnglishIsKeptAndTheNextWindowOpensInIt) {
    {
        LoadedWindow first;
        QAction* english = nullptr;
        for (QAction* a : first.window.actions())
            if (a->menu())
                english = a->menu()->findChild<QAction*>("actionLanguage_en");
        ASSERT_NE(english, nullptr);
        english->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(first.window.windowTitle(), QStringLiteral("Mirefa Calculator"));
    }
    EXPECT_EQ(runtime::savedLanguage(), Language::English) << "kept for every program";

    // A program started now, as main starts it; a language named on the command line wins.
    speak(Language::Turkish);
    EXPECT_EQ(platform::startLanguage(Language::Turkish), Language::Turkish);
    speak(platform::startLanguage(std::nullopt));
    LoadedWindow next("octave_first.scl");
    EXPECT_EQ(next.window.windowTitle(), QStringLiteral("Mirefa Calculator"));
    EXPECT_EQ(next.window.findChild<QGroupBox*>("Frame1")->title(),
              QStringLiteral("Instrument Geometry"));
    EXPECT_EQ(next.window.findChild<QPushButton*>("C_dizi_ac")->text(),
              QStringLiteral("&Open Scala Scale File..."));

    // A LanguageChange gives every text again: captions, a fret word, a marked box's tip.
    next.retype("T_x_sap", QStringLiteral("1")); // the octave of a 1 mm neck is unreachable
    EXPECT_EQ(next.box("txbUzEsik")->text(), QStringLiteral("unreachable"));
    next.retype("T_hperde", QStringLiteral("x"));
    // The separator stays the regional one whatever the language.
    EXPECT_TRUE(
        next.box("T_hperde")
            ->toolTip()
            .startsWith(
                QStringLiteral(
                    "Not a number. Expected: a height in millimetres, decimal separator \"") +
                QChar::fromLatin1(runtime::decimalSeparator()) +
                QStringLiteral("\", for example ") + QString::fromStdString(localised("0.5")) +
                QLatin1Char('.')))
        << str(next.box("T_hperde")->toolTip());
    speak(Language::Turkish);
    EXPECT_EQ(next.window.windowTitle(), QStringLiteral("Mirefa Hesaplayıcı"));
    EXPECT_EQ(next.window.findChild<QLabel*>("Label3")->text(),
              QStringLiteral("Sap &Uzunluğu (mm.) :"));
    EXPECT_EQ(next.box("txbUzEsik")->text(), QStringLiteral("ulaşılamaz"));
    EXPECT_EQ(next.box("txbUzKopru")->text(), QStringLiteral("ulaşılamaz"));
    EXPECT_TRUE(next.box("T_hperde")->toolTip().startsWith(QStringLiteral("Sayı değil.")))
        << str(next.box("T_hperde")->toolTip());
}

TEST_F(Form1Language, messagesAndDialogsSpeakTheWindowsLanguage) {
    speak(Language::English);
    QString title, filter;
    mirefa::Form1 window([&](QWidget*, const QString& t, const QString& f, const QString&) {
        title = t;
        filter = f;
        return fixture("bad/pitch_word.scl");
    });
    const platform::MessageRecorder recorder;
    QTest::mouseClick(window.findChild<QPushButton*>("C_dizi_ac"), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Open Scale File..."));
    EXPECT_EQ(filter, QStringLiteral("Scala File (*.scl)"));
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith(
        QStringLiteral("The file \"pitch_word.scl\" could not be read as a scale.\nLine ")))
        << str(recorder.messages[0]);
    EXPECT_TRUE(recorder.messages[0].contains(QStringLiteral("neither cents nor a ratio")))
        << str(recorder.messages[0]);
}

// The exports are read by people and speak the window's language; the page
// footers that the PDF adds do too.
TEST_F(Form1Language, exportsSpeakTheWindowsLanguage) {
    const QTemporaryDir folder;
    struct Case {
        const char* name;
        Language language;
        const char* action;
        const char* says;
        const char* notSays;
    };
    const Case cases[] = {
        {"Turkish template", Language::Turkish, "actionExportSvg", "sap uzunluğu 1000 mm",
         "neck length"},
        {"English template", Language::English, "actionExportSvg", "neck length 1000 mm",
         "sap uzunluğu"},
        {"Turkish table", Language::Turkish, "actionExportCsv", "# Sap Uzunluğu (mm.),1000\r\n",
         "Neck Length"},
        {"English table", Language::English, "actionExportCsv", "# Neck Length (mm),1000\r\n",
         "Sap Uzunluğu"},
        {"English table's header", Language::English, "actionExportCsv",
         "\r\nNo,Scale Degree,Fret Ratio,Distance to Nut (mm),Distance to Bridge (mm)\r\n",
         "Dizi Elemanı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        speak(c.language);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        mirefa::Form1 window([](QWidget*, const QString&, const QString&,
                                const QString&) { return fixture("twenty.scl"); },
                             [&path](QWidget*, const platform::SaveRequest&) { return path; });
        QTest::mouseClick(window.findChild<QPushButton*>("C_dizi_ac"), Qt::LeftButton);
        QAction* action = window.findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(written.contains(QString::fromUtf8(c.says))) << str(written.left(400));
        EXPECT_FALSE(written.contains(QString::fromUtf8(c.notSays)));
    }
    const mirefa::FretTemplate drawing =
        mirefa::fretTemplate({}, mirefa::makeGeometry(1000, 2, 5, 1), "a.scl", "a.scl");
    EXPECT_TRUE(mirefa::pageFooter(1, 2, drawing)[1].startsWith(QStringLiteral("Page 1 / 2")))
        << str(mirefa::pageFooter(1, 2, drawing)[1]);
}

/** The width a button's caption needs, its margins included. */
int buttonNeeds(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
}

// English captions run longer than the Turkish ones in the same places, and a
// user's font may run wider than the one the places were laid out for.
TEST_F(Form1Language, noCaptionIsCutInEitherLanguage) {
    struct Case {
        const char* name;
        int percent; // of the default font's size
    };
    const Case cases[] = {{"default font", 100}, {"a larger font", 140}};
    const QFont usual = QApplication::font();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font = usual;
        if (usual.pixelSize() > 0) // the window font is set in pixels
            font.setPixelSize(usual.pixelSize() * c.percent / 100);
        else
            font.setPointSizeF(usual.pointSizeF() * c.percent / 100);
        QApplication::setFont(font);
        LoadedWindow loaded;
        for (const Language language : {Language::Turkish, Language::English}) {
            SCOPED_TRACE(language == Language::English ? "English" : "Turkish");
            speak(language);
            for (const QLabel* label : loaded.window.findChildren<QLabel*>()) {
                SCOPED_TRACE(str(label->objectName()));
                const QString shown = QString(label->text()).remove(QLatin1Char('&'));
                EXPECT_LE(label->fontMetrics().horizontalAdvance(shown),
                          label->contentsRect().width())
                    << str(shown);
            }
            const QPushButton* open = loaded.window.findChild<QPushButton*>("C_dizi_ac");
            EXPECT_LE(buttonNeeds(open), open->width()) << str(open->text());
            for (const QGroupBox* frame : loaded.window.findChildren<QGroupBox*>()) {
                SCOPED_TRACE(str(frame->objectName()));
                EXPECT_LT(frame->fontMetrics().horizontalAdvance(frame->title()),
                          frame->width() - 16)
                    << str(frame->title());
            }
        }
        speak(Language::Turkish);
    }
    QApplication::setFont(usual);
}

} // namespace
