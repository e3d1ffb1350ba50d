#pragma once
// Files that only make sense together (a scale and its tunings): all saved, or none.

#include "save_file.h"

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
 * all are written; a file put in place before a later one failed is removed
 * again. So a failure leaves every target as it was (none of a new set).
 */
std::optional<SaveTogetherFailure> saveTogether(const std::vector<FileToSave>& files);

} // namespace platform
