#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace sorvane {

// The animals' names laid out once, cut to their width, and kept between
// paints of the same plot: a frame of zoom or pan then draws names without
// shaping them again. One cache belongs to one plot on one thread.
class NameTextCache
{
public:
    // The name in the font, cut with "…" to the width.
    const QStaticText &text(const QString &name, const QFont &font, double maxWidth);

private:
    QFont m_font;
    double m_width = -1;
    QHash<QString, QStaticText> m_texts;
};

} // namespace sorvane
