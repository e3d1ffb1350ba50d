/*
 * A modal Qt save dialog asks for a path. saveDialogInLastFolder wraps that dialog in a chooser
 * whose copies share the folder of the last successful save.
 */
#include "platform/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace platform {

QString askSaveFile(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, request.title, request.suggested, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suggested name's ending becomes the default for typed names; with no ending none is set.
    const QString suffix = QFileInfo(request.suggested).suffix();
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    // Cancelling or selecting nothing gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

SaveChooser saveDialog() {
    return askSaveFile;
}

SaveChooser saveDialogInLastFolder() {
    // A shared pointer lets every copy of the returned chooser update one folder.
    auto lastFolder = std::make_shared<QString>();
    return [lastFolder](QWidget* parent, const SaveRequest& request) {
        SaveRequest inFolder = request;
        if (!lastFolder->isEmpty())
            inFolder.suggested = SuggestedName(QDir(*lastFolder).filePath(request.suggested));
        const QString path = askSaveFile(parent, inFolder);
        // Only a chosen path moves the folder; a cancel keeps the previous one.
        if (!path.isEmpty())
            *lastFolder = QFileInfo(path).absolutePath();
        return path;
    };
}

} // namespace platform
