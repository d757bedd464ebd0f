#include "controls/badges.h"

#include "app/app_context.h"
#include "controls/chips.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "data/horse_repository.h"
#include "theme/colors.h"

#include <QHBoxLayout>

namespace sorvane {

TcsBadges::Content TcsBadges::fromCareer(const CareerStats &career)
{
    return Content{career.tcs, career.tcsMatches, career.tcsFewMatches, career.tcsTop10};
}

TcsBadges::TcsBadges(AppContext &context, const Content &content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tcsBadges"));
    auto *flow = new FlowLayout(this, 5);
    if (!content.tcs) {
        hide();
        return;
    }
    const double scale = context.scale();
    if (content.tcsTop10) {
        auto *top = new Chip(context.t(u"Top 10 de la raza", u"Breed top 10"), color::tcsTopText, scale, this);
        top->setObjectName(QStringLiteral("tcsTop10"));
        top->setSolidColors(color::tcsTopText, color::tcsTopFill);
        top->setIcon(Icon::trophy);
        top->setFont(10.5, QFont::DemiBold);
        top->setToolTip(context.t(u"Entre los 10 mejores TCS de todo el registro, no sólo de este criadero.",
                                  u"Among the 10 highest TCS in the whole registry, not just this breeder."));
        flow->addWidget(top);
    }
    if (content.tcsMatches) {
        const QString n = QString::number(*content.tcsMatches);
        auto *matches = new Chip(n + context.t(u" partidos TC", u" TC matches"), color::muted, scale, this);
        matches->setObjectName(QStringLiteral("tcsMatches"));
        matches->setFont(10.5, QFont::DemiBold);
        if (content.tcsFewMatches) {
            matches->setSolidColors(color::tcsFewText, color::tcsFewFill);
            matches->setIcon(Icon::warning);
            matches->setToolTip(
                context.t(u"El TCS descansa en sólo ", u"This TCS rests on just ") + n
                + context.t(u" partido(s) de Triple Corona: un partido más lo movería varios puntos.",
                            u" Triple Crown match(es): one more match would move it several points."));
        } else {
            matches->setSolidColors(color::muted, color::surfaceHigh);
        }
        flow->addWidget(matches);
    }
}

ConfidenceChip::ConfidenceChip(AppContext &context, const Horse *horse, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("confidenceChip"));
    quint32 tone = color::muted;
    if (horse && horse->mstn && !horse->isPcrMstnOnly()) {
        m_text = context.t(u"Genotipado", u"Genotyped");
        tone = color::good;
    } else if (horse && horse->isPcrMstnOnly()) {
        m_text = context.t(u"Solo PCR (MSTN)", u"PCR only (MSTN)");
        tone = color::caution;
    } else {
        m_text = context.t(u"Solo pedigrí", u"Pedigree only");
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new Chip(m_text, tone, context.scale(), this));
    row->addWidget(new GlossaryButton(context, QStringLiteral("confidence"), color::muted, 16, this));
    row->addStretch(1);
}

std::optional<GenotypedBadge> GenotypedBadge::forName(const HorseRepository &repository, const QString &name,
                                                      quint32 background, quint32 textColor)
{
    const Horse *horse = repository.genomicByName(name);
    if (!horse || !horse->mstn)
        return std::nullopt;
    return GenotypedBadge{background, textColor, horse->isPcrMstnOnly() ? QStringLiteral("PCR") : QStringLiteral("G")};
}

QWidget *GenotypedBadge::widget(double textScale, QWidget *parent) const
{
    auto *chip = new Chip(text, textColor, textScale, parent);
    chip->setObjectName(QStringLiteral("genotypedBadge"));
    chip->setSolidColors(textColor, background);
    chip->setFont(10, QFont::Bold);
    return chip;
}

} // namespace sorvane
