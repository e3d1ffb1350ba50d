#pragma once
// The window's exports: the fret table as CSV, the fret template as SVG and
// printed as PDF pages. Each is an action in the context menu of the neck
// picture, with a shortcut on the window.

#include "fret_calculator/fret_table.h"
#include "fret_calculator/page_plan.h"
#include "platform/save_dialog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace mirefa {

class FretExports : public QObject {
    Q_OBJECT
public:
    /** Asks where to save; an empty text means the user cancelled. */
    using SaveChooser = platform::SaveChooser;
    /** Asks for the paper to print on; nothing means the user cancelled. */
    using PaperChooser = std::function<std::optional<Paper>(QWidget* parent)>;

    /**
     * The frets as the readouts show them, the geometry they stand on, the
     * scale's name and the file it was read from; or, in `refusal`, why
     * nothing may be exported now (a geometry box the window marks as unusable).
     */
    struct Frets {
        std::vector<FretRow> rows;
        Geometry geometry;
        QString name;
        QString scaleFile;
        QString refusal;
    };
    using FretSource = std::function<Frets()>;

    /**
     * The three actions, disabled until setAvailable(true), in the context menu
     * of `picture` and shortcuts in its window. Without choosers, Qt dialogs ask.
     */
    FretExports(QWidget* picture, FretSource frets, SaveChooser chooseSaveFile = {},
                PaperChooser choosePaper = {});

    /** Gives the actions' captions again, in the language the window speaks now. */
    void retranslate();

    /** Enables the actions while there is a scale with pitches to export. */
    void setAvailable(bool available);

    /**
     * The shortcuts work wherever the focus is in `window`: a control that
     * would take the keys for itself (a line edit's Ctrl+E on X11) gives them up
     * while the actions are enabled. Call it once the window's controls exist.
     */
    void keepShortcutsFrom(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    /** More pages than this are not printed: a neck that needs them is surely a typing slip. */
    static constexpr int maxPages = 200;

private:
    void exportCsv();
    void exportSvg();
    void print();
    std::optional<Frets> exportable();
    QString askPath(const QString& title, const QString& filter, const QString& extension,
                    const QString& name);
    bool save(const QString& path, const std::function<void(QIODevice&)>& write);

    QWidget* m_picture;
    FretSource m_frets;
    SaveChooser m_chooseSaveFile;
    PaperChooser m_choosePaper;
    QString m_lastFolder;
    std::vector<QAction*> m_actions;
};

} // namespace mirefa
