#pragma once

#include "models/mating.h"
#include "screens/crosses/advisor/candidate_index.h"

#include <QSet>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QListView;

namespace sorvane {

struct AppContext;
struct CrossResult;
class AnimalPickerField;
class GlossaryButton;
struct Horse;
class LimitsChip;
class LimitsPanel;
class MatingListModel;
class MatingTileDelegate;
class SegmentedSelector;
class TitleBar;
class ToggleChip;

// The one-to-many mating advisor: the breeder picks one genotyped mare (or
// stallion) and sees every genotyped mate with a stored cross, ranked by a
// chosen criterion after optional filters and limits. The ranking is never
// kept: every change of mode, animal, criterion, filter or limit ranks afresh.
class MatingAdvisorScreen : public QWidget
{
    Q_OBJECT
public:
    explicit MatingAdvisorScreen(AppContext &context, QWidget *parent = nullptr);

    bool pickMare() const { return m_pickMare; }
    const Horse *selectedAnimal() const { return m_selected; }
    MatingSortKey sortKey() const { return m_sortKey; }
    bool hideAffectedRisk() const { return m_hideAffectedRisk; }
    bool onlyWithPriorFoals() const { return m_onlyWithPriorFoals; }
    bool isPanelOpen() const { return m_panelOpen; }
    const QSet<QString> &expandedNames() const { return m_expanded; }
    const std::vector<const Horse *> &roster() const;

    // Mare mode ranks stallions for a mare; changing it forgets the animal and the open details.
    void setPickMare(bool pickMare);
    void selectAnimal(const Horse *animal);
    void setSortKey(MatingSortKey key);
    void setHideAffectedRisk(bool hide);
    void setOnlyWithPriorFoals(bool only);
    void setPanelOpen(bool open);
    void setLimitText(MatingSortKey key, const QString &text);
    // Opens the candidate's details, or closes them when open.
    void toggleExpanded(const QString &candidate);

    // Opens the season's plan for the herd with this page's criterion, filters and limits.
    void openHerdPlan();

    // The filters in force now, limits included.
    MatingFilters filters() const;
    MatingListModel *listModel() const { return m_model; }
    QListView *listView() const { return m_list; }

signals:
    // A row of the season's plan was opened: the page has closed, the pair is to be simulated.
    void simulatePair(const Horse *mare, const Horse *stallion);

private:
    QWidget *sortRow(QWidget *parent);
    QWidget *filterRow(QWidget *parent);
    // Ranks again and shows the result (or the prompt without an animal).
    void refreshList();
    void updateLimitsChip();
    void showSortHelp();

    AppContext &m_context;
    std::vector<const Horse *> m_mareRoster;
    std::vector<const Horse *> m_stallionRoster;
    bool m_pickMare = true;
    const Horse *m_selected = nullptr;
    CandidateIndex m_mareCrosses; // the crosses of each mare
    CandidateIndex m_stallionCrosses;
    std::vector<const CrossResult *> m_candidates; // the selected animal's crosses
    MatingSortKey m_sortKey = MatingSortKey::cs;
    bool m_hideAffectedRisk = true;
    bool m_onlyWithPriorFoals = false;
    bool m_panelOpen = false;
    QSet<QString> m_expanded;
    // The mares unticked on the season's plan, kept for its next opening while the program runs.
    QSet<QString> m_planUntickedMares;

    TitleBar *m_titleBar = nullptr;
    SegmentedSelector *m_mode = nullptr;
    AnimalPickerField *m_picker = nullptr;
    QComboBox *m_sort = nullptr;
    std::vector<GlossaryButton *> m_sortHelp; // one per criterion, the current one shown
    ToggleChip *m_hideChip = nullptr;
    ToggleChip *m_priorChip = nullptr;
    LimitsChip *m_limitsChip = nullptr;
    LimitsPanel *m_panel = nullptr;
    QWidget *m_promptBox = nullptr;
    QLabel *m_prompt = nullptr;
    MatingListModel *m_model = nullptr;
    MatingTileDelegate *m_delegate = nullptr;
    QListView *m_list = nullptr;
};

} // namespace sorvane
