// The manual's examples are what the program prints: each example that pipes
// input into tolvane is replayed through the dialogue and compared line by line.

#include "ratio_console/dialogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

struct Example {
    std::string command;
    std::string input;
    std::vector<std::string> shown; ///< " ..." stands for any lines
};

// The text a roff line stands for: \- is a hyphen, \e a backslash.
std::string unescape(const std::string& roff) {
    std::string text;
    for (std::size_t i = 0; i < roff.size(); ++i) {
        if (roff[i] == '\\' && i + 1 < roff.size() && (roff[i + 1] == '-' || roff[i + 1] == 'e')) {
            text += roff[i + 1] == '-' ? '-' : '\\';
            ++i;
        } else {
            text += roff[i];
        }
    }
    return text;
}

std::string rstrip(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

// `printf 'a\nb\n'` as the shell runs it: only \n escapes are used in the manual.
std::string printfInput(const std::string& command) {
    const std::size_t open = command.find('\'');
    const std::size_t close = command.find('\'', open + 1);
    std::string format = command.substr(open + 1, close - open - 1);
    std::string input;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '\\' && i + 1 < format.size() && format[i + 1] == 'n') {
            input += '\n';
            ++i;
        } else {
            input += format[i];
        }
    }
    return input;
}

// Examples of the form "$ printf '...' | tolvane" followed by what it shows.
std::vector<Example> examplesOf(const std::string& page) {
    std::vector<Example> examples;
    std::istringstream in(page);
    bool inExample = false;
    Example* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line == ".EX") {
            inExample = true;
            continue;
        }
        if (line == ".EE") {
            inExample = false;
            current = nullptr;
            continue;
        }
        if (!inExample) {
            continue;
        }
        const std::string text = unescape(line);
        if (text.rfind("$ ", 0) == 0) {
            current = nullptr;
            if (text.rfind("$ printf '", 0) == 0 && text.find("| tolvane") != std::string::npos &&
                text.find("%s") == std::string::npos) {
                examples.push_back({text, printfInput(text), {}});
                current = &examples.back();
            }
        } else if (current) {
            current->shown.push_back(rstrip(text));
        }
    }
    return examples;
}

// True when `lines` match `shown` in order; a " ..." line matches any run of lines.
bool matches(const std::vector<std::string>& lines, std::size_t at,
             const std::vector<std::string>& shown, std::size_t want) {
    if (want == shown.size()) {
        return at == lines.size();
    }
    if (shown[want] == " ...") {
        for (std::size_t skip = at; skip <= lines.size(); ++skip) {
            if (matches(lines, skip, shown, want + 1)) {
                return true;
            }
        }
        return false;
    }
    return at < lines.size() && lines[at] == shown[want] && matches(lines, at + 1, shown, want + 1);
}

// Both pages, the English one and its Turkish translation; an example in
// either speaks English only where its command asks for it.
TEST(Manual, ExamplesShowWhatTheProgramPrints) {
    for (const char* path : {KOMA_MANUAL_PAGE, KOMA_MANUAL_PAGE_TR}) {
        SCOPED_TRACE(path);
        std::ifstream file(path);
        ASSERT_TRUE(file) << path;
        std::ostringstream page;
        page << file.rdbuf();
        const std::vector<Example> examples = examplesOf(page.str());
        ASSERT_FALSE(examples.empty());
        for (const Example& example : examples) {
            SCOPED_TRACE(example.command);
            const auto language = example.command.find("--lang en") != std::string::npos
                                      ? runtime::Language::English
                                      : runtime::Language::Turkish;
            std::istringstream in(example.input);
            std::ostringstream out;
            std::ostringstream err;
            runDialogue(in, out, err, dialogueTexts(language));
            // "2>/dev/null" drops the closing report; otherwise it follows the output.
            std::string printed = out.str();
            if (example.command.find("2>/dev/null") == std::string::npos) {
                printed += err.str();
            }
            std::vector<std::string> lines;
            std::istringstream printedLines(printed);
            for (std::string line; std::getline(printedLines, line);) {
                lines.push_back(rstrip(line));
            }
            EXPECT_FALSE(example.shown.empty());
            EXPECT_TRUE(matches(lines, 0, example.shown, 0)) << printed;
        }
    }
}

} // namespace
} // namespace tolvane
