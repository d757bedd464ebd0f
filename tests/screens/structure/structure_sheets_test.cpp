/*
 * Tests the two bottom sheets of the structure screen and the row layout of the animal list. The
 * display sheet and the plot work on one shared state: a slider, switch or check box in the sheet
 * changes the state, the plot's painter follows, and a change made elsewhere comes back to the
 * sheet. The tests therefore act on one side and read the other. The info sheet only presents a
 * Structure, so it is built directly from one, without a screen.
 */
#include "controls/bottom_sheet.h"
#include "controls/toggle_switch.h"
#include "models/structure.h"
#include "screens/structure/display_animal_model.h"
#include "screens/structure/display_row_layout.h"
#include "screens/structure/structure_display_sheet.h"
#include "screens/structure/structure_fixture.h"
#include "screens/structure/structure_info_sheet.h"
#include "screens/structure/structure_plot.h"
#include "screens/structure/structure_state.h"
#include "screens/structure/structure_screen.h"
#include "support/gtest_qt_printers.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The screen with its display sheet open.
struct SheetFixture
{
    // The navigator records the sheet instead of showing it, so the fixture takes the last one and
    // shows it itself. Both casts may give null, which is why the tests check content before they
    // use it.
    SheetFixture()
        : ui(test::withStructure())
        , screen(ui.context)
    {
        ui.locale.setLanguage(Language::en);
        screen.resize(1000, 760);
        screen.openDisplaySheet();
        sheet = qobject_cast<BottomSheet *>(ui.navigator.sheets.back().data());
        content = sheet ? qobject_cast<StructureDisplaySheet *>(sheet->content()) : nullptr;
        if (sheet)
            sheet->show();
        test::processEvents();
    }

    template<typename T>
    T *find(const char *name) const
    {
        return content->findChild<T *>(QLatin1StringView(name));
    }
    // Reads the rows through the model's roles, as the list view does, in the current order and
    // under the current search.
    QStringList rows() const
    {
        QStringList out;
        DisplayAnimalModel *model = content->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            out << index.data().toString()
                    + (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked
                           ? QString()
                           : QStringLiteral(" (off)"));
        }
        return out;
    }

    // The screen uses ui.context, so ui has to be declared before it and outlive it.
    test::UiFixture ui;
    StructureScreen screen;
    BottomSheet *sheet = nullptr;
    StructureDisplaySheet *content = nullptr;
};

TEST(StructureDisplaySheet, SlidersAndSwitchApplyAtOnceToThePlot)
{
    SheetFixture f;
    ASSERT_NE(f.content, nullptr);
    // The fixture's window height of 700 gives 525; two pixels either way are allowed.
    EXPECT_NEAR(f.sheet->panelHeight(), 700 * 0.75, 2) << "three quarters of the window high";
    // Both sliders work in tenths because QSlider holds only whole numbers: 20 to 120 stands for
    // dot sizes 2 to 12, and 70 to 200 for name sizes 7 to 20.
    auto *pointSlider = f.find<QSlider>("pointSizeSlider");
    auto *nameSlider = f.find<QSlider>("nameSizeSlider");
    EXPECT_EQ(pointSlider->minimum(), 20);
    EXPECT_EQ(pointSlider->maximum(), 120);
    EXPECT_EQ(pointSlider->value(), 50);
    EXPECT_EQ(nameSlider->minimum(), 70);
    EXPECT_EQ(nameSlider->maximum(), 200);
    EXPECT_EQ(nameSlider->value(), 100);

    // 87 is 8.7 for the painter, unrounded, while the label beside the slider rounds it to 9.
    pointSlider->setValue(87);
    EXPECT_DOUBLE_EQ(f.screen.plot()->painter().pointSize, 8.7);
    QStringList shown;
    for (QLabel *label : f.content->findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("9"))) << "the size is shown without decimals";
    nameSlider->setValue(140);
    EXPECT_DOUBLE_EQ(f.screen.plot()->painter().nameSize, 14);

    auto *names = f.find<ToggleSwitch>("namesSwitch");
    EXPECT_TRUE(names->isChecked());
    QTest::mouseClick(names, Qt::LeftButton);
    EXPECT_FALSE(f.screen.plot()->painter().showNames);
    EXPECT_FALSE(nameSlider->isEnabled()) << "the name size waits while names are off";
    // Set on the state and not through the switch, to test the way back into the sheet.
    f.screen.state()->setShowNames(true);
    EXPECT_TRUE(names->isChecked()) << "the sheet follows changes made elsewhere";
    EXPECT_TRUE(nameSlider->isEnabled());
}

TEST(StructureDisplaySheet, AllNoneSearchAndCheckBoxesHideAnimalsOneByOne)
{
    SheetFixture f;
    ASSERT_NE(f.content, nullptr);
    // Watches the model for the whole test and aborts as soon as its signals and its rows
    // disagree, for example during a search.
    QAbstractItemModelTester tester(f.content->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto *count = f.find<QLabel>("animalsShownCount");
    EXPECT_EQ(count->text(), u"Animals shown: 6 of 6");
    EXPECT_EQ(f.rows(), (QStringList{"alba", "Brisa", "Fantasma", "Pampa Alta", "Tordillo", "Zorro"}))
        << "sorted by lower-cased name";
    // A row gives only sex and birth year; level and coat are left out.
    EXPECT_EQ(f.content->model()->index(0).data(DisplayAnimalModel::FactsRole).toString(), u"F · 2019");
    EXPECT_EQ(f.content->model()->index(1).data(DisplayAnimalModel::FactsRole).toString(), u"")
        << "neither sex nor birth year";

    QTest::mouseClick(f.find<QPushButton>("hideAllAnimals"), Qt::LeftButton);
    EXPECT_EQ(count->text(), u"Animals shown: 0 of 6");
    EXPECT_TRUE(f.screen.plot()->painter().drawn.empty());
    EXPECT_EQ(f.screen.exportRequest().painter.drawn.size(), 6u) << "the picture still holds every animal";
    EXPECT_EQ(f.rows().first(), u"alba (off)");

    // Three animals are male, so three dots remain in the plot, although "show all" has cleared
    // every single animal's hiding. The two filters do not touch each other.
    f.screen.state()->setLevelHidden(QStringLiteral("M"), true);
    QTest::mouseClick(f.find<QPushButton>("showAllAnimals"), Qt::LeftButton);
    EXPECT_EQ(count->text(), u"Animals shown: 6 of 6") << "the count ignores hidden levels";
    EXPECT_EQ(f.screen.plot()->painter().drawn.size(), 3u);

    auto *search = f.find<QLineEdit>("animalSearch");
    EXPECT_EQ(search->placeholderText(), u"Search a horse");
    search->setText(QStringLiteral("  ZZ"));
    EXPECT_TRUE(f.rows().isEmpty());
    // Blanks around the text are ignored, as is case, and a match may lie anywhere in the name, as
    // in "Pampa Alta".
    search->setText(QStringLiteral("  AL "));
    EXPECT_EQ(f.rows(), (QStringList{"alba", "Pampa Alta"}));

    // The list needs a size of its own so that the second row has a visible rectangle to click.
    QListView *list = f.content->list();
    list->resize(600, 300);
    const QRect second = list->visualRect(f.content->model()->index(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    // Row 1 of the filtered list is Pampa Alta; without the search it would be Brisa. The click
    // must reach the animal shown and not the one at that place in the full list.
    EXPECT_EQ(f.rows(), (QStringList{"alba", "Pampa Alta (off)"}));
    EXPECT_TRUE(f.screen.state()->filter().isAnimalHidden(QStringLiteral("pampa_alta")));
    // The count covers all six animals, not just the two that match the search.
    EXPECT_EQ(count->text(), u"Animals shown: 5 of 6");

    f.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(count->text(), u"Animales mostrados: 5 de 6");
    EXPECT_EQ(search->placeholderText(), u"Buscar un caballo");

    // The search ends with the sheet; a new sheet lists everyone again.
    f.sheet->dismiss();
    test::processEvents();
    f.screen.openDisplaySheet();
    auto *again = qobject_cast<StructureDisplaySheet *>(
        qobject_cast<BottomSheet *>(f.ui.navigator.sheets.back().data())->content());
    // Pampa Alta was hidden above and still has a row, since hiding only unticks it.
    EXPECT_EQ(again->model()->rowCount(), 6);
}

TEST(DisplayRowLayout, PartsStayInsideTheRowAndGrowWithTheTextScale)
{
    const DisplayRowLayout normal(400, 1.0);
    const DisplayRowLayout large(400, 1.3);
    // Narrower than any real row needs to be, to show that the name keeps some width even then.
    const DisplayRowLayout narrow(60, 1.0);
    EXPECT_LT(normal.height(), large.height());
    for (const DisplayRowLayout *layout : {&normal, &large, &narrow}) {
        const QRect row(0, 0, 400, layout->height());
        EXPECT_TRUE(row.contains(layout->checkBox()));
        EXPECT_TRUE(row.contains(layout->facts()));
        // The check box stands left of the name, and the facts lie below the name without
        // overlapping it.
        EXPECT_LT(layout->checkBox().right(), layout->name().left());
        EXPECT_LE(layout->name().bottom(), layout->facts().top());
        EXPECT_GT(layout->name().width(), 0);
    }
}

TEST(StructureInfoSheet, ExplainsTheChartWithTheFlatSpectrumCautionAndProvenance)
{
    test::UiFixture ui(test::withStructure());
    ui.locale.setLanguage(Language::en);
    const Structure &flat = ui.repository->structure();
    StructureInfoSheet sheet(ui.context.env(), flat);
    // A missing label gives a text that no check expects, so the test fails there instead of
    // crashing on null.
    const auto text = [&](const char *name) {
        auto *label = sheet.findChild<QLabel *>(QLatin1StringView(name));
        return label ? label->text() : QStringLiteral("<none>");
    };
    EXPECT_TRUE(text("readingDots").startsWith(u"Each dot is one genotyped animal"));
    EXPECT_TRUE(text("readingPercentages").startsWith(u"The percentage on each axis"));
    EXPECT_TRUE(text("readingNotRelatedness").startsWith(u"This is NOT a relatedness measure."));
    EXPECT_TRUE(text("readingFlatSpectrum").startsWith(u"In this dataset the components"));
    EXPECT_EQ(text("provenanceMethod"), u"PC-AiR on 12 000 markers");
    EXPECT_EQ(text("provenanceCohort"), u"Cohort: Polo 2024 (all) · 6 genotyped animals");
    // File, script version and date are joined in this order, which is not the order in the JSON.
    EXPECT_EQ(text("provenanceSource"), u"herd.eigenvec · 2.1 · 2024-05-01");
    ui.locale.setLanguage(Language::es);
    EXPECT_TRUE(text("readingDots").startsWith(u"Cada punto es un animal genotipado"));
    EXPECT_EQ(text("provenanceCohort"), u"Cohorte: Polo 2024 (all) · 6 animales genotipados");

    // A copy, so the repository's structure and the first sheet stay as they are.
    Structure plain = flat;
    plain.flatSpectrum = false;
    plain.txt.reset();
    plain.generatedAt.reset();
    StructureInfoSheet other(ui.context.env(), plain);
    EXPECT_EQ(other.findChild<QLabel *>(QStringLiteral("readingFlatSpectrum")), nullptr);
    // Missing parts leave empty places between the separators, while the flat spectrum label is
    // not built at all.
    EXPECT_EQ(other.findChild<QLabel *>(QStringLiteral("provenanceSource"))->text(), u" · 2.1 · ");
}

} // namespace
} // namespace sorvane
