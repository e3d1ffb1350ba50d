/*
 * Tests WAV header parsing, the recording sound output, the once-per-run notice about a missing
 * sound device, and AudioSinkOutput when no sound server can be reached. That last case runs in a
 * child process. The parent starts this same binary filtered to the child test, in an environment
 * that offers no server, and passes only if the child exits normally with code zero in time.
 */
#include "platform/message_box.h"
#include "platform/sound_output.h"
#include "platform/tests/wav_fixture.h"
#include "runtime/test_support/wine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using platform::readWavHeader;
using platform::testing::toneImage;
using platform::testing::wavImage;

TEST(WavHeader, readsPcmImagesAndRefusesTheRest) {
    const QByteArray stereo = wavImage(2, 44100, QByteArray(16, '\1'));
    // Mono 16-bit frames are 2 bytes, so of 7 data bytes only 6 count.
    QByteArray odd = wavImage(1, 22050, QByteArray(7, '\2')); // a trailing half frame
    QByteArray withList = stereo;
    // Inserted at 36, where the data chunk's header starts in the 44-byte header wavImage builds.
    // The 3-byte chunk is padded to 4, so 8 + 4 = 12 bytes move the data from 44 to 56.
    withList.insert(36, QByteArray("LIST\3\0\0\0abc\0", 12)); // odd chunk, padded
    QByteArray adpcm = stereo;
    // Byte 20 is the fmt chunk's format tag, and 1 would mean PCM.
    adpcm[20] = 2;
    QByteArray shortData = wavImage(1, 44100, QByteArray(100, '\0'));
    shortData.chop(50); // the header promises more than the image holds

    struct Case {
        const char* name;
        QByteArray image;
        bool valid;
        int channels, rate;
        qsizetype offset, size;
    };
    // The size reported is what the image holds: 50 of the 100 bytes shortData's header promises.
    const Case cases[] = {
        {"stereo", stereo, true, 2, 44100, 44, 16},
        {"odd data length", odd, true, 1, 22050, 44, 6},
        {"extra chunk before data", withList, true, 2, 44100, 56, 16},
        {"data shorter than its header says", shortData, true, 1, 44100, 44, 50},
        {"four zero bytes", QByteArray(4, '\0'), false, 0, 0, 0, 0},
        {"empty", QByteArray(), false, 0, 0, 0, 0},
        {"header only to fmt", stereo.left(30), false, 0, 0, 0, 0},
        {"not PCM", adpcm, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wav = readWavHeader(c.image);
        ASSERT_EQ(wav.has_value(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(wav->channels, c.channels);
        EXPECT_EQ(wav->sampleRate, c.rate);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_EQ(wav->dataOffset, c.offset);
        EXPECT_EQ(wav->dataSize, c.size);
    }
}

TEST(RecordingSoundOutput, keepsTheExactBytesAndTheStops) {
    platform::RecordingSoundOutput out;
    const QByteArray tone = toneImage(440, 0.01);
    platform::SoundOutput& sound = out;
    sound.stop(); // nothing plays: harmless
    sound.play(tone);
    EXPECT_TRUE(sound.isPlaying());
    sound.play(QByteArray(4, '\0')); // no image: ends the sound, plays nothing
    EXPECT_FALSE(sound.isPlaying());
    ASSERT_EQ(out.played.size(), 2u);
    EXPECT_EQ(out.played[0], tone);
    EXPECT_EQ(out.played[1], QByteArray(4, '\0'));
    // Only one stop is counted across the explicit stop and the play of the four-byte image.
    EXPECT_EQ(out.stops, 1);
}

TEST(MissingDeviceNotice, showsOncePerRunAndOnlyWithoutADevice) {
    // Reset before and after, so the once-per-run state neither comes from nor leaks into other
    // tests.
    platform::resetMissingDeviceNotice();
    platform::MessageRecorder recorder;
    platform::RecordingSoundOutput out;
    platform::noticeMissingDevice(nullptr, out, "no sound");
    EXPECT_TRUE(recorder.messages.isEmpty()) << "a device is there";
    // With no device, two calls must leave exactly one message.
    out.device = false;
    platform::noticeMissingDevice(nullptr, out, "no sound");
    platform::noticeMissingDevice(nullptr, out, "no sound");
    EXPECT_EQ(recorder.messages, QStringList{"no sound"});
    platform::resetMissingDeviceNotice();
}

// Run in a child process whose sound server address leads nowhere.
TEST(AudioSinkOutput, withoutServerChild) {
    // Runs only when the parent test below sets this variable.
    if (qEnvironmentVariable("KOMA_SOUND_CHILD") != "1")
        GTEST_SKIP() << "runs only as the child of withoutAServerPlaysNothingAndReturns";
    platform::AudioSinkOutput out;
    out.stop();
    out.play(toneImage(440, 0.5));
    QCoreApplication::processEvents();
    out.play(QByteArray(4, '\0'));
    out.stop();
    EXPECT_FALSE(out.isPlaying());
    EXPECT_FALSE(out.hasDevice());
}

TEST(AudioSinkOutput, withoutAServerPlaysNothingAndReturns) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOMA_SOUND_CHILD", "1");
#ifdef Q_OS_WIN
    if (!runtime::testing::underWine())
        GTEST_SKIP() << "a Windows machine's sound devices cannot be taken from one process";
    // Wine without its sound drivers has no device at all.
    env.insert("WINEDLLOVERRIDES", "winepulse.drv,winealsa.drv,wineoss.drv=d");
#else
    // A socket path that does not exist, a private runtime directory and the offscreen platform:
    // the child finds no server and needs no display.
    env.insert("PULSE_SERVER", "unix:/nonexistent/koma/native");
    env.insert("XDG_RUNTIME_DIR", QDir::tempPath() + "/koma-no-sound");
    env.insert("QT_QPA_PLATFORM", "offscreen");
#endif
    child.setProcessEnvironment(env);
    // Reruns this binary with only the child test selected and the environment set above.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=AudioSinkOutput.withoutServerChild"});
    // A hang is a failure too: the child gets a generous but finite time.
    const bool finished = child.waitForFinished(30000);
    if (!finished)
        child.kill();
    ASSERT_TRUE(finished) << "no return without a sound server";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // The child's own test output is shown when it fails.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}
