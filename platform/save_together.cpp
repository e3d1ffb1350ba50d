#include "platform/save_together.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <string>

namespace platform {
namespace {

/** A name beside `path` that no file has yet: "x.tun.~0", "x.tun.~1"... */
QString freeNameBeside(const QString& path) {
    for (int n = 0;; ++n) {
        const QString name =
            path + QStringLiteral(".~") + QString::fromStdString(std::to_string(n));
        if (!QFileInfo::exists(name))
            return name;
    }
}

struct Placing {
    QString path;
    std::unique_ptr<QFile> written; ///< the new bytes, beside the target until placed
    QString aside;                  ///< where the earlier file waits; empty when there was none
    bool placed = false;
};

/** Puts every path back as it was before the save began. */
void takeBack(std::vector<Placing>& set) {
    for (Placing& p : set) {
        if (p.placed)
            QFile::remove(p.path);
        else
            QFile::remove(p.written->fileName());
        if (!p.aside.isEmpty())
            QFile::rename(p.aside, p.path);
    }
}

} // namespace

std::optional<SaveTogetherFailure> saveTogether(const std::vector<FileToSave>& files) {
    std::vector<Placing> set;
    set.reserve(files.size());
    for (const FileToSave& f : files) {
        Placing& p = set.emplace_back();
        p.path = f.path;
        p.written = std::make_unique<QFile>(freeNameBeside(f.path));
        const bool opened = p.written->open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!opened || p.written->write(f.bytes) != f.bytes.size() || !p.written->flush()) {
            const SaveFailure failure = saveFailure(f.path, *p.written);
            // A file with an error refuses QFile::remove() on itself: close it, then remove.
            const QString name = p.written->fileName();
            set.pop_back();
            if (opened)
                QFile::remove(name);
            takeBack(set);
            return failure;
        }
        p.written->close();
        const QFileInfo earlier(f.path);
        if (earlier.exists() && !earlier.isDir())
            p.written->setPermissions(QFile::permissions(f.path));
    }
    for (Placing& p : set) {
        // A folder of that name would be moved aside as a whole: it is no earlier file.
        QFile target(p.path);
        if (QFileInfo(p.path).isDir()) {
            takeBack(set);
            return saveFailure(p.path, target);
        }
        if (target.exists()) {
            const QString aside = freeNameBeside(p.path);
            if (!target.rename(aside)) {
                takeBack(set);
                return saveFailure(p.path, target);
            }
            p.aside = aside;
        }
        if (!p.written->rename(p.path)) {
            const SaveFailure failure = saveFailure(p.path, *p.written);
            takeBack(set);
            return failure;
        }
        p.placed = true;
    }
    for (const Placing& p : set)
        if (!p.aside.isEmpty())
            QFile::remove(p.aside);
    return std::nullopt;
}

} // namespace platform
