#pragma once

#include "controls/badges.h"
#include "controls/live.h"

#include <QAbstractListModel>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;

namespace sorvane {

// The optional mark at the end of a row of the search page.
using TrailingOf = std::function<std::optional<GenotypedBadge>(int index)>;

// The candidates of a picker, filtered by a search text.
class AnimalListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kBadgeRole = Qt::UserRole + 1;
    static constexpr int kItemIndexRole = Qt::UserRole + 2;

    AnimalListModel(QStringList labels, TrailingOf trailingOf, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Keeps the labels whose normalised form contains the normalised query.
    void setQuery(const QString &query);
    int itemIndexAt(int row) const { return m_filtered.at(std::size_t(row)); }

private:
    QStringList m_labels;
    QStringList m_normalised;
    TrailingOf m_trailingOf;
    std::vector<int> m_filtered;
};

// A full page to choose one animal: a focused search box over the list.
class AnimalSearchPage : public QWidget
{
    Q_OBJECT
public:
    AnimalSearchPage(const UiEnvironment &env, const live::TextSource &title, const QStringList &labels,
                     TrailingOf trailingOf = {}, QWidget *parent = nullptr);

    AnimalListModel *model() const { return m_model; }
    QLineEdit *searchField() const { return m_search; }

signals:
    // The index into the labels of the row the user picked.
    void picked(int index);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateEmptyState();

    UiEnvironment m_env;
    AnimalListModel *m_model = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_empty = nullptr;
};

} // namespace sorvane
