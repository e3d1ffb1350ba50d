#pragma once
// The save dialog of the windows' save and export actions.

#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace platform {

// Three texts of one type would be swapped without a word from the compiler: each has its own.

/** The dialog's title: "Satırları kaydet". */
struct SaveTitle : QString {
    explicit SaveTitle(QString text)
        : QString(std::move(text)) {}
};

/** The dialog's file types: "CSV dosyaları (*.csv);;Tüm dosyalar (*)". */
struct FileFilter : QString {
    explicit FileFilter(QString text)
        : QString(std::move(text)) {}
};

/** The file offered, a name ("kesirler.csv") or a path in the folder to start in. */
struct SuggestedName : QString {
    explicit SuggestedName(QString text)
        : QString(std::move(text)) {}
};

/** What a save dialog asks with. */
struct SaveRequest {
    SaveTitle title;
    FileFilter filter;
    SuggestedName suggested;
};

/**
 * Asks where to save: the chosen path, empty when cancelled. A name typed
 * without an ending gets the suggested name's ("csv" for "kesirler.csv").
 */
QString askSaveFile(QWidget* parent, const SaveRequest& request);

/** Asks for a file to save to; an empty text means the user cancelled. */
using SaveChooser = std::function<QString(QWidget* parent, const SaveRequest& request)>;

/** The Qt dialog, started at the suggested name as given. */
SaveChooser saveDialog();

/** A save dialog that offers the suggested name in the folder of its last save. */
SaveChooser saveDialogInLastFolder();

} // namespace platform
