#include "save_together.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace platform {

std::optional<SaveTogetherFailure> saveTogether(const std::vector<FileToSave>& files) {
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileToSave& f : files) {
        auto file = std::make_unique<QSaveFile>(f.path);
        if (!file->open(QIODevice::WriteOnly) || file->write(f.bytes) != f.bytes.size())
            // The unfinished ones remove their temporary files.
            return saveFailure(f.path, *file);
        written.push_back(std::move(file));
    }
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!written[i]->commit()) {
            // Half a set would play wrongly: take back the ones already in place.
            for (std::size_t j = 0; j < i; ++j)
                QFile::remove(files[j].path);
            return saveFailure(files[i].path, *written[i]);
        }
    return std::nullopt;
}

} // namespace platform
