#pragma once

// Small helpers of the cross card tests: a cross from a few JSON members and
// what a widget tree shows.

#include "data/data_file_readers.h"
#include "models/cross_result.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace sorvane::test {

// A cross of "S" × "M" with score 50 and the given members (each after a comma).
inline CrossResult crossWith(const QByteArray &members)
{
    return readCrosses(QByteArray(R"([{"stallion":"S","mare":"M","score":50)") + members + "}]").front();
}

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
