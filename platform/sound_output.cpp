#include "platform/sound_output.h"

#include "platform/message_box.h"
#include "platform/tone_feed.h"
#ifdef KOMA_HAVE_PULSE
#include "platform/pulse_stream.h"
#endif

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
#ifndef _WIN32
#include <pthread.h>
#include <sched.h>
#endif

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
            int(format.bytesForDuration(qint64(AudioSinkOutput::maxStreamBufferMs) * 1000)));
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

namespace {
// Both programs' tones are 44.1 kHz mono 16-bit: that stream opens at the
// start, so that the first tone does not wait for it.
WavFormat usualFormat() {
    WavFormat usual;
    usual.channels = 1;
    usual.sampleRate = 44100;
    usual.bitsPerSample = 16;
    return usual;
}

bool sameFormat(const WavFormat& a, const WavFormat& b) {
    return a.channels == b.channels && a.sampleRate == b.sampleRate &&
           a.bitsPerSample == b.bitsPerSample;
}
} // namespace

#ifdef KOMA_HAVE_PULSE

AudioSinkOutput::AudioSinkOutput(QObject* parent)
    : QObject(parent)
    , m_feed(std::make_shared<ToneFeed>()) {
    ensureStream(usualFormat());
}

AudioSinkOutput::~AudioSinkOutput() = default;

bool AudioSinkOutput::ensureStream(const WavFormat& wav) {
    if (m_pulse && !m_pulse->failed() && sameFormat(m_streamFormat, wav))
        return true;
    // A stream of another format takes the place of the old one, tone and
    // all; a failed one is tried anew, for a server that came up since.
    m_pulse.reset();
    m_feed->clear();
    m_streamFormat = wav;
    m_pulse = PulseStream::open(m_feed, wav.sampleRate, wav.channels, wav.bitsPerSample,
                                streamBufferMs, maxStreamBufferMs);
    return m_pulse != nullptr;
}

bool AudioSinkOutput::hasDevice() const {
    if (m_pulse && !m_pulse->failed())
        return true;
    // Asked anew: a short-lived connection says whether a server is there now.
    const auto probe = PulseStream::open(std::make_shared<ToneFeed>(), m_streamFormat.sampleRate,
                                         m_streamFormat.channels, m_streamFormat.bitsPerSample,
                                         streamBufferMs, maxStreamBufferMs);
    return probe && probe->waitUntilSettled();
}

int AudioSinkOutput::bufferMs() const {
    return m_pulse ? m_pulse->bufferMs() : streamBufferMs;
}

bool AudioSinkOutput::isPlaying() const {
    // A tone nobody can read is not playing.
    if (!m_pulse || m_pulse->failed())
        m_feed->clear();
    return m_feed->isPlaying();
}

#else

AudioSinkOutput::AudioSinkOutput(QObject* parent)
    : QObject(parent)
    , m_feed(std::make_shared<ToneFeed>())
    , m_thread(new QThread(this))
    , m_host(new StreamHost(m_feed)) {
    m_thread->setObjectName("sound stream");
    m_host->moveToThread(m_thread);
    m_thread->start(QThread::TimeCriticalPriority);
#ifndef _WIN32
    // Ahead of busy programs where the system allows it (as sound programs ask); else as is.
    QMetaObject::invokeMethod(
        m_host,
        [] {
            sched_param param{};
            param.sched_priority = sched_get_priority_min(SCHED_FIFO);
            pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param);
        },
        Qt::QueuedConnection);
#endif
    ensureStream(usualFormat());
}

AudioSinkOutput::~AudioSinkOutput() {
    StreamHost* host = m_host;
    QMetaObject::invokeMethod(
        host, [host] { delete host; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool AudioSinkOutput::ensureStream(const WavFormat& wav) {
    if (m_feed->open && sameFormat(m_streamFormat, wav))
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

bool AudioSinkOutput::hasDevice() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool AudioSinkOutput::isPlaying() const {
    return m_feed->isPlaying();
}

int AudioSinkOutput::bufferMs() const {
    return maxStreamBufferMs;
}

#endif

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

qint64 AudioSinkOutput::lastStartDelayNs() const {
    return m_feed->startDelayNs();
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
