/*
 * Gives widgets that paint their own choices plain functions for hit testing, key steps, labels
 * and accessible texts; they keep no state, so the caller passes its count, rectangles and chosen
 * index each time.
 */
#include "controls/choice_row.h"

#include <QKeyEvent>
#include <QWidget>

namespace sorvane::choice_row {

int partAt(int count, const std::function<QRect(int)> &rectOf, const QPoint &point)
{
    for (int i = 0; i < count; ++i) {
        if (rectOf(i).contains(point))
            return i;
    }
    return -1;
}

QStringList labelsIn(const std::vector<live::TextSource> &sources, Language language)
{
    QStringList labels;
    labels.reserve(qsizetype(sources.size()));
    for (const live::TextSource &source : sources)
        labels << source.in(language);
    return labels;
}

int arrowStep(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

void nameChoice(QWidget *widget, const QStringList &labels, int chosen)
{
    // An index outside the list, such as the -1 partAt gives for a miss, clears the name instead
    // of reading past the labels.
    widget->setAccessibleName(chosen >= 0 && chosen < labels.size() ? labels[chosen] : QString());
    widget->setAccessibleDescription(labels.join(QStringLiteral(" / ")));
}

} // namespace sorvane::choice_row
