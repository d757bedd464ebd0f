#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace sorvane {

class StructureState;
struct StructurePoint;

// The animals of the display sheet: the points whose lower-cased name holds
// the trimmed, lower-cased search text (all of them for an empty search),
// sorted by lower-cased name; each checked while it is not hidden. Checking
// or unchecking a row shows or hides the animal on the plot.
class DisplayAnimalModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { FactsRole = Qt::UserRole + 1 };

    explicit DisplayAnimalModel(StructureState &state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setSearch(const QString &text);
    const StructurePoint *pointAt(int row) const;
    void toggle(int row);

private:
    StructureState &m_state;
    std::vector<QString> m_lowerNames; // by point index
    std::vector<int> m_byName; // point indices sorted by lower-cased name
    std::vector<int> m_rows; // point indices shown, in name order
};

} // namespace sorvane
