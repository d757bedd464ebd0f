/*
 * Builds a trait's header and card and paints both from a single flag, which starts at none and is
 * kept only in the widget. A click on the flag button runs cycleFlag, which takes the next value
 * from nextTraitFlag and passes it to setFlag; that stores it and calls applyFlag to repaint the
 * title, icons, tooltip and frame. Owners put their figures into the body layout, which the flag
 * does not touch.
 */
#include "screens/crosses/trait_section.h"

#include "controls/info_buttons.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "screens/crosses/fitted_label.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

// An information icon whose colour follows the section's flag.
class TintedInfoButton : public PhenotypeInfoButton
{
public:
    using PhenotypeInfoButton::PhenotypeInfoButton;
    // The colour is stored first so that it is already in place when setIconPixels runs.
    void setTint(quint32 argb, int size)
    {
        m_argb = argb;
        setIconPixels(size);
    }
};

TraitFlag nextTraitFlag(TraitFlag flag)
{
    switch (flag) {
    case TraitFlag::none:
        return TraitFlag::keep;
    case TraitFlag::keep:
        return TraitFlag::discard;
    case TraitFlag::discard:
        return TraitFlag::none;
    }
    // The switch has no default, so a compiler can warn when an enumerator is added without a
    // case. This line covers values outside the enumeration.
    return TraitFlag::none;
}

TraitSection::TraitSection(const UiEnvironment &env, Navigator &navigator, const QString &key, const Text &title,
                           quint32 argb, const QString &infoId, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_key(key)
    , m_color(argb)
{
    setObjectName(QStringLiteral("trait_") + key);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(2, 0, 0, 0);
    header->setSpacing(8);
    auto *bar = new QFrame(this);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(palette::css(argb)));
    // Captures a copy of env, because the lambda is kept for later scale changes and the
    // constructor's reference may be gone by then.
    live::onTextScale(bar, env, [bar, env] { bar->setFixedSize(3, env.scaled(14)); });
    header->addWidget(bar, 0, Qt::AlignVCenter);
    m_title = new FittedLabel(this);
    m_title->setObjectName(QStringLiteral("traitTitle"));
    live::TextSource(title).applyTo(m_title, env);
    ui::setRole(m_title, env, typography::Role::label);
    // The role's font carries no such spacing, so 0.8 pixels are added on top of it after setRole,
    // and again when the scale changes.
    live::onTextScale(m_title, env, [this] {
        QFont f = m_title->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        m_title->setFont(f);
    });
    header->addWidget(m_title, 0, Qt::AlignVCenter);
    // m_info stays null without an infoId, which is why applyFlag tests it.
    if (!infoId.isEmpty()) {
        m_info = new TintedInfoButton(env, navigator, infoId, argb, this);
        header->addWidget(m_info, 0, Qt::AlignVCenter);
    }
    header->addStretch(1);
    m_flagButton = new QToolButton(this);
    m_flagButton->setObjectName(QStringLiteral("traitFlag"));
    m_flagButton->setCursor(Qt::PointingHandCursor);
    m_flagButton->setAutoRaise(true);
    connect(m_flagButton, &QToolButton::clicked, this, &TraitSection::cycleFlag);
    header->addWidget(m_flagButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("traitCard"));
    m_body = new QVBoxLayout(m_card);
    m_body->setContentsMargins(metrics::cardPadding);
    m_body->setSpacing(10);
    layout->addWidget(m_card);

    live::setToolTip(m_flagButton, env, [this](Language l) { return flagTooltip(l); });
    // Comes last because applyFlag uses the title, the flag button and the card, which must all
    // exist by then.
    live::onTextScale(this, env, [this] { applyFlag(); });
}

// Setting the flag it already has returns early and spares rebuilding the icons and the style
// sheet. No signal is sent, so an owner that needs the flag has to ask for it.
void TraitSection::setFlag(TraitFlag flag)
{
    if (flag == m_flag)
        return;
    m_flag = flag;
    applyFlag();
}

QString TraitSection::flagTooltip(Language language) const
{
    switch (m_flag) {
    case TraitFlag::keep:
        return texts::genomicCrosses::targetTrait.in(language);
    case TraitFlag::discard:
        return texts::genomicCrosses::avoidTrait.in(language);
    case TraitFlag::none:
        break;
    }
    return texts::genomicCrosses::flagTrait.in(language);
}

void TraitSection::applyFlag()
{
    // An unflagged trait falls back to its own colour. With keep, the title, the information icon
    // and the frame all turn to the good colour.
    const quint32 tone = m_flag == TraitFlag::keep ? palette::good : m_flag == TraitFlag::discard ? palette::bad : m_color;
    ui::setTextColor(m_title, tone);
    if (m_info)
        m_info->setTint(tone, m_env.scaled(14));

    // The icon is drawn at the same size the button shows it, so it is not stretched when the text
    // scale grows.
    const int size = m_env.scaled(20);
    m_flagButton->setIconSize(QSize(size, size));
    if (m_flag == TraitFlag::none)
        m_flagButton->setIcon(makeIcon(Icon::bookmark, palette::qt(palette::secondary), size));
    else if (m_flag == TraitFlag::keep)
        m_flagButton->setIcon(makeIcon(Icon::bookmark, palette::qt(palette::good), size, true));
    else
        m_flagButton->setIcon(makeIcon(Icon::blocked, palette::qt(palette::bad), size));
    // The tooltip depends on the flag as well as the language, so it is set again here after a
    // flag change.
    m_flagButton->setToolTip(flagTooltip(m_env.language()));

    const QString border = m_flag == TraitFlag::none ? QStringLiteral("1px solid %1").arg(palette::css(palette::outline))
                                                     : QStringLiteral("1.5px solid %1").arg(palette::css(tone, 0.5));
    // The selector limits the rule to this card. A bare rule would also reach the widgets inside
    // it and frame its labels, since QLabel is a QFrame.
    m_card->setStyleSheet(QStringLiteral("QFrame#traitCard { background: %1; border: %2; border-radius: %3px; }")
                              .arg(palette::css(palette::surface), border)
                              .arg(metrics::cardRadius));
}

} // namespace sorvane
