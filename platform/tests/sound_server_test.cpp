// Plays a tone through the real sound output into the test run's private
// sound server and records what arrives at the sink.
#include "platform/sound_output.h"
#include "platform/tests/wav_fixture.h"
#include "runtime/test_support/wine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

std::vector<double> samplesOf(const QByteArray& raw) {
    std::vector<double> s(std::size_t(raw.size() / 2));
    const auto* p = reinterpret_cast<const unsigned char*>(raw.constData());
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = std::int16_t(std::uint16_t(p[2 * i] | p[2 * i + 1] << 8));
    return s;
}

// True when something louder than `threshold` was recorded and at least
// `quiet` samples not as loud follow the last of it.
bool endsInSilence(const QByteArray& raw, double threshold, std::size_t quiet) {
    const std::vector<double> s = samplesOf(raw);
    std::size_t tail = 0;
    for (std::size_t i = s.size(); i-- > 0;) {
        if (std::abs(s[i]) > threshold)
            return tail >= quiet;
        ++tail;
    }
    return false;
}

// The longest run of samples no louder than `threshold` between first and last.
std::size_t longestQuiet(const std::vector<double>& s, std::size_t first, std::size_t last,
                         double threshold) {
    std::size_t longest = 0, run = 0;
    for (std::size_t i = first; i <= last; ++i) {
        run = std::abs(s[i]) <= threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Two busy loops, one for each core, while it lives.
class BusyCores {
public:
    BusyCores() {
        for (int k = 0; k < 2; ++k)
            m_loops.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (m_busy.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~BusyCores() {
        m_busy = false;
        for (std::thread& loop : m_loops)
            loop.join();
    }

private:
    std::atomic<bool> m_busy{true};
    std::vector<std::thread> m_loops;
};

struct Stream {
    int index = 0;
    long latencyUs = -1; ///< the server's "Buffer Latency"
};

// The sound server's streams.
std::vector<Stream> streams() {
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    pactl.waitForFinished(5000);
    std::vector<Stream> found;
    for (const QString& line : QString::fromLocal8Bit(pactl.readAllStandardOutput()).split('\n')) {
        const QString t = line.trimmed();
        if (t.startsWith("Sink Input #"))
            found.push_back({t.mid(12).toInt(), -1});
        else if (t.startsWith("Buffer Latency:") && !found.empty())
            found.back().latencyUs = t.section(' ', 2, 2).toLong();
    }
    return found;
}

// The longest a thread that sleeps 1 ms at a time was woken late, while it lives:
// what the machine itself does to anything that must run on time.
class WakeProbe {
public:
    WakeProbe()
        : m_thread([this] {
            using clock = std::chrono::steady_clock;
            while (m_running.load()) {
                const auto before = clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const auto late = std::chrono::duration_cast<std::chrono::microseconds>(
                                      clock::now() - before - std::chrono::milliseconds(1))
                                      .count();
                m_worstUs = std::max<long>(m_worstUs.load(), long(late));
            }
        }) {}
    ~WakeProbe() {
        m_running = false;
        m_thread.join();
    }
    long worstMs() const { return m_worstUs.load() / 1000; }

private:
    std::atomic<bool> m_running{true};
    std::atomic<long> m_worstUs{0};
    std::thread m_thread;
};

struct Take {
    QByteArray raw;              ///< what the sink's monitor recorded
    std::vector<Stream> playing; ///< the server's streams while the tone played
    bool ended = false;          ///< the output said the sound was over
    int freshBufferMs = 0;       ///< what the output's stream asked for when it was made
    int startBufferMs = 0;       ///< what it held at the press (more if it ran dry meanwhile)
    int endBufferMs = 0;         ///< and after the tone
    long worstWakeMs = 0;        ///< the machine's worst late wake-up meanwhile
};

// Plays `image` through a fresh output while both cores are busy, and records the sink.
Take playAndRecord(const QString& sink, const QByteArray& image) {
    Take take;
    QProcess recorder;
    recorder.start("parec", {"-d", sink + ".monitor", "--rate=44100", "--channels=1",
                             "--format=s16le", "--latency-msec=20"});
    if (!recorder.waitForStarted(5000))
        return take;
    // Play only once the recording flows: its first blocks may come late.
    QElapsedTimer clock;
    clock.start();
    while (take.raw.size() < 44100 / 5 && clock.elapsed() < 10000) {
        recorder.waitForReadyRead(100);
        take.raw += recorder.readAllStandardOutput();
    }
    {
        const WakeProbe probe;
        const BusyCores loads;
        // The program opens its stream at its start, well before the first press.
        platform::AudioSinkOutput out;
        take.freshBufferMs = out.bufferMs();
        QTest::qWait(300);
        take.startBufferMs = out.bufferMs();
        out.play(image);
        QTest::qWait(300);
        take.playing = streams();
        clock.restart();
        while (out.isPlaying() && clock.elapsed() < 10000)
            QTest::qWait(20);
        take.ended = !out.isPlaying();
        take.endBufferMs = out.bufferMs();
        take.worstWakeMs = probe.worstMs();
        // The stream still holds the tone's end: read on, with the output
        // alive, until a tenth of a second of silence follows the last loud
        // sample, however long the recording lags behind the sink.
        clock.restart();
        while (!endsInSilence(take.raw, 4000, 44100 / 10) && clock.elapsed() < 30000) {
            recorder.waitForReadyRead(100);
            take.raw += recorder.readAllStandardOutput();
        }
    }
    recorder.terminate();
    recorder.waitForFinished(5000);
    take.raw += recorder.readAllStandardOutput();
    return take;
}

// Under Wine the stream goes through Windows' sound interface, which the
// host's recorder of the private server cannot be pointed at.
const char* noServerReason() {
    return runtime::testing::underWine()
               ? "under Wine: the host's sound recorder cannot hear the Windows sound path"
               : "no private sound server (run the tests with ./koma test)";
}

} // namespace

TEST(SoundServer, aToneArrivesWholeAtTheSink) {
    const QString sink = qEnvironmentVariable("KOMA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << noServerReason();

    const double seconds = 1.0;
    const QByteArray image = platform::testing::toneImage(440, seconds);
    const double threshold = 4000;
    // A machine that stalls a program for longer than the stream's buffer
    // (a busy virtual machine: 50 ms has been seen) leaves a gap, and the
    // stream learns to hold more; the next takes must then play whole.
    Take take;
    std::size_t first = 0, last = 0, gap = 0;
    bool freshIsShort = false;
    std::vector<double> s;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        take = playAndRecord(sink, image);
        ASSERT_FALSE(take.raw.isEmpty()) << "the recorder did not start";
        if (attempt == 1)
            freshIsShort = take.freshBufferMs == platform::AudioSinkOutput::streamBufferMs;
        s = samplesOf(take.raw);
        // The tone is where the signal is loud.
        first = s.size();
        last = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::abs(s[i]) > threshold) {
                first = std::min(first, i);
                last = i;
            }
        ASSERT_LT(first, s.size()) << "nothing arrived at the sink (" << s.size() << " samples)";
        // A sine of 440 Hz passes near zero for a few samples only; more is a gap.
        gap = longestQuiet(s, first, last, 500);
        if (gap < 10)
            break;
        std::cerr << "take " << attempt << ": a gap of " << gap << " samples with "
                  << take.startBufferMs << " ms of buffer (now " << take.endBufferMs
                  << "); the machine woke a thread up to " << take.worstWakeMs
                  << " ms late meanwhile\n";
    }
    EXPECT_LT(gap, 10u) << "a gap inside the tone in every take (the last take's worst late "
                        << "wake-up: " << take.worstWakeMs << " ms, its buffer " << take.endBufferMs
                        << " ms)";
    EXPECT_TRUE(take.ended) << "the sound did not end";
    EXPECT_TRUE(freshIsShort) << "a fresh program's stream does not start with the short buffer";
    // While it plays, its stream holds no more than it asked for ahead of the sink.
    ASSERT_FALSE(take.playing.empty());
    EXPECT_LE(take.endBufferMs, platform::AudioSinkOutput::maxStreamBufferMs);
    for (const Stream& stream : take.playing) {
        EXPECT_GE(stream.latencyUs, 0);
        EXPECT_LE(stream.latencyUs, take.endBufferMs * 1000) << "microseconds of buffer latency";
    }
    // A fresh stream on a null sink loses a few milliseconds at its start in
    // the server; the tail is ours to keep, so it must arrive to the last sample.
    const double length = double(last - first) / 44100;
    EXPECT_GT(length, seconds - 0.025);
    EXPECT_LT(length, seconds + 0.005);
    const std::vector<double> played = samplesOf(image.mid(44));
    std::size_t end = last;
    while (end + 1 < s.size() && s[end + 1] != 0)
        ++end;
    ASSERT_GE(end, 100u);
    for (std::size_t k = 0; k < 100; ++k)
        ASSERT_EQ(s[end - k], played[played.size() - 1 - k]) << k << " samples before the end";
    int crossings = 0;
    for (std::size_t i = first + 1; i <= last; ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    EXPECT_NEAR(crossings / 2.0 / length, 440, 2);
}

TEST(SoundServer, stopEndsTheSoundAtOnce) {
    if (qEnvironmentVariable("KOMA_TEST_SINK").isEmpty())
        GTEST_SKIP() << noServerReason();
    platform::AudioSinkOutput out;
    out.play(platform::testing::toneImage(440, 5));
    QTest::qWait(200);
    EXPECT_TRUE(out.isPlaying());
    out.stop();
    EXPECT_FALSE(out.isPlaying());
    out.stop();
    out.play(platform::testing::toneImage(220, 0.2));
    out.play(platform::testing::toneImage(330, 0.2)); // replaces the one before
    EXPECT_TRUE(out.isPlaying());
}

TEST(SoundServer, everyPlayGoesIntoTheOneStream) {
    if (qEnvironmentVariable("KOMA_TEST_SINK").isEmpty())
        GTEST_SKIP() << noServerReason();
    const std::size_t before = streams().size();
    platform::AudioSinkOutput out;
    out.play(platform::testing::toneImage(440, 0.3));
    QElapsedTimer clock;
    clock.start();
    while (streams().size() == before && clock.elapsed() < 10000)
        QTest::qWait(20);
    const auto first = streams();
    ASSERT_EQ(first.size(), before + 1) << "the output opened no stream";
    out.play(platform::testing::toneImage(330, 0.3)); // a second press
    QTest::qWait(100);
    out.stop();
    out.play(platform::testing::toneImage(220, 0.3));
    QTest::qWait(100);
    const auto after = streams();
    ASSERT_EQ(after.size(), first.size()) << "a play opened a stream of its own";
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].index, first[i].index) << "the stream was replaced";
}

#ifdef KOMA_HAVE_PULSE
// A sound server that starts after the program (a desktop still logging in).
TEST(SoundServer, aServerThatComesLaterIsFoundAtTheNextPlay) {
    if (qEnvironmentVariable("KOMA_TEST_SINK").isEmpty())
        GTEST_SKIP() << noServerReason();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString socket = dir.filePath("native");
    const QByteArray usual = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    {
        platform::AudioSinkOutput out;
        EXPECT_FALSE(out.hasDevice());
        out.play(platform::testing::toneImage(440, 0.2)); // silent, and nothing breaks
        QElapsedTimer clock;
        clock.start();
        while (out.isPlaying() && clock.elapsed() < 5000)
            QTest::qWait(10);
        EXPECT_FALSE(out.isPlaying()) << "a tone without a server never ends";

        QProcess server;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir.path());
        env.insert("PULSE_RUNTIME_PATH", dir.filePath("pulse"));
        server.setProcessEnvironment(env);
        server.start("pulseaudio",
                     {"--daemonize=no", "--exit-idle-time=-1", "-n", "--disallow-exit",
                      "--load=module-null-sink sink_name=later",
                      "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1"});
        ASSERT_TRUE(server.waitForStarted(5000));
        clock.restart();
        while (!out.hasDevice() && clock.elapsed() < 10000)
            QTest::qWait(50);
        EXPECT_TRUE(out.hasDevice()) << "the server that came later is not seen";
        out.play(platform::testing::toneImage(440, 0.5));
        bool heard = false;
        while (!heard && clock.elapsed() < 15000) {
            QProcess pactl;
            pactl.start("pactl", {"-s", "unix:" + socket, "list", "short", "sink-inputs"});
            pactl.waitForFinished(5000);
            heard = !pactl.readAllStandardOutput().trimmed().isEmpty();
            QTest::qWait(20);
        }
        EXPECT_TRUE(heard) << "the next play did not reach the server that came later";
        server.terminate();
        server.waitForFinished(5000);
    }
    qputenv("PULSE_SERVER", usual);
}
#endif
