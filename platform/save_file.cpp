#include "platform/save_file.h"

#include "platform/save_failure.h"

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
    // The commit would put a file in place whose buffered tail failed to go out
    // (a full disk, a size limit): flush first and keep the earlier file then.
    if (!file.flush()) {
        const SaveFailure failure = saveFailure(path, file);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return saveFailure(path, file);
    return std::nullopt;
}

} // namespace platform
