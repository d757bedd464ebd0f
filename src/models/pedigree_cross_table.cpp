/*
 * Holds the expected F of mare and stallion pairs, as a full matrix or as a sparse map, and
 * answers lookups by identifier, name key or position. Both forms number a cell as mare ×
 * stallions + stallion. The constructors check the cells against the list sizes, then buildIndexes
 * counts the pairs per animal and maps names and identifiers to positions. Lookups turn their keys
 * into positions through these maps and read the value through cell(), which hides the storage
 * form.
 */
#include "models/pedigree_cross_table.h"

#include "json/data_error.h"
#include "models/name_key.h"

#include <algorithm>
#include <cmath>

namespace sorvane {

namespace {

// Animals may share a name, so a key maps to all its positions, in ascending order. Blank names
// get no entry.
QHash<QString, QList<int>> indexNames(const QStringList &names)
{
    QHash<QString, QList<int>> index;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString key = nameKey(names[i]);
        if (!key.isEmpty())
            index[key].append(int(i));
    }
    return index;
}

// Identifiers are matched exactly as written, without trimming or lower-casing. An animal whose
// identifier is repeated later stays reachable by name.
QHash<QString, int> indexIds(const QStringList &ids)
{
    QHash<QString, int> index;
    index.reserve(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!ids[i].isEmpty())
            index.insert(ids[i], int(i)); // a repeated identifier: the later index wins
    }
    return index;
}

} // namespace

// Each limit belongs to the band above it: 0.0625 fails the second test and reads "moderate-high".
QString PedigreeCross::riskLevel() const
{
    if (expectedF < 0.03125)
        return QStringLiteral("low");
    if (expectedF < 0.0625)
        return QStringLiteral("moderate");
    if (expectedF < 0.093)
        return QStringLiteral("moderate-high");
    if (expectedF < 0.125)
        return QStringLiteral("high");
    return QStringLiteral("very high");
}

PedigreeCrossTable::PedigreeCrossTable()
{
    buildIndexes();
}

PedigreeCrossTable::PedigreeCrossTable(QStringList mareIds, QStringList mareNames, QStringList stallionIds,
                                       QStringList stallionNames, std::vector<double> matrix)
    : m_mareIds(std::move(mareIds))
    , m_mareNames(std::move(mareNames))
    , m_stallionIds(std::move(stallionIds))
    , m_stallionNames(std::move(stallionNames))
    , m_dense(true)
    , m_matrix(std::move(matrix))
{
    // Must come before buildIndexes, which walks the matrix through a raw pointer and relies on
    // this size. The members are measured because the parameters have been moved from.
    if (std::size_t(m_mareIds.size()) * std::size_t(m_stallionIds.size()) != m_matrix.size())
        throw DataFormatError("pedigree crosses: the matrix does not have mares × stallions cells");
    buildIndexes();
}

PedigreeCrossTable::PedigreeCrossTable(QStringList mareIds, QStringList mareNames, QStringList stallionIds,
                                       QStringList stallionNames, Pairs pairs)
    : m_mareIds(std::move(mareIds))
    , m_mareNames(std::move(mareNames))
    , m_stallionIds(std::move(stallionIds))
    , m_stallionNames(std::move(stallionNames))
    , m_pairs(std::move(pairs))
{
    const qint64 cells = qint64(m_mareIds.size()) * qint64(m_stallionIds.size());
    for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
        // Keeps the divisions in buildIndexes within the count arrays. Without stallions there are
        // no cells, so any pair is refused here and nothing is divided by zero.
        if (it.key() < 0 || it.key() >= cells)
            throw DataFormatError("pedigree crosses: pair cell " + std::to_string(it.key()) + " is outside the table");
    }
    buildIndexes();
}

// Runs last in each constructor, since it reads the lists and cells already in place.
void PedigreeCrossTable::buildIndexes()
{
    if (m_mareIds.size() != m_mareNames.size() || m_stallionIds.size() != m_stallionNames.size())
        throw DataFormatError("pedigree crosses: identifier and name lists of unequal length");
    const std::size_t stallions = std::size_t(m_stallionIds.size());
    m_marePairCounts.assign(std::size_t(m_mareIds.size()), 0);
    m_stallionPairCounts.assign(stallions, 0);
    m_pairCount = 0;
    if (m_dense) {
        // Row by row: no division per cell over millions of cells.
        const double *cellValue = m_matrix.data();
        for (std::size_t mare = 0; mare < m_marePairCounts.size(); ++mare) {
            quint32 inRow = 0;
            for (std::size_t stallion = 0; stallion < stallions; ++stallion, ++cellValue) {
                // NaN marks a pair without a value, so it is not counted.
                if (!std::isnan(*cellValue)) {
                    ++inRow;
                    ++m_stallionPairCounts[stallion];
                }
            }
            m_marePairCounts[mare] = inRow;
            m_pairCount += inRow;
        }
    } else {
        for (auto it = m_pairs.cbegin(); it != m_pairs.cend(); ++it) {
            ++m_pairCount;
            // Undoes the cell numbering: with 10 stallions, cell 23 is mare 2, stallion 3.
            ++m_marePairCounts[std::size_t(it.key()) / stallions];
            ++m_stallionPairCounts[std::size_t(it.key()) % stallions];
        }
    }
    m_mareIdxByName = indexNames(m_mareNames);
    m_stallionIdxByName = indexNames(m_stallionNames);
    m_mareIdxById = indexIds(m_mareIds);
    m_stallionIdxById = indexIds(m_stallionIds);
}

// Built on the first call and kept until the program ends, so the reference may be held.
const PedigreeCrossTable &PedigreeCrossTable::empty()
{
    static const PedigreeCrossTable table;
    return table;
}

std::optional<double> PedigreeCrossTable::cell(int mare, int stallion) const
{
    // Without the stallion check, a position past the row's end would read the next mare's cells.
    if (mare < 0 || mare >= mareCount() || stallion < 0 || stallion >= stallionCount())
        return std::nullopt;
    // Widened before multiplying, so a large table does not overflow int.
    const qint64 p = qint64(mare) * stallionCount() + stallion;
    if (m_dense) {
        const double value = m_matrix[std::size_t(p)];
        return std::isnan(value) ? std::nullopt : std::optional<double>(value);
    }
    const auto it = m_pairs.constFind(p);
    return it == m_pairs.cend() ? std::nullopt : std::optional<double>(*it);
}

std::optional<double> PedigreeCrossTable::fById(const QString &mareId, const QString &stallionId) const
{
    const auto mare = m_mareIdxById.constFind(mareId);
    const auto stallion = m_stallionIdxById.constFind(stallionId);
    if (mare == m_mareIdxById.cend() || stallion == m_stallionIdxById.cend())
        return std::nullopt;
    return cell(*mare, *stallion);
}

// A mare that is listed but has no pair gives false.
bool PedigreeCrossTable::hasMareId(const QString &mareId) const
{
    const auto it = m_mareIdxById.constFind(mareId);
    return it != m_mareIdxById.cend() && marePairCount(*it) > 0;
}

bool PedigreeCrossTable::hasStallionId(const QString &stallionId) const
{
    const auto it = m_stallionIdxById.constFind(stallionId);
    return it != m_stallionIdxById.cend() && stallionPairCount(*it) > 0;
}

// Expects keys already made by nameKey; they are not normalised here.
std::optional<PedigreeCross> PedigreeCrossTable::lookupByNameKeys(const QString &stallionKey, const QString &mareKey) const
{
    const auto mares = m_mareIdxByName.constFind(mareKey);
    const auto stallions = m_stallionIdxByName.constFind(stallionKey);
    if (mares == m_mareIdxByName.cend() || stallions == m_stallionIdxByName.cend())
        return std::nullopt;
    std::optional<PedigreeCross> found;
    for (const int mare : *mares) {
        for (const int stallion : *stallions) {
            if (const auto f = cell(mare, stallion)) {
                // No early exit: among namesakes the last filled cell wins. With mares 2 and 5 and
                // stallions 1 and 3, a value at (5, 1) replaces one at (2, 3).
                found = PedigreeCross{m_stallionIds[stallion], m_stallionNames[stallion], m_mareIds[mare],
                                      m_mareNames[mare], *f};
            }
        }
    }
    return found;
}

bool PedigreeCrossTable::hasPairNk(const QString &stallionKey, const QString &mareKey) const
{
    const auto mares = m_mareIdxByName.constFind(mareKey);
    const auto stallions = m_stallionIdxByName.constFind(stallionKey);
    if (mares == m_mareIdxByName.cend() || stallions == m_stallionIdxByName.cend())
        return false;
    for (const int mare : *mares) {
        for (const int stallion : *stallions) {
            // Any filled cell settles the answer, so this search can stop early.
            if (cell(mare, stallion))
                return true;
        }
    }
    return false;
}

bool PedigreeCrossTable::hasStallionNk(const QString &stallionKey) const
{
    const auto it = m_stallionIdxByName.constFind(stallionKey);
    if (it == m_stallionIdxByName.cend())
        return false;
    // One namesake with a pair is enough.
    return std::any_of(it->cbegin(), it->cend(), [this](int s) { return stallionPairCount(s) > 0; });
}

bool PedigreeCrossTable::hasMareNk(const QString &mareKey) const
{
    const auto it = m_mareIdxByName.constFind(mareKey);
    if (it == m_mareIdxByName.cend())
        return false;
    return std::any_of(it->cbegin(), it->cend(), [this](int m) { return marePairCount(m) > 0; });
}

} // namespace sorvane
