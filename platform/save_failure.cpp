#include "save_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>

namespace platform {

QString saveFailureMessage(const QString& path, const QFileDevice& file) {
    QString reason;
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        reason = QCoreApplication::translate("platform", "dosya açılamadı");
        break;
    case QFileDevice::RenameError:
        reason = QCoreApplication::translate("platform", "geçici dosya yerine konamadı");
        break;
    default:
        reason = QCoreApplication::translate("platform", "yazılamadı");
        break;
    }
    return QCoreApplication::translate("platform", "\"%1\" dosyası kaydedilemedi: %2 (%3)")
        .arg(QDir::toNativeSeparators(path), reason, file.errorString());
}

} // namespace platform
