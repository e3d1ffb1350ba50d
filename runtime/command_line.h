#pragma once
// What every program of the suite answers on its command line: --help,
// --version and --lang, and a one-line usage for anything it does not take.

#include "runtime/language.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

struct ProgramInfo {
    std::string_view name;                ///< "mirefa"
    std::string_view summary;             ///< one or more lines of what it does, in English
    bool takesFile = false;               ///< one argument not starting with "-" names a file
    std::string_view fileName = "FILE";   ///< how the usage calls that file
    std::string_view summaryTurkish = {}; ///< the same in Turkish; the English one when empty
};

/** What the command line asks of the run that starts. */
struct StartOptions {
    std::string file;                 ///< the file named, when the program takes one
    std::optional<Language> language; ///< "--lang tr|en": the language of this run
};

/** The suite's version, from the build. */
std::string_view suiteVersion();

/**
 * Answers the arguments after the program's name. "--lang tr" or "--lang en"
 * (once, anywhere) sets the language of this run; "--help" writes the usage
 * and the summary in that language (else in `fallback`, the user's saved
 * choice) to `out`, "--version" the name and version: both give exit status
 * 0. Anything else the program does not take writes the usage to `err` and
 * gives 2. Nothing to answer gives no status: the program starts with
 * `options` filled in.
 * {"--version"} for "tolvane" -> 0 and "tolvane (Koma Suite) 0.1\n";
 * {"--lang", "en", "--help"} -> 0 and "usage: tolvane [--help | --version] [--lang tr|en]\n...".
 */
std::optional<int> answerCommandLine(const std::vector<std::string>& arguments,
                                     const ProgramInfo& program, std::ostream& out,
                                     std::ostream& err, StartOptions& options, Language fallback);

/**
 * The same with the user's saved language (Turkish when none) as the
 * fallback; `file` gets the file named, when there is one.
 */
std::optional<int> answerCommandLine(const std::vector<std::string>& arguments,
                                     const ProgramInfo& program, std::ostream& out,
                                     std::ostream& err, std::string* file = nullptr);

} // namespace runtime
