#pragma once

#include <QFont>
#include <QRect>

#include <vector>

namespace sorvane {

struct PriorityRowData;

// Where every part of a priority card goes for a width and a text scale; the
// list asks it for row heights and the painter for positions. Coordinates are
// relative to the card's top-left.
class PriorityRowLayout
{
public:
    static constexpr int kOuterGap = 10; // space between cards

    PriorityRowLayout(const PriorityRowData &data, int width, double scale);

    int height() const { return m_height; }
    QRect card() const { return m_card; }
    QRect rank() const { return m_rank; }
    QRect name() const { return m_name; }
    QRect facts() const { return m_facts; }
    const std::vector<QRect> &chips() const { return m_chips; }
    QRect score() const { return m_score; }

    QFont rankFont() const;
    QFont nameFont() const;
    QFont factsFont() const;
    QFont chipFont() const;
    QFont scoreFont() const;

private:
    double m_scale;
    int m_height = 0;
    QRect m_card, m_rank, m_name, m_facts, m_score;
    std::vector<QRect> m_chips;
};

} // namespace sorvane
