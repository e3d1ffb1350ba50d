#include "save_file.h"

#include "save_failure.h"

#include <QSaveFile>

namespace platform {

SaveFailure saveFailure(const QString& path, const QFileDevice& file) {
    return {path, saveFailureReason(path, file), saveFailureMessage(path, file)};
}

std::optional<SaveFailure> saveFile(const QString& path, const QByteArray& bytes) {
    return saveFile(path, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

std::optional<SaveFailure> saveFile(const QString& path,
                                    const std::function<bool(QIODevice& out)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(path, file);
    if (!write(file)) {
        if (file.error() != QFileDevice::NoError)
            return saveFailure(path, file);
        // A cancel: the temporary file goes, the target stays.
        file.cancelWriting();
        return std::nullopt;
    }
    if (!file.commit())
        return saveFailure(path, file);
    return std::nullopt;
}

} // namespace platform
