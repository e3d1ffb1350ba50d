/*
 * Reads the options shared by the suite's programs. Every --lang pair is taken out first, then
 * what remains decides between help, version, a file to open and a usage error. A result of
 * nullopt means the program should go on running; otherwise it is the exit status, 0 for help and
 * version or 2 for a usage error. The second overload fills a fresh StartOptions, falling back to
 * the saved language or Turkish, and hands back only the file.
 */
#include "runtime/command_line.h"

#ifndef KOMA_VERSION
#error "KOMA_VERSION must come from the build"
#endif

namespace runtime {

namespace {

// The file name is added to the usage line only for programs that take a file, e.g. "[--help |
// --version | FILE] [--lang tr|en]".
std::string usage(const ProgramInfo& program, Language language) {
    std::string text = (language == Language::English ? "usage: " : "kullanım: ") +
                       std::string(program.name) + " [--help | --version";
    if (program.takesFile)
        text += " | " + std::string(program.fileName);
    return text + "] [--lang tr|en]";
}

void writeHelp(std::ostream& out, const ProgramInfo& program, Language language) {
    // The summary falls back to English when no Turkish one exists, while the option lines still
    // follow the language. A Turkish run can therefore mix the two.
    const bool english = language == Language::English || program.summaryTurkish.empty();
    out << usage(program, language) << "\n\n"
        << (english ? program.summary : program.summaryTurkish) << "\n\n";
    if (language == Language::English)
        out << "  --help        show this text and exit\n"
            << "  --version     show the version and exit\n"
            << "  --lang tr|en  Turkish or English for this run (the window's menu keeps a "
               "choice)\n";
    else
        out << "  --help        bu metni gösterir ve çıkar\n"
            << "  --version     sürümü gösterir ve çıkar\n"
            << "  --lang tr|en  bu çalışma için Türkçe ya da İngilizce (pencerenin menüsü "
               "seçimi saklar)\n";
}

} // namespace

std::string_view suiteVersion() {
    return KOMA_VERSION;
}

std::optional<int> answerCommandLine(const std::vector<std::string>& arguments,
                                     const ProgramInfo& program, std::ostream& out,
                                     std::ostream& err, StartOptions& options, Language fallback) {
    std::vector<std::string> rest;
    bool badLanguage = false;
    // Each --lang also takes the next argument, even an invalid one, so a bad code is never read
    // as a file name.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--lang") {
            rest.push_back(arguments[i]);
            continue;
        }
        const std::optional<Language> chosen =
            i + 1 < arguments.size() ? languageFromCode(arguments[i + 1]) : std::nullopt;
        // A missing or unknown code is an error. So is a language already in options, from an
        // earlier --lang or set by the caller.
        if (!chosen || options.language)
            badLanguage = true;
        else
            options.language = chosen;
        ++i;
    }
    // Help and usage use the chosen language, or the fallback when none was given.
    const Language language = options.language.value_or(fallback);
    if (!badLanguage && rest.empty())
        return std::nullopt;
    // Exactly one argument may remain; two or more, or any --lang error, end in the usage message.
    if (!badLanguage && rest.size() == 1) {
        const std::string& argument = rest.front();
        if (argument == "--help") {
            writeHelp(out, program, language);
            out.flush();
            return 0;
        }
        if (argument == "--version") {
            out << program.name << " (Koma Suite) " << suiteVersion() << "\n";
            out.flush();
            return 0;
        }
        // An argument starting with '-' is never taken as a file, so unknown options fall through
        // to the usage error; an empty argument does too.
        if (program.takesFile && !argument.empty() && argument.front() != '-') {
            options.file = argument;
            return std::nullopt;
        }
    }
    err << usage(program, language) << "\n";
    err.flush();
    return 2;
}

std::optional<int> answerCommandLine(const std::vector<std::string>& arguments,
                                     const ProgramInfo& program, std::ostream& out,
                                     std::ostream& err, std::string* file) {
    StartOptions options;
    // Without --lang, the saved language applies, or Turkish when none is saved.
    const auto status = answerCommandLine(arguments, program, out, err, options,
                                          savedLanguage().value_or(Language::Turkish));
    if (file != nullptr)
        *file = options.file;
    return status;
}

} // namespace runtime
