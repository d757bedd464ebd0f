#pragma once

#include <QWidget>

class QStackedWidget;

namespace sorvane {

struct AppContext;
class CrossSimulatorScreen;
class MatingAdvisorScreen;
class SegmentedSelector;

// The genomic crosses destination: a selector between the one-to-one cross
// simulator and the one-to-many mating advisor above a stack that shows one of
// them. Both are built once and stay alive, so each keeps its picks, results,
// sort, filters and scroll position while the other (or another destination)
// is shown.
class GenomicCrossesScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GenomicCrossesScreen(AppContext &context, QWidget *parent = nullptr);

    // 0 the simulator, 1 the advisor.
    int selectedView() const;
    void setSelectedView(int view);
    CrossSimulatorScreen *simulator() const { return m_simulator; }
    MatingAdvisorScreen *advisor() const { return m_advisor; }

private:
    SegmentedSelector *m_selector = nullptr;
    QStackedWidget *m_stack = nullptr;
    CrossSimulatorScreen *m_simulator = nullptr;
    MatingAdvisorScreen *m_advisor = nullptr;
};

} // namespace sorvane
