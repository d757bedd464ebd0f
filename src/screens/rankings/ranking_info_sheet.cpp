/*
 * Builds a column of headings and paragraphs from a table of text pairs and wraps it in a bottom
 * sheet. The texts are passed as sources that depend on the language, not as fixed strings.
 */
#include "screens/rankings/ranking_info_sheet.h"

#include "controls/bottom_sheet.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "l10n/texts/rankings_texts.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

RankingInfoSheet::RankingInfoSheet(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rankingInfoSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::sheetPadding);
    layout->setSpacing(6);

    QLabel *title = ui::label(env, texts::rankings::howBuilt, typography::Role::title, this);
    title->setObjectName(QStringLiteral("rankingInfoTitle"));
    title->setWordWrap(true);
    layout->addWidget(title);
    QLabel *subtitle = ui::paragraph(env, texts::rankings::infoSubtitle, typography::Role::bodySmall, this);
    subtitle->setObjectName(QStringLiteral("rankingInfoSubtitle"));
    ui::setMuted(subtitle);
    layout->addWidget(subtitle);

    namespace rt = texts::rankings;
    // Looks in the glossary of the language asked for. Without an entry the paragraph is empty,
    // and its heading still shows.
    const live::TextSource psWhatItIs = [](Language language) {
        const PhenotypeInfo *entry = glossaryEntry(language, u"PS");
        return entry ? entry->whatItIs : QString();
    };
    // The order here is the order on screen. The second member is a text source, so that the
    // glossary lookup can stand beside plain texts.
    const std::pair<Text, live::TextSource> sections[] = {
        {rt::psHeading, psWhatItIs},
        {rt::tcsHeading, rt::tcsExplained},
        {rt::careerConsistency, rt::consistencyExplained},
        {rt::yearsAtStud, rt::studYearsExplained},
        {rt::meanProgenyPs, rt::meanProgenyPsExplained},
        {rt::tcProgenyMeanHcp, rt::tcHcpNote},
    };
    int index = 0;
    for (const auto &[heading, paragraph] : sections) {
        layout->addSpacing(10);
        QLabel *head = ui::coloredLabel(env, heading, typography::Role::subtitle, palette::primary, this);
        // The names count from 0 in table order, so the glossary section has rankingInfoHeading0
        // and rankingInfoParagraph0. Inserting a section renumbers those after it.
        head->setObjectName(QStringLiteral("rankingInfoHeading%1").arg(index));
        head->setWordWrap(true);
        layout->addWidget(head);
        QLabel *body = ui::paragraph(env, paragraph, typography::Role::body, this);
        body->setObjectName(QStringLiteral("rankingInfoParagraph%1").arg(index));
        layout->addWidget(body);
        ++index;
    }
    layout->addStretch(1);
}

BottomSheet *RankingInfoSheet::inBottomSheet(const UiEnvironment &env)
{
    // Neither widget is given a parent here; the caller has to pass the sheet on, as RankingScreen
    // does to the navigator.
    auto *sheet = new BottomSheet(new RankingInfoSheet(env), true);
    sheet->setHeightFractions(0.75, 0.95);
    return sheet;
}

} // namespace sorvane
