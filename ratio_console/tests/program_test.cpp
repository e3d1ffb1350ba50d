// Runs the real program on both systems, its input and output redirected to
// files: what it prints is the dialogue's own, line ends aside.

#include "ratio_console/dialogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

// The file is read in binary mode so that any CR written by text mode is visible and can be
// erased.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Windows' text mode writes CR LF.
    std::erase(text, '\r');
    return text;
}

// The exit status of a finished std::system call.
int exitStatus(int status) {
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// make_preferred works on a copy and turns separators into backslashes on Windows. The quotes keep
// paths with spaces whole in the shell command.
std::string quoted(const std::filesystem::path& path) {
    return '"' + std::filesystem::path(path).make_preferred().string() + '"';
}

} // namespace

TEST(Program, PrintsTheDialogueOfItsLanguageAndEndsWithTheInput) {
    struct Case {
        const char* name;
        const char* arguments;
        runtime::Language language;
    };
    const Case cases[] = {
        {"Turkish", "--lang tr", runtime::Language::Turkish},
        {"English", "--lang en", runtime::Language::English},
    };
    // "523,25" reads as 523, since a comma ends the value.
    const std::string input = "440\n660\n523,25\n8.8\n";
    const auto folder = std::filesystem::temp_directory_path() / "tolvane_program_test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "in.txt", std::ios::binary) << input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string command = quoted(TOLVANE_PATH) + ' ' + c.arguments + " < " +
                                    quoted(folder / "in.txt") + " > " + quoted(folder / "out.txt") +
                                    " 2> " + quoted(folder / "err.txt");
#ifdef _WIN32
        // cmd.exe takes the outer quotes away.
        const int status = exitStatus(std::system(('"' + command + '"').c_str()));
#else
        const int status = exitStatus(std::system(command.c_str()));
#endif
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        // The same input run in-process gives the expected output, error text and status; the
        // program must match all three, line ends aside.
        const int expected = tolvane::runDialogue(in, out, err, tolvane::dialogueTexts(c.language));
        EXPECT_EQ(status, expected);
        EXPECT_EQ(readFile(folder / "out.txt"), out.str());
        EXPECT_EQ(readFile(folder / "err.txt"), err.str());
    }
    std::filesystem::remove_all(folder);
}
