// The fraction list's full redraw on a 200 % screen, after the search that fills it most.
#include "platform/picture_box.h"
#include "ratio_calculator/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BM_ListPageRedrawAtRatio2(benchmark::State& state) {
    // Must be set before the QApplication is built, so the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static so that the single QApplication and the argc it keeps a reference to last through
    // every run.
    static int argc = 1;
    static char name[] = "bexaro_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    bexaro::Form1 form;
    form.findChild<QLineEdit*>("kesir_kutusu")->setText(QStringLiteral("9999/10000"));
    form.findChild<QLineEdit*>("Text1")->setText(QStringLiteral("0.01"));
    // Runs the fullest search before timing, so that only the list's redraw is measured.
    form.findChild<QPushButton*>("kesirbul")->click();
    auto* list = form.findChild<platform::PictureBox*>("Picture1");
    for (auto _ : state)
        benchmark::DoNotOptimize(list->displayImage(2));
}
BENCHMARK(BM_ListPageRedrawAtRatio2)->Unit(benchmark::kMillisecond);

} // namespace
