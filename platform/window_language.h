#pragma once
// The language the windows speak: Turkish, as the programs were made, or
// English when the user chooses it. The choice is the user's, kept for every
// program of the suite; the toolkit's own texts (standard dialogs, message box
// buttons, the text boxes' menus) follow it.

#include "runtime/language.h"

#include <QString>

#include <optional>

class QAction;
class QWidget;

namespace platform {

using runtime::Language;

/** The language a run starts in: the command line's, else the user's saved choice, else Turkish. */
Language startLanguage(std::optional<Language> fromCommandLine);

/** The language the windows speak now (Turkish until setLanguage). */
Language language();

/**
 * Speaks `language` from now on: loads the toolkit's own Turkish texts for
 * Turkish, or the program's English texts (":/i18n/<program>_en.qm", the
 * program being the application's name in lower case) and the shared ones
 * (":/i18n/platform_en.qm") for English. Every window gets a LanguageChange
 * event and gives its texts again.
 */
void setLanguage(Language language);

/** Keeps `language` as the user's choice for every program of the suite. */
void saveLanguage(Language language);

/**
 * The "Dil / Language" entry of a window's context menu: a submenu with
 * "Türkçe" and "English", the current one checked. Choosing one speaks it
 * at once and keeps it as the user's choice.
 */
QAction* languageMenuAction(QWidget* parent);

} // namespace platform
