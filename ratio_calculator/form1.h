#pragma once
// The calculator window: two pitches on sliders with their readouts, their
// distance and ratio, and the list of fractions near their ratio or near a
// typed fraction.

#include "platform/picture_box.h"
#include "platform/save_dialog.h"
#include "ratio_calculator/fraction_input.h"
#include "ratio_calculator/fraction_search.h"
#include "ratio_calculator/pitch.h"
#include "ratio_calculator/row_export.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace bexaro {

class Form1 : public QWidget {
    Q_OBJECT
public:
    /** Asks for a file to save to; an empty text means the user cancelled. */
    using FileChooser = platform::SaveChooser;

    /** The window; without a chooser, a Qt file-save dialog asks for the file. */
    explicit Form1(FileChooser chooseSaveFile = {}, QWidget* parent = nullptr);

    /** The rows of the last search. */
    const Sonuclar& results() const { return sonuclar; }

protected:
    /** The list takes the keys and the wheel of its scroll bar. */
    bool eventFilter(QObject* watched, QEvent* event) override;
    /** A change of language gives every text again. */
    void changeEvent(QEvent* event) override;

private:
    struct PitchFrame {
        QGroupBox* Frame1;
        QLabel* sapma1;
        QLabel* Herz1;
        QLabel* midicent1;
        QLabel* midino1;
        QLabel* midikey1;
        QLabel* pianocent1;
        QLabel* pianono1;
        QLabel* pianokey1;
        QScrollBar* HScroll1;
        QScrollBar* HScroll2;
    };

    void buildPitchFrame(int i);
    void buildResultsFrame();
    void setTabOrder();
    void Form_Load();
    /** What a search read from a box that it did not take as typed, kept for the box's tip. */
    struct ToleranceNote {
        QString typed;
        Tolerance reading;
    };
    struct FractionNote {
        QString typed;
        FractionInput input;
    };

    void retranslate();
    void setToolTips();
    RowHeadings headings() const;
    QString fractionToolTip() const;
    QString toleranceToolTip(bool tightening) const;
    QString toleranceWhy(const ToleranceNote& note) const;
    float toleranceIn(QLineEdit* box, bool tightening);
    void clearList(platform::Colour colour);

    void HScroll1_Change(int i);
    void HScroll2_Change(int i);
    void yenile(int i);
    void kesirbul_Click();
    void oranla_Click();
    void listeyaz(std::size_t count);
    void VScroll1_Change();
    void Command1_Click();
    void printRows(std::size_t first, std::size_t last);
    void printItem(int column, const QString& item);
    void showNothingFound();
    void buildListActions();
    void copyRows();
    void saveRows();

    std::array<PitchFrame, 2> m_frames{};
    QPushButton* Command1 = nullptr;
    QLabel* centfark = nullptr;
    QLabel* reeloran = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* oranla = nullptr;
    QLineEdit* kesir_kutusu = nullptr;
    QLabel* reoran = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* kesirbul = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;

    Notalar notalar;
    float centadim = 0;
    float bazfrekans = 0;
    std::array<float, 3> midicent{};
    std::array<std::int16_t, 3> midino{};
    std::array<float, 3> herz{};
    float sesoran = 0;
    Sonuclar sonuclar;

    FileChooser m_chooseSaveFile;
    QAction* actionCopyRows = nullptr;
    QAction* actionSaveRows = nullptr;
    QAction* m_languageAction = nullptr;

    bool m_nothingFound = false; // the list says "Bulunamadı"
    std::optional<FractionNote> m_fractionNote;
    std::array<std::optional<ToleranceNote>, 2> m_toleranceNotes; // Text1, Text2 (tightening)
};

} // namespace bexaro
