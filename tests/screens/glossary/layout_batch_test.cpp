/*
 * Checks that widgets shown and hidden under a LayoutBatch are in their final places as soon as
 * the batch goes out of scope. Column builds a scroll area with nested layouts and wrapping text,
 * where heights depend on widths. One test makes the same changes to two columns, one with a batch
 * and one without, and compares their geometry; the other uses ResizeCount to see how often
 * paragraphs are resized when hidden tiles return. The inner braces matter, since they end the
 * batch before anything is measured.
 */
#include "screens/glossary/layout_batch.h"

#include "support/ui_fixture.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sorvane {
namespace {

// A scrolled column of sections of collapsible tiles, shaped like the glossary's.
struct Column
{
    QScrollArea area;
    // Every Column adds its widgets in the same order, so equal positions in two columns stand for
    // the same widget.
    std::vector<QWidget *> widgets; // every widget below the area's widget, in building order
    // The three lists below share an index: tile t of section s is at 6 * s + t, so "Tile 1.2" is
    // entry 8 of 18.
    std::vector<QWidget *> tiles;
    std::vector<QWidget *> bodies;
    std::vector<QLabel *> paragraphs;

    Column()
    {
        area.setWidgetResizable(true);
        auto *scrolled = new QWidget;
        auto *column = new QVBoxLayout(scrolled);
        for (int s = 0; s < 3; ++s) {
            auto *section = add(new QWidget(scrolled));
            auto *sectionLayout = new QVBoxLayout(section);
            for (int t = 0; t < 6; ++t) {
                auto *tile = add(new QFrame(section));
                auto *tileLayout = new QVBoxLayout(tile);
                tileLayout->addWidget(add(new QLabel(QStringLiteral("Tile %1.%2").arg(s).arg(t), tile)));
                auto *body = add(new QWidget(tile));
                auto *bodyLayout = new QVBoxLayout(body);
                // From 4 repeats for t = 0 to 29 for t = 5, so the tiles of a section need
                // different heights.
                auto *paragraph = new QLabel(QStringLiteral("A word that wraps. ").repeated(4 + 5 * t), body);
                paragraph->setWordWrap(true);
                bodyLayout->addWidget(add(paragraph));
                // Hidden explicitly, so showing the area later leaves the body closed and the tile
                // starts with its title alone.
                body->hide();
                tileLayout->addWidget(body);
                sectionLayout->addWidget(tile);
                tiles.push_back(tile);
                bodies.push_back(body);
                paragraphs.push_back(paragraph);
            }
            column->addWidget(section);
        }
        // Takes up the spare height when the sections are shorter than the area, so they aren't
        // stretched.
        column->addStretch(1);
        area.setWidget(scrolled);
        area.resize(420, 500);
        area.show();
        test::processEvents();
    }

    // Notes the widget and hands it back, so a call can wrap a new expression. The list owns
    // nothing; the widgets go with their Qt parents.
    template<class W>
    W *add(W *widget)
    {
        widgets.push_back(widget);
        return widget;
    }

    // What a search does: some tiles go, the others open.
    void openSomeAndHideOthers()
    {
        // By remainder of i / 4: 0 and 3 are shown open, 1 is hidden although its body is set
        // visible, and 2 is shown closed.
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i]->setVisible(i % 4 != 1);
            bodies[i]->setVisible(i % 4 != 2);
        }
    }
};

// Counts the resize events of some widgets.
struct ResizeCount : QObject
{
    std::vector<QWidget *> watched;
    std::vector<int> counts;

    explicit ResizeCount(const std::vector<QLabel *> &labels)
        : watched(labels.begin(), labels.end())
        , counts(labels.size(), 0)
    {
        for (QWidget *w : watched)
            w->installEventFilter(this);
    }
    bool eventFilter(QObject *watchedObject, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            for (std::size_t i = 0; i < watched.size(); ++i)
                counts[i] += watched[i] == watchedObject;
        }
        // Passes the event on; returning true would keep the resize from the paragraph itself.
        return false;
    }
};

// The geometry of every widget that is shown, in building order.
std::vector<QRect> shownGeometry(const Column &column)
{
    std::vector<QRect> geometry;
    for (QWidget *widget : column.widgets)
        geometry.push_back(widget->isVisibleTo(&column.area) ? widget->geometry() : QRect());
    return geometry;
}

TEST(LayoutBatch, LaysTheColumnOutAsShowingEachWidgetWouldAndAtOnce)
{
    test::UiFixture ui;
    Column unbatched;
    unbatched.openSomeAndHideOthers();
    test::processEvents();

    Column batched;
    {
        const LayoutBatch batch(&batched.area);
        batched.openSomeAndHideOthers();
    }
    EXPECT_EQ(shownGeometry(batched), shownGeometry(unbatched)) << "laid out before any event is handled";
    EXPECT_EQ(batched.area.widget()->size(), unbatched.area.widget()->size());
    // A second look after the events shows that no late layout moves anything.
    test::processEvents();
    EXPECT_EQ(shownGeometry(batched), shownGeometry(unbatched));
}

TEST(LayoutBatch, PlacesEachParagraphOnceWhenTilesComeBackOpen)
{
    test::UiFixture ui;
    Column column;
    const auto batched = [&column](const auto &change) {
        {
            const LayoutBatch batch(&column.area);
            change();
        }
        test::processEvents();
    };
    batched([&] {
        for (QWidget *body : column.bodies)
            body->show();
    });
    batched([&] {
        for (std::size_t i = 0; i < column.tiles.size(); ++i)
            column.tiles[i]->setVisible(i % 4 != 1);
    });

    // An outer layout that placed the tiles by their heights from before
    // would squeeze the paragraphs first and give them their room only later.
    ResizeCount resizes(column.paragraphs);
    batched([&] {
        for (QWidget *tile : column.tiles)
            tile->show();
    });
    for (std::size_t i = 0; i < column.paragraphs.size(); ++i) {
        // Zero is allowed, as a paragraph that keeps its size gets no resize event. The height
        // check below makes sure that the size it has is the right one.
        EXPECT_LE(resizes.counts[i], 1) << "paragraph " << i;
        QLabel *paragraph = column.paragraphs[i];
        EXPECT_EQ(paragraph->height(), paragraph->heightForWidth(paragraph->width())) << "paragraph " << i;
    }
}

} // namespace
} // namespace sorvane
