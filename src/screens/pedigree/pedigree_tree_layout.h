#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace sorvane {

// Where everything of the five-column pedigree chart goes, apart from painting
// it: the animal in column 0, its parents, grandparents, great-grandparents
// and great-great-grandparents in columns 1 to 4, each box exactly as high as
// the two boxes of its parents beside it. Slot s (1–31) lies in column
// floor(log2 s). Coordinates are relative to the chart's top-left.
class PedigreeTreeLayout
{
public:
    static constexpr int kColumns = 5;
    static constexpr int kMinColumnWidth = 132;
    static constexpr int kHeadingHeight = 26;
    static constexpr int kBoxesHeight = 768;
    static constexpr int kChartHeight = kHeadingHeight + kBoxesHeight;
    // Room between two columns for the brackets that join a box to its parents.
    static constexpr int kColumnGap = 14;
    // Room between two boxes of a column.
    static constexpr int kRowGap = 4;

    // The chart for an available width: columns of max(width / 5, 132), the
    // least width growing with a text scale above 1.
    PedigreeTreeLayout(int availableWidth, double textScale);
    static int minColumnWidth(double textScale);

    int columnWidth() const { return m_columnWidth; }
    QSize chartSize() const { return {kColumns * m_columnWidth, kChartHeight}; }
    double textScale() const { return m_scale; }

    static int columnOf(int slot);
    QRect heading(int column) const;
    // The slot's whole share of its column.
    QRect cell(int slot) const;
    // The box drawn in the cell.
    QRect box(int slot) const;
    // The slot whose box holds the point, or -1.
    int slotAt(QPoint point) const;

    // The bracket from a box (slots 1–15) to its two parents' boxes: from the
    // middle of its right edge to the spine, along the spine from the sire's
    // middle to the dam's, and on to the left edges of both.
    struct Bracket
    {
        QPoint child;
        int spineX;
        QPoint sire;
        QPoint dam;
    };
    Bracket bracket(int slot) const;

    // Text of each column: name size 20, 15, 13, 12, 11 (before the text
    // scale), at most 3 lines in columns 0–2 and 1 line in columns 3–4.
    static double nameSize(int column);
    static int nameLineLimit(int column);
    QFont nameFont(int column) const;
    QFont infoFont(int column) const;
    QFont headingFont() const;
    // How the fonts above pick glyphs. A PDF wants QFont::PreferNoShaping: the
    // typeface's contextual alternates (a "×" for the "x" between digits, a
    // raised "/" between capitals) have no character behind them, and a
    // reader copying the text would get spaces.
    void setStyleStrategy(QFont::StyleStrategy strategy) { m_styleStrategy = strategy; }
    // Marker diameters: 18 after a name in columns 0–2, 14 in 3–4; 12 for
    // the markers of crosses behind an outermost box. All follow the text scale.
    double markerDiameter(int column) const;
    double beyondDiameter() const;

    // The inside of one box laid out: name lines (cut with an ellipsis past the
    // column's line limit; a line break in the name starts a new line), the
    // marker after the name, the information line(s) and the beyond-markers
    // after the last of them. The block sits centred in the box, or at its top
    // when it is taller than the box.
    struct BoxText
    {
        QStringList nameLines;
        std::vector<QRectF> nameLineRects;
        QRectF marker; // empty without a marker
        QStringList infoLines; // the last one cut to leave room for the beyond-markers
        std::vector<QRectF> infoLineRects;
        std::vector<QRectF> beyond;
        bool nameCut = false;
    };
    BoxText layoutBox(int slot, const QString &name, bool withMarker, const QString &info, int beyondCount,
                      int infoLineLimit = 1) const;
    // The inner edges of a box's text: after the marker stripe on the left.
    static constexpr int kTextLeft = 10;
    static constexpr int kTextRight = 6;

private:
    QFont withStrategy(QFont font) const;

    int m_columnWidth;
    double m_scale;
    QFont::StyleStrategy m_styleStrategy = QFont::PreferDefault;
};

} // namespace sorvane
