#include "screens/glossary/kept_glyphs.h"

#include "support/ui_fixture.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace sorvane {
namespace {

// A label that keeps its glyphs paints exactly as one that does not, through
// every change that lays its text out again.
TEST(KeptGlyphs, PaintsAsALabelThatShapesAtEveryPaint)
{
    test::UiFixture ui;
    const auto selectable = [](QWidget *parent) {
        auto *label = new QLabel(QStringLiteral("A paragraph long enough to wrap over a few lines of its card. ").repeated(3),
                                 parent);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->resize(300, 160);
        return label;
    };
    QWidget window;
    QLabel *plain = selectable(&window);
    QLabel *kept = selectable(&window);
    kept->move(0, 200);
    KeptGlyphs::keepFor(kept);
    window.resize(320, 400);
    window.show();
    test::processEvents();

    const struct
    {
        const char *change;
        std::function<void(QLabel *)> apply;
    } changes[] = {
        {"first paint", [](QLabel *) {}},
        {"painted again", [](QLabel *label) { label->update(); }},
        {"new text", [](QLabel *label) { label->setText(QStringLiteral("Otro texto, en otra lengua, que corta en otras palabras.")); }},
        {"new font", [](QLabel *label) {
             QFont font = label->font();
             font.setPointSize(font.pointSize() + 3);
             label->setFont(font);
         }},
        {"new width", [](QLabel *label) { label->resize(180, 160); }},
        {"word selected", [](QLabel *label) { QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(30, 8)); }},
    };
    // One label after the other: a click in one takes the focus, and with it
    // the selection, from the other.
    const auto paintedAfter = [](QLabel *label, const std::function<void(QLabel *)> &apply) {
        apply(label);
        test::processEvents();
        return label->grab().toImage();
    };
    for (const auto &change : changes) {
        const QImage expected = paintedAfter(plain, change.apply);
        EXPECT_EQ(paintedAfter(kept, change.apply), expected) << change.change;
    }
    EXPECT_FALSE(kept->selectedText().isEmpty()) << "the text stays selectable";
}

} // namespace
} // namespace sorvane
