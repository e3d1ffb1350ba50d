/*
 * Starts the program. Command-line requests are answered first and may end the run before any
 * window exists. Otherwise the window application is created, the window runtime is started and
 * the language chosen. The main window is then built and fitted to the screen, and the event loop
 * runs until it quits.
 */
#include "genus/frm_cns.h"
#include "platform/screen_fit.h"
#include "platform/window_application.h"
#include "platform/window_language.h"
#include "platform/window_runtime.h"
#include "runtime/command_line.h"

#include <iostream>

namespace {
const runtime::ProgramInfo program{
    .name = "quenlo",
    .summary = "Lists the trichords, tetrachords and pentachords of a span in komas,\nnames them "
               "in three Turkish symbol systems and plays a genus as sine\ntones, in a window.",
    .summaryTurkish = "Komalarla verilen bir genişliği dolduran üçülleri, dörtlüleri ve "
                      "beşilleri\nlisteler, onları üç Türk simge sisteminde adlandırır ve bir "
                      "cinsi sinüs\nsesleriyle çalar; bir pencerede."};
} // namespace

int main(int argc, char** argv) {
    // Answered before the window system is reached: they work without a display.
    runtime::StartOptions options;
    // A returned status means the command line was fully handled and main exits with it. Otherwise
    // options holds what was read, such as a language. The fallback language is the saved one, or
    // Turkish when none is saved.
    if (const auto status = runtime::answerCommandLine(
            {argv + 1, argv + argc}, program, std::cout, std::cerr, options,
            runtime::savedLanguage().value_or(runtime::Language::Turkish)))
        return *status;
    platform::WindowApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quenlo"));
    // Lets the desktop match the window to its menu entry and icon.
    app.setDesktopFileName(QStringLiteral("io.github.komasuite.Quenlo"));
    platform::startWindowRuntime();
    // The language from the command line, if any, goes through startLanguage before the main
    // window is built, so the window is created under it.
    platform::setLanguage(platform::startLanguage(options.language));
    genus::FrmCns w;
    // A named local, so the fit lives for as long as exec runs the event loop.
    const platform::ScreenFit shown(w);
    return app.exec();
}
