/*
 * Checks answerCommandLine against a table of argument lists for two program descriptions: one
 * that takes no file and one that takes a file. Each case gives the arguments, the saved language
 * passed as the fallback, and the expected results. Those results are the status, the standard
 * output, the error output, the file stored in StartOptions and the language stored there by
 * --lang. No status means the program goes on to start, 0 means help or version was printed, and 2
 * means only the usage line went to the error stream. Each case gets fresh streams and a fresh
 * StartOptions.
 */
#include "runtime/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CommandLine, HelpVersionLanguageFileAndUsage) {
    // The cases show what the fields do. With the third field false, the usage line has no file
    // placeholder and a file argument is rejected. The fifth field is the Turkish summary: mirefa
    // has none, so its Turkish help shows the English summary under Turkish option texts.
    const runtime::ProgramInfo tolvane{"tolvane", "Compares frequencies.", false, "FILE",
                                       "Frekansları karşılaştırır."};
    const runtime::ProgramInfo mirefa{"mirefa", "Places frets.", true, "FILE.scl"};
    const std::string version = std::string(runtime::suiteVersion());
    using runtime::Language;
    // An error prints exactly one usage line, in the language in force when the error is met. With
    // "--lang en --lang tr" the first choice has already taken effect, so the usage is English
    // even though the fallback is Turkish.
    const std::string usageTr = "kullanım: tolvane [--help | --version] [--lang tr|en]\n";
    const std::string usageEn = "usage: tolvane [--help | --version] [--lang tr|en]\n";
    // The help text is the usage line, a blank line, the summary, a blank line, then one line per
    // option with the descriptions starting in a fixed column.
    const std::string helpEn = usageEn +
                               "\nCompares frequencies.\n\n"
                               "  --help        show this text and exit\n"
                               "  --version     show the version and exit\n"
                               "  --lang tr|en  Turkish or English for this run (the window's "
                               "menu keeps a choice)\n";
    const std::string helpTr = usageTr + "\nFrekansları karşılaştırır.\n\n"
                                         "  --help        bu metni gösterir ve çıkar\n"
                                         "  --version     sürümü gösterir ve çıkar\n"
                                         "  --lang tr|en  bu çalışma için Türkçe ya da İngilizce "
                                         "(pencerenin menüsü seçimi saklar)\n";
    // Because mirefa takes a file, its placeholder joins the first bracketed group as a third
    // alternative.
    const std::string mirefaUsageTr =
        "kullanım: mirefa [--help | --version | FILE.scl] [--lang tr|en]\n";
    // program is a reference, so the table holds no copies of the ProgramInfo objects. language
    // defaults to nullopt, meaning no --lang was accepted, and most cases leave it out.
    struct Case {
        const char* name;
        const runtime::ProgramInfo& program;
        std::vector<std::string> arguments;
        Language fallback;
        std::optional<int> status;
        std::string out, err, file;
        std::optional<Language> language = std::nullopt;
    };
    // In "--lang after --help" the help comes out in the later language, so help is only printed
    // once the whole list has been read. In "help among others" a stray argument turns --help into
    // an error. An empty string is not taken as a file name.
    const Case cases[] = {
        {"nothing: the program starts", tolvane, {}, Language::Turkish, std::nullopt, "", "", ""},
        {"version",
         tolvane,
         {"--version"},
         Language::Turkish,
         0,
         "tolvane (Koma Suite) " + version + "\n",
         "",
         ""},
        {"help in the saved language", tolvane, {"--help"}, Language::Turkish, 0, helpTr, "", ""},
        {"help in English when saved", tolvane, {"--help"}, Language::English, 0, helpEn, "", ""},
        {"--lang before --help",
         tolvane,
         {"--lang", "en", "--help"},
         Language::Turkish,
         0,
         helpEn,
         "",
         "",
         Language::English},
        {"--lang after --help",
         tolvane,
         {"--help", "--lang", "tr"},
         Language::English,
         0,
         helpTr,
         "",
         "",
         Language::Turkish},
        {"--lang alone: the program starts in it",
         tolvane,
         {"--lang", "en"},
         Language::Turkish,
         std::nullopt,
         "",
         "",
         "",
         Language::English},
        {"--lang without a language", tolvane, {"--lang"}, Language::Turkish, 2, "", usageTr, ""},
        {"--lang with an unknown one",
         tolvane,
         {"--lang", "de"},
         Language::English,
         2,
         "",
         usageEn,
         ""},
        {"--lang twice",
         tolvane,
         {"--lang", "en", "--lang", "tr"},
         Language::Turkish,
         2,
         "",
         usageEn,
         "",
         Language::English},
        {"a file where none is taken", tolvane, {"a.scl"}, Language::Turkish, 2, "", usageTr, ""},
        {"an unknown option", tolvane, {"-v"}, Language::English, 2, "", usageEn, ""},
        {"help among others", tolvane, {"--help", "x"}, Language::Turkish, 2, "", usageTr, ""},
        {"a file",
         mirefa,
         {"scales/a.scl"},
         Language::Turkish,
         std::nullopt,
         "",
         "",
         "scales/a.scl"},
        {"a file and a language",
         mirefa,
         {"--lang", "en", "a.scl"},
         Language::Turkish,
         std::nullopt,
         "",
         "",
         "a.scl",
         Language::English},
        {"two files", mirefa, {"a.scl", "b.scl"}, Language::Turkish, 2, "", mirefaUsageTr, ""},
        {"an option that is no file",
         mirefa,
         {"--open"},
         Language::Turkish,
         2,
         "",
         mirefaUsageTr,
         ""},
        {"an empty argument", mirefa, {""}, Language::Turkish, 2, "", mirefaUsageTr, ""},
        {"help without a Turkish summary",
         mirefa,
         {"--help"},
         Language::Turkish,
         0,
         "kullanım: mirefa [--help | --version | FILE.scl] [--lang tr|en]\n\nPlaces frets.\n\n"
         "  --help        bu metni gösterir ve çıkar\n"
         "  --version     sürümü gösterir ve çıkar\n"
         "  --lang tr|en  bu çalışma için Türkçe ya da İngilizce (pencerenin menüsü seçimi "
         "saklar)\n",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        // A new StartOptions per case keeps a file or language set by an earlier case from
        // satisfying a later case's check.
        runtime::StartOptions options;
        // Both sides are std::optional<int>, so "start the program" (nullopt) is told apart from
        // exit status 0.
        EXPECT_EQ(runtime::answerCommandLine(c.arguments, c.program, out, err, options, c.fallback),
                  c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(options.file, c.file);
        // Error cases leave options.language empty unless a valid --lang came before the error, as
        // in "--lang twice".
        EXPECT_EQ(options.language, c.language);
    }
}

} // namespace
