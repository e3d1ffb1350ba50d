#pragma once
// What a sound stream plays, shared by the window's thread (which starts and
// stops tones) and the stream's thread (which reads samples).

#include "platform/sound_output.h"

#include <QByteArray>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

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
        if (done < len)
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

} // namespace platform
