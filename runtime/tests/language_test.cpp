/*
 * Checks savedLanguage, the language codes, and the path of the settings file. savedLanguage reads
 * the value of the language key in the [General] section. It ignores blanks around key and value,
 * and a CR at the end of a line. It gives nullopt when the file is missing or empty, when the key
 * sits in another section, or when the code is unknown. Each case writes its text to a file in a
 * private temporary folder, and the folder is removed at the end.
 */
#include "runtime/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(Language, TheSavedChoiceIsReadFromTheSuitesSettingsFile) {
    // A folder under the system temporary directory, so the cases never touch the user's real
    // settings.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "koma-language-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "suite.ini";
    struct Case {
        const char* name;
        const char* text; // nullptr: no file
        std::optional<runtime::Language> saved;
    };
    const Case cases[] = {
        {"no file", nullptr, std::nullopt},
        {"English, as the toolkit writes it", "[General]\nlanguage=en\n",
         runtime::Language::English},
        {"Turkish, blanks and CR", "[General]\r\n  language = tr \r\n", runtime::Language::Turkish},
        {"another section", "[Other]\nlanguage=en\n", std::nullopt},
        {"an unknown language", "[General]\nlanguage=de\n", std::nullopt},
        {"other keys first", "[General]\nlanguages=en\nlast=1\nlanguage=en\n",
         runtime::Language::English},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first makes the "no file" case really have none, and keeps an earlier
        // case's text from remaining.
        std::filesystem::remove(file);
        if (c.text)
            std::ofstream(file, std::ios::binary) << c.text;
        EXPECT_EQ(runtime::savedLanguage(file), c.saved);
    }
    std::filesystem::remove_all(folder);
}

TEST(Language, CodesAndTheSettingsFilesPlace) {
    EXPECT_EQ(runtime::languageFromCode("tr"), runtime::Language::Turkish);
    EXPECT_EQ(runtime::languageFromCode("en"), runtime::Language::English);
    // Codes are matched exactly: "EN" in capitals is not a language.
    EXPECT_EQ(runtime::languageFromCode("EN"), std::nullopt);
    EXPECT_EQ(runtime::codeOf(runtime::Language::English), "en");
#ifdef _WIN32
    const char* config = std::getenv("APPDATA");
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
#endif
    // The expected path is built from this variable, so the test stops at once when it is unset or
    // empty instead of comparing against a meaningless path.
    ASSERT_TRUE(config && *config) << "tests keep their settings in a folder of their own";
    EXPECT_EQ(runtime::settingsFile(), std::filesystem::path(config) / "KomaSuite" / "suite.ini");
}

} // namespace
