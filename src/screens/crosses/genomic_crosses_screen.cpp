/*
 * Puts a two-part selector above a stack holding the simulator and the advisor. The selector
 * drives the stack through a signal, and a pair sent by the advisor is replayed in the simulator
 * as two picks and a press of the button.
 */
#include "screens/crosses/genomic_crosses_screen.h"

#include "services/app_context.h"
#include "controls/segmented_selector.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "models/horse.h"
#include "screens/crosses/cross_simulator_screen.h"
#include "screens/crosses/mating_advisor_screen.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace sorvane {

GenomicCrossesScreen::GenomicCrossesScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("genomicCrossesScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget *selectorRow = ui::contentRow(this, 10, 4);
    m_selector = new SegmentedSelector(context.env(), selectorRow, SegmentStyle::viewSwitch());
    m_selector->setObjectName(QStringLiteral("crossesViewSelector"));
    m_selector->setSegments({texts::genomicCrosses::simulatorSegment, texts::genomicCrosses::advisorSegment},
                            {Icon::swapArrows, Icon::tune});
    layout->addWidget(ui::placeInRow(selectorRow, m_selector));
    m_stack = new QStackedWidget(this);
    m_simulator = new CrossSimulatorScreen(context, m_stack);
    m_advisor = new MatingAdvisorScreen(context, m_stack);
    m_stack->addWidget(m_simulator);
    m_stack->addWidget(m_advisor);
    layout->addWidget(m_stack, 1);
    // The segment's index is used directly as the stack's index, so the segments and the addWidget
    // calls must keep the same order: simulator 0, advisor 1.
    connect(m_selector, &SegmentedSelector::selectionChanged, m_stack, &QStackedWidget::setCurrentIndex);
    // simulate must come last, because each pick takes down the result on display and the lookup
    // needs both animals.
    connect(m_advisor, &MatingAdvisorScreen::simulatePair, this, [this](const Horse *mare, const Horse *stallion) {
        setSelectedView(0);
        m_simulator->chooseMare(mare);
        m_simulator->chooseStallion(stallion);
        m_simulator->simulate();
    });
}

int GenomicCrossesScreen::selectedView() const
{
    return m_selector->selected();
}

// Only the selector is told; the stack follows through its selectionChanged connection.
void GenomicCrossesScreen::setSelectedView(int view)
{
    m_selector->setSelected(view);
}

} // namespace sorvane
