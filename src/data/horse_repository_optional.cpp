// The optional data files of the repository: pedigree graph, pedigree
// crosses, genetic structure, and the genotyping priority list read on demand.

#include "data/horse_repository.h"

#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "json/data_error.h"
#include "data/optional_loads.h"
#include "models/name_key.h"

namespace sorvane {

// Loads the optional data on first use and answers questions about it in a way that works when it
// is absent. The load methods install the model, then log the outcome and record any problem,
// while the const accessors never load and fall back to an empty object, no value or false. The
// genotyping priority is the exception, being read from a const method behind a once_flag. Pair
// lookups pass names through nameKey() first, so both sides of a comparison use the same form.
const PedigreeGraph &HorseRepository::loadPedigreeGraph()
{
    if (!m_pedigreeGraph) {
        auto load = loadPedigreeGraphFrom(*m_store, m_key, true);
        // Installed whether or not a problem was reported, so a failed attempt is not repeated on
        // the next call.
        installPedigreeGraph(std::move(load.model));
        writeDataLog(load.logLine);
        noteOptionalProblem(kPedigreeGraphFile, load.problem);
    }
    return *m_pedigreeGraph;
}

const PedigreeCrossTable &HorseRepository::loadPedigreeCrosses()
{
    if (!m_pedigreeTable) {
        auto load = loadPedigreeCrossesFrom(*m_store, m_key, true);
        installPedigreeCrosses(std::move(load.model));
        writeDataLog(load.logLine);
        noteOptionalProblem(kPedigreeCrossesFile, load.problem);
    }
    return *m_pedigreeTable;
}

const Structure &HorseRepository::loadStructure()
{
    if (!m_structure) {
        auto load = loadStructureFrom(*m_store, m_key);
        m_structure = std::move(load.model);
        writeDataLog(load.logLine);
        noteOptionalProblem(kStructureFile, load.problem);
    }
    return *m_structure;
}

void HorseRepository::noteOptionalProblem(const char *fileName, const std::optional<QString> &problem)
{
    // No value means the load had nothing to report, and no entry is added.
    if (problem)
        m_optionalProblems.push_back({QString::fromLatin1(fileName), *problem});
}

void HorseRepository::installPedigreeGraph(PedigreeGraph graph)
{
    m_pedigreeGraph = std::move(graph);
}

void HorseRepository::installPedigreeCrosses(PedigreeCrossTable table)
{
    m_pedigreeTable = std::move(table);
}

const GenotypingPriority *HorseRepository::loadGenotypingPriority() const
{
    // Catching inside the lambda makes a failure final: an exception leaving call_once would keep
    // the flag unset and the next caller would read the file again. A failure is only logged, not
    // added to m_optionalProblems, and later calls return null.
    std::call_once(m_priorityAttempt, [this] {
        try {
            const QByteArray text =
                loadJsonAsset(*m_store, assetPath(QString::fromLatin1(kGenotypingPriorityFile)), m_key);
            m_priority = readGenotypingPriority(text);
        } catch (const std::exception &e) {
            writeDataLog(QStringLiteral("[genotyping_priority] not available: ") + errorText(e));
        }
    });
    return m_priority ? &*m_priority : nullptr;
}

const PedigreeGraph &HorseRepository::pedigreeGraph() const
{
    return m_pedigreeGraph ? *m_pedigreeGraph : PedigreeGraph::empty();
}

bool HorseRepository::hasPedigreeGraph() const
{
    // A graph that was loaded but has no entries counts as absent, the same as one not loaded.
    return m_pedigreeGraph && m_pedigreeGraph->n() != 0;
}

const PedigreeCrossTable &HorseRepository::pedigreeTable() const
{
    return m_pedigreeTable ? *m_pedigreeTable : PedigreeCrossTable::empty();
}

bool HorseRepository::hasPedigreeCrosses() const
{
    return m_pedigreeTable && m_pedigreeTable->pairCount() != 0;
}

std::optional<PedigreeCross> HorseRepository::pedigreeCross(const QString &stallionName, const QString &mareName) const
{
    if (!m_pedigreeTable)
        return std::nullopt;
    return m_pedigreeTable->lookupByNameKeys(nameKey(stallionName), nameKey(mareName));
}

bool HorseRepository::hasPedigreeCrossFor(const QString &stallionName, const QString &mareName) const
{
    return m_pedigreeTable && m_pedigreeTable->hasPairNk(nameKey(stallionName), nameKey(mareName));
}

std::vector<const BreedHorse *> HorseRepository::pedigreeStallionsFor(const std::optional<QString> &mareName) const
{
    // Without any pairs there is nothing to filter by, so all males are returned instead of none.
    const bool filter = m_pedigreeTable && m_pedigreeTable->pairCount() != 0;
    const QString mareKey = mareName ? nameKey(*mareName) : QString();
    std::vector<const BreedHorse *> out;
    for (const BreedHorse *h : allBreedHorses()) {
        if (!h->isMale())
            continue;
        if (filter) {
            const QString key = nameKey(h->name);
            // With a mare given, the stallion must form a pair with her; otherwise one pair with
            // any mare is enough. If two of three males occur in the table and one is paired with
            // her, the list has one entry with her name and two without.
            if (mareName ? !m_pedigreeTable->hasPairNk(key, mareKey) : !m_pedigreeTable->hasStallionNk(key))
                continue;
        }
        out.push_back(h);
    }
    return out;
}

std::vector<const BreedHorse *> HorseRepository::pedigreeMaresFor(const std::optional<QString> &stallionName) const
{
    const bool filter = m_pedigreeTable && m_pedigreeTable->pairCount() != 0;
    const QString stallionKey = stallionName ? nameKey(*stallionName) : QString();
    std::vector<const BreedHorse *> out;
    for (const BreedHorse *h : allBreedHorses()) {
        if (!h->isFemale())
            continue;
        if (filter) {
            const QString key = nameKey(h->name);
            // The stallion key stays the first argument although the loop runs over mares, because
            // the pair lookup depends on that order.
            if (stallionName ? !m_pedigreeTable->hasPairNk(stallionKey, key) : !m_pedigreeTable->hasMareNk(key))
                continue;
        }
        out.push_back(h);
    }
    return out;
}

const Structure &HorseRepository::structure() const
{
    // Static, so the returned reference stays valid after the call.
    static const Structure emptyStructure;
    return m_structure ? *m_structure : emptyStructure;
}

bool HorseRepository::hasStructure() const
{
    // The configuration can switch the structure off even when its data is loaded. Before the
    // configuration is installed, the default value of hasStructure decides.
    return appConfig().hasStructure && m_structure && !m_structure->isEmpty();
}

} // namespace sorvane
