/*
 * Lays out a short explanation as a title followed by three headed paragraphs, and can wrap itself
 * in a bottom sheet ready to be shown. All content comes from the HerdFigureInfo passed in, so one
 * widget serves any figure.
 */
#include "screens/herd_genetics/herd_figure_sheet.h"

#include "controls/bottom_sheet.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/herd_genetics_texts.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

HerdFigureSheet::HerdFigureSheet(const UiEnvironment &env, const HerdFigureInfo &info, QWidget *parent)
    : QWidget(parent)
{
    namespace hg = texts::herdGenetics;
    setObjectName(QStringLiteral("herdFigureSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::sheetPadding);
    layout->setSpacing(6);
    QLabel *title = ui::label(env, info.caption, typography::Role::title, this);
    title->setObjectName(QStringLiteral("herdFigureTitle"));
    title->setWordWrap(true);
    layout->addWidget(title);
    // The order here is the reading order and also gives the number in the object names:
    // herdFigureHeading1 and herdFigureParagraph1 belong to the healthy value.
    const std::pair<Text, Text> sections[] = {
        {hg::whatItMeasures, info.measures},
        {hg::healthyValue, info.healthy},
        {hg::reliability, info.reliability},
    };
    int index = 0;
    for (const auto &[heading, paragraph] : sections) {
        layout->addSpacing(10);
        QLabel *head = ui::coloredLabel(env, heading, typography::Role::subtitle, palette::primary, this);
        head->setObjectName(QStringLiteral("herdFigureHeading%1").arg(index));
        layout->addWidget(head);
        QLabel *body = ui::paragraph(env, paragraph, typography::Role::body, this);
        body->setObjectName(QStringLiteral("herdFigureParagraph%1").arg(index));
        layout->addWidget(body);
        ++index;
    }
    // Takes up spare height, so the paragraphs stay together at the top.
    layout->addStretch(1);
}

BottomSheet *HerdFigureSheet::inBottomSheet(const UiEnvironment &env, const HerdFigureInfo &info)
{
    // The content is created without a parent and handed to the BottomSheet, which the caller
    // receives as a raw pointer to show.
    return new BottomSheet(new HerdFigureSheet(env, info), true);
}

} // namespace sorvane
