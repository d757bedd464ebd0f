#pragma once

// What a widget tree shows: the text and colour of a label found by name.

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace sorvane::test {

inline QString shownText(const QWidget &root, const char *name)
{
    const auto *label = root.findChild<QLabel *>(QLatin1StringView(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1StringView(name));
}

// The colour a label draws its text in.
inline quint32 shownColor(const QLabel &label)
{
    const_cast<QLabel &>(label).ensurePolished();
    return label.palette().color(label.foregroundRole()).rgba();
}

inline quint32 shownColor(const QWidget &root, const char *name)
{
    const auto *label = root.findChild<QLabel *>(QLatin1StringView(name));
    return label ? shownColor(*label) : 0;
}

} // namespace sorvane::test
