// The pedigree tree pages on a large graph: building the tree model of a deep,
// inbred animal and of prospective matings, painting the chart, and filtering
// the roster picker on every keystroke. The data set is the generator's large
// set (about 200,000 pedigree nodes) unless SORVANE_BENCH_DATA names another.

#include "controls/animal_search_page.h"
#include "data/horse_repository.h"
#include "models/pedigree_tree_choices.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/pedigree_tree.h"
#include "services/locale_service.h"
#include "services/text_scale_service.h"
#include "support/bench_data.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace sorvane::bench {
namespace {

const PedigreeGraph &graph()
{
    static const std::unique_ptr<HorseRepository> repo = [] {
        auto r = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        r->loadPedigreeGraph();
        return r;
    }();
    return repo->pedigreeGraph();
}

// The roster animal with the most crosses among those with the deepest
// traced pedigrees: the heaviest tree the page builds.
int deepInbredAnimal(const PedigreeGraph &g)
{
    int deepest = 0;
    for (const PedigreeRosterEntry &e : g.roster())
        deepest = std::max(deepest, e.maxGen.value_or(0));
    int best = -1;
    std::size_t bestCount = 0;
    int looked = 0;
    for (auto it = g.roster().rbegin(); it != g.roster().rend() && looked < 300; ++it) {
        if (it->maxGen.value_or(0) < deepest - 1 || g.sire(it->node) < 0 || g.dam(it->node) < 0)
            continue;
        ++looked;
        const std::size_t count = g.commonAncestors(g.sire(it->node), g.dam(it->node)).size();
        if (best < 0 || count > bestCount) {
            best = it->node;
            bestCount = count;
        }
    }
    return best;
}

int animal()
{
    static const int node = deepInbredAnimal(graph());
    return node;
}

void BM_TreeModelBuildDeepInbredAnimal(benchmark::State &state)
{
    const PedigreeGraph &g = graph();
    const int node = animal();
    if (node < 0) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    std::size_t crosses = 0, hidden = 0;
    for (auto _ : state) {
        const TreeModel model = TreeModel::build(g, {.focal = node});
        crosses = model.crosses().size();
        hidden = std::size_t(model.hiddenCount());
        benchmark::DoNotOptimize(model.completeness().data());
    }
    state.counters["crosses"] = double(crosses);
    state.counters["hiddenCommon"] = double(hidden);
    state.counters["nodes"] = g.n();
}

// Prospective matings of recent animals with complete pedigrees.
void BM_TreeModelBuildProspective(benchmark::State &state)
{
    const PedigreeGraph &g = graph();
    std::vector<int> sires, dams;
    for (int node = g.n() - 1; node >= 0 && (sires.size() < 64 || dams.size() < 64); --node) {
        if (g.sire(node) >= 0 && g.dam(node) >= 0)
            (g.sex(node) == u'M' ? sires : dams).push_back(node);
    }
    if (sires.empty() || dams.empty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const TreeModel model =
            TreeModel::build(g, {.sireRoot = sires[i % sires.size()], .damRoot = dams[i % dams.size()]});
        ++i;
        benchmark::DoNotOptimize(model.crosses().data());
    }
}

struct Environment
{
    LocaleService locale;
    TextScaleService textScale;
    UiEnvironment env{locale, textScale};
};

// Paints the whole chart of the deep, inbred animal, as a window 1240 wide shows it.
void BM_PaintChart(benchmark::State &state)
{
    const PedigreeGraph &g = graph();
    if (animal() < 0) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    Environment e;
    e.textScale.setValue(double(state.range(0)) / 10);
    PedigreeTree tree(e.env, g);
    tree.setAvailableWidth(int(state.range(1)));
    tree.setModel(TreeModel::build(g, {.focal = animal()}));
    QImage image(tree.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        tree.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One keystroke in the roster picker's search field: the list model filters
// every roster label and the list view resets.
void BM_RosterPickerKeystroke(benchmark::State &state)
{
    const PedigreeGraph &g = graph();
    QStringList labels;
    for (const PedigreeRosterEntry *entry : treeChoices::rosterByName(g))
        labels << entry->label();
    if (labels.isEmpty()) {
        state.SkipWithError("no roster");
        return;
    }
    Environment e;
    AnimalSearchPage page(e.env, QStringLiteral("Animal"), labels);
    page.resize(800, 700);
    page.show();
    // Typing a name letter by letter, then clearing it, over and over.
    const QString name = labels[labels.size() / 2].toLower();
    QStringList queries;
    for (qsizetype n = 1; n <= std::min<qsizetype>(name.size(), 8); ++n)
        queries << name.left(n);
    queries << QString();
    std::size_t i = 0;
    for (auto _ : state)
        page.searchField()->setText(queries[qsizetype(i++ % std::size_t(queries.size()))]);
    state.counters["rosterRows"] = double(labels.size());
}

BENCHMARK(BM_TreeModelBuildDeepInbredAnimal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeModelBuildProspective)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintChart)->Args({10, 1240})->Args({13, 1240})->Args({10, 400})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RosterPickerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane::bench
