/*
 * Shows a window-modal progress dialog for a long computation: begin makes the dialog, report
 * moves its bar and says whether to go on, and end destroys it.
 */
#include "genus/computation_progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace genus {

namespace {

class DialogProgress final : public ComputationProgress {
public:
    explicit DialogProgress(QWidget* parent)
        : m_parent(parent) {}

    void begin(const QString& label, const QString& cancelCaption) override {
        // The bar runs from 0 to 1000, so report scales the done fraction: 0.5 -> 500.
        m_dialog = std::make_unique<QProgressDialog>(label, cancelCaption, 0, 1000, m_parent);
        m_dialog->setObjectName(QStringLiteral("progress"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(300);
        m_dialog->setValue(0);
        m_sinceShown.start();
    }

    bool report(double done) override {
        // Before begin or after end there is no dialog to cancel, so the computation goes on.
        if (!m_dialog)
            return true;
        // The bar moves and events run at most every 40 ms, which is when a Cancel click gets
        // handled.
        if (m_sinceShown.elapsed() >= 40) {
            m_sinceShown.restart();
            m_dialog->setValue(static_cast<int>(done * 1000));
            QCoreApplication::processEvents();
        }
        return !m_dialog->wasCanceled();
    }

    void end() override { m_dialog.reset(); }

private:
    QWidget* m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceShown;
};

} // namespace

std::unique_ptr<ComputationProgress> makeDialogProgress(QWidget* parent) {
    return std::make_unique<DialogProgress>(parent);
}

} // namespace genus
