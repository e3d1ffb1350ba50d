// Tolvane: measures frequencies against a base frequency and lists fractions
// near their ratio. Runs until an interrupt ends it.

#include "ratio_console/dialogue.h"
#include "runtime/command_line.h"

#include <csignal>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Set once before the handlers are installed: on a terminal the echoed "^C"
// leaves the cursor mid-line, so the notice starts on a line of its own.
volatile std::sig_atomic_t g_errorOnTerminal = 0;
// The notices of the run's language, also set before the handlers.
const tolvane::DialogueTexts* g_texts = &tolvane::dialogueTexts(runtime::Language::Turkish);

#ifdef _WIN32
void writeAll(const char* text, std::size_t length) {
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    while (length > 0) {
        DWORD written = 0;
        if (!::WriteFile(error, text, static_cast<DWORD>(length), &written, nullptr) ||
            written == 0) {
            return;
        }
        text += written;
        length -= written;
    }
}
#else
void writeAll(const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}
#endif

// Writes the notice and ends the process with `status`. Only raw writes in
// here: the interrupt may land in the middle of any stream operation, so
// nothing buffered is touched and nothing is flushed.
[[noreturn]] void endWithNotice(std::string_view notice, int status) {
    // One write where it fits, so the notice is not torn apart by other output.
    char line[128];
    std::size_t length = 0;
    if (g_errorOnTerminal) {
        line[length++] = '\n';
    }
    for (std::size_t i = 0; i < notice.size() && length + 1 < sizeof line; ++i) {
        line[length++] = notice[i];
    }
    line[length++] = '\n';
    writeAll(line, length);
#ifdef _WIN32
    ::ExitProcess(static_cast<UINT>(status));
#else
    ::_exit(status);
#endif
}

#ifdef _WIN32
// Windows sends Ctrl+C, Ctrl+Break and the console window's closing as
// console events, on a thread of their own; the exit statuses are those of
// the matching signals elsewhere.
BOOL WINAPI abortOnEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        endWithNotice(g_texts->controlC, 128 + SIGINT);
    case CTRL_BREAK_EVENT:
        endWithNotice(g_texts->controlBreak, 128 + 3);
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        endWithNotice(g_texts->menuClose, 128 + 1);
    default:
        return FALSE;
    }
}

void installInterruptHandlers(const tolvane::DialogueTexts& texts) {
    g_texts = &texts;
    DWORD mode = 0;
    g_errorOnTerminal = ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) ? 1 : 0;
    ::SetConsoleCtrlHandler(abortOnEvent, TRUE);
}
#else
extern "C" void abortOnEvent(int signal) {
    std::string_view notice = g_texts->menuClose;
    if (signal == SIGINT) {
        notice = g_texts->controlC;
    } else if (signal == SIGQUIT) {
        notice = g_texts->controlBreak;
    }
    endWithNotice(notice, 128 + signal);
}

void installInterruptHandlers(const tolvane::DialogueTexts& texts) {
    g_texts = &texts;
    g_errorOnTerminal = ::isatty(STDERR_FILENO) ? 1 : 0;
    const int signals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

    struct sigaction action {};
    action.sa_handler = abortOnEvent;
    sigemptyset(&action.sa_mask);
    for (const int signal : signals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (const int signal : signals) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        // A signal ignored by whoever started us (nohup, a background job) stays ignored.
        if (previous.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}
#endif

const runtime::ProgramInfo program{
    "tolvane",
    "Asks for a base frequency f_1, then again and again for a frequency f, and\n"
    "prints both, their ratio as a number and in cents, and the fractions near\n"
    "the ratio with their errors. Reads one number a line from standard input;\n"
    "ends at the end of the input (exit status 1) or on an interrupt.",
    false, "FILE",
    "Bir temel frekans f_1, ardından tekrar tekrar bir f frekansı sorar; ikisini,\n"
    "oranlarını sayı ve sent olarak ve orana yakın kesirleri hatalarıyla yazar.\n"
    "Standart girdiden her satırda bir sayı okur; girdi bitince (çıkış durumu 1)\n"
    "ya da bir kesme sinyaliyle sona erer."};

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The texts are UTF-8 (Turkish letters); a console shows its own code page otherwise.
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    const std::optional<runtime::Language> saved = runtime::savedLanguage();
    runtime::StartOptions options;
    if (const auto status =
            runtime::answerCommandLine({argv + 1, argv + argc}, program, std::cout, std::cerr,
                                       options, saved.value_or(runtime::Language::Turkish)))
        return *status;
    const tolvane::DialogueTexts& texts = tolvane::dialogueTexts(
        options.language.value_or(saved.value_or(runtime::Language::Turkish)));
    installInterruptHandlers(texts);
    std::ios::sync_with_stdio(false);
    return tolvane::runDialogue(std::cin, std::cout, std::cerr, texts);
}
