/*
 * Checks pointer tracking and segment layout on real widgets. Synthetic mouse and leave events go
 * straight to a plain widget, and the tracker attached to it must turn them into a current part
 * and one callback per change. The selector is judged by its geometry: labels become segments, the
 * widget is resized, and the segment rectangles are read back. Segments and size have to be set
 * before the rectangles are read.
 */
#include "controls/hover_tracker.h"
#include "controls/segmented_selector.h"
#include "l10n/text.h"
#include "support/ui_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace sorvane {
namespace {

// sendEvent delivers at once, so the tracker has reacted by the time this returns; no event loop
// has to run.
void moveTo(QWidget &widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(HoverTracker, FollowsThePointerFromPartToPartAndReportsOnlyChanges)
{
    test::UiFixture ui;
    QWidget widget;
    widget.resize(300, 40);
    // Two parts with a gap between them: [0, 100) and [200, 300).
    const auto partAt = [](const QPoint &p) { return p.x() < 100 ? 0 : p.x() >= 200 ? 1 : -1; };
    std::vector<int> reported;
    HoverTracker tracker(&widget, partAt, [&reported](int part) { reported.push_back(part); });
    EXPECT_TRUE(widget.hasMouseTracking());
    EXPECT_EQ(tracker.hovered(), -1);

    struct Step
    {
        QPoint at;
        int hovered;
    };
    // Positions 10 and 90 both fall in part 0, so the second adds no report; 150 lies in the gap
    // and gives -1, and 250 gives part 1.
    for (const Step &step : {Step{{10, 10}, 0}, Step{{90, 30}, 0}, Step{{150, 10}, -1}, Step{{250, 10}, 1}}) {
        moveTo(widget, step.at);
        EXPECT_EQ(tracker.hovered(), step.hovered) << step.at.x();
    }
    leave(widget);
    EXPECT_EQ(tracker.hovered(), -1);
    leave(widget);
    EXPECT_EQ(reported, (std::vector<int>{0, -1, 1, -1})) << "a move within a part or a second leave is no change";
}

std::vector<live::TextSource> labels(const std::vector<const char16_t *> &texts)
{
    std::vector<live::TextSource> sources;
    for (const char16_t *text : texts)
        sources.emplace_back(Text{text, text});
    return sources;
}

TEST(SegmentedSelector, TheViewSwitchSharesItsWidthEquallyWhateverTheLabels)
{
    test::UiFixture ui;
    struct Case
    {
        std::vector<const char16_t *> texts;
        int width;
    };
    for (const Case &c : {Case{{u"A", u"A much longer label"}, 301}, Case{{u"One", u"Two", u"Three"}, 400},
                          Case{{u"Left", u"Right"}, 800}}) {
        SegmentedSelector selector(ui.context.env(), nullptr, SegmentStyle::viewSwitch());
        selector.setSegments(labels(c.texts), std::vector<Icon>(c.texts.size(), Icon::tune));
        selector.resize(c.width, selector.sizeHint().height());
        int x = 0;
        for (int i = 0; i < selector.count(); ++i) {
            const QRect r = selector.segmentRect(i);
            EXPECT_EQ(r.left(), x) << c.width << " segment " << i << ": the segments touch";
            // Integer division drops the remainder, so a pixel of difference is allowed: 301 / 2
            // is 150, and widths of 150 and 151 both pass.
            EXPECT_LE(std::abs(r.width() - c.width / selector.count()), 1) << c.width << " segment " << i;
            // QRect::right() is left + width - 1, so the next segment starts one further.
            x = r.right() + 1;
        }
        EXPECT_EQ(x, c.width) << "the segments fill the width";
        EXPECT_EQ(selector.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
}

TEST(SegmentedSelector, TheCompactLookGivesTheLongerLabelTheWiderSegment)
{
    test::UiFixture ui;
    SegmentedSelector selector(ui.context.env());
    selector.setSegments(labels({u"A", u"A much longer label"}));
    selector.resize(selector.sizeHint());
    EXPECT_GT(selector.segmentRect(1).width(), 2 * selector.segmentRect(0).width());
    EXPECT_EQ(selector.segmentRect(0).left(), 0);
    EXPECT_NEAR(selector.segmentRect(1).right() + 1, selector.width(), 1);
}

} // namespace
} // namespace sorvane
