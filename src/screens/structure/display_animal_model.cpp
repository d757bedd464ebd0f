/*
 * Presents the structure's points as a sorted, searchable check list: rows are indices into the
 * state's point list, and check marks are read from the state's filter. A check or toggle writes
 * to the state, and the views hear of it through the state's animalsChanged signal. The indices
 * and lower-cased names are taken once, in the constructor, so the point list must keep its order
 * and size while the model lives.
 */
#include "screens/structure/display_animal_model.h"

#include "models/structure.h"
#include "screens/structure/structure_captions.h"
#include "screens/structure/structure_state.h"

#include <algorithm>
#include <numeric>

namespace sorvane {

DisplayAnimalModel::DisplayAnimalModel(StructureState &state, QObject *parent)
    : QAbstractListModel(parent)
    , m_state(state)
{
    const std::vector<StructurePoint> &points = state.structure().points;
    m_lowerNames.reserve(points.size());
    for (const StructurePoint &point : points)
        m_lowerNames.push_back(point.name.toLower());
    m_byName.resize(points.size());
    std::iota(m_byName.begin(), m_byName.end(), 0);
    // Equal names keep their file order.
    std::stable_sort(m_byName.begin(), m_byName.end(),
                     [this](int a, int b) { return m_lowerNames[std::size_t(a)] < m_lowerNames[std::size_t(b)]; });
    m_rows = m_byName;
    connect(&state, &StructureState::animalsChanged, this, [this] {
        // An empty search result has no first and last row to name in the signal.
        if (!m_rows.empty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::CheckStateRole});
    });
}

int DisplayAnimalModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

const StructurePoint *DisplayAnimalModel::pointAt(int row) const
{
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return nullptr;
    return &m_state.structure().points[std::size_t(m_rows[std::size_t(row)])];
}

QVariant DisplayAnimalModel::data(const QModelIndex &index, int role) const
{
    // An index from another model or past the last row gives no point, hence an empty value.
    const StructurePoint *point = checkIndex(index, CheckIndexOption::IndexIsValid) ? pointAt(index.row()) : nullptr;
    if (!point)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return point->name;
    case Qt::CheckStateRole:
        return m_state.filter().isAnimalHidden(point->id) ? Qt::Unchecked : Qt::Checked;
    case FactsRole:
    case Qt::AccessibleDescriptionRole:
        return structureCaption::listFacts(*point);
    default:
        return {};
    }
}

bool DisplayAnimalModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const StructurePoint *point = checkIndex(index, CheckIndexOption::IndexIsValid) ? pointAt(index.row()) : nullptr;
    if (!point || role != Qt::CheckStateRole)
        return false;
    // Any value but Checked hides the animal, PartiallyChecked included. No dataChanged is emitted
    // here; that is left to the animalsChanged handler.
    m_state.setAnimalHidden(point->id, value.value<Qt::CheckState>() != Qt::Checked);
    return true;
}

Qt::ItemFlags DisplayAnimalModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

void DisplayAnimalModel::toggle(int row)
{
    if (const StructurePoint *point = pointAt(row))
        m_state.setAnimalHidden(point->id, !m_state.filter().isAnimalHidden(point->id));
}

void DisplayAnimalModel::setSearch(const QString &text)
{
    const QString needle = text.trimmed().toLower();
    beginResetModel();
    if (needle.isEmpty()) {
        m_rows = m_byName;
    } else {
        m_rows.clear();
        // Going through m_byName keeps the matches in name order without sorting again: for the
        // names "b1", "a", "B2" it is {1, 0, 2}, and the search " B" leaves {0, 2}.
        for (const int i : m_byName) {
            if (m_lowerNames[std::size_t(i)].contains(needle))
                m_rows.push_back(i);
        }
    }
    endResetModel();
}

} // namespace sorvane
