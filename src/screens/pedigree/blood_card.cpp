/*
 * Lists ancestors with their shares of the genes, as a card of name and share rows or as a single
 * line of text. Both forms take the ancestors in the order given, stop after kShown of them and
 * format the share through shareText, so the caller must pass the list with the largest shares
 * first.
 */
#include "screens/pedigree/blood_card.h"

#include "controls/ui_helpers.h"
#include "l10n/texts/herd_genetics_texts.h"
#include "models/number_format.h"
#include "models/pedigree_graph.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace hg = texts::herdGenetics;

BloodCard::BloodCard(const UiEnvironment &env, const PedigreeGraph &graph,
                     const std::vector<AncestorContribution> &ancestors, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("bloodCard"));
    setProperty("card", true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(metrics::cardPadding);
    column->setSpacing(4);
    column->addWidget(ui::coloredLabel(env, hg::bloodHeading, typography::Role::label, palette::accentGold, this));
    // Without ancestors the card ends after the muted message, so it has neither rows nor the
    // closing note.
    if (ancestors.empty()) {
        column->addWidget(ui::mutedLabel(env, hg::noBlood, typography::Role::bodySmall, this));
        return;
    }
    int index = 0;
    for (const AncestorContribution &a : ancestors) {
        if (index >= kShown)
            break;
        auto *row = new QHBoxLayout();
        QLabel *name = ui::label(env, graph.name(a.node), typography::Role::body, this);
        name->setObjectName(QStringLiteral("bloodName%1").arg(index));
        row->addWidget(name, 1);
        QLabel *share = ui::label(env, shareText(a.share), typography::Role::body, this);
        share->setObjectName(QStringLiteral("bloodShare%1").arg(index));
        row->addWidget(share);
        column->addLayout(row);
        ++index;
    }
    QLabel *note = ui::paragraph(env, hg::bloodNote, typography::Role::caption, this);
    ui::setMuted(note);
    column->addWidget(note);
}

QString BloodCard::shareText(double share)
{
    // The share is a fraction of 1: 0.0625 becomes 6.25 and is shown as "6.25 %".
    return fmt::fixed(100 * share, 2) + QStringLiteral(" %");
}

QString BloodCard::oneLine(const PedigreeGraph &graph, const std::vector<AncestorContribution> &ancestors,
                           Language language)
{
    QStringList parts;
    for (const AncestorContribution &a : ancestors) {
        // Counts the parts already made, so a seventh ancestor ends the loop; an empty list still
        // yields the sentence, with an empty string filled in.
        if (int(parts.size()) >= kShown)
            break;
        parts << graph.name(a.node) + u' ' + shareText(a.share);
    }
    return hg::bloodLine.in(language, parts.join(QStringLiteral(" · ")));
}

} // namespace sorvane
