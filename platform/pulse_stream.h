#pragma once
// A playback stream straight to a PulseAudio (or PipeWire pulse) server.
// The toolkit's own sink cannot ask the server for a short buffer on the
// server's side, and never finds a server that starts after the program.

#include <atomic>
#include <cstddef>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class ToneFeed;

class PulseStream {
public:
    /**
     * Connects in the background and plays what `feed` gives, holding
     * `bufferMs` of sound ahead of the speaker, or what an earlier stream of
     * the program learnt it needs. Each time the server runs dry the buffer
     * doubles, up to `maxBufferMs`: a machine that keeps up keeps the short
     * one. Returns at once; nothing when the client library cannot start at all.
     */
    static std::unique_ptr<PulseStream> open(std::shared_ptr<ToneFeed> feed, int sampleRate,
                                             int channels, int bitsPerSample, int bufferMs,
                                             int maxBufferMs);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    /** No server, no sink, or the server went away: this stream will play nothing. */
    bool failed() const { return m_failed.load(); }

    /**
     * Waits, at most `timeoutMs`, until the stream plays or has failed; true
     * when it plays. For a question that needs the answer now.
     */
    bool waitUntilSettled(int timeoutMs = 1000) const;

    /** The sound the stream holds ahead of the speaker now, in milliseconds. */
    int bufferMs() const { return m_bufferMs.load(); }

private:
    PulseStream() = default;
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    void startStream();

    std::shared_ptr<ToneFeed> m_feed;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    int m_rate = 0, m_channels = 0, m_bits = 0, m_maxBufferMs = 0;
    std::atomic<int> m_bufferMs{0};
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_ready{false};
    bool m_scheduled = false; ///< the main loop's thread asked for its priority
};

} // namespace platform
