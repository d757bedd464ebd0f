#pragma once

#include <QFont>
#include <QRect>

#include <vector>

namespace sorvane {

struct BreedHorseCardData;

// What a card's texts measure at a text scale: line heights and the widths of
// its chips and facts. None of it depends on the card's width, so a list
// measures each animal once and lays its card out again cheaply at every
// width; measuring is the costly part (text shaping).
struct BreedHorseCardMeasure
{
    int nameHeight = 0;
    int subLineHeight = 0;
    int chipHeight = 0;
    int factLineHeight = 0;
    std::vector<int> badgeWidths, factWidths, pillWidths;

    static BreedHorseCardMeasure of(const BreedHorseCardData &data, double scale);
};

// Where every part of an animal card goes for a width and a text scale; the
// list asks it for row heights, the painter for positions, the click handler
// for the glossary link. Coordinates are relative to the card's top-left.
class BreedHorseCardLayout
{
public:
    static constexpr int kOuterGap = 8; // space between cards

    BreedHorseCardLayout(const BreedHorseCardData &data, int width, double scale);
    BreedHorseCardLayout(const BreedHorseCardData &data, const BreedHorseCardMeasure &measure, int width, double scale);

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

    QFont nameFont() const { return nameFont(m_scale); }
    QFont subLineFont() const { return subLineFont(m_scale); }
    QFont chipFont() const { return chipFont(m_scale); }
    QFont factLabelFont() const { return factLabelFont(m_scale); }
    QFont factValueFont() const { return factValueFont(m_scale); }
    static QFont nameFont(double scale);
    static QFont subLineFont(double scale);
    static QFont chipFont(double scale);
    static QFont factLabelFont(double scale);
    static QFont factValueFont(double scale);

private:
    double m_scale;
    int m_height = 0;
    QRect m_card, m_sexMark, m_name, m_subLine, m_chevron, m_link;
    std::vector<QRect> m_badges, m_facts, m_pills;
};

} // namespace sorvane
