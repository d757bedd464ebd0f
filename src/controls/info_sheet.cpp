/*
 * Builds the sheet of one glossary entry from top to bottom: title, what it is, what it measures,
 * its reliability with stars, and the F scales where they apply. The texts are handed to the
 * labels as functions of the language, while the badge and the number of stars are read once, from
 * the entry found at construction. StarRating paints its row itself.
 */
#include "controls/info_sheet.h"

#include "controls/chips.h"
#include "controls/f_scale_tooltip.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "l10n/texts/controls_texts.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace sorvane {

InfoSheet::InfoSheet(const UiEnvironment &env, const QString &infoId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("infoSheet"));
    // The sheet is opened only for an entry that exists; the same id exists in both languages.
    const PhenotypeInfo *opened = glossaryEntry(env.language(), infoId);
    // The assertion is gone in builds with QT_NO_DEBUG, which is why opened is still tested before
    // each use below.
    Q_ASSERT(opened);
    // Turns a member of PhenotypeInfo into a function that looks the entry up in the language
    // asked for and returns that text, or an empty one without an entry. The id and member are
    // captured by value, since the labels may call it after the constructor has ended.
    const auto field = [infoId](QString PhenotypeInfo::*member) {
        return [infoId, member](Language language) {
            const PhenotypeInfo *entry = glossaryEntry(language, infoId);
            return entry ? entry->*member : QString();
        };
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::sheetPadding);
    layout->setSpacing(6);

    auto *titleRow = new QHBoxLayout;
    QLabel *title = ui::label(env, field(&PhenotypeInfo::title), typography::Role::title, this);
    title->setObjectName(QStringLiteral("infoTitle"));
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    if (opened && opened->comingSoon) {
        auto *badge = new Chip(env, texts::controls::comingSoon, palette::caution, this);
        badge->setObjectName(QStringLiteral("comingSoonBadge"));
        titleRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    layout->addLayout(titleRow);

    // Captures by reference, so it may be called only within this constructor.
    const auto heading = [&](const Text &text) {
        layout->addSpacing(8);
        layout->addWidget(ui::coloredLabel(env, text, typography::Role::label, palette::primary, this));
    };
    heading(texts::controls::whatItIs);
    layout->addWidget(ui::paragraph(env, field(&PhenotypeInfo::whatItIs), typography::Role::body, this));
    heading(texts::controls::whatItMeasures);
    layout->addWidget(ui::paragraph(env, field(&PhenotypeInfo::whatItMeasures), typography::Role::body, this));
    heading(texts::controls::reliability);
    auto *stars = new StarRating(env, opened ? opened->stars : 0, this);
    stars->setObjectName(QStringLiteral("starRating"));
    layout->addWidget(stars);
    layout->addWidget(ui::paragraph(env, field(&PhenotypeInfo::reliability), typography::Role::body, this));
    // Pedigree F reads on a different scale on each screen: its sheets say so and list the scales.
    if (explainsFScales(infoId)) {
        heading(texts::controls::fBandsHeading);
        // Passed as a function, not as a finished text, so it can be called for any language.
        QLabel *scales = ui::paragraph(env, &allFScales, typography::Role::body, this);
        scales->setObjectName(QStringLiteral("fBandsOnEachScreen"));
        layout->addWidget(scales);
    }
}

StarRating::StarRating(const UiEnvironment &env, int filled, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_filled(filled)
{
    live::repaintOnTextScale(this, env);
}

QSize StarRating::sizeHint() const
{
    const int size = m_env.scaled(18);
    // Five cells, each a star and 2 pixels of gap: a scaled size of 18 gives 100 by 20. paintEvent
    // steps by the same size + 2.
    return QSize(5 * (size + 2), size + 2);
}

void StarRating::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int size = m_env.scaled(18);
    for (int i = 0; i < 5; ++i) {
        // With 3 filled, stars 0 to 2 are on; a count of 0 or less lights none, and one above 5
        // lights all five.
        const bool on = i < m_filled;
        paintIcon(p, QRectF(i * (size + 2), 1, size, size), Icon::star,
                  palette::qt(on ? palette::caution : palette::pendingGrey), on);
    }
}

} // namespace sorvane
