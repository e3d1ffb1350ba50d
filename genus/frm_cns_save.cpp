// Saving from the genus list's context menu: the selected genus as a Scala
// file or as the tuning files of a synthesizer, and the whole list as text.

#include "genus/frm_cns.h"

#include "genus/genus_export.h"
#include "genus/genus_list_view.h"
#include "genus/genus_tuning.h"
#include "genus/value_text.h"
#include "platform/control_names.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/save_file.h"
#include "platform/save_together.h"
#include "platform/window_language.h"
#include "runtime/numbers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

#include <cmath>
#include <memory>
#include <utility>

namespace genus {

namespace {

using platform::named;

// The default key chooser, installed by buildSaveActions: an integer dialog limited to 0..127 in
// steps of 1, giving nothing when the user cancels.
std::optional<int> askKey(QWidget* parent, const QString& title, const QString& label,
                          int suggested) {
    bool ok = false;
    const int key = QInputDialog::getInt(parent, title, label, suggested, 0, 127, 1, &ok);
    if (!ok)
        return std::nullopt;
    return key;
}

} // namespace

// Fills the list's context menu in this order: the three saves, a separator, Stop, a separator,
// the exact-only toggle, a separator, the language choice. lsbSnc and m_model must already exist,
// since both are used here.
void FrmCns::buildSaveActions() {
    m_chooseKey = askKey;
    actionSaveScl = named(new QAction(this), QStringLiteral("actionSaveScl"));
    // A QAction's shortcut context is the window by default, so the standard Save keys run saveScl
    // wherever the focus is in the window.
    actionSaveScl->setShortcut(QKeySequence::Save);
    actionSaveTuning = named(new QAction(this), QStringLiteral("actionSaveTuning"));
    actionSaveList = named(new QAction(this), QStringLiteral("actionSaveList"));
    actionExactOnly = named(new QAction(this), QStringLiteral("actionExactOnly"));
    actionExactOnly->setCheckable(true);
    lsbSnc->addAction(actionSaveScl);
    lsbSnc->addAction(actionSaveTuning);
    lsbSnc->addAction(actionSaveList);
    // Esc anywhere in the window stops the genus that plays, like the menu's "Durdur".
    actionStop = named(new QAction(this), QStringLiteral("actionStop"));
    actionStop->setShortcut(QKeySequence(Qt::Key_Escape));
    actionStop->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well as to the list, so Esc works everywhere and the window's
    // background menu offers Stop.
    addAction(actionStop);
    auto* beforeStop = new QAction(this);
    beforeStop->setSeparator(true);
    lsbSnc->addAction(beforeStop);
    lsbSnc->addAction(actionStop);
    connect(actionStop, &QAction::triggered, this, &FrmCns::stopPlaying);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    lsbSnc->addAction(separator);
    lsbSnc->addAction(actionExactOnly);
    auto* beforeLanguage = new QAction(this);
    beforeLanguage->setSeparator(true);
    lsbSnc->addAction(beforeLanguage);
    QAction* language = platform::languageMenuAction(this);
    lsbSnc->addAction(language);
    // Everywhere else a right click reaches the window's background, which offers the choice too.
    addAction(language);
    // The window's own right-click menu lists only the actions added to the window itself: Stop
    // and the language choice.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actionExactOnly, &QAction::toggled, this, &FrmCns::exactOnlyToggled);
    lsbSnc->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actionSaveScl, &QAction::triggered, this, &FrmCns::saveScl);
    connect(actionSaveTuning, &QAction::triggered, this, &FrmCns::saveTuning);
    connect(actionSaveList, &QAction::triggered, this, &FrmCns::saveList);
    // Each computation resets the model, so the save entries are enabled or disabled again after
    // every listing.
    connect(m_model, &QAbstractItemModel::modelReset, this, &FrmCns::updateSaveActions);
    // Called once here so captions and enabled states are right before the first reset.
    updateSaveActions();
}

void FrmCns::updateSaveActions() {
    // The captions come from the language in force, so calling this again re-captions the menu.
    actionStop->setText(stopCaption());
    actionSaveScl->setText(saveSclCaption());
    actionSaveTuning->setText(saveTuningCaption());
    actionSaveList->setText(saveListCaption());
    actionExactOnly->setText(exactOnlyCaption());
    // Nothing to save before a computation has listed something.
    actionSaveScl->setEnabled(m_model->rowCount() > 0);
    actionSaveTuning->setEnabled(m_model->rowCount() > 0);
    actionSaveList->setEnabled(m_model->rowCount() > 0);
}

std::optional<FrmCns::SelectedGenus> FrmCns::genusToSave() {
    const QModelIndex current = lsbSnc->currentIndex();
    // With no current index, -1 is passed on as the row; only a line that splitLine accepts goes
    // any further.
    const int row = current.isValid() ? current.row() : -1;
    const auto genus = splitLine(m_model->line(row));
    if (!genus)
        return std::nullopt;
    // The tonic names the files and stands in them, as the player would sound it.
    const double tonic = readValue(txbKrr->text().toStdString());
    // Written as !(tonic > 0) so that NaN is refused along with zero and negatives; isfinite
    // refuses infinity.
    if (!(tonic > 0) || !std::isfinite(tonic)) {
        platform::showMessage(this, tonicNotAbove0Message());
        txbKrr->setFocus();
        return std::nullopt;
    }
    // The model's row is turned into the list's own row before the list is asked about the sum.
    const auto listRow = static_cast<std::size_t>(m_model->listRow(row));
    // An inexact sum only warns, showing the sum, the span and the sum in cents; the genus is
    // still returned for saving.
    if (!m_model->list().sumIsExact(listRow)) {
        // The last degree is the sum of the intervals, not the span the list was made for.
        const double sum = m_model->list().exactSum(listRow);
        platform::showMessage(
            this, inexactSclMessage(QString::fromStdString(valueText(sum)),
                                    QString::fromStdString(valueText(m_model->list().span())),
                                    QString::fromStdString(sclCents(sum))));
    }
    return SelectedGenus{*genus, tonic};
}

void FrmCns::saveScl() {
    const auto selected = genusToSave();
    if (!selected)
        return;
    // The suggested name sits in the folder of the last successful save.
    const QString name = QString::fromStdString(sclFileName(selected->genus, selected->tonic));
    saveBytes({platform::SaveTitle(saveSclTitle()), platform::FileFilter(sclFilter()),
               platform::SuggestedName(QDir(m_saveFolder).filePath(name))},
              [&](const QString& fileName) {
                  return toScl(selected->genus, selected->tonic, fileName.toStdString());
              });
}

void FrmCns::saveTuning() {
    const auto selected = genusToSave();
    if (!selected)
        return;
    // Synthesizers put degree 0 on middle C unless told otherwise.
    const std::optional<int> key = m_chooseKey(this, saveTuningTitle(), tuningKeyLabel(), 60);
    if (!key)
        return;
    const QString name = QString::fromStdString(sclFileName(selected->genus, selected->tonic));
    const QString path = m_chooseSave(
        this, {platform::SaveTitle(saveTuningTitle()), platform::FileFilter(sclFilter()),
               platform::SuggestedName(QDir(m_saveFolder).filePath(name))});
    if (path.isEmpty())
        return;
    // The name chosen for the scale is the name of all four.
    QString base = path;
    // The suffix is dropped regardless of case: "Rast.SCL" gives base "Rast" and the files
    // Rast.scl, Rast.kbm, Rast.tun and Rast.syx, while "Rast.txt" keeps its suffix and gives
    // Rast.txt.scl and so on.
    if (base.endsWith(QLatin1String(".scl"), Qt::CaseInsensitive))
        base.chop(4);
    // The name written inside the files is the base's file name, without its folder.
    const auto files = genusTuning(selected->genus, selected->tonic, *key,
                                   QFileInfo(base).fileName().toStdString());
    // When genusTuning gives no files, the user gets the no-period message and nothing is written.
    if (!files) {
        platform::showMessage(this, noPeriodMessage());
        return;
    }
    const std::vector<platform::FileToSave> targets = {
        {base + ".scl", QByteArray::fromStdString(files->scl)},
        {base + ".kbm", QByteArray::fromStdString(files->kbm)},
        {base + ".tun", QByteArray::fromStdString(files->tun)},
        {base + ".syx", QByteArray::fromStdString(files->syx)}};
    // The four files are handed over together; on failure only its message is shown, and the
    // folder is not remembered.
    if (const auto failure = platform::saveTogether(targets)) {
        platform::showMessage(this, failure->message);
        return;
    }
    m_saveFolder = QFileInfo(base).absolutePath();
    QStringList written;
    for (const auto& target : targets)
        written << QDir::toNativeSeparators(target.path);
    QString text = tuningSavedMessage(written.join(QLatin1Char('\n')));
    // The count of clamped keys follows the list of files, after a blank line, and only when it is
    // above zero.
    if (files->clamped > 0)
        text += QLatin1String("\n\n") +
                clampedKeysMessage(QString::fromStdString(runtime::numberToText(files->clamped)));
    platform::showMessage(this, text);
}

void FrmCns::saveList() {
    // Guards a call made while the list is empty, since the disabled action is not the only way
    // in.
    if (m_model->rowCount() == 0)
        return;
    saveBytes({platform::SaveTitle(saveListTitle()), platform::FileFilter(listFilter()),
               platform::SuggestedName(QDir(m_saveFolder).filePath(listFileName()))},
              [this](const QString&) { return listText(m_model->list(), m_model->exactOnly()); });
}

void FrmCns::saveBytes(const platform::SaveRequest& request,
                       const std::function<std::string(const QString& fileName)>& bytes) {
    // An empty path means the user cancelled, so nothing is made or written.
    const QString path = m_chooseSave(this, request);
    if (path.isEmpty())
        return;
    const std::string data = bytes(QFileInfo(path).fileName());
    if (const auto failure = platform::saveFile(path, QByteArray::fromStdString(data))) {
        platform::showMessage(this, failure->message);
        return;
    }
    // The folder is remembered only after a successful write, and it is where the next save dialog
    // suggests its name.
    m_saveFolder = QFileInfo(path).absolutePath();
}

} // namespace genus
