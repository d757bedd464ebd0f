// The interactions that must fit in a frame, each timed with the redraw it
// causes, in the whole application on the benchmark data set (the generator's
// large set unless SORVANE_BENCH_DATA names another): keystrokes in the
// glossary and animals searches, a sort change, a tap from a card to its
// profile, the relative lookups behind it, switching to the rankings and, on
// them, a change of measure and of text size, opening the season plan, opening
// the genotyping priority list and scrolling a long one, and what the animals
// list and the mating advisor's list leave the main thread to do after they
// first show. Each case reports the median of its single steps ("median_ms",
// and "median_cpu_ms" for processor time, which a busy machine distorts
// least); the work that only prepares a step is not timed.

#include "services/app_context.h"
#include "app/main_window.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "data/asset_store.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "models/cross_result.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/animals/animals_screen.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/glossary/glossary_screen.h"
#include "screens/rankings/ranking_screen.h"
#include "screens/crosses/herd_plan/herd_plan_screen.h"
#include "app/main_shell.h"
#include "controls/lazy_list_view.h"
#include "support/bench_data.h"
#include "theme/style_sheet.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace sorvane {
namespace {

struct Herd
{
    std::shared_ptr<const AssetStore> assets;
    std::unique_ptr<HorseRepository> repository;
};

Herd loadHerd(const QString &bundleFolder)
{
    Herd loaded;
    loaded.assets = std::make_shared<FolderAssetStore>(bundleFolder);
    loaded.repository = std::make_unique<HorseRepository>(loaded.assets, bench::benchData().key);
    loaded.repository->preload();
    return loaded;
}

Herd &herd()
{
    static Herd h = loadHerd(bench::benchData().bundleFolder);
    return h;
}

// The benchmark data set with a genotyping priority list of a million rows,
// written as plain JSON into a bundle that links every other file.
Herd &millionRowHerd()
{
    static QTemporaryDir bundle;
    static Herd h = [] {
        const QString assets = bundle.path() + QStringLiteral("/data/Sorvane/assets");
        QDir().mkpath(assets);
        const QDir source(bench::benchData().bundleFolder + QStringLiteral("/data/Sorvane/assets"));
        for (const QFileInfo &file : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (file.fileName() != QLatin1String("genotyping_priority.json"))
                QFile::link(file.absoluteFilePath(), assets + QLatin1Char('/') + file.fileName());
        }
        QFile out(assets + QStringLiteral("/genotyping_priority.json"));
        out.open(QIODevice::WriteOnly);
        out.write(R"({"breeder":"Haras Bench","recentYears":5,"refYear":2024,"rows":[)");
        for (int i = 0; i < 1000000; ++i) {
            out.write(
                QStringLiteral(
                    R"(%1{"rank":%2,"name":"Caballo %2","sex":"%3","born":%4,"horse_uid":"h%2","n_progeny_pheno":%5,"rank_a":%6,"n_recent_foals":%7,"rank_c":%8,"priority_score":%9,"n_progeny_tc":%10,"n_progeny":%11,"last_foal":2023})")
                    .arg(i == 0 ? "" : ",")
                    .arg(i + 1)
                    .arg(i % 2 ? "M" : "F")
                    .arg(1990 + i % 30)
                    .arg(i % 40)
                    .arg(i % 500 + 1)
                    .arg(i % 25)
                    .arg(i % 700 + 1)
                    .arg(double(i) / 10.0)
                    .arg(i % 7 == 0 ? i % 4 : 0)
                    .arg(i % 60)
                    .toUtf8());
        }
        out.write("]}");
        out.close();
        return loadHerd(bundle.path());
    }();
    return h;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the event loop until it has had nothing to do for quietMs: the fade of
// a new page has ended and lists that measure their rows in batches, one turn
// of the loop each (the animals list after start-up or a change of text size),
// have finished. A turn that takes under a millisecond counts as idle.
void settleCompletely(int quietMs)
{
    QElapsedTimer sinceBusy;
    sinceBusy.start();
    QElapsedTimer overall;
    overall.start();
    while (sinceBusy.elapsed() < quietMs && overall.elapsed() < 30000) {
        QElapsedTimer turn;
        turn.start();
        settle();
        if (turn.nsecsElapsed() > 1000000)
            sinceBusy.restart();
    }
}

// The running application on the navigation shell, in a 1280 × 720 window.
struct RunningApp
{
    MainWindow window;
    SorvaneApp *app = nullptr;

    // On the navigation shell, or (toShell false) still on the loading screen.
    explicit RunningApp(Herd &data = herd(), bool toShell = true)
    {
        theme::applyTheme(1.0);
        app = new SorvaneApp(*data.repository, *data.assets);
        window.setContent(app);
        window.show();
        if (toShell) {
            app->goToMain();
            render();
        }
    }
    AppContext &context() { return app->context(); }
    // Runs the layouts and deferred work the change posted (lists lay out
    // from a zero timer), then paints the window.
    void render()
    {
        settle();
        settle();
        benchmark::DoNotOptimize(window.grab());
    }
    int indexOf(const QString &key) const
    {
        MainShell *shell = app->shell();
        for (int i = 0; i < shell->destinationCount(); ++i) {
            if (shell->keyAt(i) == key)
                return i;
        }
        return -1;
    }
    template<class Screen>
    Screen *screen(const QString &key)
    {
        const int index = indexOf(key);
        app->shell()->setSelectedIndex(index);
        render();
        return qobject_cast<Screen *>(app->shell()->screenAt(index));
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Once per iteration: prepare(i) untimed, then act(i) timed. Reports the
// medians of the timed steps' wall-clock and processor times.
template<class Prepare, class Act>
void timeSteps(benchmark::State &state, Prepare prepare, Act act)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(i);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        act(i++);
        cpu.push_back(double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = median(std::move(wall));
    state.counters["median_cpu_ms"] = median(std::move(cpu));
}

// The breed horse whose progenitor card has the most offspring: the profile
// with the most relative chips.
const BreedHorse *busiestParent(const HorseRepository &repository)
{
    for (const ProgenitorCard *card : repository.allSires()) {
        if (const BreedHorse *horse = breedHorseByName(repository, card->name))
            return horse;
    }
    return repository.allBreedHorses().empty() ? nullptr : repository.allBreedHorses().front();
}

// --- Glossary search: range 0 the first letter, 1 a later letter, 2 a backspace.
void BM_GlossaryKeystroke(benchmark::State &state)
{
    RunningApp running;
    auto *glossary = running.screen<GlossaryScreen>(QStringLiteral("glossary"));
    auto *search = glossary->findChild<QLineEdit *>(QStringLiteral("glossarySearch"));
    static const QString before[] = {QString(), QStringLiteral("fr"), QStringLiteral("fro")};
    static const QString after[] = {QStringLiteral("f"), QStringLiteral("fro"), QStringLiteral("fr")};
    const auto step = std::size_t(state.range(0));
    static const char *labels[] = {"first letter", "later letter", "backspace"};
    state.SetLabel(labels[step]);
    timeSteps(
        state,
        [&](int) {
            search->setText(before[step]);
            running.render();
        },
        [&](int) {
            search->setText(after[step]);
            running.render();
        });
}

// --- Animals search and sort: range 0 the first letter, 1 a later letter, 2 a
// backspace, 3 a sort change.
void BM_AnimalsInteraction(benchmark::State &state)
{
    RunningApp running;
    auto *animals = running.screen<AnimalsScreen>(QStringLiteral("animals"));
    const auto &all = running.context().repository.allBreedHorses();
    const QString name = all.empty() ? QStringLiteral("abc") : all[all.size() / 2]->name.toLower();
    const int step = int(state.range(0));
    static const char *labels[] = {"first letter", "later letter", "backspace", "sort change"};
    state.SetLabel(labels[step]);
    const QString before = step == 0 ? QString() : step == 1 ? name.left(1) : step == 2 ? name.left(2) : QString();
    const QString after = step == 0 ? name.left(1) : step == 1 ? name.left(2) : step == 2 ? name.left(1) : QString();
    timeSteps(
        state,
        [&](int) {
            if (step < 3) {
                animals->setQuery(before);
                running.render();
            }
        },
        [&](int i) {
            if (step < 3)
                animals->setQuery(after);
            else
                animals->setMode(HorseSortMode((i + 1) % 4));
            running.render();
        });
}

// Runs the event loop until it has nothing left to do: no posted event and no
// timer due (work a list spreads over later turns keeps it busy).
void runUntilIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int idleTurns = 0; idleTurns < 2;) {
        QCoreApplication::sendPostedEvents();
        idleTurns = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idleTurns + 1;
    }
}

// --- The main thread's work after the shell first shows the animals list:
// from its first frame until the event loop is idle ("median_ms"); "shown_ms"
// is the time from leaving the loading screen to that first frame, and
// "rows_measured" how many cards the list measured by then when it measures
// rows as they come into sight.
void BM_AnimalsFirstShown(benchmark::State &state)
{
    std::unique_ptr<RunningApp> running;
    std::vector<double> shown;
    std::vector<double> after;
    double rowsMeasured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        running.reset();
        settle();
        running = std::make_unique<RunningApp>(herd(), false);
        settle();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        running->app->goToMain();
        running->render();
        const qint64 firstFrame = clock.nsecsElapsed();
        runUntilIdle();
        shown.push_back(double(firstFrame) / 1e6);
        after.push_back(double(clock.nsecsElapsed() - firstFrame) / 1e6);
        state.PauseTiming();
        const auto *list = running->app->findChild<QListView *>(QStringLiteral("animalsList"));
        if (const auto *lazy = qobject_cast<const LazyListView *>(list))
            rowsMeasured = lazy->measuredRowCount();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(std::move(after));
    state.counters["shown_ms"] = median(std::move(shown));
    state.counters["rows_measured"] = rowsMeasured;
    running.reset();
    settle();
}

// --- Picking a mare in the mating advisor (in turn the two mares with the
// most crosses): "median_ms" up to the ranking's first frame, "idle_ms" the
// main thread's work after it until the event loop is idle.
void BM_AdvisorPick(benchmark::State &state)
{
    RunningApp running;
    auto *crosses = running.screen<GenomicCrossesScreen>(QStringLiteral("genomicCrosses"));
    crosses->setSelectedView(1);
    running.render();
    MatingAdvisorScreen *advisor = crosses->advisor();
    const HorseRepository &repository = running.context().repository;
    QHash<QString, int> counts;
    for (const CrossResult &cross : repository.crosses())
        ++counts[cross.mare];
    std::vector<const Horse *> mares = repository.loadedMares();
    std::sort(mares.begin(), mares.end(),
              [&](const Horse *a, const Horse *b) { return counts.value(a->name) > counts.value(b->name); });
    mares.resize(std::min<std::size_t>(2, mares.size()));
    // The herd's genetic figures, worked out on other threads after the
    // shell's first frame, would share the processor with the steps.
    while (running.context().herdGenetics && !running.context().herdGenetics->isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::vector<double> idle;
    timeSteps(
        state, [](int) {},
        [&](int i) {
            advisor->selectAnimal(mares[std::size_t(i) % mares.size()]);
            running.render();
            state.PauseTiming();
            QElapsedTimer clock;
            clock.start();
            runUntilIdle();
            idle.push_back(double(clock.nsecsElapsed()) / 1e6);
            state.ResumeTiming();
        });
    state.counters["idle_ms"] = median(std::move(idle));
    state.counters["rows"] = advisor->listModel()->rowCount();
}

// --- A tap on a card of the animals list to the profile of the horse with the most offspring.
void BM_CardToProfile(benchmark::State &state)
{
    RunningApp running;
    const BreedHorse *horse = busiestParent(running.context().repository);
    QWidget *page = nullptr;
    timeSteps(
        state,
        [&](int) {
            if (page) {
                running.app->closePage(page);
                running.render();
            }
        },
        [&](int) {
            const RelativeRecords records{horse, running.context().repository.genomicById(horse->id), nullptr};
            page = new AnimalProfileScreen(running.context(), records, false);
            running.app->pushPage(page);
            running.render();
        });
}

// --- The lookups a relative chip makes: range 0 the whole relative lookup, 1 the progenitor card alone.
void BM_RelativeLookup(benchmark::State &state)
{
    const HorseRepository &repository = *herd().repository;
    std::vector<QString> names;
    const auto &all = repository.allBreedHorses();
    for (std::size_t i = 0; i < all.size() && names.size() < 64; i += std::max<std::size_t>(1, all.size() / 64))
        names.push_back(all[i]->name);
    names.push_back(QStringLiteral("No Such Horse"));
    const bool whole = state.range(0) == 0;
    state.SetLabel(whole ? "findRelative" : "progenitorByName");
    timeSteps(
        state, [](int) {},
        [&](int i) {
            const QString &name = names[std::size_t(i) % names.size()];
            if (whole)
                benchmark::DoNotOptimize(findRelative(repository, name));
            else
                benchmark::DoNotOptimize(repository.progenitorByName(name));
        });
}

// --- Switching to the rankings from a shell that has not shown them yet:
// range 0 right after start-up (the shell still fading in, the animals list
// still measuring its rows), 1 once the shell has nothing else left to do.
void BM_SwitchToRankings(benchmark::State &state)
{
    const bool settled = state.range(0) == 1;
    state.SetLabel(settled ? "settled" : "after start-up");
    std::unique_ptr<RunningApp> running;
    int index = -1;
    timeSteps(
        state,
        [&](int) {
            running.reset();
            settle();
            running = std::make_unique<RunningApp>();
            if (settled)
                settleCompletely(300);
            index = running->indexOf(QStringLiteral("rankings"));
        },
        [&](int) {
            running->app->shell()->setSelectedIndex(index);
            running->render();
        });
    running.reset();
    settle();
}

// --- A change of measure in the rankings' drop-down, from one of the
// performance measures to the next, with the list ranked again and painted;
// each step starts from an application with nothing else left to do.
void BM_RankingsMeasureChange(benchmark::State &state)
{
    RunningApp running;
    auto *rankings = running.screen<RankingScreen>(QStringLiteral("rankings"));
    auto *measure = rankings->findChild<QComboBox *>(QStringLiteral("rankingMeasure"));
    settleCompletely(300);
    timeSteps(
        state, [](int) { settleCompletely(30); },
        [&](int i) {
            measure->setCurrentIndex((i + 1) % measure->count());
            running.render();
        });
}

// --- A change of text size (the next step of the toggle) while the rankings
// are shown; each step starts from an application with nothing else left to
// do, and times what the change does before the window is painted (the lists
// that measure their rows in batches do their first batch in it).
void BM_RankingsTextSizeSwitch(benchmark::State &state)
{
    RunningApp running;
    running.screen<RankingScreen>(QStringLiteral("rankings"));
    settleCompletely(300);
    timeSteps(
        state, [](int) { settleCompletely(30); },
        [&](int) {
            running.context().textScale.cycle();
            running.render();
        });
}

// Times opening a page: each step pushes a new page made by open and paints
// it (after ready, when the page finishes its work off the interface thread);
// the page of the step before is closed first, untimed.
template<class Open, class Ready>
void timePageOpening(benchmark::State &state, RunningApp &running, Open open, Ready ready)
{
    QWidget *page = nullptr;
    timeSteps(
        state,
        [&](int) {
            if (page) {
                running.app->closePage(page);
                running.render();
            }
        },
        [&](int) {
            auto *opened = open();
            page = opened;
            running.app->pushPage(page);
            running.render();
            if (ready(*opened))
                running.render();
        });
}

// --- Opening the genotyping priority list (read once before the first step).
void BM_OpenPriorityList(benchmark::State &state)
{
    RunningApp running;
    delete new GenotypingPriorityScreen(running.context());
    timePageOpening(
        state, running, [&] { return new GenotypingPriorityScreen(running.context()); },
        [](GenotypingPriorityScreen &) { return false; });
}

// --- Opening a genotyping priority list of a million rows (read once before the first step).
void BM_OpenMillionRowPriorityList(benchmark::State &state)
{
    RunningApp running(millionRowHerd());
    delete new GenotypingPriorityScreen(running.context());
    timePageOpening(
        state, running, [&] { return new GenotypingPriorityScreen(running.context()); },
        [](GenotypingPriorityScreen &) { return false; });
}

// --- Opening the season plan over every genotyped mare, up to its first plan
// painted (worked out off the interface thread; the step waits for it). The
// work start-up leaves for later (the herd's genetic figures on several
// threads, the main screens' lists laid out in batches) is finished first, as
// it is long before a breeder reaches the page, so that the steps time the
// page and not a race with it.
void BM_OpenSeasonPlan(benchmark::State &state)
{
    RunningApp running;
    running.context().herdGenetics->waitForResult();
    runUntilIdle();
    timePageOpening(
        state, running, [&] { return new HerdPlanScreen(running.context()); },
        [](HerdPlanScreen &page) {
            while (page.isPlanning())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            return true;
        });
}

// --- Scrolling the million-row priority list by a page, to anywhere in it
// (each step lands on rows not seen before).
void BM_ScrollMillionRowPriorityList(benchmark::State &state)
{
    RunningApp running(millionRowHerd());
    auto *page = new GenotypingPriorityScreen(running.context());
    running.app->pushPage(page);
    running.render();
    QScrollBar *bar = page->findChild<QListView *>(QStringLiteral("priorityList"))->verticalScrollBar();
    timeSteps(
        state, [&](int) {},
        [&](int step) {
            // Alternately a page down and a jump far along, as a drag of the scroll bar would.
            bar->setValue(step % 2 ? bar->value() + bar->pageStep() : (bar->maximum() / 16) * (step % 16));
            running.render();
        });
}

BENCHMARK(BM_GlossaryKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimalsInteraction)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimalsFirstShown)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvisorPick)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardToProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelativeLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToRankings)->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingsMeasureChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingsTextSizeSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSeasonPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPriorityList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMillionRowPriorityList)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollMillionRowPriorityList)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane
