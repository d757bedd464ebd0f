#include "controls/text_scale_toggle.h"

#include "services/text_scale_service.h"

namespace sorvane {

TextScaleToggle::TextScaleToggle(TextScaleService &scale, QWidget *parent)
    : QPushButton(parent)
    , m_scale(scale)
{
    setObjectName(QStringLiteral("textScaleToggle"));
    setProperty("variant", QStringLiteral("toggle"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] { m_scale.cycle(); });
    connect(&m_scale, &TextScaleService::changed, this, &TextScaleToggle::refresh);
    refresh();
}

void TextScaleToggle::refresh()
{
    setText(QStringLiteral("Aa ") + QString::number(m_scale.stepNumber()));
}

} // namespace sorvane
