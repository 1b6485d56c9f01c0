// The channel editor opened on a full codeplug and stepped with Next through all 256 channels, beside
// the same items filled into as many bare combo boxes for each of the 256 channels. The "ratio"
// counter is the editor's time over the bare boxes' time. The editor's 200 ms commit timer is set to
// 0 so that the run measures the work, not the wait.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_iterations.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_cursors.h"
#include "core/startup.h"
#include "editors/channel_plan/channel_editor.h"
#include "editors/channel_plan/ui/frm_x_ch.h"
#include "platform/paths.h"
#include "support/sample_codeplug.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr int kChannels = 256;

// The editor on channel 1, then Next until channel 256.
double EditorRun() {
    const auto start = Clock::now();
    CurListKind = ListKind::Channel;
    CurListRow[0] = 1;
    Frm_X_CH dialog;
    dialog.findChild<QTimer*>("Timer_OK")->setInterval(0);
    dialog.show();
    for (int row = 2; row <= kChannels; ++row) {
        dialog.Command_Next->click();
        while (CurListRow[0] != row) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return SecondsSince(start);
}

// A dialog of bare combo boxes, one per list of the editor, each cleared and filled with the model's
// items and set to its selection once per channel.
double BareRun() {
    CurListKind = ListKind::Channel;
    CurListRow[0] = 1;
    ChannelEditor model(CurrentCodeplug);
    std::vector<const ChoiceBox*> lists;
    for (const ChoiceBox& box : model.Combo1) lists.push_back(&box);
    for (const ChoiceBox& box : model.Combo3) lists.push_back(&box);
    lists.push_back(&model.Combo2);
    lists.push_back(&model.Combo4);

    const auto start = Clock::now();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    std::vector<QComboBox*> boxes;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        boxes.push_back(new QComboBox(&dialog));
        layout->addWidget(boxes.back());
    }
    dialog.show();
    for (int row = 1; row <= kChannels; ++row) {
        CurListRow[0] = row;
        model.Load();
        for (std::size_t i = 0; i < lists.size(); ++i) {
            boxes[i]->clear();
            for (const ComboItem& item : lists[i]->items)
                boxes[i]->addItem(QString::fromStdString(item.text), item.data);
            boxes[i]->setCurrentIndex(lists[i]->index);
        }
        QCoreApplication::processEvents();
    }
    return SecondsSince(start);
}

void BM_ChannelEditorOpenAndNextThroughAllChannels(benchmark::State& state) {
    double editorSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double editor = EditorRun();
        bareSeconds += BareRun();
        editorSeconds += editor;
        state.SetIterationTime(editor);
    }
    state.counters["bare_boxes_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareSeconds > 0 ? editorSeconds / bareSeconds : 0;
}
BENCHMARK(BM_ChannelEditorOpenAndNextThroughAllChannels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    TempDir userDir;
    SetUserConfigDirOverride(userDir.path());
    RunStartup();
    SetLanguage(1);
    auto full = std::make_unique<Codeplug>();
    FillCodeplug(*full);
    CurrentCodeplug = *full;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetUserConfigDirOverride({});
    return 0;
}
