/*
 * Tests how the windows' language is switched and stored. The language is global state that every
 * test changes, so the tests end on Turkish and remove the settings file they wrote. Switching
 * must translate the toolkit's texts and the shared platform texts, and must send LanguageChange
 * events to open windows. The menu entry must store its choice where runtime::savedLanguage reads
 * it, and a language given on the command line must override that choice. The last test checks the
 * translation helper itself: it must report a text left in Turkish and nothing else.
 */
#include "platform/message_box.h"
#include "platform/save_failure.h"
#include "platform/test_support/translation_checks.h"
#include "platform/window_language.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using platform::Language;

// Counts the LanguageChange events a window gets.
class Window : public QWidget {
public:
    int changes = 0;

protected:
    // Forwards to QWidget so the base class still handles the event as usual.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

// Reads the Ok button's text, which comes only from the toolkit's own translation catalog
// (qtbase_tr under Turkish).
QString okButtonText() {
    const auto box = platform::makeMessageBox(nullptr, QStringLiteral("x"));
    return box->button(QMessageBox::Ok)->text();
}

TEST(WindowLanguage, theToolkitsAndTheSharedTextsFollowTheLanguage) {
    Window window;
    platform::setLanguage(Language::Turkish);
    EXPECT_EQ(platform::language(), Language::Turkish);
    EXPECT_EQ(okButtonText(), QStringLiteral("Tamam")) << "the toolkit's own Turkish";
    // Under Turkish no platform catalog is installed, so a shared text comes back as its Turkish
    // source.
    EXPECT_EQ(QCoreApplication::translate("platform", "yazılamadı"), QStringLiteral("yazılamadı"));

    const int before = window.changes;
    platform::setLanguage(Language::English);
    QCoreApplication::processEvents(); // the change reaches the windows through the event queue
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::language(), Language::English);
    // Greater rather than equal: switching removes one translator and installs up to two, and each
    // of these can post a change.
    EXPECT_GT(window.changes, before) << "windows hear of the change";
    EXPECT_EQ(okButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(QCoreApplication::translate("platform", "yazılamadı"),
              QStringLiteral("it could not be written"));
    // Restores the default so later tests start from Turkish.
    platform::setLanguage(Language::Turkish);
    EXPECT_EQ(okButtonText(), QStringLiteral("Tamam"));
}

// Under Turkish the toolkit's own dialogs and menus speak Turkish too.
TEST(WindowLanguage, aSaveDialogAndATextBoxsMenuSpeakTurkish) {
    platform::setLanguage(Language::Turkish);
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(items.contains(QStringLiteral("&Kopyala"))) << items.join(" ").toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("Ya&pıştır"))) << items.join(" ").toStdString();
    QFileDialog dialog(nullptr, QStringLiteral("Kaydet"));
    // A native dialog has no Qt push buttons to find, so the widget dialog is forced.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList buttons;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Kaydet"))) << buttons.join(" ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("İptal"))) << buttons.join(" ").toStdString();
}

TEST(WindowLanguage, theMenuChoiceIsKeptForEveryProgramAndTheCommandLineOverridesIt) {
    const std::filesystem::path file = runtime::settingsFile();
    // Guards the removal below: the path must be the test configuration, never the real settings.
    ASSERT_NE(file.string().find("test-config"), std::string::npos)
        << "tests never touch the user's settings: " << file;
    std::filesystem::remove(file);
    // With no file and no command-line language, the start language falls back to Turkish.
    EXPECT_EQ(platform::startLanguage(std::nullopt), Language::Turkish) << "nothing saved";

    QWidget window;
    QAction* entry = platform::languageMenuAction(&window);
    ASSERT_NE(entry->menu(), nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Dil / Language"));
    // The object names end in each language's two-letter code, which is also how the check is
    // matched when the menu is shown.
    auto* english = entry->menu()->findChild<QAction*>(QStringLiteral("actionLanguage_en"));
    auto* turkish = entry->menu()->findChild<QAction*>(QStringLiteral("actionLanguage_tr"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(turkish, nullptr);
    // Emitting the signal runs the handler that sets the checks, without opening the menu.
    emit entry->menu()->aboutToShow();
    EXPECT_TRUE(turkish->isChecked());

    // Triggering runs both setLanguage and saveLanguage, so the language changes now and is also
    // stored in the file.
    english->trigger();
    EXPECT_EQ(platform::language(), Language::English);
    EXPECT_EQ(runtime::savedLanguage(), Language::English) << "what another program reads";
    EXPECT_EQ(platform::startLanguage(std::nullopt), Language::English);
    // A command-line language wins over the stored English.
    EXPECT_EQ(platform::startLanguage(Language::Turkish), Language::Turkish);
    emit entry->menu()->aboutToShow();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(turkish->isChecked());

    turkish->trigger();
    EXPECT_EQ(runtime::savedLanguage(), Language::Turkish);
    EXPECT_EQ(platform::language(), Language::Turkish);
    // Leaves no stored language for other tests.
    std::filesystem::remove(file);
}

} // namespace

namespace {

// A window that gives its texts again when the language changes.
class Speaking : public QWidget {
public:
    // Its texts are set in retranslate, which runs both at construction and on every
    // LanguageChange, as a translated window must do.
    Speaking() {
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("label"));
        // A proper name, set once and never translated; the test lists it as a text allowed to
        // stay as it is.
        name = new QLabel(QStringLiteral("Rast"), this);
        retranslate();
    }
    QLabel* label;
    QLabel* name;
    // When set, the label's tooltip becomes a bare Turkish literal instead of a translated text,
    // which the check must catch.
    bool forgetsOne = false;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QWidget::changeEvent(event);
    }

private:
    void retranslate() {
        label->setText(QCoreApplication::translate("platform", "yazılamadı"));
        // A text put together from a source with places counts through it.
        name->setToolTip(
            QCoreApplication::translate(
                "platform",
                "\"%1\" dosyası kaydedilemedi: %2.\nVarsa önceki dosya olduğu gibi duruyor.")
                .arg(QStringLiteral("a.csv"), QStringLiteral("x")));
        label->setToolTip(forgetsOne ? QStringLiteral("yazılamadı")
                                     : QCoreApplication::translate("platform", "yazılamadı"));
    }
};

TEST(WindowLanguage, theTranslationCheckFindsTextsLeftInTurkish) {
    const QString files = QStringLiteral(KOMA_PLATFORM_TRANSLATIONS);
    // Texts this predicate accepts may stay unchanged in English; here that is only the name
    // "Rast".
    const auto names = [](const QString& text) { return text == QLatin1String("Rast"); };
    Speaking window;
    // All the texts are translated at this point, so this check must pass without failures.
    platform::testing::expectSpeaksEnglishWhole(window, {files}, names);
    window.forgetsOne = true;
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The fake reporter captures this check's failures, so that they do not fail the test and
        // can be examined below.
        platform::testing::expectSpeaksEnglishWhole(window, {files}, names);
    }
    // The tooltip left in Turkish, and nothing else.
    ASSERT_GE(failures.size(), 1);
    // Every failure must quote the untranslated tooltip, which shows that nothing else was
    // reported.
    for (int i = 0; i < failures.size(); ++i)
        EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find("\"yazılamadı\""),
                  std::string::npos)
            << failures.GetTestPartResult(i).message();
}

} // namespace
