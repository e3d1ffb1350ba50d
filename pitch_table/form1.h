#pragma once
// Ruvizezo's window: the spiral of the pitch table, the readout of the pitch
// under the pointer with its notes on a staff, the tonic list and the tone.

#include "pitch_table/pitch_record.h"
#include "pitch_table/readout.h"
#include "pitch_table/spiral.h"
#include "pitch_table/tone_player.h"
#include "platform/picture_box.h"
#include "platform/save_dialog.h"
#include "platform/sound_output.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QListWidget;
class QScrollBar;

namespace pitch_table {

/** Where the program finds arel.dat: the user's own table first, else the one the suite ships. */
QString defaultDataFile();

class Form1 : public QWidget {
    Q_OBJECT
public:
    /** Asks for a file to save to; an empty text means the user cancelled. */
    using FileChooser = platform::SaveChooser;
    /** Asks for a MIDI key, 0 to 127, offering `suggested`; nothing when the user cancelled. */
    using KeyChooser = std::function<std::optional<int>(QWidget* parent, const QString& title,
                                                        const QString& label, int suggested)>;

    /**
     * Runs the start-up: loads the table from dataFile and draws the spiral
     * and the empty staff. When the file cannot be read the message is shown
     * and loaded() is false: the program ends. A short file or one with bad
     * frequencies gives one message and loads; those pitches stay silent.
     * Without a sound output the desktop's is used; without choosers, a Qt
     * file-save dialog asks where to save and a number dialog for the key.
     */
    explicit Form1(const QString& dataFile = defaultDataFile(),
                   platform::SoundOutput* sound = nullptr, FileChooser chooseSaveFile = {},
                   KeyChooser chooseKey = {}, QWidget* parent = nullptr);
    ~Form1() override;

    bool loaded() const { return m_loaded; }
    std::int16_t currentIndex() const { return m_currentIndex; }
    std::int16_t toneSeconds() const { return m_toneSeconds; }
    const PitchTable& pitchTable() const { return m_pitchTable; }

protected:
    /** The spiral's keys: arrows choose a pitch, Space plays it while held. */
    bool eventFilter(QObject* watched, QEvent* event) override;
    /** A new language: every text is given again in it, the readout for the same pitch. */
    void changeEvent(QEvent* event) override;

private:
    bool TabloOkuDat(const QString& dataFile);
    void spiral1();
    int tonic() const;
    void pointerReadout(double x, double y);
    void hideReadout();
    void showReadout(int index, double y);
    void placeFrame(double y);
    void refreshReadout();
    bool spiralKey(QKeyEvent* event);
    void stepPitch(int direction);
    bool decodable(int index) const;
    void setToolTips();
    void retranslate();
    void fillLabels(int index);
    ReadoutWording wording() const;
    void play();
    void showLengthIn(QLabel* label);
    void enableSaves();
    void saveScl();
    bool refuseOctave(int tonic, const QString& tonicName);
    void saveTuning();
    void saveTableTuning();
    struct OutFile {
        QString path;
        QByteArray bytes;
    };
    bool saveAll(const std::vector<OutFile>& files);
    /** The key the tonic is to sound on, asked under `title`; nothing when cancelled. */
    std::optional<int> askTonicKey(const QString& title);
    /** "Kaydedildi: a.tun, a.syx." and, each on a line of its own, `note` and the clamped keys. */
    QString savedMessage(const std::vector<OutFile>& files, const QString& note, int clamped) const;

    std::unique_ptr<platform::SoundOutput> m_ownSound;
    platform::SoundOutput* m_sound;
    TonePlayer m_player;
    PitchTable m_pitchTable;
    std::int16_t m_currentIndex = 0;
    std::int16_t m_toneSeconds = 1;
    // The pitch whose readout is shown (0: none) and the pointer height it was placed for.
    int m_shownIndex = 0;
    double m_shownY = 0;
    // The pitch whose lines the readout labels hold (0: none yet), shown or not, and what the
    // fourth line holds: a language change writes them again.
    int m_labelsIndex = 0;
    enum class FourthLine {
        Readout,
        StartLength,
        DraggedLength
    } m_fourthLine = FourthLine::StartLength;
    bool m_spaceHeld = false;
    std::vector<SpiralStep> m_steps;
    bool m_loaded = false;
    FileChooser m_chooseSaveFile;
    KeyChooser m_chooseKey;
    QAction* actionSaveScl;
    QAction* actionSaveTuning;
    QAction* actionSaveTableTuning;

    platform::PictureBox* Picture1;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture3;
    platform::PictureBox* Picture4;
    QListWidget* List1;
    QScrollBar* HScroll1;
    QLabel* Label11;
    QFrame* Frame1;
    QLabel* Label[7];
};

} // namespace pitch_table
