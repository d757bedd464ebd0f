/*
 * Fills a widget with a title, the wrapped reading notes, a divider and a tighter footer on how
 * the data came about. All of it happens once in the constructor: two small helpers create each
 * label, name it and append it to its layout, so the order of the calls is the order on screen.
 * The sheet has no slots and keeps no state of its own.
 */
#include "screens/structure/structure_info_sheet.h"

#include "controls/ui_helpers.h"
#include "l10n/texts/structure_texts.h"
#include "models/structure.h"
#include "screens/structure/structure_captions.h"
#include "theme/metrics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

StructureInfoSheet::StructureInfoSheet(const UiEnvironment &env, const Structure &structure, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("structureInfoSheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::sheetPadding);
    layout->setSpacing(12);
    QLabel *title = ui::label(env, texts::structure::howToRead, typography::Role::title, this);
    title->setWordWrap(true);
    layout->addWidget(title);

    const auto paragraph = [&](const Text &text, const char *name) {
        QLabel *label = ui::paragraph(env, text, typography::Role::body, this);
        label->setObjectName(QLatin1StringView(name));
        layout->addWidget(label);
    };
    paragraph(texts::structure::readingDots, "readingDots");
    paragraph(texts::structure::readingPercentages, "readingPercentages");
    paragraph(texts::structure::readingNotRelatedness, "readingNotRelatedness");
    if (structure.flatSpectrum)
        paragraph(texts::structure::readingFlatSpectrum, "readingFlatSpectrum");

    layout->addSpacing(6);
    layout->addWidget(ui::divider(this));
    // The footer has its own layout so that its lines sit 2 pixels apart instead of 12. The labels
    // already belong to the sheet, so only the layout is handed over at the end.
    auto *footer = new QVBoxLayout;
    footer->setSpacing(2);
    const auto footerLine = [&](const live::TextSource &text, const char *name) {
        QLabel *label = ui::mutedLabel(env, text, typography::Role::caption, this);
        label->setObjectName(QLatin1StringView(name));
        label->setWordWrap(true);
        footer->addWidget(label);
    };
    footerLine(structure.method, "provenanceMethod");
    // The lambda refers to the caller's structure rather than to a copy, so the structure has to
    // stay alive for as long as this line can still ask for its text.
    footerLine([&structure](Language language) { return structureCaption::cohortLine(structure, language); },
               "provenanceCohort");
    footerLine(structureCaption::provenance(structure), "provenanceSource");
    layout->addLayout(footer);
}

} // namespace sorvane
