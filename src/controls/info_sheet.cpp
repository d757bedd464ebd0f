#include "controls/info_sheet.h"

#include "app/app_context.h"
#include "controls/chips.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace sorvane {

InfoSheet::InfoSheet(AppContext &context, const PhenotypeInfo &entry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("infoSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 2, 22, 24);
    layout->setSpacing(6);

    auto *titleRow = new QHBoxLayout;
    QLabel *title = ui::label(entry.title, typography::Role::title, this);
    title->setObjectName(QStringLiteral("infoTitle"));
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    if (entry.comingSoon) {
        auto *badge = new Chip(context.t(u"Próximo", u"Coming soon"), color::caution, context.scale(), this);
        badge->setObjectName(QStringLiteral("comingSoonBadge"));
        titleRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    layout->addLayout(titleRow);

    const auto section = [&](const QString &heading, const QString &text) {
        layout->addSpacing(8);
        QLabel *h = ui::label(heading, typography::Role::label, this);
        ui::setTextColor(h, color::primary);
        layout->addWidget(h);
        layout->addWidget(ui::paragraph(text, typography::Role::body, this));
    };
    section(context.t(u"Qué es", u"What it is"), entry.whatItIs);
    section(context.t(u"Qué mide realmente", u"What it really measures"), entry.whatItMeasures);

    layout->addSpacing(8);
    QLabel *heading = ui::label(context.t(u"Confiabilidad", u"Reliability"), typography::Role::label, this);
    ui::setTextColor(heading, color::primary);
    layout->addWidget(heading);
    auto *stars = new StarRating(entry.stars, context.scale(), this);
    stars->setObjectName(QStringLiteral("starRating"));
    layout->addWidget(stars);
    layout->addWidget(ui::paragraph(entry.reliability, typography::Role::body, this));
}

StarRating::StarRating(int filled, double textScale, QWidget *parent)
    : QWidget(parent)
    , m_filled(filled)
    , m_scale(textScale)
{
}

QSize StarRating::sizeHint() const
{
    const int size = qRound(18 * m_scale);
    return QSize(5 * (size + 2), size + 2);
}

void StarRating::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int size = qRound(18 * m_scale);
    for (int i = 0; i < 5; ++i) {
        const bool on = i < m_filled;
        paintIcon(p, QRectF(i * (size + 2), 1, size, size), Icon::star,
                  color::qt(on ? color::caution : color::pendingGrey), on);
    }
}

} // namespace sorvane
