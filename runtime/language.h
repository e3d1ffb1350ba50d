#pragma once
// The suite's two languages and where the user's choice is kept. The window
// programs write the choice (through the toolkit's settings, in the same
// file); every program, the console one included, reads it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace runtime {

enum class Language { Turkish, English };

/** "tr" and "en" (as on the command line); nothing for anything else. */
std::optional<Language> languageFromCode(std::string_view code);
std::string_view codeOf(Language language);

/**
 * The user's settings file of the suite: <config>/KomaSuite/suite.ini, where
 * <config> is $XDG_CONFIG_HOME, else ~/.config (%APPDATA% on Windows).
 */
std::filesystem::path settingsFile();

/**
 * The language saved in an INI settings file ("language=en" in its [General]
 * section); nothing when the file, the key or a known value is missing.
 */
std::optional<Language> savedLanguage(const std::filesystem::path& file = settingsFile());

} // namespace runtime
