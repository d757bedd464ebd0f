#pragma once

#include "screens/animals/breed_horse_card_data.h"
#include "services/ui_environment.h"

#include <QAbstractListModel>
#include <QHash>

#include <optional>
#include <vector>

namespace sorvane {

class HorseRepository;
struct BreedHorse;
struct Horse;

// The cards of the animals list. Card contents are worked out when a row is
// first needed and kept until the language changes (the model then renews them
// itself), so that scrolling and filtering thousands of animals stay smooth.
class BreedHorseListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    BreedHorseListModel(const HorseRepository &repository, const UiEnvironment &env, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setRows(std::vector<const BreedHorse *> rows);
    const BreedHorse *horseAt(int row) const { return m_rows.at(std::size_t(row)); }
    // The genotyped record the card shows with the animal, or none.
    const Horse *genotypedAt(int row) const;
    const BreedHorseCardData &cardAt(int row) const;

private:
    // Forgets every worked-out card (after a change of language).
    void invalidateCards();

    const HorseRepository &m_repository;
    UiEnvironment m_env;
    std::vector<const BreedHorse *> m_rows;
    mutable QHash<const BreedHorse *, BreedHorseCardData> m_cards;
};

} // namespace sorvane
