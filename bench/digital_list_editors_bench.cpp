// Opening the group-call list editor and the contact picker on a full contact list (1000 contacts),
// beside filling the same bare Qt views with the same number of rows and cells. The "ratio" counter
// is the editor's time over the bare views' time in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>
#include <cstdlib>
#include <string>

#include "core/codeplug.h"
#include "core/list_cursors.h"
#include "editors/digital_lists/ui/frm_contact_sel.h"
#include "editors/digital_lists/ui/frm_x_gcall.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Every contact a named group contact, in an order that is not the name order; list 1 holds 64 of them.
void FillContacts() {
    for (std::size_t i = 0; i < CurrentCodeplug.ContactList.size(); ++i) {
        DigiContactData& contact = CurrentCodeplug.ContactList[i];
        contact.Valid = 1;
        contact.Call_Type = 1;
        contact.Code = static_cast<int32_t>(1000 + i);
        contact.Name = "Contact " + std::to_string((i * 7919) % 1000);
    }
    GCall& list = CurrentCodeplug.GroupCallList[0];
    list.Valid = 1;
    list.G_Name = "Crew";
    list.G_Count = 64;
    for (int i = 0; i < 64; ++i) list.G_List[static_cast<std::size_t>(i)] = i * 15;
    CurListKind = ListKind::GroupCall;
    CurListRow[static_cast<std::size_t>(ListKind::GroupCall)] = 1;
}

void Show(QDialog& dialog) {
    dialog.show();
    QCoreApplication::processEvents();
}

// The baseline: two two-column list views of 936 and 64 rows, or a six-column grid of 167 rows.
double FillBareViews(bool listViews) {
    const auto start = Clock::now();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    if (listViews) {
        for (const int rows : {936, 64}) {
            auto* view = new QTreeWidget(&dialog);
            view->setColumnCount(2);
            for (int i = 0; i < rows; ++i) {
                auto* item = new QTreeWidgetItem(view);
                item->setText(0, QString("Contact %1").arg(i));
                item->setText(1, QString::number(1000 + i));
            }
            layout->addWidget(view);
        }
    } else {
        auto* grid = new QTableWidget(167, 6, &dialog);
        for (int cell = 0; cell < 1000; ++cell)
            grid->setItem(cell / 6, cell % 6, new QTableWidgetItem(QString("Contact %1").arg(cell)));
        layout->addWidget(grid);
    }
    Show(dialog);
    return SecondsSince(start);
}

template <class Open>
void TimeAgainstBareViews(benchmark::State& state, bool listViews, Open open) {
    FillContacts();
    double ours = 0;
    double bare = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        open();
        const double seconds = SecondsSince(start);
        ours += seconds;
        bare += FillBareViews(listViews);
        state.SetIterationTime(seconds);
    }
    state.counters["bare_views_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

void BM_GroupListEditorOpen(benchmark::State& state) {
    TimeAgainstBareViews(state, true, [] {
        Frm_X_GCall dialog;
        Show(dialog);
    });
}
BENCHMARK(BM_GroupListEditorOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ContactPickerOpen(benchmark::State& state) {
    TimeAgainstBareViews(state, false, [] {
        Frm_Contact_Sel picker;
        Show(picker);
    });
}
BENCHMARK(BM_ContactPickerOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the benchmark runs without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
