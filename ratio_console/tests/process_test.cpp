// Runs the real program: the interrupts under a pseudo-terminal, and the
// prompt-by-prompt flushing through pipes.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
// Only ends a hang: a loaded machine may be slow, never this slow.
constexpr auto kPatience = std::chrono::seconds(60);

// Reads from `fd` into `seen` until `needle` appears; false on timeout or end.
bool readUntil(int fd, std::string& seen, const std::string& needle) {
    // The deadline is fixed once, so the whole wait, over however many polls and reads, is bounded
    // by kPatience.
    const auto deadline = Clock::now() + kPatience;
    while (seen.find(needle) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        // A timeout or a failed poll goes back to the deadline check instead of giving up at once,
        // so an interrupted poll only costs a retry.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of stream or a read error ends the wait: the writer has closed, so nothing more can
        // arrive.
        if (n <= 0) {
            return seen.find(needle) != std::string::npos;
        }
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The wait status of `pid`, or -1 after killing it when it does not end in time.
int waitEnd(pid_t pid) {
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
        int status = 0;
        // WNOHANG keeps the deadline checkable; the loop polls every 10 ms.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return status;
        }
        // On a waitpid error or when time runs out, the child is killed and then reaped with a
        // blocking wait, so no zombie outlives the test.
        if (done < 0 || Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Starts the program on a new pseudo-terminal, with `language` after --lang
// when given; -1 when that fails.
pid_t startOnTerminal(int& master, const char* language = nullptr) {
    // forkpty gives the child the terminal's slave side as its standard streams. The parent reads
    // output and types keys through `master`. A failure returns -1.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    // The child only execs; if exec fails it exits with 127, which the exit-status checks then
    // reject.
    if (pid == 0) {
        if (language != nullptr) {
            ::execl(TOLVANE_PATH, TOLVANE_PATH, "--lang", language, static_cast<char*>(nullptr));
        } else {
            ::execl(TOLVANE_PATH, TOLVANE_PATH, static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    return pid;
}

// Being a void helper, a failed ASSERT here returns only from writeAll, not from the calling test.
void writeAll(int fd, const std::string& text) {
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

TEST(Interrupts, EndTheProgramWithANoticeWhileItWaits) {
    struct Case {
        const char* name;
        const char* language; // after --lang; none: the saved choice, here none, so Turkish
        const char* keys;     // typed at the terminal; none: the signal is sent directly
        int signal;
        const char* notice;
    };
    // All four notices are English text, even when the dialogue is Turkish. Each case expects exit
    // status 128 plus the signal number.
    const Case cases[] = {
        {"Ctrl+C", nullptr, "\x03", SIGINT, "program aborting due to control-C event"},
        {"Ctrl+\\ as Ctrl+Break", nullptr, "\x1c", SIGQUIT,
         "program aborting due to control-BREAK event"},
        {"termination as close", nullptr, nullptr, SIGTERM,
         "program aborting due to menu-CLOSE event"},
        {"Ctrl+C in English", "en", "\x03", SIGINT, "program aborting due to control-C event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without --lang the prompts are Turkish, since no saved choice exists in this
        // environment.
        const bool english = c.language != nullptr && std::string(c.language) == "en";
        int master = -1;
        const pid_t pid = startOnTerminal(master, c.language);
        ASSERT_GE(pid, 0);
        std::string seen;
        // Waiting for the prompt makes sure the program is already reading before anything is
        // typed.
        EXPECT_TRUE(readUntil(master, seen,
                              english ? "enter the base frequency:" : "temel frekansi giriniz:"))
            << seen;
        // Waiting in the middle of the dialogue, not only at its start.
        writeAll(master, "440\n");
        EXPECT_TRUE(readUntil(
            master, seen, english ? "(press ctrl+c to quit)" : "(cikmak icin ctrl+c'ye basiniz)"))
            << seen;
        // Control keys go through the terminal's line discipline, which turns them into SIGINT or
        // SIGQUIT for the program. SIGTERM has no key, so it is sent with kill.
        if (c.keys != nullptr) {
            writeAll(master, c.keys);
        } else {
            ::kill(pid, c.signal);
        }
        EXPECT_TRUE(readUntil(master, seen, c.notice)) << seen;
        const int status = waitEnd(pid);
        ::close(master);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        // The program must catch the signal and exit normally with 128 + signal; a death by signal
        // fails WIFEXITED.
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
    }
}

// Closing the master hangs up the terminal, and the program is expected to exit with 128 + SIGHUP.
TEST(Interrupts, LosingTheTerminalEndsTheProgram) {
    int master = -1;
    const pid_t pid = startOnTerminal(master);
    ASSERT_GE(pid, 0);
    std::string seen;
    EXPECT_TRUE(readUntil(master, seen, "temel frekansi giriniz:")) << seen;
    ::close(master);
    const int status = waitEnd(pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGHUP);
}

// Output goes to a pipe rather than a terminal, so a prompt only arrives here if the program
// flushes it. Each input is written only after its prompt is seen; a prompt held in a buffer would
// make readUntil time out.
TEST(Pipes, EachPromptArrivesBeforeTheNextInputIsWritten) {
    int toChild[2];
    int fromChild[2];
    int errorsOfChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    ASSERT_EQ(::pipe(errorsOfChild), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child closes the ends it does not use. Otherwise its own copy of toChild[1] would keep
    // its standard input from ever reaching end of file.
    if (pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::dup2(errorsOfChild[1], STDERR_FILENO);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        ::close(errorsOfChild[0]);
        ::execl(TOLVANE_PATH, TOLVANE_PATH, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::close(errorsOfChild[1]);

    std::string seen;
    // Prompts begin with a space and end with a line end; the expected text includes both.
    EXPECT_TRUE(readUntil(fromChild[0], seen, " temel frekansi giriniz:\n")) << seen;
    writeAll(toChild[1], "440\n");
    EXPECT_TRUE(readUntil(fromChild[0], seen, "(cikmak icin ctrl+c'ye basiniz)\n")) << seen;
    writeAll(toChild[1], "660\n");
    // 660 against the base 440 gives 660/440 = 1.5, the row "3/ 2 | 1.500". The two star rules and
    // the next prompt close the table.
    const std::string tableEnd = "      3/     2 |    1.500        |    0.000  |   0.000\n"
                                 " *************************************************************\n"
                                 " *************************************************************\n"
                                 " oranlamak istediginiz frekansi giriniz\n"
                                 " (cikmak icin ctrl+c'ye basiniz)\n";
    EXPECT_TRUE(readUntil(fromChild[0], seen, tableEnd)) << seen;

    ::close(toChild[1]); // end of input
    std::string errors;
    // The end-of-input report goes to standard error, and the run ends with EXIT_FAILURE.
    EXPECT_TRUE(readUntil(errorsOfChild[0], errors, " girdi sonu: frekans okunamadi\n")) << errors;
    const int status = waitEnd(pid);
    ::close(fromChild[0]);
    ::close(errorsOfChild[0]);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
}

// Runs the program with `arguments` on `input` through pipes, with its
// settings in `configHome`; what it writes on standard output and standard error.
struct Output {
    std::string out;
    std::string err;
};

// Failure to make pipes records a test failure and returns empty output instead of aborting.
Output runWithSettings(const std::string& configHome, const std::vector<const char*>& arguments,
                       const std::string& input) {
    int toChild[2];
    int fromChild[2];
    int errorsOfChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0 || ::pipe(errorsOfChild) != 0) {
        ADD_FAILURE() << "no pipes";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::dup2(errorsOfChild[1], STDERR_FILENO);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        ::close(errorsOfChild[0]);
        // execv needs argv[0] first and a null pointer last; the arguments go between them.
        std::vector<char*> argv{const_cast<char*>(TOLVANE_PATH)};
        for (const char* argument : arguments) {
            argv.push_back(const_cast<char*>(argument));
        }
        argv.push_back(nullptr);
        ::execv(TOLVANE_PATH, argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::close(errorsOfChild[1]);
    // All input is written and closed before reading, so the program meets end of input right
    // after it.
    writeAll(toChild[1], input);
    ::close(toChild[1]);
    Output run;
    // Both end with the end of input, which the program reports last.
    readUntil(errorsOfChild[0], run.err, "\n");
    readUntil(fromChild[0], run.out, "\x04"); // never printed: reads to the end
    // The wait status is ignored here; callers judge only the captured text.
    waitEnd(pid);
    ::close(fromChild[0]);
    ::close(errorsOfChild[0]);
    return run;
}

TEST(SavedLanguage, EnglishSavedMakesTheDialogueEnglishUnlessTurkishIsAsked) {
    // Without a settings folder from the environment, the test would write into the user's real
    // settings.
    const char* const config = std::getenv("XDG_CONFIG_HOME");
    if (config == nullptr || *config == '\0') {
        GTEST_SKIP() << "runs under ctest only, which gives each test run a settings folder";
    }
    // A folder of this test's own inside the run's, so that no other test sees the choice.
    const std::filesystem::path home = std::filesystem::path(config) / "saved_english";
    std::filesystem::create_directories(home / "KomaSuite");
    // The saved choice is written where the program looks for it under XDG_CONFIG_HOME, as
    // language=en in the General group.
    std::ofstream(home / "KomaSuite" / "suite.ini") << "[General]\nlanguage=en\n";

    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        const char* prompt;
        const char* report;
    };
    // With empty input the program prints only its first prompt and the end-of-input report, which
    // shows the language in effect. --lang tr must win over the saved English.
    const Case cases[] = {
        {"saved English", {}, " enter the base frequency:\n", " end of input: no frequency read\n"},
        {"--lang tr over the saved English",
         {"--lang", "tr"},
         " temel frekansi giriniz:\n",
         " girdi sonu: frekans okunamadi\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Output run = runWithSettings(home.string(), c.arguments, "");
        EXPECT_EQ(run.out, c.prompt);
        EXPECT_EQ(run.err, c.report);
    }
}

} // namespace
