/*
 * Finds the pitch table's files: the user's own table in the writable generic data folder, and a
 * shipped file searched beside the program, under the prefix's share/ruvizezo, then in the build's
 * install folder.
 */
#include "pitch_table/import/table_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pitch_table {

QString userDataFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/KomaSuite/arel.dat");
}

QString shippedTableFile(const QString& name) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(name);
    // The candidates are tried in this order and the first existing one wins, cleaned of any "..".
    for (const QString& candidate : {beside, programFolder.filePath("../share/ruvizezo/" + name),
                                     QStringLiteral(RUVIZEZO_INSTALLED_DATA "/") + name})
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    // When no candidate exists, the path beside the program is returned, so a later read fails on
    // that path.
    return beside;
}

QString tableToRead() {
    if (const QString own = userDataFile(); QFileInfo::exists(own))
        return own;
    return shippedTableFile(QStringLiteral("arel.dat"));
}

} // namespace pitch_table
