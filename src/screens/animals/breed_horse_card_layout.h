#pragma once

#include <QFont>
#include <QRect>

#include <vector>

namespace sorvane {

struct BreedHorseCardData;

// Where every part of an animal card goes for a width and a text scale; the
// list asks it for row heights, the painter for positions, the click handler
// for the glossary link. Coordinates are relative to the card's top-left.
class BreedHorseCardLayout
{
public:
    static constexpr int kOuterGap = 8; // space between cards

    BreedHorseCardLayout(const BreedHorseCardData &data, int width, double scale);

    int height() const { return m_height; }
    QRect card() const { return m_card; }
    QRect sexMark() const { return m_sexMark; }
    QRect name() const { return m_name; }
    QRect subLine() const { return m_subLine; }
    QRect chevron() const { return m_chevron; }
    const std::vector<QRect> &badges() const { return m_badges; }
    const std::vector<QRect> &facts() const { return m_facts; }
    const std::vector<QRect> &pills() const { return m_pills; }
    QRect glossaryLink() const { return m_link; }

    QFont nameFont() const;
    QFont subLineFont() const;
    QFont chipFont() const;
    QFont factLabelFont() const;
    QFont factValueFont() const;

private:
    double m_scale;
    int m_height = 0;
    QRect m_card, m_sexMark, m_name, m_subLine, m_chevron, m_link;
    std::vector<QRect> m_badges, m_facts, m_pills;
};

} // namespace sorvane
