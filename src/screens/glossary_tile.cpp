/*
 * Builds a card from a header that stays visible and a body that is shown or hidden. The
 * constructor lays out both parts once, with the texts of the language current at that moment, and
 * then applies the starting state through setExpanded. That method alone changes the flag, the
 * body and the chevron, so the three stay in step. A mouse press goes through it too and then
 * emits toggled, while a call from code changes the tile without a signal.
 */
#include "screens/glossary_tile.h"

#include "app/app_context.h"
#include "controls/chips.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace sorvane {

GlossaryTile::GlossaryTile(AppContext &context, const PhenotypeInfo &entry, bool expanded, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("tile_") + entry.id);
    setProperty("card", true);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    m_header = new QWidget(this);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    QLabel *title = ui::label(entry.title, typography::Role::subtitle, m_header);
    title->setWordWrap(true);
    header->addWidget(title, 1);
    if (entry.comingSoon)
        header->addWidget(new Chip(context.t(u"Proximo", u"Coming soon"), color::caution, context.scale(), m_header));
    m_chevron = new QLabel(m_header);
    header->addWidget(m_chevron);
    layout->addWidget(m_header);

    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 4, 0, 4);
    body->setSpacing(4);
    // Each section is a small gold heading with its paragraph; the calls below fix their order in
    // the body.
    const auto section = [&](const QString &heading, const QString &text) {
        QLabel *h = ui::label(heading, typography::Role::tiny, m_body);
        ui::setTextColor(h, color::accentGold);
        body->addWidget(h);
        QLabel *p = ui::paragraph(text, typography::Role::bodySmall, m_body);
        body->addWidget(p);
        body->addSpacing(6);
    };
    section(context.t(u"QUE ES", u"WHAT IT IS"), entry.whatItIs);
    section(context.t(u"QUE MIDE REALMENTE", u"WHAT IT REALLY MEASURES"), entry.whatItMeasures);
    section(context.t(u"CONFIABILIDAD", u"RELIABILITY"), entry.reliability);
    layout->addWidget(m_body);
    // Has to come after the body and the chevron exist, since setExpanded uses both pointers.
    setExpanded(expanded);
}

void GlossaryTile::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_body->setVisible(expanded);
    m_chevron->setPixmap(
        makeIcon(expanded ? Icon::chevronUp : Icon::chevronDown, color::qt(color::muted), 20).pixmap(20, 20));
}

void GlossaryTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the header toggles, so that text in the body can be selected.
    if (m_header->geometry().contains(event->position().toPoint()) || !m_expanded) {
        // While collapsed, a left click anywhere on the card opens it; once open, only a click
        // inside the header closes it.
        setExpanded(!m_expanded);
        // Sent after the state has changed, so a listener that asks isExpanded gets the new value.
        emit toggled(m_expanded);
    }
}

} // namespace sorvane
