// From a press of Space on the spiral to the moment the tone's first sample goes
// to the sound stream: building the tone, handing it over, and the stream's next
// refill. Needs a sound server (the tests' private one will do); skipped without.
#include "pitch_table/form1.h"
#include "platform/picture_box.h"
#include "platform/sound_output.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

QApplication& application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pitch_table_sound_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void key(QWidget* target, QEvent::Type type, int code) {
    QKeyEvent event(type, code, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_PressToFirstSample(benchmark::State& state) {
    application();
    platform::AudioSinkOutput sound;
    if (!sound.hasDevice()) {
        state.SkipWithError("no sound server");
        return;
    }
    pitch_table::Form1 form(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    auto* spiral = form.findChild<platform::PictureBox*>("Picture1");
    key(spiral, QEvent::KeyPress, Qt::Key_Up); // a pitch to play
    QThread::msleep(200);                      // the stream opens once, at the start
    double handOverNs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        key(spiral, QEvent::KeyPress, Qt::Key_Space);
        handOverNs += double(clock.nsecsElapsed());
        while (sound.lastStartDelayNs() < 0 && clock.elapsed() < 1000)
            QThread::usleep(50);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        key(spiral, QEvent::KeyRelease, Qt::Key_Space);
        QThread::msleep(20); // the fade of the release is over before the next press
    }
    // The press until play() returns: the part the window's thread spends.
    state.counters["press_to_play_ms"] =
        benchmark::Counter(handOverNs / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PressToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
