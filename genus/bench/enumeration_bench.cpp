// Speed of the genus enumeration: the engine alone and the window's "Hesapla"
// with the list filled.
#include "genus/columns.h"
#include "genus/frm_cns.h"
#include "genus/genus_engine.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// Every engine benchmark shares this input: the columns buildColumns makes from min, max and step
// under the ArelEzgi symbols, each marked included, with span "22" and limit "5" fixed, so runs
// differ only in their columns and in the sizes asked for.
genus::GenusInput input(const char* min, const char* max, const char* step) {
    genus::GenusInput in;
    for (const auto& c : genus::buildColumns(min, max, step, genus::SymbolSystem::ArelEzgi)) {
        in.values.push_back(c.value);
        in.symbols.push_back(c.symbol);
        in.included.push_back(true);
    }
    // The index of the last column; a range that yields no column would leave -1 here.
    in.lastIndex = static_cast<int>(in.values.size()) - 1;
    in.span = "22";
    in.limit = "5";
    return in;
}

// The input is built once, outside the timed loop, so only the engine is measured, and each
// iteration constructs a fresh GenusEngine and computes from the same input. The flags of sizes
// stand for trichords, tetrachords and pentachords in that order, as the benchmark names below
// bear out.
void engine(benchmark::State& state, const char* min, const char* max, const char* step,
            std::array<bool, 3> sizes) {
    const genus::GenusInput in = input(min, max, step);
    std::int64_t count = 0;
    for (auto _ : state) {
        genus::GenusEngine e(in);
        e.compute(sizes);
        count = e.genusCount();
        // Keeps the count in use so the compiler cannot drop the computation.
        benchmark::DoNotOptimize(count);
    }
    // Every iteration sees the same input, so the last count stands for all of them.
    state.counters["genera"] = static_cast<double>(count);
}

void BM_QuarterKomasAllSizes(benchmark::State& state) {
    engine(state, "4", "13", "0.25", {true, true, true});
}
BENCHMARK(BM_QuarterKomasAllSizes)->Unit(benchmark::kMillisecond);

void BM_OneToThirtyPentachords(benchmark::State& state) {
    engine(state, "1", "30", "0.25", {false, false, true});
}
BENCHMARK(BM_OneToThirtyPentachords)->Unit(benchmark::kMillisecond);

void BM_OneToThirtyTrichords(benchmark::State& state) {
    engine(state, "1", "30", "0.25", {true, false, false});
}
BENCHMARK(BM_OneToThirtyTrichords)->Unit(benchmark::kMillisecond);

void BM_OneToThirtyTetrachords(benchmark::State& state) {
    engine(state, "1", "30", "0.25", {false, true, false});
}
BENCHMARK(BM_OneToThirtyTetrachords)->Unit(benchmark::kMillisecond);

void BM_OneToThirtyAllSizes(benchmark::State& state) {
    engine(state, "1", "30", "0.25", {true, true, true});
}
BENCHMARK(BM_OneToThirtyAllSizes)->Unit(benchmark::kMillisecond);

// The same span over 1,000 columns lists the same genera: the sizes past the
// span must cost little beyond the 117 columns of 1 to 30.
void BM_OneTo250Trichords(benchmark::State& state) {
    engine(state, "1", "250", "0.25", {true, false, false});
}
BENCHMARK(BM_OneTo250Trichords)->Unit(benchmark::kMillisecond);

void BM_OneTo250Tetrachords(benchmark::State& state) {
    engine(state, "1", "250", "0.25", {false, true, false});
}
BENCHMARK(BM_OneTo250Tetrachords)->Unit(benchmark::kMillisecond);

void BM_OneTo250Pentachords(benchmark::State& state) {
    engine(state, "1", "250", "0.25", {false, false, true});
}
BENCHMARK(BM_OneTo250Pentachords)->Unit(benchmark::kMillisecond);

void BM_OneTo250AllSizes(benchmark::State& state) {
    engine(state, "1", "250", "0.25", {true, true, true});
}
BENCHMARK(BM_OneTo250AllSizes)->Unit(benchmark::kMillisecond);

// The offscreen platform must be set before the QApplication exists, so the window runs without a
// display. The statics make one QApplication for the whole run, on the first call, and keep argc
// and argv alive as long as it, as QApplication requires.
void application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "genus_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The window's "Hesapla": reading the columns, enumerating, filling and selecting the list.
void window(benchmark::State& state, const char* min, const char* max) {
    application();
    platform::RecordingSoundOutput sound;
    genus::FrmCns w(&sound);
    w.setProgressThreshold(1e300);
    w.findChild<QLineEdit*>("txbMin")->setText(QString::fromLatin1(min));
    w.findChild<QLineEdit*>("txbMax")->setText(QString::fromLatin1(max));
    w.findChild<QListWidget*>("lsbAr")->setCurrentRow(0); // "0.25"
    w.findChild<QCheckBox*>("chb_nil(0)")->setChecked(true);
    w.findChild<QCheckBox*>("chb_nil(2)")->setChecked(true);
    // The columns are built once before timing, so the loop times only "Hesapla" on them.
    w.findChild<QPushButton*>("cmdBsl")->click();
    auto* compute = w.findChild<QPushButton*>("cmdHsp");
    for (auto _ : state) {
        compute->click();
        // Runs the events still pending after the click, so their cost counts in the iteration.
        QApplication::processEvents();
    }
    state.counters["genera"] = static_cast<double>(w.genusCount());
}

void BM_WindowHesaplaQuarterKomasAllSizes(benchmark::State& state) {
    window(state, "4", "13");
}
BENCHMARK(BM_WindowHesaplaQuarterKomasAllSizes)->Unit(benchmark::kMillisecond);

void BM_WindowHesaplaOneToThirtyAllSizes(benchmark::State& state) {
    window(state, "1", "30");
}
// Three iterations only, instead of as many as the library would choose.
BENCHMARK(BM_WindowHesaplaOneToThirtyAllSizes)->Unit(benchmark::kMillisecond)->Iterations(3);

// A full redraw of the list's page on a 200 % screen, after 1 to 30 in all sizes.
void BM_ListPageRedrawAtRatio2(benchmark::State& state) {
    // Unlike window(), the step row and the size boxes stay as the window opens them; the list is
    // filled once before the loop, and only the render is timed.
    application();
    platform::RecordingSoundOutput sound;
    genus::FrmCns w(&sound);
    w.setProgressThreshold(1e300);
    w.findChild<QLineEdit*>("txbMin")->setText(QStringLiteral("1"));
    w.findChild<QLineEdit*>("txbMax")->setText(QStringLiteral("30"));
    w.findChild<QPushButton*>("cmdBsl")->click();
    w.findChild<QPushButton*>("cmdHsp")->click();
    w.show();
    auto* list = w.findChild<QListView*>("lsbSnc");
    // An image of twice the list's pixel size at device pixel ratio 2 has the list's own logical
    // size, so render draws the whole page at double resolution.
    QImage page(list->size() * 2, QImage::Format_RGB32);
    page.setDevicePixelRatio(2);
    for (auto _ : state)
        list->render(&page);
}
BENCHMARK(BM_ListPageRedrawAtRatio2)->Unit(benchmark::kMillisecond);

} // namespace
