// How fast the screens open and follow a change of language or text size, in
// the whole application on the bundled data set (the demo flavour by default;
// SORVANE_BENCH_BUNDLE names another bundle folder).
//
// "Open" creates the screen inside the running application and renders it once;
// the switches change the service and render the window again, so every
// observer in the application (all main screens, open pages) is included.

#include "app/main_window.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "data/asset_store.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/crosses/herd_plan/herd_plan_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/herd_genetics/herd_genetics_screen.h"
#include "app/main_shell.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace sorvane {
namespace {

struct Bundle
{
    std::shared_ptr<FolderAssetStore> assets;
    std::unique_ptr<HorseRepository> repository;
};

Bundle &bundle()
{
    static Bundle b = [] {
        const QByteArray folder = qgetenv("SORVANE_BENCH_BUNDLE");
        const QString path = folder.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(folder);
        Bundle loaded;
        loaded.assets = std::make_shared<FolderAssetStore>(path);
        loaded.repository = std::make_unique<HorseRepository>(loaded.assets, DataKey::fromBuild());
        loaded.repository->preload();
        return loaded;
    }();
    return b;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The running application on the navigation shell, in a 1280 × 720 window.
struct RunningApp
{
    MainWindow window;
    SorvaneApp *app = nullptr;

    RunningApp()
    {
        theme::applyTheme(1.0);
        app = new SorvaneApp(*bundle().repository, *bundle().assets);
        window.setContent(app);
        window.show();
        app->goToMain();
        settle();
    }
    // Runs the layouts and deferred work the change posted, then paints the window.
    void render()
    {
        settle();
        benchmark::DoNotOptimize(window.grab());
    }
    void select(int index)
    {
        app->shell()->setSelectedIndex(index);
        settle();
    }
};

// A genotyped animal with a breed record, a career and progeny: the fullest profile.
RelativeRecords richProfile(const HorseRepository &repository)
{
    for (const BreedHorse *breed : repository.allBreedHorses()) {
        RelativeRecords records = findRelative(repository, breed->name);
        records.breed = breed;
        records.genomic = repository.genomicById(breed->id);
        if (records.genomic && records.progenitor && breed->sire && breed->dam)
            return records;
    }
    return {};
}

// Shows the screen under test: a main destination by index, the profile page
// (index -1), the genotyping priority page (index -2) or the season's herd plan
// with its first plan shown (index -3) pushed over the shell.
void showScreen(RunningApp &running, int index)
{
    if (index >= 0) {
        running.select(index);
        return;
    }
    if (index == -1)
        running.app->pushPage(new AnimalProfileScreen(running.app->context(), richProfile(*bundle().repository), true));
    else if (index == -2)
        running.app->pushPage(new GenotypingPriorityScreen(running.app->context()));
    else
        running.app->pushPage(new HerdPlanScreen(running.app->context()));
    settle();
    if (auto *plan = qobject_cast<HerdPlanScreen *>(running.app->pages().top())) {
        while (plan->isPlanning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
    }
}

void BM_OpenMainScreen(benchmark::State &state)
{
    const int index = int(state.range(0));
    AppContext *context = nullptr;
    RunningApp running;
    context = &running.app->context();
    const auto &table = MainShell::destinationTable();
    const QStringList keys = MainShell::destinationKeys(*context);
    if (index >= keys.size()) {
        state.SkipWithError("no such destination");
        return;
    }
    const auto *destination = &table.front();
    for (const auto &d : table) {
        if (d.key == keys.at(index))
            destination = &d;
    }
    state.SetLabel(keys.at(index).toStdString());
    for (auto _ : state) {
        std::unique_ptr<QWidget> screen(destination->create(*context, nullptr));
        screen->resize(1280, 640);
        benchmark::DoNotOptimize(screen->grab());
        state.PauseTiming();
        screen.reset();
        settle();
        state.ResumeTiming();
    }
}

void BM_OpenProfile(benchmark::State &state)
{
    RunningApp running;
    const RelativeRecords records = richProfile(*bundle().repository);
    for (auto _ : state) {
        auto *page = new AnimalProfileScreen(running.app->context(), records, true);
        running.app->pushPage(page);
        running.render();
        state.PauseTiming();
        running.app->closePage(page);
        settle();
        state.ResumeTiming();
    }
}

void BM_OpenPriorityList(benchmark::State &state)
{
    RunningApp running;
    // The file is read once per process; the first opening pays for it outside the loop.
    delete new GenotypingPriorityScreen(running.app->context());
    for (auto _ : state) {
        auto *page = new GenotypingPriorityScreen(running.app->context());
        running.app->pushPage(page);
        running.render();
        state.PauseTiming();
        running.app->closePage(page);
        settle();
        state.ResumeTiming();
    }
}

// The herd genetics page once the figures are computed (they are computed
// once per process, after start-up).
void BM_OpenHerdGenetics(benchmark::State &state)
{
    RunningApp running;
    running.app->context().herdGenetics->waitForResult();
    for (auto _ : state) {
        auto *page = new HerdGeneticsScreen(running.app->context());
        running.app->pushPage(page);
        running.render();
        state.PauseTiming();
        running.app->closePage(page);
        settle();
        state.ResumeTiming();
    }
}

// The season's herd plan page over every genotyped mare: the page shown
// (range 0), and the page shown with its first plan, worked out off the
// interface thread (range 1).
void BM_OpenHerdPlan(benchmark::State &state)
{
    RunningApp running;
    const bool untilPlanned = state.range(0) == 1;
    state.SetLabel(untilPlanned ? "with the first plan" : "page");
    for (auto _ : state) {
        auto *page = new HerdPlanScreen(running.app->context());
        running.app->pushPage(page);
        running.render();
        if (untilPlanned) {
            while (page->isPlanning())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            running.render();
        }
        state.PauseTiming();
        running.app->closePage(page);
        settle();
        state.ResumeTiming();
    }
}

void BM_LanguageSwitch(benchmark::State &state)
{
    RunningApp running;
    showScreen(running, int(state.range(0)));
    for (auto _ : state) {
        running.app->context().locale.toggle();
        running.render();
    }
}

void BM_TextScaleSwitch(benchmark::State &state)
{
    RunningApp running;
    showScreen(running, int(state.range(0)));
    for (auto _ : state) {
        running.app->context().textScale.cycle();
        running.render();
    }
}

// Destinations 0–5 as the demo flavour offers them; -1 the profile page, -2 the priority list, -3 the herd plan.
void screens(benchmark::internal::Benchmark *b)
{
    for (int i = -3; i < 6; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

void mainScreens(benchmark::internal::Benchmark *b)
{
    for (int i = 0; i < 6; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenMainScreen)->Apply(mainScreens);
BENCHMARK(BM_OpenProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPriorityList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHerdGenetics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHerdPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageSwitch)->Apply(screens);
BENCHMARK(BM_TextScaleSwitch)->Apply(screens);

} // namespace
} // namespace sorvane
