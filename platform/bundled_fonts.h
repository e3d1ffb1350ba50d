#pragma once
// The fonts the windows are drawn with, where the system lacks them: the
// Windows build brings Liberation Sans and Liberation Mono in a "fonts"
// folder beside the programs.

#include <QString>

namespace platform {

/** The "fonts" folder beside the running program. */
QString bundledFontFolder();

/**
 * Makes every .ttf file in `folder` available to this run and returns how
 * many loaded; a missing folder or a file that is no font is passed over.
 * Where the system has no "Courier New" (the list's fixed-pitch face), that
 * name then means Liberation Mono, its metric twin, as fontconfig has it on Linux.
 */
int loadBundledFonts(const QString& folder = bundledFontFolder());

} // namespace platform
