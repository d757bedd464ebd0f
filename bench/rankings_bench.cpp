// The rankings screen ranks again on every control change and every keystroke
// in its search: each case below times that work with the list refreshed and
// the screen painted, on the benchmark data set (the generator's large set
// unless SORVANE_BENCH_DATA names another). Besides Google Benchmark's mean
// per iteration, each case reports the median of its single steps ("median_ms").

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/bottom_sheet.h"
#include "data/horse_repository.h"
#include "data/ranking_repository.h"
#include "screens/rankings/rank_tile_delegate.h"
#include "screens/rankings/ranking_list_model.h"
#include "screens/rankings/ranking_screen.h"
#include "support/bench_data.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace sorvane {
namespace {

// A window that keeps what screens ask of it and shows nothing.
class QuietNavigator : public Navigator
{
public:
    void pushPage(QWidget *page) override { page->deleteLater(); }
    void closePage(QWidget *) override { }
    void showSheet(BottomSheet *sheet) override { sheet->deleteLater(); }
    void showMessage(const QString &) override { }
};

struct Herd
{
    std::shared_ptr<const AssetStore> assets;
    std::unique_ptr<HorseRepository> repository;
};

Herd &herd()
{
    static Herd h = [] {
        Herd loaded;
        loaded.assets = bench::benchData().store();
        loaded.repository = std::make_unique<HorseRepository>(loaded.assets, bench::benchData().key);
        loaded.repository->preload();
        return loaded;
    }();
    return h;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The rankings screen alone, shown at the window's size.
struct ShownScreen
{
    LocaleService locale;
    TextScaleService textScale;
    AnalysisCartService cart;
    QuietNavigator navigator;
    AppContext context{*herd().repository, *herd().assets, locale, textScale, cart, navigator};
    std::unique_ptr<RankingScreen> screen;

    ShownScreen()
    {
        theme::applyTheme(1.0);
        screen = std::make_unique<RankingScreen>(context);
        screen->resize(1280, 660);
        screen->show();
        render();
    }
    // Lets the list lay out its rows (it does so from a zero timer after a
    // change, as in the running program) and paints the screen.
    void render()
    {
        settle();
        settle();
        benchmark::DoNotOptimize(screen->grab());
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Runs step(i) once per iteration, timing each, and reports the medians of
// their wall-clock and processor times (the latter is what a busy machine
// distorts least).
template<class Step>
void timeSteps(benchmark::State &state, Step step)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        step(i++);
        cpu.push_back(double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = median(std::move(wall));
    state.counters["median_cpu_ms"] = median(std::move(cpu));
}

// Types the first letters of a ranked horse's name one by one and deletes them again.
std::vector<QString> keystrokes(const RankingScreen &screen)
{
    const QString name = screen.model()->entryAt(std::min(20, screen.model()->rowCount() - 1)).name.toLower();
    std::vector<QString> texts;
    for (int n = 1; n <= std::min<int>(6, int(name.size())); ++n)
        texts.push_back(name.left(n));
    for (int n = int(texts.size()) - 1; n >= 0; --n)
        texts.push_back(name.left(n));
    return texts;
}

void BM_SearchKeystroke(benchmark::State &state)
{
    ShownScreen shown;
    if (state.range(0) == 1)
        shown.screen->setFamily(RankingDomain::progeny);
    const std::vector<QString> texts = keystrokes(*shown.screen);
    timeSteps(state, [&](int i) {
        shown.screen->setSearchText(texts[std::size_t(i) % texts.size()]);
        shown.render();
    });
    state.SetLabel(state.range(0) == 1 ? "progeny" : "performance");
}

void BM_MeasureChange(benchmark::State &state)
{
    ShownScreen shown;
    timeSteps(state, [&](int i) {
        shown.screen->setMetric(RankingMetric(i % kRankingMetricCount));
        shown.render();
    });
}

void BM_ExpandTile(benchmark::State &state)
{
    ShownScreen shown;
    shown.screen->setFamily(RankingDomain::progeny);
    shown.render();
    timeSteps(state, [&](int i) {
        shown.screen->delegate()->toggle(i % 10);
        shown.render();
    });
}

void BM_LanguageSwitch(benchmark::State &state)
{
    ShownScreen shown;
    timeSteps(state, [&](int) {
        shown.locale.toggle();
        shown.render();
    });
}

void BM_TextScaleSwitch(benchmark::State &state)
{
    ShownScreen shown;
    timeSteps(state, [&](int) {
        shown.textScale.cycle();
        shown.render();
    });
}

BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandTile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextScaleSwitch)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane
