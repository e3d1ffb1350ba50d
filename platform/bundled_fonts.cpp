/*
 * Registers every .ttf in the folder beside the program with Qt's font database for this run, then
 * makes "Courier New" mean Liberation Mono when only the latter exists.
 */
#include "platform/bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace platform {

QString bundledFontFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

int loadBundledFonts(const QString& folder) {
    int loaded = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0)
            ++loaded;
    const QString courier = QStringLiteral("Courier New");
    const QString mono = QStringLiteral("Liberation Mono");
    // Checked after loading, so a Liberation Mono loaded from the folder counts.
    if (!QFontDatabase::hasFamily(courier) && QFontDatabase::hasFamily(mono))
        QFont::insertSubstitution(courier, mono);
    return loaded;
}

} // namespace platform
