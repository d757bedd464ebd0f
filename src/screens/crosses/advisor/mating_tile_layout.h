#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <vector>

namespace sorvane {

struct MatingTileData;

// The fonts of a tile at one text scale, with their metrics: made once per
// scale, since making fonts costs more than laying a tile out.
struct MatingTileFonts
{
    explicit MatingTileFonts(double scale);

    double scale;
    QFont position, name, value, chip, label, detailValue, reason;
    QFontMetrics positionFm, nameFm, valueFm, chipFm, labelFm, detailValueFm, reasonFm;
};

// Where every part of a candidate's tile goes for a width and a text scale;
// the list asks it for row heights and the painter for positions.
// Coordinates are relative to the row's top-left.
class MatingTileLayout
{
public:
    static constexpr int kOuterGap = 8; // space under each tile

    struct DetailLine
    {
        QRect label;
        QRect help; // empty without a help icon
        QRect value;
    };

    MatingTileLayout(const MatingTileData &data, int width, const MatingTileFonts &fonts);

    int height() const { return m_height; }
    QRect card() const { return m_card; }
    QRect position() const { return m_position; }
    QRect name() const { return m_name; }
    QRect value() const { return m_value; }
    QRect bar() const { return m_bar; }
    // One rectangle per chip, in order.
    const std::vector<QRect> &chips() const { return m_chips; }
    // The MSTN bar after the chips; empty when the tile has none.
    QRect mstnBar() const { return m_mstnBar; }
    // The rule above the details; empty when closed.
    QRect divider() const { return m_divider; }
    const std::vector<DetailLine> &details() const { return m_details; }
    const std::vector<QRect> &reasons() const { return m_reasons; }
    // The help icon under a point, as an index into the details, or -1.
    int helpAt(const QPoint &point) const;

    const MatingTileFonts &fonts() const { return m_fonts; }
    // The width of a chip's mark (icon) and the gap after it.
    int chipMarkWidth() const { return m_fonts.chipFm.height(); }

private:
    const MatingTileFonts &m_fonts;
    int m_height = 0;
    QRect m_card, m_position, m_name, m_value, m_bar, m_mstnBar, m_divider;
    std::vector<QRect> m_chips;
    std::vector<DetailLine> m_details;
    std::vector<QRect> m_reasons;
};

// The rows around the tiles: the header (counts over a smaller note), the
// herd note (an icon before a paragraph) and the block of candidates without
// a value (a title over the names).
class MatingTextRowLayout
{
public:
    static constexpr int kOuterGap = 8;

    // icon: the paragraph starts after an information icon.
    MatingTextRowLayout(const QString &title, const QString &text, bool icon, const QFont &titleFont,
                        const QFont &textFont, int width, double scale);

    int height() const { return m_height; }
    QRect icon() const { return m_icon; }
    QRect title() const { return m_title; }
    QRect text() const { return m_text; }

private:
    int m_height = 0;
    QRect m_icon, m_title, m_text;
};

} // namespace sorvane
