/*
 * Starts the program. Command-line requests are answered first, without a window. Otherwise it
 * sets up the window application and its runtime, picks the language, and shows the main form
 * fitted to the screen. A scale file given on the command line is then opened as the open button
 * would.
 */
#include "fret_calculator/form1.h"
#include "platform/screen_fit.h"
#include "platform/window_application.h"
#include "platform/window_language.h"
#include "platform/window_runtime.h"
#include "runtime/command_line.h"

#include <iostream>

namespace {
const runtime::ProgramInfo program{
    "mirefa",
    "Reads a Scala scale (.scl) and tells where the frets go on a neck of a\ngiven length, "
    "allowing for the stretch of the pressed string; draws the\nneck. FILE.scl is opened at start "
    "as the open button would open it.",
    true, "FILE.scl",
    "Bir Scala dizisini (.scl) okur ve verilen uzunluktaki bir sapta perdelerin\nnereye "
    "konacağını, basılan telin gerilmesini de hesaba katarak söyler;\nsapı çizer. FILE.scl, "
    "açılışta açma düğmesinin açacağı gibi açılır."};
} // namespace

int main(int argc, char** argv) {
    // Answered before the window system is reached: they work without a display.
    runtime::StartOptions options;
    // A set status means the command line was fully answered (or rejected), and the program exits
    // with that code before any window is made. Its messages use the saved language, or Turkish
    // when none is saved.
    if (const auto status = runtime::answerCommandLine(
            {argv + 1, argv + argc}, program, std::cout, std::cerr, options,
            runtime::savedLanguage().value_or(runtime::Language::Turkish)))
        return *status;
    // The application object must exist before the window runtime starts and the form is built.
    platform::WindowApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Mirefa"));
    // Lets the desktop match the window to its menu entry and icon.
    app.setDesktopFileName(QStringLiteral("io.github.komasuite.Mirefa"));
    platform::startWindowRuntime();
    platform::setLanguage(platform::startLanguage(options.language));
    mirefa::Form1 w;
    // ScreenFit is kept alive until exec returns.
    const platform::ScreenFit shown(w);
    if (!options.file.empty())
        w.openScale(platform::WindowApplication::argumentAsGiven(options.file));
    return app.exec();
}
