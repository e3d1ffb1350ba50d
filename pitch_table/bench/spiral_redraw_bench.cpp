// The spiral's full redraw on a 200 % screen: drawn again for a new tonic, then
// made at the device pixel ratio as the screen shows it. One 60 Hz frame is 16.7 ms.
#include "pitch_table/form1.h"
#include "platform/picture_box.h"
#include "platform/sound_output.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

QApplication& application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pitch_table_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void BM_SpiralRedrawAtRatio2(benchmark::State& state) {
    application();
    platform::RecordingSoundOutput sound;
    pitch_table::Form1 form(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    auto* list = form.findChild<QListWidget*>("List1");
    auto* spiral = form.findChild<platform::PictureBox*>("Picture1");
    int row = 0;
    for (auto _ : state) {
        list->setCurrentRow(1 + row++ % (list->count() - 1)); // a new tonic draws the spiral
        benchmark::DoNotOptimize(spiral->displayImage(2));
    }
}
BENCHMARK(BM_SpiralRedrawAtRatio2)->Unit(benchmark::kMillisecond);

void BM_SpiralShownAtRatio2(benchmark::State& state) {
    application();
    platform::RecordingSoundOutput sound;
    pitch_table::Form1 form(QStringLiteral(RUVIZEZO_DATA_DIR "/arel.dat"), &sound);
    auto* spiral = form.findChild<platform::PictureBox*>("Picture1");
    for (auto _ : state)
        benchmark::DoNotOptimize(spiral->displayImage(2));
}
BENCHMARK(BM_SpiralShownAtRatio2)->Unit(benchmark::kMillisecond);

} // namespace
