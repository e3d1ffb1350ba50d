/*
 * Keeps the windows' current language and the translators it needs, and stores the user's choice
 * in the settings file shared with the console program. setLanguage first removes every translator
 * it installed before, then installs the toolkit's Turkish catalog or the program's and the shared
 * English catalogs. The menu entry calls setLanguage and saveLanguage when an item is chosen, and
 * it refreshes the checks each time the menu is shown, so they follow the language however it was
 * set. startLanguage picks the language for a new run: the command line's, otherwise the saved
 * choice, otherwise Turkish.
 */
#include "platform/window_language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace platform {

namespace {

Language& current() {
    static Language language = Language::Turkish;
    return language;
}

// Owns each installed translator so that it stays alive while installed; clearing the vector
// destroys them.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool install(const QString& file, const QString& folder = QString()) {
    auto translator = std::make_unique<QTranslator>();
    // On a failed load or install the translator is destroyed here and nothing is kept.
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().push_back(std::move(translator));
    return true;
}

QSettings suiteSettings() {
    // The same file the console program reads.
    return QSettings(QString::fromStdString(runtime::settingsFile().string()),
                     QSettings::IniFormat);
}

} // namespace

Language startLanguage(std::optional<Language> fromCommandLine) {
    if (fromCommandLine)
        return *fromCommandLine;
    return runtime::savedLanguage().value_or(Language::Turkish);
}

Language language() {
    return current();
}

void setLanguage(Language language) {
    // Removes the old catalogs first, so that no text from the previous language is left.
    for (const auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    current() = language;
    if (language == Language::Turkish) {
        // The Windows build brings the toolkit's Turkish beside the programs.
        const QString beside =
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        // The Qt library's own translations folder is tried only when the copy beside the program
        // is missing.
        if (!install(QStringLiteral("qtbase_tr"), beside))
            install(QStringLiteral("qtbase_tr"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    } else {
        // An application named "Foo" would load ":/i18n/foo_en"; the results of both loads go
        // unchecked.
        const QString program = QCoreApplication::applicationName().toLower();
        install(QStringLiteral(":/i18n/%1_en").arg(program));
        install(QStringLiteral(":/i18n/platform_en"));
    }
    // Installing and removing translators has sent the LanguageChange events.
}

void saveLanguage(Language language) {
    QSettings settings = suiteSettings();
    settings.setValue(QStringLiteral("language"),
                      QString::fromUtf8(runtime::codeOf(language).data(),
                                        qsizetype(runtime::codeOf(language).size())));
    // Writes at once, so that another program of the suite reading the file sees the new choice.
    settings.sync();
}

QAction* languageMenuAction(QWidget* parent) {
    // Both languages at once: whoever cannot read the one finds the other.
    auto* menu = new QMenu(QStringLiteral("Dil / Language"), parent);
    auto* group = new QActionGroup(menu);
    const struct {
        const char* caption;
        Language language;
    } choices[] = {{"Türkçe", Language::Turkish}, {"English", Language::English}};
    for (const auto& choice : choices) {
        QAction* action = menu->addAction(QString::fromUtf8(choice.caption));
        action->setCheckable(true);
        action->setObjectName(
            QStringLiteral("actionLanguage_%1")
                .arg(QString::fromUtf8(runtime::codeOf(choice.language).data(), 2)));
        group->addAction(action);
        const Language language = choice.language;
        // The menu is the connection's context, so the connection ends when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu, [language] {
            setLanguage(language);
            saveLanguage(language);
        });
    }
    // The check follows the language however it was chosen.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        // Matches each action's object name ending against the current language's two-letter code.
        for (QAction* action : menu->actions())
            action->setChecked(action->objectName().endsWith(
                QString::fromUtf8(runtime::codeOf(language()).data(), 2)));
    });
    // Returns the submenu's own action; the menu belongs to `parent`, which deletes it.
    QAction* entry = menu->menuAction();
    entry->setObjectName(QStringLiteral("actionLanguage"));
    return entry;
}

} // namespace platform
