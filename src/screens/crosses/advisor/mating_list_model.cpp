/*
 * Lays out one ranking as list rows in a fixed order: header, tiles, herd note and, if needed, the
 * block of candidates without a value. setResult replaces everything and leaves one empty slot in
 * m_tiles for each entry. tileAt fills a slot on first use, while setExpanded and a change of
 * language empty slots again. m_tiles and the entries must keep the same length, and a tile's row
 * is its entry's index plus 1.
 */
#include "screens/crosses/advisor/mating_list_model.h"

#include "controls/live.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "models/cross_result.h"

#include <algorithm>

namespace sorvane {

namespace crossTexts = texts::genomicCrosses;

MatingListModel::MatingListModel(const UiEnvironment &env, QObject *parent)
    : QAbstractListModel(parent)
    , m_env(env)
{
    live::onLanguage(this, env, [this] {
        std::fill(m_tiles.begin(), m_tiles.end(), std::nullopt);
        // Covers every row, not just the tiles: the header and both notes are worded in the
        // current language each time they are read.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    });
}

void MatingListModel::setResult(MatingResult result, bool pickMare, MatingSortKey sortKey,
                                const QSet<QString> &expanded)
{
    // The number and kinds of rows follow from m_result, so it may change only between the begin
    // and end of the reset.
    beginResetModel();
    m_result = std::move(result);
    m_pickMare = pickMare;
    m_sortKey = sortKey;
    m_expanded = expanded;
    m_tiles.assign(m_result.entries.size(), std::nullopt);
    // Names don't depend on the language, so they are sorted and joined once here and survive a
    // change of language.
    QStringList names;
    names.reserve(qsizetype(m_result.noValue.size()));
    for (const CrossResult *cross : m_result.noValue)
        names << candidateName(*cross, pickMare);
    // QString orders by UTF-16 code units.
    std::sort(names.begin(), names.end());
    m_noValueNames = names.join(QStringLiteral(" · "));
    endResetModel();
}

// Only tiles whose state differs are emptied and announced. Going from {A, B} to {B, C} renews A
// and C, while B keeps its worked-out tile. A name without a tile has no effect.
void MatingListModel::setExpanded(const QSet<QString> &expanded)
{
    const QSet<QString> before = std::exchange(m_expanded, expanded);
    for (int i = 0; i < tileCount(); ++i) {
        const QString &name = candidateName(*m_result.entries[std::size_t(i)].cross, m_pickMare);
        if (before.contains(name) != m_expanded.contains(name)) {
            m_tiles[std::size_t(i)].reset();
            emit dataChanged(index(i + 1), index(i + 1));
        }
    }
}

int MatingListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Header and herd note are always there, even before the first result. Ten ranked candidates
    // and two without a value give 2 + 10 + 1 = 13 rows.
    return 2 + tileCount() + (m_result.noValue.empty() ? 0 : 1);
}

// With three tiles, row 0 is the header, rows 1 to 3 are tiles, row 4 is the herd note and row 5
// the no-value block. The row isn't checked here, so callers must pass one below rowCount, as data
// does.
MatingListModel::RowKind MatingListModel::kindAt(int row) const
{
    if (row == 0)
        return RowKind::header;
    if (row <= tileCount())
        return RowKind::tile;
    return row == tileCount() + 1 ? RowKind::herdNote : RowKind::noValue;
}

QVariant MatingListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (kindAt(index.row())) {
    case RowKind::header:
        return headerText();
    case RowKind::tile:
        return tileAt(index.row()).name;
    case RowKind::herdNote:
        return herdNote();
    case RowKind::noValue:
        return noValueTitle();
    }
    return {};
}

// Needs a row of kind tile; for the header, at() throws. The reference holds only until the slot
// is emptied or the rows are replaced, so it shouldn't be kept across either.
const MatingTileData &MatingListModel::tileAt(int row) const
{
    std::optional<MatingTileData> &cached = m_tiles.at(std::size_t(row - 1));
    if (!cached) {
        const MatingEntry &entry = m_result.entries[std::size_t(row - 1)];
        cached = MatingTileData::make(entry, m_pickMare, m_sortKey,
                                      m_expanded.contains(candidateName(*entry.cross, m_pickMare)), m_env.language());
    }
    return *cached;
}

const CrossResult *MatingListModel::crossAt(int row) const
{
    return kindAt(row) == RowKind::tile ? m_result.entries[std::size_t(row - 1)].cross : nullptr;
}

// Compares names exactly, including case and spaces. If two tiles share a name, the upper one is
// found.
int MatingListModel::rowOf(const QString &candidate) const
{
    for (int i = 0; i < tileCount(); ++i) {
        if (candidateName(*m_result.entries[std::size_t(i)].cross, m_pickMare) == candidate)
            return i + 1;
    }
    return -1;
}

QString MatingListModel::headerText() const
{
    const Language l = m_env.language();
    const QString ranked = QString::number(tileCount());
    const QString total = QString::number(m_result.totalCandidates);
    const QString filtered = QString::number(m_result.filteredOut);
    const QString noValue = QString::number(m_result.noValue.size());
    const bool anyFiltered = m_result.filteredOut > 0;
    const bool anyNoValue = !m_result.noValue.empty();
    // The case with both counts must be tested first, as either of the single tests below would
    // also accept it and drop a count.
    if (anyFiltered && anyNoValue)
        return crossTexts::headerRankedFilteredNoValue.in(l, ranked, total, filtered, noValue);
    if (anyFiltered)
        return crossTexts::headerRankedFiltered.in(l, ranked, total, filtered);
    if (anyNoValue)
        return crossTexts::headerRankedNoValue.in(l, ranked, total, noValue);
    return crossTexts::headerRanked.in(l, ranked, total);
}

QString MatingListModel::headerNote() const
{
    return crossTexts::genotypedPairsOnly.in(m_env.language());
}

QString MatingListModel::herdNote() const
{
    return crossTexts::herdNote.in(m_env.language());
}

QString MatingListModel::noValueTitle() const
{
    return crossTexts::notRankable.in(m_env.language(), QString::number(m_result.noValue.size()));
}

QString MatingListModel::noValueNames() const
{
    return m_noValueNames;
}

} // namespace sorvane
