// The mating advisor ranks again on every keystroke in a limit field and
// every chip toggle. These benchmarks take the longest candidate list of the
// demo generator's large scale — a stallion with all 400 genotyped mares —
// and time:
//  - ranking plus refreshing the list's model (the work of one keystroke
//    before anything is drawn),
//  - one keystroke in a limit field in the running advisor, up to the
//    painted list (the tiles are painted by a delegate; no widget per tile),
//  - picking an animal, up to the first painted list (the first pick after
//    the advisor opens, and a later pick of another animal).
// Data: the generator's large set (target sorvane_bench_data_large), unless
// SORVANE_BENCH_DATA names another.

#include "services/app_context.h"
#include "services/navigator.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "models/cross_result.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "support/bench_data.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>
#include <QListView>

#include <benchmark/benchmark.h>

#include <memory>

namespace sorvane::bench {
namespace {

class QuietNavigator : public Navigator
{
public:
    void pushPage(QWidget *page) override { delete page; }
    void closePage(QWidget *) override { }
    void showSheet(BottomSheet *) override { }
    void showMessage(const QString &) override { }
};

struct Herd
{
    std::shared_ptr<const AssetStore> store = benchData().store();
    HorseRepository repository{store, benchData().key};
    LocaleService locale;
    TextScaleService textScale;
    AnalysisCartService cart;
    QuietNavigator navigator;
    AppContext context{repository, *store, locale, textScale, cart, navigator};

    Herd() { repository.preload(); }
};

Herd &herd()
{
    static Herd h;
    return h;
}

// The stallions with the most stored crosses, most first.
std::vector<const Horse *> busiestStallions(const HorseRepository &repository)
{
    QHash<QString, int> counts;
    for (const CrossResult &c : repository.crosses())
        ++counts[c.stallion];
    std::vector<const Horse *> stallions;
    for (const Horse *h : repository.loadedStallions()) {
        if (h->mstn)
            stallions.push_back(h);
    }
    std::stable_sort(stallions.begin(), stallions.end(),
                     [&](const Horse *a, const Horse *b) { return counts.value(a->name) > counts.value(b->name); });
    return stallions;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// rank + model refresh for one stallion's candidates; range(0) is the criterion,
// range(1) whether a limit is in force (as while one is typed).
void BM_RankAndRefreshModel(benchmark::State &state)
{
    Herd &h = herd();
    const Horse *stallion = busiestStallions(h.repository).front();
    const MatingEngine::CrossList candidates =
        MatingEngine::candidatesFor(h.repository.crosses(), stallion->name, false);
    MatingFilters filters;
    filters.hideAffectedRisk = true;
    if (state.range(1))
        filters.thresholds.insert(MatingSortKey::cs, 40);
    const auto key = MatingSortKey(state.range(0));
    MatingListModel model(h.context.env());
    for (auto _ : state) {
        MatingResult result = MatingEngine::rank(candidates, filters, key);
        model.setResult(std::move(result), false, key, {});
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["candidates"] = double(candidates.size());
    state.counters["ranked"] = double(model.result().entries.size());
}

// The advisor on screen with a stallion picked: one keystroke in the CS limit
// field, up to the painted window.
void BM_KeystrokeToPaintedList(benchmark::State &state)
{
    Herd &h = herd();
    MatingAdvisorScreen advisor(h.context);
    advisor.resize(1280, 720);
    advisor.show();
    advisor.setPickMare(false);
    advisor.selectAnimal(busiestStallions(h.repository).front());
    advisor.setPanelOpen(true);
    settle();
    benchmark::DoNotOptimize(advisor.grab());
    int i = 0;
    for (auto _ : state) {
        advisor.setLimitText(MatingSortKey::cs, QString::number(30 + (i++ % 2)));
        settle();
        benchmark::DoNotOptimize(advisor.grab());
    }
    state.counters["ranked"] = double(advisor.listModel()->result().entries.size());
}

// The first pick after the advisor opens: the crosses of every stallion are
// indexed by name once, then the first tiles are laid out and painted.
void BM_FirstPickToPaintedList(benchmark::State &state)
{
    Herd &h = herd();
    const Horse *stallion = busiestStallions(h.repository).front();
    for (auto _ : state) {
        state.PauseTiming();
        auto advisor = std::make_unique<MatingAdvisorScreen>(h.context);
        advisor->resize(1280, 720);
        advisor->show();
        advisor->setPickMare(false);
        settle();
        state.ResumeTiming();
        advisor->selectAnimal(stallion);
        settle();
        benchmark::DoNotOptimize(advisor->grab());
        state.PauseTiming();
        advisor.reset();
        settle();
        state.ResumeTiming();
    }
}

// Picking another stallion (each one new to the list, all with every mare),
// up to the first painted list.
void BM_PickToFirstPaintedList(benchmark::State &state)
{
    Herd &h = herd();
    const std::vector<const Horse *> stallions = busiestStallions(h.repository);
    MatingAdvisorScreen advisor(h.context);
    advisor.resize(1280, 720);
    advisor.show();
    advisor.setPickMare(false);
    advisor.selectAnimal(stallions.back());
    settle();
    std::size_t i = 0;
    for (auto _ : state) {
        advisor.selectAnimal(stallions.at(i++ % (stallions.size() - 1)));
        settle();
        benchmark::DoNotOptimize(advisor.grab());
    }
    state.counters["candidates"] = double(advisor.listModel()->result().totalCandidates);
}

BENCHMARK(BM_RankAndRefreshModel)
    ->ArgsProduct({{int(MatingSortKey::cs), int(MatingSortKey::deltaF), int(MatingSortKey::siblingsTc)}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeToPaintedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPickToPaintedList)->Unit(benchmark::kMillisecond);
// Fewer iterations than stallions, so that every pick is of a stallion not yet shown.
BENCHMARK(BM_PickToFirstPaintedList)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane::bench
