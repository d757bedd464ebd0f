#pragma once

#include <QFont>
#include <QRect>

namespace sorvane {

// Where the parts of a row of the display sheet's animal list go for a width
// and a text scale: the check box, the name and, below it, sex and birth year.
// Every row has the same height, so that long lists lay out at once.
class DisplayRowLayout
{
public:
    DisplayRowLayout(int width, double scale);

    int height() const { return m_height; }
    QRect checkBox() const { return m_checkBox; }
    QRect name() const { return m_name; }
    QRect facts() const { return m_facts; }
    // The name alone, centred, for a row without facts.
    QRect nameAlone() const { return m_nameAlone; }

    QFont nameFont() const;
    QFont factsFont() const;

private:
    double m_scale;
    int m_height = 0;
    QRect m_checkBox, m_name, m_facts, m_nameAlone;
};

} // namespace sorvane
