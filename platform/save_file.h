#pragma once
// Saving one file all or nothing: written beside its target and renamed over it
// only when whole, so a failure or a cancel leaves the old file as it was.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;

namespace platform {

/** A save that failed: the file, why (saveFailureReason) and the message that says so. */
struct SaveFailure {
    QString path;
    QString reason;
    QString message; ///< saveFailureMessage's text, in the window's language
};

/** The failure of `file`, which was to be saved as `path`. */
SaveFailure saveFailure(const QString& path, const QFileDevice& file);

/** Saves `bytes` as `path`; nothing when it worked. */
std::optional<SaveFailure> saveFile(const QString& path, const QByteArray& bytes);

/**
 * Saves what `write` puts into the device, for contents made as they go out (a
 * long list with a progress bar). `write` returns false to stop: after a failed
 * write that is a failure, otherwise a cancel, which leaves the target as it
 * was and returns nothing, as a save does.
 */
std::optional<SaveFailure> saveFile(const QString& path,
                                    const std::function<bool(QIODevice& out)>& write);

} // namespace platform
