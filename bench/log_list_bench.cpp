// Opening the request log list with 10 to 100,000 entries: the screen made by its router, pushed on a
// navigation stack in an offscreen window and painted (layout, the entries read from a store file
// opened cold, the rows in view made and drawn), as a tap on the chooser does; and the store's reads
// alone, every entry whole and the list's rows, for comparison. Figures are per opening; ten times the
// entries should cost about ten times the time.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/ScreenStack.h"
#include "model/LogInfo.h"
#include "platform/store/ObjectContext.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "protocol/LogBC.h"
#include "tests/support/TestApplication.h"
#include "ui/common/Navigate.h"
#include "ui/logs/LogListViewController.h"

namespace
{

// A log of `count` entries, every fourth still waiting, the others answered (success or failure).
void fillLog(TestApplication& run, int count)
{
    ObjectContext* context = run.store().managedObjectContext();
    for (int i = 1; i <= count; ++i) {
        LogInfoPtr entry = context->insert<LogInfo>();
        entry->setLogInfoId(i);
        entry->setTrackingCode(QString::number(176634100000000LL + i));
        entry->setCommand(quint8(i % 2 ? 101 : 121));
        entry->setType(quint8(8));
        entry->setCardNumber(QStringLiteral("6037991234567890"));
        entry->setParameters(QString());
        entry->setInformation(QString());
        entry->setResponse(QStringLiteral("1250000"));
        if (i % 4)
            entry->setResult(quint8(i % 3 ? 10 : 55));
        entry->setReceivedDate(i % 4 ? QStringLiteral("20261219101530") : QStringLiteral("14050928093000"));
    }
    if (!run.store().saveContext())
        qFatal("the log could not be saved");
}

void OpenLogList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TestApplication run;
    run.start();
    fillLog(run, count);
    ScreenStack screens(run.app());
    Window& window = screens.window;
    NavigationController* navigation = screens.navigation;
    QCoreApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.store().close(); // read from the file, as after a start
        state.ResumeTiming();
        auto* list = new LogListViewController(run.app());
        list->setNavigateDelegate(std::make_shared<Navigate>(run.app()));
        navigation->push(list, false);
        window.repaint();
        rows = list->tableView()->numberOfSections();
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        navigation->pop(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (rows != count)
        state.SkipWithError("the list does not show every entry");
    state.counters["entries"] = count;
}
BENCHMARK(OpenLogList)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reads the log as read() does, from the file opened cold, every turn.
template <class Read> void readCold(benchmark::State& state, Read read)
{
    const int count = static_cast<int>(state.range(0));
    TestApplication run;
    run.start();
    fillLog(run, count);
    qsizetype fetched = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.store().close();
        state.ResumeTiming();
        fetched = read(LogBC(run.app()));
        benchmark::DoNotOptimize(fetched);
    }
    if (fetched != count)
        state.SkipWithError("not every entry was read");
}

// The store's part of an opening: every entry read whole, sealed fields opened.
void FetchLog(benchmark::State& state)
{
    readCold(state, [](LogBC&& log) { return log.logInfoList().size(); });
}
BENCHMARK(FetchLog)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The read the list makes: what it shows of every entry, no entry read whole.
void FetchLogRows(benchmark::State& state)
{
    readCold(state, [](LogBC&& log) { return log.logRows().size(); });
}
BENCHMARK(FetchLogRows)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("HALVORA_RESOURCES"))
        qputenv("HALVORA_RESOURCES", HLV_RESOURCE_DIR);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
