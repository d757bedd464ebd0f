#include "screens/genotyping_priority_screen.h"

#include "app/app_context.h"
#include "app/navigator.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

GenotypingPriorityScreen::GenotypingPriorityScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("genotypingPriorityScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new TitleBar(this);
    m_titleBar->setBackVisible(true);
    m_titleBar->setTitle(context.t(u"Caballos a genotipar", u"Horses to genotype"));
    connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    layout->addWidget(m_titleBar);
    QLabel *text = ui::mutedLabel(
        context.t(u"La lista de prioridad de genotipado no esta incluida en esta version de la app.",
                  u"The genotyping priority list is not included in this version of the app."),
        typography::Role::body, this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text, 1);
}

} // namespace sorvane
