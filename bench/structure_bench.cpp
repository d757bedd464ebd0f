// How fast the genetic structure plot draws and answers: painting with names,
// the hit test, the name placement, a frame of wheel zoom and of drag on the
// screen's plot, and the export picture rendered and encoded as PNG. On
// 10 000 synthetic points (clustered like a principal component scatter) and
// on the demo flavour's cohort (SORVANE_BENCH_BUNDLE names another bundle).

#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "models/structure.h"
#include "models/structure_facets.h"
#include "screens/structure/label_placer.h"
#include "screens/structure/name_text_cache.h"
#include "screens/structure/plot_hit_test.h"
#include "screens/structure/structure_image.h"
#include "screens/structure/structure_painter.h"
#include "screens/structure/structure_plot.h"
#include "services/locale_service.h"
#include "services/text_scale_service.h"
#include "theme/typography.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace sorvane {
namespace {

// Points in a few clusters of different spread, with levels and names of varied length.
Structure syntheticStructure(int count)
{
    Structure s;
    s.axes = {QStringLiteral("PC1"), QStringLiteral("PC2"), QStringLiteral("PC3")};
    s.facets = {
        {QStringLiteral("level"),
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}}};
    // The fixed seed makes the draws repeat from run to run, so timings taken at different times
    // measure the same cloud of points.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 1);
    std::uniform_int_distribution<int> cluster(0, 4);
    const double centres[5][2] = {{-3, 1}, {2, 2}, {0, -2}, {4, -1}, {-1, 3}};
    const double spreads[5] = {1.2, 0.6, 1.5, 0.4, 0.9};
    const QStringList words = {QStringLiteral("Aurora"),   QStringLiteral("Brisa Pampeana"),
                               QStringLiteral("Cielo"),    QStringLiteral("Dorada del Sur"),
                               QStringLiteral("Estrella"), QStringLiteral("Fénix")};
    s.points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // The cluster number indexes the centres, the spreads and the facet's levels alike. All
        // three hold five entries, matching the range 0 to 4, so a sixth cluster has to be added
        // to each of them and to the distribution.
        const int c = cluster(random);
        StructurePoint p;
        p.id = QStringLiteral("p%1").arg(i);
        // The running number keeps the names distinct although only six words alternate: point 7
        // takes word 7 % 6 = 1 and becomes "Brisa Pampeana 7".
        p.name = QStringLiteral("%1 %2").arg(words[i % words.size()]).arg(i);
        p.level = s.facets.front().second.at(c);
        // The first two coordinates scatter around the cluster's centre; the third is plain noise,
        // so clusters show on PC1 and PC2 only. A braced list is evaluated left to right, which
        // keeps the order of the draws fixed.
        p.pc = {centres[c][0] + spreads[c] * noise(random), centres[c][1] + spreads[c] * noise(random), noise(random)};
        s.points.push_back(std::move(p));
    }
    return s;
}

// Built once per process, because the library calls a benchmark function several times while it
// settles the iteration count. The painters keep pointers into these points, so the structure must
// stay where it is.
const Structure &synthetic()
{
    static const Structure s = syntheticStructure(10000);
    return s;
}

// Loads the bundle on the first call and keeps the repository until the process ends, since
// callers go on using the structure it hands out. With no folder named, the path comes from the
// application object, which must exist by then.
const Structure &demo()
{
    static const std::unique_ptr<HorseRepository> repository = [] {
        const QByteArray folder = qgetenv("SORVANE_BENCH_BUNDLE");
        const QString path = folder.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(folder);
        static std::shared_ptr<FolderAssetStore> assets = std::make_shared<FolderAssetStore>(path);
        auto repo = std::make_unique<HorseRepository>(assets, DataKey::fromBuild());
        repo->preload();
        return repo;
    }();
    return repository->structure();
}

const Structure &structureFor(const benchmark::State &state)
{
    return state.range(0) == 0 ? synthetic() : demo();
}

// The painter refers to the structure's points by address, so the structure must outlive it and
// its vector must not grow meanwhile. Every point is put into the drawn list, so nothing is
// filtered out of the measurement.
StructurePainter painterFor(const Structure &structure)
{
    StructurePainter painter;
    painter.allPoints = &structure.points;
    painter.bounds = DataBounds::of(structure.points, 0, 1); // as the screen keeps them
    painter.names = std::make_shared<NameTextCache>(); // as the screen keeps them
    for (const StructurePoint &p : structure.points)
        painter.drawn.push_back(&p);
    // The lambda takes its own copy of the colours, because it leaves this function inside the
    // painter while the local object does not.
    const FacetColors colors(structure.facetLevels(u"level"));
    painter.colorOf = [colors](const StructurePoint &p) { return colors.colorOf(p, u"level"); };
    painter.xLabel = QStringLiteral("PC1 (12.3%)");
    painter.yLabel = QStringLiteral("PC2 (8.1%)");
    return painter;
}

void label(benchmark::State &state, const Structure &structure)
{
    state.SetLabel(QStringLiteral("%1 points").arg(structure.points.size()).toStdString());
}

// Building the painter stays outside the timed loop, while clearing the canvas counts towards each
// iteration. The QPainter ends with the loop body, so the drawing is finished before the next
// clearing.
void BM_PaintWithNames(benchmark::State &state)
{
    const Structure &structure = structureFor(state);
    const StructurePainter painter = painterFor(structure);
    QImage canvas(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::black);
        QPainter p(&canvas);
        painter.paint(p, QSizeF(1280, 720));
    }
    label(state, structure);
}

// Each iteration asks about a new random position, so hits and misses mix as the points lie.
// Drawing the two random numbers is part of the measured time.
void BM_HitTest(benchmark::State &state)
{
    const Structure &structure = structureFor(state);
    const StructurePainter painter = painterFor(structure);
    const PlotGeometry geometry = painter.geometry(QSizeF(1280, 720));
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(0, 1280), y(0, 720);
    for (auto _ : state)
        benchmark::DoNotOptimize(hitTest(geometry, painter.drawn, QPointF(x(random), y(random))));
    label(state, structure);
}

void BM_NamePlacement(benchmark::State &state)
{
    const Structure &structure = structureFor(state);
    const StructurePainter painter = painterFor(structure);
    const PlotGeometry geometry = painter.geometry(QSizeF(1280, 720));
    std::size_t placed = 0;
    for (auto _ : state) {
        const auto labels = painter.labels(geometry);
        placed = labels.size();
        benchmark::DoNotOptimize(labels.data());
    }
    state.counters["names"] = double(placed);
    label(state, structure);
}

// The plot of the screen in a 1280 × 640 window: one wheel step or one drag
// move, then the whole frame drawn.
void BM_PlotFrame(benchmark::State &state, bool drag)
{
    const Structure &structure = structureFor(state);
    LocaleService locale;
    TextScaleService textScale;
    StructurePlot plot(UiEnvironment(locale, textScale), structure);
    plot.resize(1280, 640);
    std::vector<const StructurePoint *> all;
    for (const StructurePoint &p : structure.points)
        all.push_back(&p);
    plot.setPoints(all);
    // A whole painter is built just to borrow its colour function, so the plot is coloured by the
    // same rule as in the other benchmarks.
    const StructurePainter colours = painterFor(structure);
    plot.setColors(colours.colorOf);
    QImage frame(plot.size(), QImage::Format_ARGB32_Premultiplied);
    const QPointF centre(640, 320);
    // The gesture begins once, before timing; the drag iterations only update it.
    plot.beginGesture(centre);
    int step = 0;
    for (auto _ : state) {
        // The offsets wrap, so the drag stays near the centre however long the loop runs: step 199
        // gives (199, -49) and step 200 gives (0, -50). The wheel turns one way for steps 1 to 7,
        // back for 8 to 15, and so on, which keeps the zoom from running off in one direction.
        ++step;
        if (drag)
            plot.updateGesture(1, centre + QPointF(step % 200, -(step % 150)));
        else
            plot.wheelAt(centre, step % 16 < 8 ? 120 : -120);
        plot.render(&frame);
    }
    label(state, structure);
}

void BM_WheelZoomFrame(benchmark::State &state)
{
    BM_PlotFrame(state, false);
}

void BM_DragFrame(benchmark::State &state)
{
    BM_PlotFrame(state, true);
}

// Times rendering and encoding together, as one call yields the finished PNG. The kB counter holds
// the size of the last picture.
void BM_ExportPicture(benchmark::State &state)
{
    const Structure &structure = structureFor(state);
    const StructurePainter painter = painterFor(structure);
    const QStringList lines = {QStringLiteral("Cohort: Demo · 10000 genotyped animals"),
                               QStringLiteral("Positions, not relatedness: distance between dots is not a kinship "
                                              "coefficient.")};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray png =
            StructureImage::render(lines, painter, QStringLiteral("Genomic structure"), QStringLiteral("Flat"));
        bytes = std::size_t(png.size());
    }
    state.counters["kB"] = double(bytes) / 1024;
    label(state, structure);
}

// 0: 10 000 synthetic points; 1: the demo cohort.
void cohorts(benchmark::internal::Benchmark *b)
{
    // These values are read back by structureFor, so both places must change together.
    b->Arg(0)->Arg(1);
}

// Registration happens before main and touches no data; a cohort is loaded only when a benchmark
// that uses it runs.
BENCHMARK(BM_PaintWithNames)->Apply(cohorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTest)->Apply(cohorts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NamePlacement)->Apply(cohorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelZoomFrame)->Apply(cohorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrame)->Apply(cohorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPicture)->Apply(cohorts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane
