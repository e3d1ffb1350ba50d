#pragma once
// Files that only make sense together (a scale and its tunings): all saved, or none.

#include "platform/save_file.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

struct FileToSave {
    QString path;
    QByteArray bytes;
};

/** Which file failed, why, and the one save failure message that says so. */
using SaveTogetherFailure = SaveFailure;

/**
 * Writes each file beside its target first and puts them in place only when
 * all are written. An earlier file at a path is moved aside (to a free name in
 * its folder) before the new one takes its place, and removed once the whole
 * set is in place. When a later file cannot be placed, the ones already placed
 * are removed and the earlier files moved back, so after a failure every path
 * holds what it held before: the earlier file, or nothing.
 */
std::optional<SaveTogetherFailure> saveTogether(const std::vector<FileToSave>& files);

} // namespace platform
