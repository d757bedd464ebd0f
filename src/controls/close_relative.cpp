/*
 * Turns the relationship between two parents into a colour, a short text, a list of lines, a
 * banner and a chip. The banner and the chip show something only when the relationship exists and
 * has its gate set. closeRelativeLines and closeRelativeColor do not look at the gate, so their
 * callers must test it first. Both widgets work from a copy of the relationship and build their
 * texts again from it for whichever language is asked for.
 */
#include "controls/close_relative.h"

#include "controls/chips.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/controls_texts.h"
#include "models/cross_result.h"
#include "models/number_format.h"
#include "models/relationship_codes.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

QString expectedFText(const CrossRelationship &r)
{
    // An unknown F shows as a dash, so the texts that take it always have something to fill in.
    return r.phi ? fmt::percent(*r.phi, 1, u" %") : QStringLiteral("—");
}

} // namespace

quint32 closeRelativeColor(const CrossRelationship &relationship)
{
    return relationship.isCapped() ? palette::bad : palette::caution;
}

QString closeRelativeCodeLabel(Language language, const std::optional<QString> &code)
{
    return code ? relationshipCodeLabel(*code, language) : QString();
}

std::optional<QString> closeRelativeShort(Language language, const CrossRelationship *relationship)
{
    if (!relationship || !relationship->gate)
        return std::nullopt;
    // The order of these cases is the order of preference: a pedigree code wins over a genomic
    // equivalent even when both are known. A missing notation is passed on as empty text.
    if (relationship->code)
        return texts::controls::codeWithNotation.in(language, closeRelativeCodeLabel(language, relationship->code),
                                                    relationship->pedigreeNotation.value_or(QString()));
    if (relationship->equivalent)
        return texts::controls::approximately.in(language, *relationship->equivalent);
    // Neither a pedigree code nor a genomic equivalent: say that they are related,
    // with the expected F when it is known.
    if (relationship->phi)
        return texts::controls::relatedWithF.in(language, expectedFText(*relationship));
    return texts::controls::related.in(language);
}

QStringList closeRelativeLines(Language language, const CrossRelationship &r)
{
    // The list holds one to three lines: the pedigree line only with a code, the genomic line in
    // either of its forms, and the cap line only for a capped relationship. With a code and a cap
    // there are three.
    QStringList lines;
    if (r.code)
        lines << texts::controls::relativeInPedigree.in(language, closeRelativeCodeLabel(language, r.code),
                                                        r.pedigreeNotation.value_or(QString()));
    const QString f = expectedFText(r);
    if (!r.equivalent)
        lines << texts::controls::expectedFGenomic.in(language, f);
    else
        lines << texts::controls::genomicEquivalent.in(language, *r.equivalent, f);
    if (r.isCapped()) {
        if (r.uncappedScore)
            lines << texts::controls::scoreCappedUncapped.in(language,
                                                             QString::number(fmt::roundHalfAway(*r.uncappedScore)));
        else
            lines << texts::controls::scoreCapped.in(language);
    }
    return lines;
}

CloseRelativeBanner::CloseRelativeBanner(const UiEnvironment &env, const CrossRelationship *relationship,
                                         QWidget *parent)
    : QFrame(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("closeRelativeBanner"));
    if (!relationship || !relationship->gate) {
        // Hiding it explicitly keeps the banner hidden when its parent is shown, and a layout
        // gives a hidden widget no space. The title and the line labels stay empty.
        hide();
        return;
    }
    // The line texts are built again after the constructor has returned, so they hold this copy
    // and not the caller's pointer.
    const CrossRelationship r = *relationship;
    const quint32 tone = closeRelativeColor(r);
    const bool capped = r.isCapped();
    m_title = capped ? texts::controls::closeRelatives : texts::controls::relatednessToWatch;

    // The rule names this one frame because QLabel is a QFrame too: a plain QFrame rule would draw
    // the border and background around the icon and each line as well.
    setStyleSheet(QStringLiteral("QFrame#closeRelativeBanner { background: %1; border: 1.5px solid %2; "
                                 "border-radius: 12px; }")
                      .arg(palette::css(tone, 0.10), palette::css(tone)));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(metrics::cardPadding);
    row->setSpacing(12);
    row->addWidget(ui::iconLabel(env, capped ? Icon::blocked : Icon::family, tone, 26, this), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel *title = ui::label(env, m_title, typography::Role::label, this);
    title->setObjectName(QStringLiteral("bannerTitle"));
    ui::setRole(title, env, typography::Role::label, QFont::Bold);
    live::onTextScale(title, env, [title] {
        // Starting from the label's current font keeps its size and weight and changes only the
        // spacing.
        QFont f = title->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        title->setFont(f);
    });
    ui::setTextColor(title, tone);
    texts->addWidget(title);
    // Which lines exist depends on the relationship and not on the language, so the count taken
    // now holds for other languages and index i keeps naming the same line.
    const int lineCount = int(closeRelativeLines(env.language(), r).size());
    for (int i = 0; i < lineCount; ++i) {
        QLabel *l = ui::paragraph(
            env,
            [r, i](Language language) {
                const QStringList all = closeRelativeLines(language, r);
                return i < all.size() ? all.at(i) : QString();
            },
            typography::Role::bodySmall, this);
        ui::setTextColor(l, palette::lightGrey);
        texts->addWidget(l);
        m_lineLabels.push_back(l);
    }
    row->addLayout(texts, 1);
}

QString CloseRelativeBanner::title() const
{
    return m_title.in(m_env.language());
}

QStringList CloseRelativeBanner::lines() const
{
    QStringList shown;
    // The lines are read back from the labels, while title() works its text out again from
    // m_title.
    for (const QLabel *line : m_lineLabels)
        shown << line->text();
    return shown;
}

Chip *closeRelativeChip(const UiEnvironment &env, const CrossRelationship *relationship, QWidget *parent)
{
    // A text here also proves that the pointer is not null, which the copy below relies on.
    // Callers must expect a null chip otherwise.
    if (!closeRelativeShort(env.language(), relationship))
        return nullptr;
    const CrossRelationship r = *relationship;
    auto *chip = new Chip(
        env, [r](Language language) { return closeRelativeShort(language, &r).value_or(QString()); },
        closeRelativeColor(r), parent);
    chip->setObjectName(QStringLiteral("closeRelativeChip"));
    chip->setIcon(r.isCapped() ? Icon::blocked : Icon::family);
    return chip;
}

} // namespace sorvane
