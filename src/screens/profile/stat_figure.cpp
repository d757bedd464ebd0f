/*
 * Builds one summary figure as a column: the value on top, and below it a row with the caption
 * and, if infoId is set, an information button. The column is a child of parent, but the caller
 * places it in a layout.
 */
#include "screens/profile/stat_figure.h"

#include "services/app_context.h"
#include "controls/info_buttons.h"
#include "controls/ui_helpers.h"
#include "models/palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

QWidget *statFigure(AppContext &context, const StatFigure &figure, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    const UiEnvironment env = context.env();
    QLabel *value = ui::label(env, figure.value, figure.role, column);
    value->setObjectName(figure.objectName);
    // Lets a long value break onto more lines instead of forcing the column wider.
    value->setWordWrap(true);
    ui::setTextColor(value, figure.color);
    layout->addWidget(value);

    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(0);
    captionRow->addWidget(ui::coloredLabel(env, figure.caption, typography::Role::caption, palette::secondary, column));
    if (!figure.infoId.isEmpty())
        captionRow->addWidget(
            new PhenotypeInfoButton(env, context.navigator, figure.infoId, palette::secondary, column));
    // Takes up the spare width, so the button stays right beside the caption.
    captionRow->addStretch(1);
    layout->addLayout(captionRow);
    return column;
}

} // namespace sorvane
