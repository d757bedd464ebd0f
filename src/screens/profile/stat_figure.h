#pragma once

#include "controls/live.h"
#include "theme/typography.h"

#include <QString>

class QWidget;

namespace sorvane {

struct AppContext;

// A figure of the profile's summaries: a large value over a small grey
// caption, with an information button when the figure has an explanation.
struct StatFigure
{
    live::TextSource value;
    quint32 color = 0;
    live::TextSource caption;
    QString infoId; // empty: no information button
    QString objectName; // given to the value label, so tests can read it
    typography::Role role = typography::Role::title;
};

// A column widget with a QVBoxLayout, so callers can add a note under it.
QWidget *statFigure(AppContext &context, const StatFigure &figure, QWidget *parent);

} // namespace sorvane
