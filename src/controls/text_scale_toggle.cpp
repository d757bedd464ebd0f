/*
 * A click cycles the text scale, and the label is set by the scale's handler rather than by the
 * click, so it follows changes made elsewhere too.
 */
#include "controls/text_scale_toggle.h"

#include "controls/live.h"

namespace sorvane {

TextScaleToggle::TextScaleToggle(const UiEnvironment &env, QWidget *parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("textScaleToggle"));
    setProperty("variant", QStringLiteral("toggle"));
    setCursor(Qt::PointingHandCursor);
    live::setFont(this, env, typography::Role::toggle);
    // Captured by reference below, so the service must outlive the button.
    TextScaleService &scale = env.textScale();
    connect(this, &QPushButton::clicked, this, [&scale] { scale.cycle(); });
    live::onTextScale(this, env,
                      [this, &scale] { setText(QStringLiteral("Aa ") + QString::number(scale.stepNumber())); });
}

} // namespace sorvane
