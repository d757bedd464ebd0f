/*
 * Assembles the pedigree main screen from the pair page and two tree pages, stacked behind a
 * switch. Everything is decided in the constructor: with a pedigree graph it builds the switch,
 * the herd genetics button and the stack, and without one it shows the pair page alone. The switch
 * drives the stack through a signal, so the order of segments and pages has to agree.
 */
#include "screens/pedigree/pedigree_shell_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/live.h"
#include "controls/segmented_selector.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "l10n/texts/herd_genetics_texts.h"
#include "l10n/texts/pedigree_texts.h"
#include "screens/herd_genetics/herd_genetics_screen.h"
#include "screens/pedigree/local_kinship.h"
#include "screens/pedigree/pedigree_cross_screen.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

PedigreeShellScreen::PedigreeShellScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_kinship(std::make_unique<LocalKinship>(context.repository.pedigreeGraph()))
{
    setObjectName(QStringLiteral("pedigreeShellScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Created before the graph check because both forms of the screen use it. In the full form,
    // adding it to the stack below gives it a new parent.
    m_cross = new PedigreeCrossScreen(context, this, m_kinship.get());
    // The early return leaves the switch, the stack and both tree pages null, which the methods
    // below allow for.
    if (!context.repository.hasPedigreeGraph()) {
        layout->addWidget(m_cross, 1);
        return;
    }

    const UiEnvironment env = context.env();
    // The switch shares the top row with the button of the herd genetics page.
    QWidget *row = ui::contentRow(this, 10, 4);
    auto *top = new QWidget(row);
    m_switch = new SegmentedSelector(env, top);
    m_switch->setObjectName(QStringLiteral("pedigreePageSwitch"));
    m_switch->setSegments({texts::pedigree::crossFPage, texts::pedigree::treePage, texts::pedigree::prospectivePage},
                          {Icon::percent, Icon::tree, Icon::sparkle});
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(8);
    topRow->addWidget(m_switch, 1);
    auto *herd = new QToolButton(top);
    herd->setObjectName(QStringLiteral("herdGeneticsButton"));
    herd->setIcon(makeIcon(Icon::family, palette::qt(palette::muted), 22));
    herd->setIconSize(QSize(22, 22));
    herd->setCursor(Qt::PointingHandCursor);
    live::setToolTip(herd, env, texts::herdGenetics::title);
    connect(herd, &QToolButton::clicked, this,
            [&context] { context.navigator.pushPage(new HerdGeneticsScreen(context)); });
    topRow->addWidget(herd);
    layout->addWidget(ui::placeInRow(row, top));

    m_pages = new QStackedWidget(this);
    m_tree = new PedigreeTreeScreen(context, false, {}, m_pages);
    m_prospective = new PedigreeTreeScreen(context, true, {}, m_pages, m_kinship.get());
    // Pages are matched to segments by position: 0 is the pair page, 1 the tree, 2 the prospective
    // tree. A new page needs its segment at the same index.
    m_pages->addWidget(m_cross);
    m_pages->addWidget(m_tree);
    m_pages->addWidget(m_prospective);
    layout->addWidget(m_pages, 1);
    connect(m_switch, &SegmentedSelector::selectionChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

// m_kinship is destroyed before QWidget deletes the child pages, so their destructors must not use
// the calculator.
PedigreeShellScreen::~PedigreeShellScreen() = default;

int PedigreeShellScreen::selectedPage() const
{
    return m_pages ? m_pages->currentIndex() : 0;
}

// Only the switch is set; the stack follows through its selectionChanged connection. Without a
// switch the call does nothing.
void PedigreeShellScreen::setSelectedPage(int page)
{
    if (m_switch)
        m_switch->setSelected(page);
}

} // namespace sorvane
