// The printed pedigree in the screen tour: the tree pages with their "Print…"
// and "Save as PDF" actions, and the first page of the PDF of a demo animal's
// tree and of a prospective foal, rendered to PNG with pdftoppm beside the
// other pictures (once per language).

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/scroll_column.h"
#include "data/horse_repository.h"
#include "screens/pedigree/local_kinship.h"
#include "screens/pedigree/pedigree_shell_screen.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "screens/pedigree/tree_print_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>

namespace sorvane::tour {

namespace {

PedigreeShellScreen *openPedigree(SorvaneApp &app, int page)
{
    selectDestination(app, QStringLiteral("pedigree"));
    auto *pedigree = require(app.findChild<PedigreeShellScreen *>(), "the pedigree destination");
    pedigree->setSelectedPage(page);
    return pedigree;
}

// The roster animal with the most crosses: its page shows the crosses column
// well filled.
const PedigreeRosterEntry *animalWithMostCrosses(const PedigreeGraph &graph)
{
    const PedigreeRosterEntry *best = nullptr;
    std::size_t most = 0;
    for (const PedigreeRosterEntry &entry : graph.roster()) {
        const std::size_t crosses = TreeModel::build(graph, {.focal = entry.node}).crosses().size();
        if (!best || crosses > most) {
            best = &entry;
            most = crosses;
        }
    }
    return best;
}

// A stallion and a mare the pipeline matrix leaves out whose foal has an F
// computed here, so the printed header shows that line.
std::pair<const PedigreeRosterEntry *, const PedigreeRosterEntry *> pairWithComputedF(PedigreeTreeScreen &page,
                                                                                      const HorseRepository &repo)
{
    const PedigreeGraph &graph = repo.pedigreeGraph();
    const PedigreeCrossTable &table = repo.pedigreeTable();
    LocalKinship kinship(graph);
    for (const PedigreeRosterEntry *sire : page.stallions()) {
        for (const PedigreeRosterEntry *dam : page.rosterByName()) {
            if (graph.sex(dam->node) != u'F' || (dam->xid && table.hasMareId(*dam->xid)) || dam->node == sire->node)
                continue;
            const auto f = kinship.forPair(sire->node, dam->node);
            if (f && f->value && *f->value > 0)
                return {sire, dam};
        }
    }
    return {};
}

// Shows the page's top, where the actions sit above the header.
void scrollToTop(QWidget *page)
{
    QCoreApplication::processEvents();
    if (auto *scroll = page->findChild<ScrollColumn *>())
        scroll->verticalScrollBar()->setValue(0);
}

// Writes the page's PDF and its first page as "<name>_<language>.png" into
// the tour's folder; once per language, at the first text scale.
void renderPdf(SorvaneApp &app, PedigreeTreeScreen &page, const QString &name)
{
    AppContext &context = app.context();
    if (context.textScale.value() != 1.0)
        return;
    const Language language = context.locale.language();
    const std::optional<TreePrintJob> job = page.printJob(language);
    if (!job)
        throw ShotFailure("the tree page has no tree to print");
    const QByteArray pdf = job->document.pdf(TreePrintDocument::pageLayout(QPageSize::A4));
    const QString base =
        QDir(outputFolder())
            .filePath(name + (language == Language::en ? QStringLiteral("_en") : QStringLiteral("_es")));
    QFile file(base + QStringLiteral(".pdf"));
    if (pdf.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        throw ShotFailure("cannot write the PDF of " + name.toStdString());
    file.close();
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        throw ShotFailure("pdftoppm (poppler-utils) is not installed");
    QProcess convert;
    convert.start(pdftoppm,
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                   file.fileName(), base});
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
        throw ShotFailure("pdftoppm failed on " + name.toStdString());
}

} // namespace

std::vector<Shot> printShots()
{
    std::vector<Shot> shots;
    shots.push_back({QStringLiteral("print_tree"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 1);
                         PedigreeTreeScreen *page = shell->treePage();
                         const PedigreeGraph &graph = app.context().repository.pedigreeGraph();
                         page->pickAnimal(require(animalWithMostCrosses(graph), "an animal of the pedigree graph"));
                         scrollToTop(page);
                         renderPdf(app, *page, QStringLiteral("print_pdf_tree"));
                     }});
    shots.push_back({QStringLiteral("print_prospective"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 2);
                         PedigreeTreeScreen *page = shell->prospectivePage();
                         const auto [sire, dam] = pairWithComputedF(*page, app.context().repository);
                         page->pickSire(require(sire, "a stallion for a pair outside the pipeline matrix"));
                         page->pickDam(require(dam, "a mare for a pair outside the pipeline matrix"));
                         scrollToTop(page);
                         renderPdf(app, *page, QStringLiteral("print_pdf_prospective"));
                     }});
    return shots;
}

} // namespace sorvane::tour
