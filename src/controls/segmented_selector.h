#pragma once

#include "controls/live.h"
#include "theme/icons.h"

#include <QWidget>

#include <vector>

namespace sorvane {

class HoverTracker;

// How a segmented selector shares its width and sets an icon before a text.
struct SegmentStyle
{
    // Every segment as wide as the others, else each in proportion to its content.
    bool equalShares = false;
    // The icon's side in pixels at text scale 1; 0: as tall as the text line.
    int iconSize = 16;
    int iconGap = 6;
    // How far below the segment's middle the icon sits.
    double iconDrop = 0.5;
    // The room above and below the content, together.
    int verticalPadding = 16;
    // Letters drawn as typed: the typeface's contextual alternates would turn
    // the "x" of "1 x 1" into a multiplication sign.
    bool literalLetters = false;
    // The selected segment's icon drawn solid.
    bool fillSelectedIcon = true;

    // The compact look of a choice inside a screen (the default).
    static SegmentStyle compact() { return {}; }
    // The full-width switch between two views: equal halves, icons as tall as the text.
    static SegmentStyle viewSwitch()
    {
        return {.equalShares = true,
                .iconSize = 0,
                .iconGap = 8,
                .iconDrop = 1.0,
                .verticalPadding = 18,
                .literalLetters = true,
                .fillSelectedIcon = false};
    }
};

// A row of mutually exclusive segments, exactly one of them selected, each a
// text that follows the language, optionally after an icon.
class SegmentedSelector : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedSelector(const UiEnvironment &env, QWidget *parent = nullptr,
                               SegmentStyle style = SegmentStyle::compact());

    // The segments' texts, which follow the language, each optionally after an icon.
    void setSegments(std::vector<live::TextSource> labels, std::vector<Icon> icons = {});
    QStringList segments() const { return m_labels; }
    void setSelected(int index);
    int selected() const { return m_selected; }
    int count() const { return int(m_labels.size()); }
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;
    // Segments that cannot be chosen are skipped by the arrow keys.
    virtual bool isSegmentEnabled(int) const { return true; }

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Left and Right choose the neighbouring segment, Home and End the first and
    // last; Space and Enter go on to the next one (round), like a switch.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont segmentFont(bool selected) const;
    // The next segment that can be chosen from index in direction step (±1), or -1.
    int enabledFrom(int index, int step, bool wrap) const;
    int segmentAt(const QPoint &point) const;
    void updateAccessibleName();
    // The width of a segment's content: its icon and its text.
    int contentWidth(int index, const QFontMetrics &fm) const;
    // The side of an icon beside text of these metrics.
    int iconSize(const QFontMetrics &fm) const;
    // The part of the width a segment takes: its content's, or the widest one's.
    int shareWidth(int index, const QFontMetrics &fm) const;
    void retranslate();

    UiEnvironment m_env;
    SegmentStyle m_style;
    std::vector<live::TextSource> m_sources;
    std::vector<Icon> m_icons;
    QStringList m_labels;
    int m_selected = 0;
    HoverTracker *m_hover = nullptr;
};

} // namespace sorvane
