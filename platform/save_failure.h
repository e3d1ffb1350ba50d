#pragma once
// The one message of a save that failed, in the window's language.

#include <QString>

class QFileDevice;

namespace platform {

/**
 * Why `file` could not be saved at `path`, in words a user can act on where the
 * target shows it ("klasör yok", "bu ad bir klasörün", "klasöre yazma izni yok",
 * "dosya salt okunur"), otherwise the step that failed with the system's words:
 * "dosya açılamadı (Not a directory)".
 */
QString saveFailureReason(const QString& path, const QFileDevice& file);

/**
 * Names the file, says why and that an earlier file is kept (every save is all
 * or nothing): "\"/tmp/x.csv\" dosyası kaydedilemedi: klasör yok.\nVarsa önceki
 * dosya olduğu gibi duruyor."
 */
QString saveFailureMessage(const QString& path, const QFileDevice& file);

} // namespace platform
