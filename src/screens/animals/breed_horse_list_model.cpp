/*
 * Serves the animals list with names, screen-reader texts and cards for horses it points to but
 * does not own. A card is built by cardAt on first request and kept in m_cards under the horse's
 * pointer, so setRows can filter or reorder without losing finished cards. A language change
 * empties that cache and tells the views to read again.
 */
#include "screens/animals/breed_horse_list_model.h"

#include "controls/live.h"
#include "data/horse_repository.h"

namespace sorvane {

BreedHorseListModel::BreedHorseListModel(const HorseRepository &repository, const UiEnvironment &env, QObject *parent)
    : QAbstractListModel(parent)
    , m_repository(repository)
    , m_env(env)
{
    live::onLanguage(this, env, [this] { invalidateCards(); });
}

int BreedHorseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BreedHorseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows[std::size_t(index.row())]->name;
    if (role == Qt::AccessibleDescriptionRole) {
        // What a screen reader says after the name: the line under it and the badges.
        const BreedHorseCardData &card = cardAt(index.row());
        QStringList parts;
        if (!card.subLine.isEmpty())
            parts << card.subLine;
        for (const auto &badge : card.badges)
            parts << badge.text;
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

void BreedHorseListModel::setRows(std::vector<const BreedHorse *> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const Horse *BreedHorseListModel::genotypedAt(int row) const
{
    return m_repository.genotypedRecordOf(*horseAt(row));
}

// The reference points into the hash, so use it before the next cardAt call or invalidateCards: an
// insertion may move the stored cards.
const BreedHorseCardData &BreedHorseListModel::cardAt(int row) const
{
    const BreedHorse *horse = horseAt(row);
    auto it = m_cards.find(horse);
    if (it == m_cards.end()) {
        const Horse *genotyped = genotypedAt(row);
        const CareerStats &career = m_repository.careerFor(*horse, genotyped);
        it = m_cards.insert(horse, buildBreedHorseCard(*horse, genotyped, career, m_env.language()));
    }
    return *it;
}

void BreedHorseListModel::invalidateCards()
{
    m_cards.clear();
    // With no rows, rowCount() - 1 would be -1 and the signal would carry invalid indexes.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace sorvane
