#pragma once

#include <QFont>
#include <QRect>

namespace sorvane {

struct HerdPlanRowData;

// Where every part of a row of the plan's table goes for a width and a text
// scale; the list asks it for row heights, the painter and the column header
// for positions. Coordinates are relative to the row's top-left.
class HerdPlanRowLayout
{
public:
    // The columns' horizontal extents (top and height are 0): mare and
    // stallion share what the fixed value, ΔF and relationship columns leave.
    // Without the ΔF column (ΔF is the criterion) its room goes to the names
    // and deltaF is empty, at the relationship column's left.
    struct Columns
    {
        QRect mare, stallion, value, deltaF, relative;
    };
    static Columns columns(int width, double scale, bool deltaFColumn = true);

    HerdPlanRowLayout(const HerdPlanRowData &data, int width, double scale);

    int height() const { return m_height; }
    QRect mare() const { return m_mare; }
    QRect stallion() const { return m_stallion; }
    QRect value() const { return m_value; }
    QRect deltaF() const { return m_deltaF; }
    QRect relative() const { return m_relative; } // the chip itself; empty without one
    QRect note() const { return m_note; } // empty without a note

    static QFont nameFont(double scale);
    static QFont valueFont(double scale);
    static QFont noteFont(double scale);
    static QFont chipFont(double scale);
    static QFont headerFont(double scale);

private:
    int m_height = 0;
    QRect m_mare, m_stallion, m_value, m_deltaF, m_relative, m_note;
};

} // namespace sorvane
