/*
 * Builds the two lines for a computed F: the value as a coloured percentage within a sentence, and
 * the basis it rests on. create turns away coefficients without a usable value, and basisText
 * condenses the completeness per generation into one weighted percentage. Both labels get
 * functions of the language rather than finished text, so the value and the basis are captured by
 * copy.
 */
#include "screens/pedigree/computed_f_note.h"

#include "controls/ui_helpers.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/number_format.h"
#include "models/pedigree_f_scale.h"
#include "theme/colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorvane::computedFNote {

QString basisText(Language language, const PedigreeBasis &basis)
{
    // Generation g holds 2^g slots: 2 + 4 + 8 + 16 = 30 ancestors in all.
    double known = 0;
    // Index 0 is generation 1. With completeness 1, 1, 0.75 and 0.5 the sum is 2 + 4 + 6 + 8 = 20
    // known ancestors, and 20 / 30 gives 67 percent.
    for (int g = 1; g <= 4; ++g)
        known += basis.completenessByGen[std::size_t(g - 1)] * double(1 << g);
    const QString percent = QString::number(fmt::roundHalfAway(known / 30 * 100));
    if (basis.depth == 1)
        return texts::pedigree::computedFBasisOneGeneration.in(language, percent);
    return texts::pedigree::computedFBasis.in(language, QString::number(basis.depth), percent);
}

QWidget *create(const UiEnvironment &env, const PedigreeCoefficient &coefficient, QWidget *parent)
{
    if (coefficient.pedigreeLoop || !coefficient.value)
        return nullptr;
    const double f = *coefficient.value;
    const PedigreeBasis basis = coefficient.basis;
    auto *note = new QWidget(parent);
    note->setObjectName(QStringLiteral("computedFNote"));
    auto *column = new QVBoxLayout(note);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(2);

    // The value alone takes the band's colour, inside the whole sentence.
    const QString value =
        QStringLiteral("<span style=\"color:%1\">%2</span>")
            .arg(palette::css(PedigreeFScale::band(f).color), PedigreeFScale::fmtPct(f).toHtmlEscaped());
    // The sentence is escaped before arg inserts the value; escaping afterwards would turn the
    // span markup into visible text.
    QLabel *line = ui::label(
        env, [value](Language l) { return texts::pedigree::computedF.in(l).toHtmlEscaped().arg(value); },
        typography::Role::bodySmall, note);
    line->setObjectName(QStringLiteral("computedFLine"));
    line->setTextFormat(Qt::RichText);
    line->setWordWrap(true);
    column->addWidget(line);

    QLabel *rests = ui::mutedLabel(
        env, [basis](Language l) { return basisText(l, basis); }, typography::Role::caption, note);
    rests->setObjectName(QStringLiteral("computedFBasis"));
    rests->setWordWrap(true);
    column->addWidget(rests);
    return note;
}

} // namespace sorvane::computedFNote
