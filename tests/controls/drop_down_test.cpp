/*
 * Checks that a DropDown told to follow its items is as wide as a plain QComboBox that adjusts to
 * its contents, and that its popup is not built before it is first opened. The first test drives
 * both boxes through one list of changes and compares them after each step. The second sets a font
 * before the popup exists and another after it. Both count popups with the same helper.
 */
#include "controls/drop_down.h"
#include "support/ui_fixture.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sorvane {
namespace {

// Counts direct children that are windows of their own, which is what a combo box's popup
// container is; plain child widgets do not count.
int popupsOf(const QWidget &box)
{
    int popups = 0;
    for (const QWidget *child : box.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        popups += child->isWindow() ? 1 : 0;
    return popups;
}

TEST(DropDown, WidthFollowingItemsIsTheToolkitsFitToContentsAsItemsAndFontChange)
{
    test::UiFixture ui;
    // Each in a row of its own, left-aligned, so that its laid-out width is its size hint.
    QWidget ourRow;
    auto *ours = new DropDown(&ourRow);
    ours->setWidthFollowsItems();
    (new QHBoxLayout(&ourRow))->addWidget(ours, 0, Qt::AlignLeft);
    QWidget toolkitRow;
    auto *toolkit = new QComboBox(&toolkitRow);
    toolkit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    (new QHBoxLayout(&toolkitRow))->addWidget(toolkit, 0, Qt::AlignLeft);
    for (QWidget *row : {&ourRow, &toolkitRow}) {
        row->resize(900, 60);
        row->show();
    }
    test::processEvents();

    const struct
    {
        const char *what;
        std::function<void(QComboBox &)> change;
    } steps[] = {
        {"no items", [](QComboBox &) {}},
        {"two items",
         [](QComboBox &b) {
             b.addItems({QStringLiteral("Uno"), QStringLiteral("Desempeño")});
         }},
        {"a longer item", [](QComboBox &b) { b.addItem(QStringLiteral("Promedio de hándicap de la progenie")); }},
        {"the longest renamed short", [](QComboBox &b) { b.setItemText(2, QStringLiteral("Corto")); }},
        {"an item removed", [](QComboBox &b) { b.removeItem(1); }},
        {"a larger font",
         [](QComboBox &b) {
             QFont font = b.font();
             font.setPixelSize(23);
             b.setFont(font);
         }},
        {"cleared", [](QComboBox &b) { b.clear(); }},
    };
    // The steps build on one another, so their order matters: item 2 can be renamed only because
    // the step before added it as the third item.
    for (const auto &step : steps) {
        step.change(*ours);
        step.change(*toolkit);
        test::processEvents();
        EXPECT_EQ(ours->sizeHint(), toolkit->sizeHint()) << step.what;
        EXPECT_EQ(ours->width(), std::max(ours->sizeHint().width(), ours->minimumSizeHint().width()))
            << step.what << ": the row lays it out anew";
    }
    EXPECT_EQ(popupsOf(*ours), 0) << "nothing made its popup";
}

TEST(DropDown, MakesItsPopupWhenFirstOpenedWithTheFontItHasThen)
{
    test::UiFixture ui;
    DropDown box;
    box.setWidthFollowsItems();
    box.addItems({QStringLiteral("Desempeño"), QStringLiteral("Progenie")});
    QFont font = box.font();
    font.setPixelSize(19);
    box.setFont(font);
    box.show();
    test::processEvents();
    EXPECT_EQ(popupsOf(box), 0);

    box.showPopup();
    ASSERT_EQ(popupsOf(box), 1);
    // QComboBox::view() itself builds the container when there is none, so it must not be called
    // before the popups have been counted.
    QWidget *popup = box.view()->parentWidget();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->font().pixelSize(), 19) << "the font set before the popup existed";
    EXPECT_EQ(box.view()->model()->rowCount(), 2);
    box.hidePopup();

    font.setPixelSize(25);
    box.setFont(font);
    EXPECT_EQ(popup->font().pixelSize(), 25) << "a later font reaches the popup at once";
}

} // namespace
} // namespace sorvane
