#include "pitch_table/form1.h"
#include "platform/screen_fit.h"
#include "platform/window_application.h"
#include "platform/window_language.h"
#include "platform/window_runtime.h"
#include "runtime/command_line.h"

#include <iostream>

namespace {
const runtime::ProgramInfo program{
    "ruvizezo",
    "Shows 229 pitches one koma apart on a spiral; point at a pitch to see it\non a staff with "
    "Turkish koma accidentals, press to hear it.",
    false, "FILE",
    "Bir koma aralıklı 229 perdeyi bir sarmalda gösterir; bir perdenin üzerine\n"
    "gelince koma işaretleriyle portedeki yerini gösterir, basınca çalar."};
} // namespace

int main(int argc, char** argv) {
    // Answered before the window system is reached: they work without a display.
    runtime::StartOptions options;
    if (const auto status = runtime::answerCommandLine(
            {argv + 1, argv + argc}, program, std::cout, std::cerr, options,
            runtime::savedLanguage().value_or(runtime::Language::Turkish)))
        return *status;
    platform::WindowApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ruvizezo"));
    // Lets the desktop match the window to its menu entry and icon.
    app.setDesktopFileName(QStringLiteral("io.github.komasuite.Ruvizezo"));
    platform::startWindowRuntime();
    platform::setLanguage(platform::startLanguage(options.language));
    pitch_table::Form1 w;
    if (!w.loaded())
        return 1;                 // the data file is missing: the message has been shown
    platform::ScreenFit shown(w); // whole on the screen, in a scroll area when too large
    return app.exec();
}
