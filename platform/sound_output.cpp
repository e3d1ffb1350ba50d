#include "sound_output.h"

#include "message_box.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <pthread.h>
#include <sched.h>

namespace platform {

namespace {

std::uint32_t le32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint16_t(p[0] | p[1] << 8);
}

bool tagAt(const QByteArray& b, qsizetype at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.constData() + at, tag, 4) == 0;
}

} // namespace

std::optional<WavFormat> readWavHeader(const QByteArray& image) {
    if (!tagAt(image, 0, "RIFF") || !tagAt(image, 8, "WAVE"))
        return std::nullopt;
    WavFormat f;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const std::uint32_t size = le32(image, at + 4);
        const qsizetype body = at + 8;
        if (tagAt(image, at, "fmt ")) {
            if (size < 16 || body + 16 > image.size())
                return std::nullopt;
            if (le16(image, body) != 1) // PCM only
                return std::nullopt;
            f.channels = le16(image, body + 2);
            f.sampleRate = int(le32(image, body + 4));
            f.bitsPerSample = le16(image, body + 14);
            haveFormat = true;
        } else if (tagAt(image, at, "data")) {
            if (!haveFormat || f.channels < 1 || f.sampleRate < 1 ||
                (f.bitsPerSample != 8 && f.bitsPerSample != 16))
                return std::nullopt;
            const qsizetype frameBytes = qsizetype(f.channels) * (f.bitsPerSample / 8);
            qsizetype available = image.size() - body;
            if (qsizetype(size) < available)
                available = qsizetype(size);
            f.dataOffset = body;
            f.dataSize = available - available % frameBytes;
            return f;
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

// What the stream plays: the tone in progress, the one to follow a fading
// tone, and silence when there is none. The window's thread writes, the
// stream's thread reads; one lock keeps them apart, held only to copy.
class ToneFeed {
public:
    void play(QByteArray samples, int frameBytes, int bitsPerSample, int sampleRate) {
        const QMutexLocker lock(&m_mutex);
        m_frameBytes = frameBytes;
        m_bits = bitsPerSample;
        m_fadeFrames = std::max(1, sampleRate * AudioSinkOutput::fadeMs / 1000);
        m_playedAt = std::chrono::steady_clock::now();
        m_startDelayNs = -1;
        if (m_pos < m_tone.size()) {
            // The tone in progress fades out first; the new one follows it whole.
            beginFade();
            m_next = std::move(samples);
            m_hasNext = true;
        } else {
            m_tone = std::move(samples);
            m_pos = 0;
            m_fadeLeft = 0;
            m_hasNext = false;
        }
    }

    void stop() {
        const QMutexLocker lock(&m_mutex);
        m_hasNext = false;
        m_next.clear();
        if (m_pos < m_tone.size())
            beginFade();
    }

    // Drops everything at once: the stream that would have faded it is gone.
    void clear() {
        const QMutexLocker lock(&m_mutex);
        m_tone.clear();
        m_next.clear();
        m_pos = 0;
        m_fadeLeft = 0;
        m_hasNext = false;
    }

    bool isPlaying() const {
        const QMutexLocker lock(&m_mutex);
        return m_hasNext || (m_pos < m_tone.size() && m_fadeLeft == 0);
    }

    qint64 startDelayNs() const {
        const QMutexLocker lock(&m_mutex);
        return m_startDelayNs;
    }

    // Fills all of `len`: the tone as far as it goes, then silence.
    qint64 read(char* data, qint64 len) {
        const QMutexLocker lock(&m_mutex);
        qint64 done = 0;
        while (done < len && m_pos < m_tone.size()) {
            if (m_pos == 0 && !m_hasNext && m_startDelayNs < 0)
                m_startDelayNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now() - m_playedAt)
                                     .count();
            if (m_fadeLeft > 0) {
                if (len - done < m_frameBytes)
                    break;
                fadeFrame(data + done);
                done += m_frameBytes;
                m_pos += m_frameBytes;
                if (--m_fadeLeft == 0)
                    m_pos = m_tone.size();
            } else {
                const qint64 n = std::min<qint64>(len - done, m_tone.size() - m_pos);
                std::memcpy(data + done, m_tone.constData() + m_pos, std::size_t(n));
                done += n;
                m_pos += n;
            }
            if (m_pos >= m_tone.size() && m_hasNext) {
                m_tone = std::move(m_next);
                m_next.clear();
                m_hasNext = false;
                m_pos = 0;
                m_fadeLeft = 0;
            }
        }
        const char silence = m_bits == 8 ? char(0x80) : char(0);
        std::memset(data + done, silence, std::size_t(len - done));
        return len;
    }

private:
    void beginFade() {
        const qsizetype framesLeft = (m_tone.size() - m_pos) / m_frameBytes;
        if (m_fadeLeft == 0)
            m_fadeLeft = int(std::min<qsizetype>(m_fadeFrames, framesLeft));
        if (m_fadeLeft == 0)
            m_pos = m_tone.size();
    }

    void fadeFrame(char* out) const {
        const double gain = double(m_fadeLeft) / (m_fadeFrames + 1);
        const char* in = m_tone.constData() + m_pos;
        if (m_bits == 8) {
            for (int i = 0; i < m_frameBytes; ++i) {
                const int v = int(static_cast<unsigned char>(in[i])) - 128;
                out[i] = char(static_cast<unsigned char>(128 + int(std::lround(v * gain))));
            }
            return;
        }
        for (int i = 0; i + 1 < m_frameBytes; i += 2) {
            const auto v = std::int16_t(std::uint16_t(static_cast<unsigned char>(in[i]) |
                                                      static_cast<unsigned char>(in[i + 1]) << 8));
            const auto f = std::uint16_t(std::int16_t(std::lround(v * gain)));
            out[i] = char(f & 0xff);
            out[i + 1] = char(f >> 8);
        }
    }

    mutable QMutex m_mutex;
    QByteArray m_tone, m_next;
    qsizetype m_pos = 0;
    bool m_hasNext = false;
    int m_fadeLeft = 0, m_fadeFrames = 1;
    int m_frameBytes = 2, m_bits = 16;
    std::chrono::steady_clock::time_point m_playedAt;
    qint64 m_startDelayNs = -1;

public:
    std::atomic<bool> open{false}; ///< a stream was asked for and has not failed
};

// Owns the sink in the stream's thread and tops its buffer up from the feed on a
// short timer of that thread. The sink is written to rather than left to pull:
// Qt's pulling sink asks for 20 ms at a time, so a small buffer would have to
// run empty before each refill.
class StreamHost : public QObject {
public:
    explicit StreamHost(std::shared_ptr<ToneFeed> feed)
        : m_feed(std::move(feed)) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(refillMs);
        connect(&m_timer, &QTimer::timeout, this, &StreamHost::refill);
    }

    void open(const QAudioDevice& device, const QAudioFormat& format) {
        close();
        m_frameBytes = format.bytesPerFrame();
        m_sink = new QAudioSink(device, format, this);
        m_sink->setBufferSize(
            int(format.bytesForDuration(qint64(AudioSinkOutput::streamBufferMs) * 1000)));
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError &&
                m_sink->error() != QAudio::UnderrunError)
                QMetaObject::invokeMethod(
                    this, [this] { fail(); }, Qt::QueuedConnection);
        });
        m_input = m_sink->start();
        if (!m_input || m_sink->error() == QAudio::OpenError) {
            fail();
            return;
        }
        refill();
        m_timer.start();
    }

    void close() {
        m_timer.stop();
        m_input = nullptr;
        if (m_sink) {
            m_sink->disconnect(this);
            m_sink->stop();
            delete m_sink;
            m_sink = nullptr;
        }
    }

private:
    // Well inside the buffer, so that a late tick still finds sound left.
    static constexpr int refillMs = 4;

    void refill() {
        if (!m_sink || !m_input)
            return;
        qsizetype room = m_sink->bytesFree();
        room -= room % m_frameBytes;
        if (room <= 0)
            return;
        if (m_chunk.size() < room)
            m_chunk.resize(room);
        m_feed->read(m_chunk.data(), room);
        m_input->write(m_chunk.constData(), room);
    }

    // A lost server: the next play opens a stream anew.
    void fail() {
        close();
        m_feed->open = false;
        m_feed->clear();
    }

    std::shared_ptr<ToneFeed> m_feed;
    QTimer m_timer{this};
    QAudioSink* m_sink = nullptr;
    QIODevice* m_input = nullptr;
    QByteArray m_chunk;
    int m_frameBytes = 2;
};

AudioSinkOutput::AudioSinkOutput(QObject* parent)
    : QObject(parent)
    , m_feed(std::make_shared<ToneFeed>())
    , m_thread(new QThread(this))
    , m_host(new StreamHost(m_feed)) {
    m_thread->setObjectName("sound stream");
    m_host->moveToThread(m_thread);
    m_thread->start(QThread::TimeCriticalPriority);
    // Ahead of busy programs where the system allows it (as sound programs ask); else as is.
    QMetaObject::invokeMethod(
        m_host,
        [] {
            sched_param param{};
            param.sched_priority = sched_get_priority_min(SCHED_FIFO);
            pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param);
        },
        Qt::QueuedConnection);
    // Both programs' tones are 44.1 kHz mono 16-bit: open that stream now, so
    // that the first tone does not wait for it.
    WavFormat usual;
    usual.channels = 1;
    usual.sampleRate = 44100;
    usual.bitsPerSample = 16;
    ensureStream(usual);
}

AudioSinkOutput::~AudioSinkOutput() {
    StreamHost* host = m_host;
    QMetaObject::invokeMethod(
        host, [host] { delete host; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool AudioSinkOutput::ensureStream(const WavFormat& wav) {
    if (m_feed->open && m_streamFormat.channels == wav.channels &&
        m_streamFormat.sampleRate == wav.sampleRate &&
        m_streamFormat.bitsPerSample == wav.bitsPerSample)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false; // no sound server or device: stay silent
    QAudioFormat format;
    format.setSampleRate(wav.sampleRate);
    format.setChannelCount(wav.channels);
    format.setSampleFormat(wav.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    // A stream of another format takes the place of the old one, tone and all.
    m_feed->clear();
    m_streamFormat = wav;
    m_feed->open = true;
    StreamHost* host = m_host;
    QMetaObject::invokeMethod(
        host, [host, device, format] { host->open(device, format); }, Qt::QueuedConnection);
    return true;
}

void AudioSinkOutput::play(const QByteArray& wavImage) {
    const std::optional<WavFormat> wav = readWavHeader(wavImage);
    if (!wav || wav->dataSize == 0 || !ensureStream(*wav)) {
        stop();
        return;
    }
    m_feed->play(wavImage.mid(wav->dataOffset, wav->dataSize),
                 wav->channels * (wav->bitsPerSample / 8), wav->bitsPerSample, wav->sampleRate);
}

void AudioSinkOutput::stop() {
    m_feed->stop();
}

bool AudioSinkOutput::isPlaying() const {
    return m_feed->isPlaying();
}

qint64 AudioSinkOutput::lastStartDelayNs() const {
    return m_feed->startDelayNs();
}

bool AudioSinkOutput::hasDevice() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

namespace {
bool& missingDeviceNoticed() {
    static bool noticed = false;
    return noticed;
}
} // namespace

void noticeMissingDevice(QWidget* parent, const SoundOutput& output, const QString& text) {
    if (missingDeviceNoticed() || output.hasDevice())
        return;
    // Set first: the message's own event loop may bring the next press.
    missingDeviceNoticed() = true;
    showMessage(parent, text);
}

void resetMissingDeviceNotice() {
    missingDeviceNoticed() = false;
}

void RecordingSoundOutput::play(const QByteArray& wavImage) {
    played.push_back(wavImage);
    m_playing = readWavHeader(wavImage).has_value();
}

void RecordingSoundOutput::stop() {
    ++stops;
    m_playing = false;
}

} // namespace platform
