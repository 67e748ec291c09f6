// Speed of Strings::split on long texts: 100,000 characters with a delimiter every tenth character,
// with nothing but delimiters (every part empty), and with none, beside QString::split (which splits
// on the whole delimiter and keeps empty parts, so it does less) as the floor.
#include "util/Strings.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace
{

QString text(int length, int every)
{
    QString t;
    t.reserve(length);
    for (int i = 0; i < length; ++i)
        t.append(every > 0 && i % every == every - 1 ? QLatin1Char('#') : QChar(u'0' + i % 10));
    return t;
}

void BM_Split(benchmark::State& state, int every)
{
    const QString input = text(100000, every);
    const QString delimiter = QStringLiteral("#");
    for (auto _ : state)
        benchmark::DoNotOptimize(Strings::split(input, delimiter));
    state.SetItemsProcessed(state.iterations() * input.size());
}
BENCHMARK_CAPTURE(BM_Split, delimiterEvery10, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Split, onlyDelimiters, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Split, noDelimiter, 0)->Unit(benchmark::kMicrosecond);

void BM_QStringSplit(benchmark::State& state)
{
    const QString input = text(100000, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(input.split(QLatin1Char('#')));
    state.SetItemsProcessed(state.iterations() * input.size());
}
BENCHMARK(BM_QStringSplit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
