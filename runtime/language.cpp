/*
 * Maps the codes tr and en to Language and back, finds the suite's settings file from environment
 * variables, and scans that INI file for the language key in its General section. savedLanguage
 * trims each line with trimmed, which also drops a carriage return, so files with CRLF line ends
 * still match.
 */
#include "runtime/language.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace runtime {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "tr")
        return Language::Turkish;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view codeOf(Language language) {
    return language == Language::English ? "en" : "tr";
}

// With none of the variables set, config stays empty and the result is the relative path
// KomaSuite/suite.ini.
std::filesystem::path settingsFile() {
    std::filesystem::path config;
#ifdef _WIN32
    if (const char* appData = std::getenv("APPDATA"); appData && *appData)
        config = appData;
#else
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::filesystem::path(home) / ".config";
#endif
    return config / "KomaSuite" / "suite.ini";
}

// A file that cannot be opened yields no lines, so the result is nothing.
std::optional<Language> savedLanguage(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::string sectionName;
    while (std::getline(in, line)) {
        const std::string_view text = trimmed(line);
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            sectionName = std::string(text.substr(1, text.size() - 2));
            continue;
        }
        const std::size_t equals = text.find('=');
        if (sectionName != "General" || equals == std::string_view::npos)
            continue;
        // The first language key in General decides: an unknown value such as fr gives nothing,
        // and later lines are not read.
        if (trimmed(text.substr(0, equals)) == "language")
            return languageFromCode(trimmed(text.substr(equals + 1)));
    }
    return std::nullopt;
}

} // namespace runtime
