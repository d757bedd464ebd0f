#pragma once

#include "data/herd_mating_plan.h"
#include "data/export_writer.h"

#include <QSet>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListView;
class QSpinBox;
class QTimer;
template<typename T>
class QFutureWatcher;

namespace sorvane {

struct AppContext;
struct Horse;
class ExportAction;
class HerdPlanColumnHeader;
class HerdPlanListModel;
class LimitsChip;
class LimitsPanel;
class MareSelectionPanel;
class TitleBar;
class ToggleChip;

// What the plan page starts from: the advisor's criterion, filters and
// custom limits as they stand when the breeder opens it.
struct HerdPlanSettings
{
    MatingSortKey criterion = MatingSortKey::cs;
    bool hideAffectedRisk = true;
    bool onlyWithPriorFoals = false;
    // A capped close relative is a cross to avoid; a season's plan leaves it
    // out unless the breeder asks for it.
    bool hideCappedRelatives = true;
    std::array<QString, 7> limitTexts{}; // the limit fields' texts, in the criteria's order
    // None: the even share of the genotyped mares (evenShareOfStallions).
    std::optional<int> maxMaresPerStallion;
    // The mares the breeder unticked on an earlier visit (name keys); the others are ticked.
    QSet<QString> untickedMares;
};

// The season's plan for the herd: one stallion for each selected genotyped
// mare, the best total of the chosen criterion with at most so many mares per
// stallion, beside each mare's own first choice, with export as a CSV file.
// The plan is worked out off the interface thread whenever an input changes;
// while one is being worked out, further changes wait and only the newest
// inputs are planned next.
class HerdPlanScreen : public QWidget
{
    Q_OBJECT
public:
    explicit HerdPlanScreen(AppContext &context, const HerdPlanSettings &settings = {},
                            FolderLookup exportFolders = ExportWriter::platformFolders(), QWidget *parent = nullptr);
    ~HerdPlanScreen() override;

    MareSelectionPanel *mareSelection() const { return m_mares; }
    std::vector<const Horse *> selectedMares() const;
    MatingSortKey criterion() const { return m_criterion; }
    int maxMaresPerStallion() const { return m_maxPerStallion; }
    MatingFilters filters() const;
    bool isPlanning() const { return m_planning; }
    bool isExporting() const;
    HerdPlanListModel *model() const { return m_model; }

    void setCriterion(MatingSortKey key);
    void setMaxMaresPerStallion(int maximum);
    void setHideAffectedRisk(bool hide);
    void setOnlyWithPriorFoals(bool only);
    void setHideCappedRelatives(bool hide);
    void setMarePanelOpen(bool open);
    void setLimitsPanelOpen(bool open);
    // Writes the shown plan as a CSV file; the outcome arrives as a transient message.
    void exportCsv();

signals:
    // A plan for the newest inputs is shown.
    void planShown();
    void exportFinished(bool ok);
    // The breeder ticked or unticked a mare: every mare unticked now, by name key.
    void untickedMaresChanged(const QSet<QString> &unticked);
    // A planned row was opened: that mare and her stallion, to be simulated.
    void pairChosen(const QString &mare, const QString &stallion);

private:
    QWidget *inputsRow(QWidget *parent);
    QWidget *filterRow(QWidget *parent);
    QWidget *figuresCard();
    // The filters of the chips with these limits.
    MatingFilters filtersWith(QMap<MatingSortKey, double> thresholds) const;
    void replan();
    void startPlanning();
    // Works out the plan of these inputs in the background; the watcher takes it.
    void launchPlan(const HerdPlanRequest &request, const std::vector<const Horse *> &mares);
    // A plan with, per row, whether that mare has any cross on record.
    struct PlanOfPage
    {
        HerdMatingPlan plan;
        std::vector<bool> hasCrosses;
    };
    void showPlan(PlanOfPage plan);
    // The texts that depend on the plan or the inputs, in the current language.
    void retranslate();
    // Offers the export while a plan is shown and no newer one is being worked out.
    void updateExportButton();
    void updateLimitsChip();
    void openRow(int row);

    AppContext &m_context;
    FolderLookup m_exportFolders;
    std::vector<const Horse *> m_roster; // every genotyped mare, by name
    // The stored crosses by name key, kept by the repository for every plan page.
    const HerdPlanCrosses &m_crosses;
    MatingSortKey m_criterion;
    int m_maxPerStallion;
    bool m_hideAffectedRisk;
    bool m_onlyWithPriorFoals;
    bool m_hideCappedRelatives;
    bool m_planning = false;
    bool m_stale = false; // inputs changed while planning

    TitleBar *m_titleBar = nullptr;
    ExportAction *m_export = nullptr;
    QComboBox *m_criterionBox = nullptr;
    QSpinBox *m_maxBox = nullptr;
    ToggleChip *m_maresChip = nullptr;
    ToggleChip *m_hideChip = nullptr;
    ToggleChip *m_priorChip = nullptr;
    ToggleChip *m_cappedChip = nullptr;
    LimitsChip *m_limitsChip = nullptr;
    MareSelectionPanel *m_mares = nullptr;
    LimitsPanel *m_limits = nullptr;
    bool m_limitsOpen = false;
    std::array<QLabel *, 4> m_figureLabels{};
    std::array<QLabel *, 4> m_planFigures{};
    std::array<QLabel *, 4> m_firstChoiceFigures{};
    QLabel *m_note = nullptr;
    QTimer *m_busyTimer = nullptr; // runs for the first moments of each plan
    HerdPlanListModel *m_model = nullptr;
    HerdPlanColumnHeader *m_header = nullptr;
    QListView *m_list = nullptr;
    QFutureWatcher<PlanOfPage> *m_planWatcher = nullptr;
};

} // namespace sorvane
