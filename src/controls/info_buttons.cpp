/*
 * Opens glossary entries as information sheets, from an icon button or by a direct call. A button
 * decides once, when built, whether to show itself; a click goes to showPhenotypeInfo, which looks
 * the entry up again in the current language.
 */
#include "controls/info_buttons.h"

#include "services/navigator.h"
#include "controls/bottom_sheet.h"
#include "controls/info_sheet.h"
#include "controls/live.h"
#include "l10n/glossary.h"
#include "l10n/texts/access_texts.h"
#include "theme/colors.h"
#include "theme/icons.h"

namespace sorvane {

void showPhenotypeInfo(const UiEnvironment &env, Navigator &navigator, const QString &infoId)
{
    // InfoSheet asserts that its entry exists, so an unknown id has to stop here.
    if (!glossaryEntry(env.language(), infoId))
        return;
    navigator.showSheet(new BottomSheet(new InfoSheet(env, infoId)));
}

PhenotypeInfoButton::PhenotypeInfoButton(const UiEnvironment &env, Navigator &navigator, const QString &infoId,
                                         quint32 argb, QWidget *parent)
    : QToolButton(parent)
    , m_env(env)
    , m_navigator(navigator)
    , m_infoId(infoId)
    , m_argb(argb)
{
    setObjectName(QStringLiteral("info_") + infoId);
    setCursor(Qt::PointingHandCursor);
    setIconPixels(14);
    setVisible(glossaryEntry(env.language(), infoId) != nullptr);
    // Names the entry it opens, for the pointer and for a screen reader.
    live::setToolTip(this, env, [infoId](Language language) {
        // Looked up for the language passed in; without an entry the id stands in for the title.
        const PhenotypeInfo *entry = glossaryEntry(language, infoId);
        return texts::access::moreInformationTooltip.in(language, entry ? entry->title : infoId);
    });
    connect(this, &QToolButton::clicked, this, [this] { showPhenotypeInfo(m_env, m_navigator, m_infoId); });
}

void PhenotypeInfoButton::setIconPixels(int size)
{
    setIcon(makeIcon(Icon::info, palette::qt(m_argb), size));
    setIconSize(QSize(size, size));
    // The radius is half the icon plus 2, in whole numbers: 14 gives 9.
    setStyleSheet(
        QStringLiteral("QToolButton { padding: 0px; margin-left: 3px; border-radius: %1px; }").arg(size / 2 + 2));
}

GlossaryButton::GlossaryButton(const UiEnvironment &env, Navigator &navigator, const QString &infoId, quint32 argb,
                               int iconSize, QWidget *parent)
    : PhenotypeInfoButton(env, navigator, infoId, argb, parent)
{
    // The base constructor has already set a name, a size of 14 and a visibility; these calls
    // replace all three.
    setObjectName(QStringLiteral("glossary_") + infoId);
    setIconPixels(iconSize);
    setVisible(spanishGlossaryEntry(infoId) != nullptr);
}

} // namespace sorvane
