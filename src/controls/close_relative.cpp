#include "controls/close_relative.h"

#include "app/app_context.h"
#include "controls/chips.h"
#include "controls/ui_helpers.h"
#include "models/cross_result.h"
#include "models/number_format.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

struct CodeLabel
{
    const char16_t *code;
    const char16_t *en;
    const char16_t *es;
};

constexpr CodeLabel kCodes[] = {
    {u"dam_mother_of_sire", u"Mother × son", u"Madre × hijo"},
    {u"sire_father_of_dam", u"Father × daughter", u"Padre × hija"},
    {u"full_sibs", u"Full siblings", u"Hermanos enteros"},
    {u"sire_grandsire_of_dam", u"Grandsire × granddaughter", u"Abuelo × nieta"},
    {u"dam_granddam_of_sire", u"Granddam × grandson", u"Abuela × nieto"},
    {u"half_sibs", u"Half siblings", u"Medio hermanos"},
    {u"full_avuncular", u"Uncle/aunt × nephew/niece", u"Tío/a × sobrino/a"},
    {u"half_avuncular", u"Half uncle/aunt × nephew/niece", u"Medio tío/a × sobrino/a"},
    {u"first_cousins", u"First cousins", u"Primos hermanos"},
    {u"half_first_cousins", u"Half first cousins", u"Medio primos"},
};

bool isCapped(const CrossRelationship &r)
{
    return r.gate == u"cap";
}

QString expectedFText(const CrossRelationship &r)
{
    return r.phi ? fmt::fixed(*r.phi * 100, 1) + QStringLiteral(" %") : QStringLiteral("—");
}

} // namespace

quint32 closeRelativeColor(const CrossRelationship &relationship)
{
    return isCapped(relationship) ? color::bad : color::caution;
}

QString closeRelativeCodeLabel(Language language, const std::optional<QString> &code)
{
    if (!code)
        return {};
    for (const CodeLabel &entry : kCodes) {
        if (*code == QStringView(entry.code))
            return pick(language, entry.es, entry.en);
    }
    return *code;
}

std::optional<QString> closeRelativeShort(Language language, const CrossRelationship *relationship)
{
    if (!relationship || !relationship->gate)
        return std::nullopt;
    if (relationship->code)
        return closeRelativeCodeLabel(language, relationship->code) + QStringLiteral(" (")
               + relationship->pedigreeNotation.value_or(QString()) + u')';
    if (relationship->equivalent)
        return QStringLiteral("≈ ") + *relationship->equivalent;
    // Neither a pedigree code nor a genomic equivalent: say that they are related,
    // with the expected F when it is known.
    QString text = pick(language, u"Parientes", u"Related");
    if (relationship->phi)
        text += QStringLiteral(" (F ") + expectedFText(*relationship) + u')';
    return text;
}

QStringList closeRelativeLines(Language language, const CrossRelationship &r)
{
    QStringList lines;
    const QString notation = r.pedigreeNotation.value_or(QString());
    if (r.code)
        lines << closeRelativeCodeLabel(language, r.code)
                     + pick(language, u" en el pedigrí (", u" in the pedigree (") + notation + QStringLiteral(").");
    const QString f = expectedFText(r);
    if (!r.equivalent)
        lines << pick(language, u"F esperado (genómico) ", u"Expected F (genomic) ") + f + u'.';
    else
        lines << pick(language, u"Parentesco genómico equivalente a un ", u"Genomic relatedness equivalent to a ")
                     + *r.equivalent + pick(language, u" · F esperado ", u" mating · expected F ") + f + u'.';
    if (isCapped(r)) {
        QString uncapped;
        if (r.uncappedScore)
            uncapped = pick(language, u" (sin límite: ", u" (uncapped: ")
                       + QString::number(fmt::roundHalfAway(*r.uncappedScore)) + u')';
        lines << pick(language, u"Puntaje limitado a 30", u"Score capped at 30") + uncapped
                     + pick(language, u". Evitar esta cruza.", u". Avoid this mating.");
    }
    return lines;
}

CloseRelativeBanner::CloseRelativeBanner(AppContext &context, const CrossRelationship *relationship, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("closeRelativeBanner"));
    if (!relationship || !relationship->gate) {
        hide();
        return;
    }
    const quint32 tone = closeRelativeColor(*relationship);
    const bool capped = isCapped(*relationship);
    m_title = capped ? context.t(u"PARIENTES CERCANOS", u"CLOSE RELATIVES")
                     : context.t(u"PARENTESCO A VIGILAR", u"RELATEDNESS TO WATCH");
    m_lines = closeRelativeLines(context.language(), *relationship);

    setStyleSheet(QStringLiteral("QFrame#closeRelativeBanner { background: %1; border: 1.5px solid %2; "
                                 "border-radius: 12px; }")
                      .arg(color::css(tone, 0.10), color::css(tone)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto *icon = new QLabel(this);
    icon->setPixmap(makeIcon(capped ? Icon::blocked : Icon::family, color::qt(tone), 26).pixmap(26, 26));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel *title = ui::label(m_title, typography::Role::label, this);
    title->setObjectName(QStringLiteral("bannerTitle"));
    QFont f = title->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    title->setFont(f);
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(color::css(tone)));
    texts->addWidget(title);
    for (const QString &line : m_lines) {
        QLabel *l = ui::paragraph(line, typography::Role::bodySmall, this);
        ui::setTextColor(l, color::lightGrey);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
}

Chip *closeRelativeChip(AppContext &context, const CrossRelationship *relationship, QWidget *parent)
{
    const auto text = closeRelativeShort(context.language(), relationship);
    if (!text)
        return nullptr;
    auto *chip = new Chip(*text, closeRelativeColor(*relationship), context.scale(), parent);
    chip->setObjectName(QStringLiteral("closeRelativeChip"));
    chip->setIcon(isCapped(*relationship) ? Icon::blocked : Icon::family);
    return chip;
}

} // namespace sorvane
