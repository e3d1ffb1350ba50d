#include "platform/pulse_stream.h"

#include "platform/tone_feed.h"

#include <algorithm>
#include <chrono>
#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>
#include <thread>

namespace platform {

namespace {
// What the program's streams have learnt they need on this machine: a new
// stream starts there instead of running dry again.
std::atomic<int> learntBufferMs{0};

pa_buffer_attr bufferOf(int ms, const pa_sample_spec& spec) {
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa_usec_to_bytes(pa_usec_t(ms) * 1000, &spec));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    return attr;
}
} // namespace

std::unique_ptr<PulseStream> PulseStream::open(std::shared_ptr<ToneFeed> feed, int sampleRate,
                                               int channels, int bitsPerSample, int bufferMs,
                                               int maxBufferMs) {
    std::unique_ptr<PulseStream> s(new PulseStream);
    s->m_feed = std::move(feed);
    s->m_rate = sampleRate;
    s->m_channels = channels;
    s->m_bits = bitsPerSample;
    s->m_maxBufferMs = maxBufferMs;
    s->m_bufferMs = std::min(std::max(bufferMs, learntBufferMs.load()), maxBufferMs);
    s->m_loop = pa_threaded_mainloop_new();
    if (!s->m_loop)
        return nullptr;
    s->m_context = pa_context_new(pa_threaded_mainloop_get_api(s->m_loop), "Koma Suite");
    if (!s->m_context)
        return nullptr;
    pa_context_set_state_callback(s->m_context, &PulseStream::onContextState, s.get());
    // No server is started on our behalf: the desktop owns that.
    if (pa_context_connect(s->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        s->m_failed = true;
    if (pa_threaded_mainloop_start(s->m_loop) < 0)
        return nullptr;
    return s;
}

PulseStream::~PulseStream() {
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

// Runs in the main loop's thread, as do the other callbacks.
void PulseStream::onContextState(pa_context* context, void* self) {
    auto* s = static_cast<PulseStream*>(self);
    if (!s->m_scheduled) {
        // Ahead of busy programs where the system allows it (as sound programs ask); else as is.
        s->m_scheduled = true;
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_FIFO);
        pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param);
    }
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        s->startStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        s->m_failed = true;
        break;
    default:
        break;
    }
}

void PulseStream::startStream() {
    pa_sample_spec spec{};
    spec.format = m_bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = std::uint32_t(m_rate);
    spec.channels = std::uint8_t(m_channels);
    m_stream = pa_stream_new(m_context, "Koma Suite", &spec, nullptr);
    if (!m_stream) {
        m_failed = true;
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseStream::onStreamState, this);
    pa_stream_set_write_callback(m_stream, &PulseStream::onWrite, this);
    pa_stream_set_underflow_callback(m_stream, &PulseStream::onUnderflow, this);
    // The whole way to the speaker holds bufferMs: the server sizes its own
    // part to fit (ADJUST_LATENCY), and asks for more as soon as it has room.
    const pa_buffer_attr attr = bufferOf(m_bufferMs, spec);
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        m_failed = true;
}

void PulseStream::onStreamState(pa_stream* stream, void* self) {
    auto* s = static_cast<PulseStream*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY)
        s->m_ready = true;
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        s->m_failed = true;
}

// The server ran dry: this machine needs more sound held ahead.
void PulseStream::onUnderflow(pa_stream* stream, void* self) {
    auto* s = static_cast<PulseStream*>(self);
    const int grown = std::min(s->m_bufferMs.load() * 2, s->m_maxBufferMs);
    if (grown == s->m_bufferMs.load())
        return;
    s->m_bufferMs = grown;
    learntBufferMs = std::max(learntBufferMs.load(), grown);
    const pa_buffer_attr attr = bufferOf(grown, *pa_stream_get_sample_spec(stream));
    if (pa_operation* op = pa_stream_set_buffer_attr(stream, &attr, nullptr, nullptr))
        pa_operation_unref(op);
}

bool PulseStream::waitUntilSettled(int timeoutMs) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_failed && !m_ready && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_ready && !m_failed;
}

// The server has room: fill it, with silence between tones, so the stream
// never runs dry and a tone starts at the next request.
void PulseStream::onWrite(pa_stream* stream, std::size_t bytes, void* self) {
    auto* s = static_cast<PulseStream*>(self);
    const std::size_t frame = std::size_t(s->m_channels) * std::size_t(s->m_bits / 8);
    void* data = nullptr;
    if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data)
        return;
    bytes -= bytes % frame;
    if (bytes == 0) {
        pa_stream_cancel_write(stream);
        return;
    }
    s->m_feed->read(static_cast<char*>(data), qint64(bytes));
    pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
}

} // namespace platform
