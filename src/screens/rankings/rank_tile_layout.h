#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

#include <vector>

namespace sorvane {

struct RankTileData;

// Where every part of a rank tile goes for a width, a text scale and the
// expanded state; the list asks it for row heights, the painter for positions
// and the click handler for what lies under the pointer. Coordinates are
// relative to the tile's top-left.
class RankTileLayout
{
public:
    static constexpr int kOuterGap = 8; // space between tiles

    // A breakdown chip: its box, the label and value inside it, and the add icon of an unknown animal.
    struct ChipBoxes
    {
        QRect box;
        QRect label;
        QRect value;
        QRect addIcon; // empty unless the chip offers the animal for the analysis cart
        bool link = false; // the whole chip opens the animal it names
    };

    enum class Part { none, header, name, expand, link, add, openProfile };
    struct Hit
    {
        Part part = Part::none;
        int chip = -1; // for link and add
    };

    RankTileLayout(const RankTileData &data, int width, double scale, bool expanded);

    // The height of a collapsed tile's row; it depends only on whether the tile
    // has a span line and a sample size, so long lists are laid out without
    // working out their tiles.
    static int collapsedHeight(bool hasSpan, bool hasSample, double scale);

    int height() const { return m_height; } // the row, the gap below the tile included
    QRect tile() const { return m_tile; }
    QRect header() const { return m_header; }
    QRect rankBadge() const { return m_rankBadge; }
    QRect sexSign() const { return m_sexSign; }
    QRect name() const { return m_name; }
    const std::vector<QRect> &badges() const { return m_badges; } // those that fit, in order
    QRect span() const { return m_span; }
    QRect bar() const { return m_bar; }
    QRect value() const { return m_value; }
    QRect sample() const { return m_sample; }
    QRect expandButton() const { return m_expand; }
    // The breakdown panel; empty when collapsed.
    QRect panel() const { return m_panel; }
    const std::vector<ChipBoxes> &chips() const { return m_chips; }
    QRect barRelative() const { return m_barRelative; }
    QRect openProfile() const { return m_openProfile; }
    QRect openProfileIcon() const { return m_openProfileIcon; }

    Hit hitAt(QPoint point) const;

    QFont rankFont(double pixelSize) const;
    QFont nameFont() const;
    QFont badgeFont() const;
    QFont spanFont() const;
    QFont valueFont() const;
    QFont sampleFont() const;
    QFont chipLabelFont() const;
    QFont chipValueFont() const;
    QFont noteFont() const;
    QFont buttonFont() const;
    // The space between a chip's label and its value.
    static QString chipGap();
    // The width text takes in a font, with room to spare for rounding.
    static int textWidth(const QFont &font, const QString &text);
    // The width of a badge with its text and icon.
    int badgeWidth(const QString &text, bool hasIcon) const;
    int badgeIconSize() const;

private:
    void layoutHeader(const RankTileData &data, int width, bool hasSpan, bool hasSample);
    void layoutPanel(const RankTileData &data, int width);

    double m_scale;
    int m_height = 0;
    QRect m_tile, m_header, m_rankBadge, m_sexSign, m_name, m_span, m_bar, m_value, m_sample, m_expand;
    std::vector<QRect> m_badges;
    QRect m_panel, m_barRelative, m_openProfile, m_openProfileIcon;
    std::vector<ChipBoxes> m_chips;
};

} // namespace sorvane
