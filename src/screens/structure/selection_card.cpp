/*
 * Builds a framed row with two stacked text lines and two buttons, and fills it from a point
 * handed in from outside. The constructor creates the widgets once and leaves the card hidden;
 * setPoint then only rewrites the labels and switches visibility. A button click changes nothing
 * in the card itself but leaves as a signal.
 */
#include "screens/structure/selection_card.h"

#include "controls/ui_helpers.h"
#include "l10n/texts/structure_texts.h"
#include "models/structure.h"
#include "screens/structure/structure_captions.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

SelectionCard::SelectionCard(const UiEnvironment &env, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("selectionCard"));
    setProperty("card", true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(10);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_name = ui::label(env, QString(), typography::Role::subtitle, this);
    m_name->setObjectName(QStringLiteral("selectionName"));
    m_facts = ui::mutedLabel(env, QString(), typography::Role::bodySmall, this);
    m_facts->setObjectName(QStringLiteral("selectionFacts"));
    texts->addWidget(m_name);
    texts->addWidget(m_facts);
    row->addLayout(texts, 1);

    QPushButton *open = ui::button(env, texts::structure::open, "text", this);
    open->setObjectName(QStringLiteral("openProfileButton"));
    connect(open, &QPushButton::clicked, this, &SelectionCard::openRequested);
    row->addWidget(open);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("closeSelectionButton"));
    close->setCursor(Qt::PointingHandCursor);
    live::setToolTip(close, env, texts::structure::closeCard);
    // The button's icon size is set to the same number the icon is drawn for; otherwise the button
    // would go on fitting it into the old size.
    live::onTextScale(close, env, [close, env] {
        const int size = env.scaled(18);
        close->setIcon(makeIcon(Icon::close, palette::qt(palette::muted), size));
        close->setIconSize(QSize(size, size));
    });
    connect(close, &QToolButton::clicked, this, &SelectionCard::closeRequested);
    row->addWidget(close);
    // Nothing is selected yet, and a child hidden explicitly stays hidden when its parent is
    // shown.
    hide();
}

void SelectionCard::setPoint(const StructurePoint *point)
{
    if (!point) {
        hide();
        return;
    }
    m_name->setText(point->name);
    const QString facts = structureCaption::cardFacts(*point);
    m_facts->setText(facts);
    // An empty label would still take up a line and the spacing above it.
    m_facts->setVisible(!facts.isEmpty());
    show();
}

} // namespace sorvane
