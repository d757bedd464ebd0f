#pragma once

#include "services/ui_environment.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace sorvane {

// The mares a season's plan covers: a checkable list of names with a search
// field, and buttons that tick or untick every mare the search shows. All are
// ticked at first.
class MareSelectionPanel : public QWidget
{
    Q_OBJECT
public:
    MareSelectionPanel(const UiEnvironment &env, const QStringList &names, QWidget *parent = nullptr);

    int count() const;
    int selectedCount() const;
    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    // Ticks or unticks the mares the search shows; one change signal in all.
    void setShownSelected(bool selected);
    void setSearchText(const QString &text);
    QListView *list() const { return m_list; }

signals:
    void selectionChanged();

private:
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_shown = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    bool m_bulk = false; // a bulk change signals once at its end
};

} // namespace sorvane
