#pragma once
// Sound output: plays a complete WAV image from memory in the background.

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QThread;
class QWidget;

namespace platform {

/** The parts of a RIFF/PCM WAV image that a player needs. */
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0; ///< first byte of the samples
    qsizetype dataSize = 0;   ///< whole frames only, cut to what the image holds
};

/**
 * Reads the header of a WAV image: "RIFF", "WAVE", a PCM "fmt " chunk and the
 * "data" chunk, walking the chunks in between. Nothing for anything else
 * (a block of four zero bytes, a truncated header, a compressed format).
 */
std::optional<WavFormat> readWavHeader(const QByteArray& image);

/** Plays WAV images; a new play ends the sound before it. */
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /** Starts the image and returns at once. An image that is no WAV image just stops the sound. */
    virtual void play(const QByteArray& wavImage) = 0;
    /** Ends the sound at once; nothing happens when nothing plays. */
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    /** False while there is no sound server or device: a play is then silent. Asked anew each time.
     */
    virtual bool hasDevice() const { return true; }
};

/**
 * Tells the user, once per run of the program, that nothing can be heard:
 * called before a play, it shows the text in a message when the output has
 * no device, and stays quiet after the first time.
 * The text is the window's, in its language, e.g. "Ses aygıtı bulunamadı; ses çalınamıyor.".
 */
void noticeMissingDevice(QWidget* parent, const SoundOutput& output, const QString& text);

/** Lets the notice show again; for tests. */
void resetMissingDeviceNotice();

class ToneFeed;
class StreamHost;
class PulseStream;

/**
 * The desktop's sound output: one stream, opened when the output is made and
 * kept, into which each tone is written as it is needed. The stream lives in a
 * thread of its own, so a busy window does not starve it, and holds only
 * bufferMs() of sound: a tone starts and stops within that time.
 * A stopped or replaced tone fades out over fadeMs instead of being cut, so
 * the cut does not click. Without a sound server or device it plays nothing
 * and the program goes on; a server that appears later is found at the next play.
 */
class AudioSinkOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    /**
     * The sound a stream first holds ahead of the speaker, all the way through
     * the sound server: a musician feels a delay above about 20 ms.
     */
    static constexpr int streamBufferMs = 20;
    /**
     * What it may grow to, doubling each time the server runs dry: on a
     * machine that stalls a program for tens of milliseconds (a busy virtual
     * machine), 20 to 40 ms leave gaps inside a tone, 80 ms none. Without a
     * PulseAudio-compatible server (the toolkit's own sink) this is the buffer.
     */
    static constexpr int maxStreamBufferMs = 80;
    /** The fade at a cut: short enough to go unheard as a fade, long enough not to click. */
    static constexpr int fadeMs = 3;

    explicit AudioSinkOutput(QObject* parent = nullptr);
    ~AudioSinkOutput() override;
    void play(const QByteArray& wavImage) override;
    void stop() override;
    /** True from a play until its last sample has gone to the stream, or until a stop. */
    bool isPlaying() const override;
    bool hasDevice() const override;

    /**
     * Nanoseconds from the last play() to the moment its first sample went to
     * the stream; -1 while it has not gone yet (or nothing was played).
     */
    qint64 lastStartDelayNs() const;

    /** The sound the stream holds ahead of the speaker now, in milliseconds. */
    int bufferMs() const;

private:
    bool ensureStream(const WavFormat& wav);

    std::shared_ptr<ToneFeed> m_feed;
#ifdef KOMA_HAVE_PULSE
    std::unique_ptr<PulseStream> m_pulse;
#else
    QThread* m_thread = nullptr;
    StreamHost* m_host = nullptr;
#endif
    WavFormat m_streamFormat; ///< of the stream asked for; channels 0 while none
};

/** A sound output for tests: keeps every image it was asked to play. */
class RecordingSoundOutput : public SoundOutput {
public:
    void play(const QByteArray& wavImage) override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }
    bool hasDevice() const override { return device; }

    std::vector<QByteArray> played; ///< every image, in order
    int stops = 0;                  ///< stop() calls
    bool device = true;             ///< false plays the part of a machine without sound

private:
    bool m_playing = false;
};

} // namespace platform
