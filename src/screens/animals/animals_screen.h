#pragma once

#include "data/horse_sort.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;

namespace sorvane {

struct AppContext;
struct BreedHorse;
struct Horse;
class BreedHorseCardDelegate;
class BreedHorseListModel;
class SortButton;
class SortedAnimalList;
class TabStrip;
class TitleBar;

// The breeder's whole reference population as a searchable, sortable list of
// cards, with a second tab of the genotyped animals; a card opens the profile.
class AnimalsScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AnimalsScreen(AppContext &context, QWidget *parent = nullptr);
    ~AnimalsScreen() override;

    QString query() const { return m_query; }
    HorseSortMode mode() const { return m_mode; }
    int tab() const { return m_tab; }
    void setQuery(const QString &query);
    void setMode(HorseSortMode mode);
    void setTab(int tab);
    // The names of the cards shown now, in order.
    QStringList shownNames() const;
    BreedHorseListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    // Opens the profile of the animal of a shown card.
    void openProfile(int row);

private:
    void rebuildList();
    bool genomicTabShown() const;

    AppContext &m_context;
    TitleBar *m_titleBar = nullptr;
    QLineEdit *m_search = nullptr;
    SortButton *m_sort = nullptr;
    TabStrip *m_tabs = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_empty = nullptr;
    BreedHorseListModel *m_model = nullptr;
    BreedHorseCardDelegate *m_delegate = nullptr;
    // Every breed horse, and those with a genotyped record, in list order.
    std::unique_ptr<SortedAnimalList> m_allList;
    std::unique_ptr<SortedAnimalList> m_genotypedList;
    int m_genotypedCount = 0;
    QString m_query;
    HorseSortMode m_mode = HorseSortMode::name;
    int m_tab = 0;
};

} // namespace sorvane
