/*
 * Holds the chip that draws its own texts to the look of one built from label widgets, pixel by
 * pixel. Both are made from the same list of texts, with the same roles, weights and colours, so a
 * difference can come only from layout or drawing. For each case the two share a host, follow a
 * change of text scale, have to ask for the same sizes and are then given the same size and
 * compared as images, with and without hover.
 */
#include "controls/elided_label.h"
#include "controls/ui_helpers.h"
#include "models/palette.h"
#include "screens/profile/relative_chip.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "theme/colors.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Describes one text of a chip; both builders read it, which keeps the two chips alike.
struct ChipText
{
    QString name;
    QString text;
    typography::Role role;
    // Empty when the text asks for no weight of its own besides its role.
    std::optional<int> weight;
    quint32 argb;
    // True for a text that may be cut with an ellipsis when the chip is too narrow.
    bool elides;
};

// Only the name may shrink; the class code and the parent mark keep their width, so a narrow chip
// has to take all the missing space from the name.
const std::vector<ChipText> kSibling{
    {"siblingName", QStringLiteral("♀ Brisa del Campo Alto"), typography::Role::bodySmall, QFont::DemiBold,
     palette::tcNameBlue, true},
    {"classCode", "CL", typography::Role::tiny, std::nullopt, palette::good, false},
    {"sharedParent", QStringLiteral("♂="), typography::Role::tiny, std::nullopt, palette::secondary, false},
};

// Both builders start here, so ground and outline are the same in the two pictures.
RelativeChip *newChip(QWidget *parent)
{
    return new RelativeChip(QStringLiteral("Brisa"), palette::qt(palette::plainChipGround),
                            palette::qt(palette::outline), parent);
}

// The chip its texts drawn by the chip.
RelativeChip *drawnChip(const UiEnvironment &env, const std::vector<ChipText> &texts, QWidget *parent)
{
    RelativeChip *chip = newChip(parent);
    for (const ChipText &t : texts)
        chip->addText(env, t.name, t.text, t.role, t.weight, t.argb, t.elides);
    return chip;
}

// The same chip with a label widget for each text, as a label draws it.
RelativeChip *labelledChip(const UiEnvironment &env, const std::vector<ChipText> &texts, QWidget *parent)
{
    RelativeChip *chip = newChip(parent);
    for (const ChipText &t : texts) {
        QLabel *label = t.elides ? new ElidedLabel(t.text, chip) : ui::label(env, t.text, t.role, chip);
        // An ElidedLabel has no role until this call. For the other labels the role is already set
        // and the call adds the weight.
        ui::setRole(label, env, t.role, t.weight);
        ui::setTextColor(label, t.argb);
        label->setObjectName(t.name);
        chip->addWidget(label);
    }
    return chip;
}

// grab() renders the widget together with its children, so the labels of the second chip are in
// the picture too.
QImage picture(RelativeChip *chip)
{
    return chip->grab().toImage();
}

TEST(RelativeChip, DrawsItsTextsAsLabelsWouldAtEveryWidthAndTextScale)
{
    const struct
    {
        const char *what;
        std::vector<ChipText> texts;
        int width; // 0: as wide as it asks
        double scale;
    } cases[] = {
        {"natural width", kSibling, 0, 1.0},
        {"name shortened", kSibling, 150, 1.0},
        {"narrower than its least", kSibling, 40, 1.0},
        {"larger text", kSibling, 0, 1.3},
        {"larger text, shortened", kSibling, 170, 1.3},
        {"a name alone", {kSibling[0]}, 0, 1.0},
        {"a name shorter than the ellipsis",
         {{"offspringName", "Al", typography::Role::bodySmall, std::nullopt, palette::secondary, true}},
         0,
         1.0},
    };
    for (const auto &c : cases) {
        // A new fixture for each case, so that a text scale set by one does not reach the next.
        test::UiFixture ui;
        const UiEnvironment env = ui.context.env();
        QWidget host;
        host.resize(600, 200);
        RelativeChip *drawn = drawnChip(env, c.texts, &host);
        RelativeChip *labelled = labelledChip(env, c.texts, &host);
        host.show();
        // Changed once the chips exist: both follow the scale in place.
        ui.textScale.setValue(c.scale);
        test::processEvents();
        // Assertions, because the size used below comes from the drawn chip and is forced on both;
        // if the hints differed, the pictures would compare little.
        ASSERT_EQ(drawn->sizeHint(), labelled->sizeHint()) << c.what;
        ASSERT_EQ(drawn->minimumSizeHint(), labelled->minimumSizeHint()) << c.what;
        // The host has no layout, so a chip can be made narrower than its minimum hint, as the
        // case with 40 needs.
        const QSize size(c.width ? c.width : drawn->sizeHint().width(), drawn->sizeHint().height());
        drawn->setGeometry(QRect(QPoint(0, 0), size));
        labelled->setGeometry(QRect(QPoint(0, 100), size));
        test::processEvents();
        for (const bool hovered : {false, true}) {
            // Qt keeps the hover state in this attribute, so setting it by hand gives the hovered
            // look without moving a pointer.
            drawn->setAttribute(Qt::WA_UnderMouse, hovered);
            labelled->setAttribute(Qt::WA_UnderMouse, hovered);
            EXPECT_EQ(picture(drawn), picture(labelled)) << c.what << (hovered ? ", under the pointer" : "");
        }
    }
}

} // namespace
} // namespace sorvane
