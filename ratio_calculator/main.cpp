#include "platform/screen_fit.h"
#include "platform/window_application.h"
#include "platform/window_language.h"
#include "platform/window_runtime.h"
#include "ratio_calculator/form1.h"
#include "runtime/command_line.h"

#include <iostream>

namespace {
const runtime::ProgramInfo program{
    "bexaro",
    "Two pitches on sliders (MIDI note and cents), the distance between them\nand the "
    "fractions near their ratio, in a window.",
    false, "FILE",
    "Sürgülerde iki ses (MIDI nota ve cent), aralarındaki uzaklık\nve oranlarına yakın "
    "kesirler, bir pencerede."};
} // namespace

int main(int argc, char** argv) {
    // Answered before the window system is reached: they work without a display.
    runtime::StartOptions options;
    if (const auto status = runtime::answerCommandLine(
            {argv + 1, argv + argc}, program, std::cout, std::cerr, options,
            runtime::savedLanguage().value_or(runtime::Language::Turkish)))
        return *status;
    platform::WindowApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Bexaro"));
    // Lets the desktop match the window to its menu entry and icon.
    app.setDesktopFileName(QStringLiteral("io.github.komasuite.Bexaro"));
    platform::startWindowRuntime();
    platform::setLanguage(platform::startLanguage(options.language));
    bexaro::Form1 w;
    const platform::ScreenFit shown(w);
    return app.exec();
}
