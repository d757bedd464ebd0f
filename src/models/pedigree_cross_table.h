#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sorvane {

// One pair of the table: the expected pedigree inbreeding F of the foal.
struct PedigreeCross
{
    QString stallionId;
    QString stallionName;
    QString mareId;
    QString mareName;
    double expectedF = 0;

    // "low", "moderate", "moderate-high", "high" or "very high", at 0.03125,
    // 0.0625, 0.093 and 0.125.
    QString riskLevel() const;
};

// The expected pedigree F of the foal of every mare and stallion pair that
// the breeder's pedigree pipeline computed. Dense tables keep one flat array
// of mares × stallions reals (NaN = no value, 8 bytes a cell); sparse ones
// keep only the pairs that exist. Immutable; every index is built when the
// table is constructed, so it can be read from any thread.
class PedigreeCrossTable
{
public:
    // Cell number → F, for the sparse form.
    using Pairs = QHash<qint64, double>;

    PedigreeCrossTable();
    // Dense form: matrix holds mares × stallions cells, mare-major.
    PedigreeCrossTable(QStringList mareIds, QStringList mareNames, QStringList stallionIds, QStringList stallionNames,
                       std::vector<double> matrix);
    // Sparse form: cell number = mare index × stallion count + stallion index.
    PedigreeCrossTable(QStringList mareIds, QStringList mareNames, QStringList stallionIds, QStringList stallionNames,
                       Pairs pairs);

    // The one shared table without mares, stallions or pairs.
    static const PedigreeCrossTable &empty();
    // Reads pedigree_crosses.json in either accepted form; throws
    // DataFormatError with the file's own messages.
    static PedigreeCrossTable fromJson(QByteArray jsonText);

    const QStringList &mareIds() const { return m_mareIds; }
    const QStringList &mareNames() const { return m_mareNames; }
    const QStringList &stallionIds() const { return m_stallionIds; }
    const QStringList &stallionNames() const { return m_stallionNames; }
    int mareCount() const { return int(m_mareIds.size()); }
    int stallionCount() const { return int(m_stallionIds.size()); }
    bool isDense() const { return m_dense; }
    // Cells that hold a value.
    qint64 pairCount() const { return m_pairCount; }
    quint32 marePairCount(int mare) const { return m_marePairCounts[std::size_t(mare)]; }
    quint32 stallionPairCount(int stallion) const { return m_stallionPairCounts[std::size_t(stallion)]; }

    // The value of a cell by indices; none outside the table or without a value.
    std::optional<double> cell(int mare, int stallion) const;
    // The value of a pair by identifiers, in constant time.
    std::optional<double> fById(const QString &mareId, const QString &stallionId) const;
    // The identifier is known and has at least one pair.
    bool hasMareId(const QString &mareId) const;
    bool hasStallionId(const QString &stallionId) const;

    // By name keys (nameKey). With repeated names the last pair with a value wins.
    std::optional<PedigreeCross> lookupByNameKeys(const QString &stallionKey, const QString &mareKey) const;
    bool hasPairNk(const QString &stallionKey, const QString &mareKey) const;
    bool hasStallionNk(const QString &stallionKey) const;
    bool hasMareNk(const QString &mareKey) const;

private:
    void buildIndexes();

    QStringList m_mareIds;
    QStringList m_mareNames;
    QStringList m_stallionIds;
    QStringList m_stallionNames;
    bool m_dense = false;
    std::vector<double> m_matrix;
    Pairs m_pairs;
    qint64 m_pairCount = 0;
    QHash<QString, QList<int>> m_mareIdxByName;
    QHash<QString, QList<int>> m_stallionIdxByName;
    std::vector<quint32> m_marePairCounts;
    std::vector<quint32> m_stallionPairCounts;
    QHash<QString, int> m_mareIdxById;
    QHash<QString, int> m_stallionIdxById;
};

} // namespace sorvane
