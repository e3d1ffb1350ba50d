// Plays a tone through the real sound output into the test run's private
// sound server and records what arrives at the sink.
#include "sound_output.h"
#include "wav_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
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

} // namespace

TEST(SoundServer, aToneArrivesWholeAtTheSink) {
    const QString sink = qEnvironmentVariable("KOMA_TEST_SINK");
    if (sink.isEmpty())
        GTEST_SKIP() << "no private sound server (run the tests with ./koma test)";

    QProcess recorder;
    recorder.start("parec", {"-d", sink + ".monitor", "--rate=44100", "--channels=1",
                             "--format=s16le", "--latency-msec=20"});
    ASSERT_TRUE(recorder.waitForStarted(5000));
    // Play only once the recording flows: its first blocks may come late.
    QByteArray raw;
    QElapsedTimer clock;
    clock.start();
    while (raw.size() < 44100 / 5 && clock.elapsed() < 10000) {
        recorder.waitForReadyRead(100);
        raw += recorder.readAllStandardOutput();
    }
    ASSERT_GE(raw.size(), 44100 / 5) << "the recording does not flow";

    // Both cores busy while the tone plays: the stream must keep up all the same.
    auto loads = std::make_unique<BusyCores>();
    platform::AudioSinkOutput out;
    const double seconds = 1.0;
    const QByteArray image = platform::testing::toneImage(440, seconds);
    out.play(image);
    EXPECT_TRUE(out.isPlaying());
    // While it plays, its stream holds no more than it asked for ahead of the sink.
    QTest::qWait(300);
    const auto playing = streams();
    ASSERT_FALSE(playing.empty());
    for (const Stream& stream : playing) {
        EXPECT_GE(stream.latencyUs, 0);
        EXPECT_LE(stream.latencyUs, platform::AudioSinkOutput::streamBufferMs * 1000)
            << "microseconds of buffer latency";
    }
    clock.restart();
    while (out.isPlaying() && clock.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_FALSE(out.isPlaying()) << "the sound did not end";
    loads.reset();
    // The recording lags behind the sink: read on until a tenth of a second of
    // silence follows the last loud sample, however long that takes to arrive.
    clock.restart();
    while (!endsInSilence(raw, 4000, 44100 / 10) && clock.elapsed() < 30000) {
        recorder.waitForReadyRead(100);
        raw += recorder.readAllStandardOutput();
    }
    recorder.terminate();
    recorder.waitForFinished(5000);
    raw += recorder.readAllStandardOutput();
    const std::vector<double> s = samplesOf(raw);

    // The tone is where the signal is loud; its length and its zero crossings.
    const double threshold = 4000;
    std::size_t first = s.size(), last = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > threshold) {
            first = std::min(first, i);
            last = i;
        }
    ASSERT_LT(first, s.size()) << "nothing arrived at the sink (" << s.size() << " samples)";
    // A fresh stream on a null sink loses a few milliseconds at its start in
    // the server; the tail is ours to keep, so it must arrive to the last sample.
    const double length = double(last - first) / 44100;
    EXPECT_GT(length, seconds - 0.025);
    EXPECT_LT(length, seconds + 0.005);
    // A sine of 440 Hz passes near zero for a few samples only; more is a gap.
    EXPECT_LT(longestQuiet(s, first, last, 500), 10u) << "a gap inside the tone";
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
        GTEST_SKIP() << "no private sound server (run the tests with ./koma test)";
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
        GTEST_SKIP() << "no private sound server (run the tests with ./koma test)";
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
