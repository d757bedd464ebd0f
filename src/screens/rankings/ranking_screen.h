#pragma once

#include "data/ranking_repository.h"
#include "models/ranking.h"
#include "screens/rankings/ranking_search.h"

#include <QWidget>

class QFrame;
class QLabel;
class QListView;

namespace sorvane {

struct AppContext;
class RankTileDelegate;
class RankingControls;
class RankingListModel;
class TitleBar;

// "RANKINGS": horses, sires and dams of the breeder's population ranked by one
// measure, with families, progeny sex, minimum sample size and a name filter;
// the coverage of the ranking told honestly, notes, and the list of rank
// tiles. Every choice of the user ranks again at once; a change of language or
// text size only redraws.
class RankingScreen : public QWidget
{
    Q_OBJECT
public:
    explicit RankingScreen(AppContext &context, QWidget *parent = nullptr);

    RankingDomain domain() const { return m_domain; }
    const RankingQuery &query() const { return m_query; }

    // The control actions; each replaces the state and ranks again.
    void setFamily(RankingDomain domain);
    void setMetric(RankingMetric metric);
    void setSex(ProgenySex sex);
    void setMinOffspring(int minOffspring);
    void setSearchText(const QString &text);

    void openPriorityList();
    void openInfoSheet();

    RankingListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    RankTileDelegate *delegate() const { return m_delegate; }

private:
    void rank();
    void retranslate();

    AppContext &m_context;
    RankingRepository m_ranking;
    RankingSearch m_search;
    RankingDomain m_domain = RankingDomain::performance;
    RankingQuery m_query;
    // The counts of the ranking shown, for the coverage line in either language.
    struct Counts
    {
        int ranked = 0;
        int total = 0;
        int noValue = 0;
        int belowMin = 0;
    } m_counts;
    bool m_lowCoverageShown = false;

    TitleBar *m_titleBar = nullptr;
    RankingControls *m_controls = nullptr;
    QFrame *m_coverage = nullptr;
    QLabel *m_coverageIcon = nullptr;
    QLabel *m_coverageText = nullptr;
    QLabel *m_hcpNote = nullptr;
    QLabel *m_studWideNote = nullptr;
    QWidget *m_notesRow = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_empty = nullptr;
    RankingListModel *m_model = nullptr;
    RankTileDelegate *m_delegate = nullptr;
};

} // namespace sorvane
