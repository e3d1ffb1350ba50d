/*
 * The target path is checked in a fixed order and the first condition that holds gives the reason.
 * Otherwise the file's error code names the failed step, followed by the system's text.
 * saveFailureMessage puts that reason into a sentence naming the path.
 */
#include "platform/save_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace platform {

QString saveFailureReason(const QString& path, const QFileDevice& file) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    // A missing folder is checked first because it also makes every later check on the target
    // meaningless.
    if (!folder.exists())
        return QCoreApplication::translate("platform", "klasör yok");
    if (target.isDir())
        return QCoreApplication::translate("platform", "bu ad bir klasörün");
    // The isDir guard sends a parent that exists as a plain file on to the error-code branch,
    // which gives the system's words.
    if (folder.isDir() && !folder.isWritable())
        return QCoreApplication::translate("platform", "klasöre yazma izni yok");
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate("platform", "dosya salt okunur");
    QString step;
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        step = QCoreApplication::translate("platform", "dosya açılamadı");
        break;
    case QFileDevice::RenameError:
        step = QCoreApplication::translate("platform", "geçici dosya yerine konamadı");
        break;
    default:
        step = QCoreApplication::translate("platform", "yazılamadı");
        break;
    }
    // Example: an open error on a file gives the open step followed by " (Not a directory)".
    return step + QStringLiteral(" (") + file.errorString() + QLatin1Char(')');
}

QString saveFailureMessage(const QString& path, const QFileDevice& file) {
    // Native separators show the path as the platform writes it.
    return QCoreApplication::translate(
               "platform",
               "\"%1\" dosyası kaydedilemedi: %2.\nVarsa önceki dosya olduğu gibi duruyor.")
        .arg(QDir::toNativeSeparators(path), saveFailureReason(path, file));
}

} // namespace platform
