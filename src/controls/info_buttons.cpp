#include "controls/info_buttons.h"

#include "app/app_context.h"
#include "app/navigator.h"
#include "controls/bottom_sheet.h"
#include "controls/info_sheet.h"
#include "l10n/glossary.h"
#include "theme/colors.h"
#include "theme/icons.h"

namespace sorvane {

void showPhenotypeInfo(AppContext &context, const QString &infoId)
{
    const PhenotypeInfo *entry = glossaryEntry(context.language(), infoId);
    if (!entry)
        return;
    context.navigator.showSheet(new BottomSheet(new InfoSheet(context, *entry)));
}

namespace {

void setUp(QToolButton *button, quint32 argb, int size)
{
    button->setIcon(makeIcon(Icon::info, color::qt(argb), size));
    button->setIconSize(QSize(size, size));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin-left: 3px; border-radius: %1px; }")
                              .arg(size / 2 + 2));
}

} // namespace

PhenotypeInfoButton::PhenotypeInfoButton(AppContext &context, const QString &infoId, quint32 argb, QWidget *parent)
    : QToolButton(parent)
    , m_context(context)
    , m_infoId(infoId)
{
    setObjectName(QStringLiteral("info_") + infoId);
    setUp(this, argb, 14);
    setVisible(glossaryEntry(context.language(), infoId) != nullptr);
    connect(this, &QToolButton::clicked, this, [this] { showPhenotypeInfo(m_context, m_infoId); });
}

GlossaryButton::GlossaryButton(AppContext &context, const QString &infoId, quint32 argb, int iconSize,
                               QWidget *parent)
    : PhenotypeInfoButton(context, infoId, argb, parent)
{
    setObjectName(QStringLiteral("glossary_") + infoId);
    setUp(this, argb, iconSize);
    setVisible(spanishGlossaryEntry(infoId) != nullptr);
}

} // namespace sorvane
