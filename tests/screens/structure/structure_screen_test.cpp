/*
 * Drives a whole StructureScreen the way a user would and reads the result back from its widgets,
 * its painter and the recording navigator of the UI fixture. Input arrives as real key, mouse and
 * wheel events, or through the screen's state object where the route does not matter. Filter,
 * zoom, axes and selection all end in the plot's painter, so most checks look there. The export
 * tests run to the exportFinished signal and then inspect the downloads folder and the messages.
 * Dot positions depend on the current zoom and axes and have to be asked for again after either
 * changes.
 */
#include "controls/title_bar.h"
#include "models/structure.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/structure/busy_tool_button.h"
#include "screens/structure/level_chip.h"
#include "screens/structure/selection_card.h"
#include "screens/structure/structure_fixture.h"
#include "screens/structure/structure_plot.h"
#include "screens/structure/structure_state.h"
#include "screens/structure/structure_screen.h"
#include "support/gtest_qt_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <QWheelEvent>

#include <QLineEdit>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The screen on the fixture structure, shown at a fixed size.
struct ScreenFixture
{
    // An empty folder lookup falls back to the platform's folders; tests that write files pass
    // their own, so that nothing lands in the real downloads folder.
    explicit ScreenFixture(const QByteArray &json = test::kStructureJson, FolderLookup folders = {})
        : ui(test::withStructure(json))
        , screen(ui.context, folders ? folders : ExportWriter::platformFolders())
    {
        // The fixed size makes pixel positions repeatable, and the events must run before a test
        // reads them so that the layout has settled.
        screen.resize(1000, 760);
        screen.show();
        test::processEvents();
    }

    // Returns the repository's own object and not a copy, because tests compare its address with
    // the screen's selected(). An unknown id throws, as there is no reference to return.
    const StructurePoint &point(const char *id) const
    {
        for (const StructurePoint &p : ui.repository->structure().points) {
            if (p.id == QLatin1StringView(id))
                return p;
        }
        throw std::runtime_error("no such point");
    }
    // The position under the present view and axes, in plot pixels. The projection is dereferenced
    // directly, so the animal needs a value on both axes.
    QPointF at(const char *id) const { return *screen.plot()->geometry().project(point(id)); }
    template<typename T>
    T *find(const char *name) const
    {
        // Gives null when no child has this name and type, which some tests use to show that a
        // widget was not built.
        return screen.findChild<T *>(QLatin1StringView(name));
    }
    QStringList drawnIds() const
    {
        QStringList ids;
        for (const StructurePoint *p : screen.plot()->painter().drawn)
            ids << p->id;
        return ids;
    }
    QStringList chips() const
    {
        QStringList texts;
        // Searches afresh on each call, so the result stays right after a facet change has
        // replaced the chips.
        for (LevelChip *chip : screen.findChildren<LevelChip *>())
            texts << chip->text() + (chip->isChecked() ? QString() : QStringLiteral(" (off)"));
        return texts;
    }

    // The screen is built from ui.context, so ui is declared first: it is constructed before the
    // screen and destroyed after it.
    test::UiFixture ui;
    StructureScreen screen;
};

void sendMouse(QWidget *widget, QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    // The buttons argument is the state after the event: the left button is still held during a
    // move but gone on release. Sending is synchronous, so the effect can be checked on the next
    // line.
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(StructureScreen, TheKeyboardStepsThroughTheDotsOpensOneAndFindsAnAnimalByName)
{
    ScreenFixture f;
    StructurePlot *plot = f.screen.plot();
    EXPECT_TRUE(plot->focusPolicy() & Qt::TabFocus);
    f.screen.select(&f.point("pampa_alta"));
    plot->setFocus(Qt::TabFocusReason);
    // The steps chain, each starting from the dot before. Left from ghost passes over x6, which is
    // nearer, at (−0.3, −0.4) from it, but lies more below than beside; Pampa Alta is 1.5 away at
    // exactly the same height.
    const struct
    {
        Qt::Key key;
        const char *selected;
    } steps[] = {
        {Qt::Key_Right, "x6"}, // Zorro, lower right of Pampa Alta, before Fantasma further up
        {Qt::Key_Up, "ghost"},
        {Qt::Key_Left, "pampa_alta"},
    };
    for (const auto &step : steps) {
        QTest::keyClick(plot, step.key);
        ASSERT_NE(f.screen.selected(), nullptr);
        EXPECT_EQ(f.screen.selected()->id, QLatin1StringView(step.selected));
    }
    // The steps have led back to Pampa Alta, so Return asks to open an animal that has a profile
    // and one page must follow the signal.
    QSignalSpy open(plot, &StructurePlot::openRequested);
    QTest::keyClick(plot, Qt::Key_Return);
    EXPECT_EQ(open.count(), 1);
    ASSERT_EQ(f.ui.navigator.pages.size(), 1u) << "Pampa Alta's profile";

    auto *find = f.find<QLineEdit>("structureFind");
    ASSERT_NE(find, nullptr);
    // Case is ignored, and a name that starts with the text wins over one that merely contains it:
    // "a" picks alba although Pampa Alta comes earlier in the file. "nta" is found inside
    // Fantasma. "qq" matches nobody and leaves the selection where it was.
    const struct
    {
        const char *typed;
        const char *selected;
    } searches[] = {{"tor", "b1"}, {"ALB", "x4"}, {"a", "x4"}, {"nta", "ghost"}, {"qq", "ghost"}};
    for (const auto &search : searches) {
        // Clearing the field keeps the selection too, or the "qq" search could not end on ghost.
        // The keys arrive one by one, so the search also runs on each shorter text.
        find->clear();
        QTest::keyClicks(find, QString::fromLatin1(search.typed));
        ASSERT_NE(f.screen.selected(), nullptr);
        EXPECT_EQ(f.screen.selected()->id, QLatin1StringView(search.selected)) << search.typed;
    }
}

TEST(StructureScreen, WithoutPointsSaysThereIsNoAnalysisAndOffersNoPlotActions)
{
    // A file that cannot be parsed is treated like one without animals.
    for (const QByteArray &json : {QByteArray(R"({"points":[]})"), QByteArray("not json")}) {
        test::UiFixture ui(test::withStructure(json));
        StructureScreen screen(ui.context);
        auto *none = screen.findChild<QLabel *>(QStringLiteral("structureNoAnalysis"));
        ASSERT_NE(none, nullptr) << json.toStdString();
        EXPECT_EQ(none->text(), u"Este criador no tiene análisis de estructura genómica.");
        EXPECT_EQ(screen.findChild<TitleBar *>()->title(), u"Estructura genómica");
        // The button is not built at all in this state, rather than hidden or disabled.
        EXPECT_EQ(screen.findChild<QToolButton *>(QStringLiteral("saveImageButton")), nullptr);
        EXPECT_EQ(screen.plot(), nullptr);
        // The label found before is read again, which shows that the text changes in the same
        // widget.
        ui.locale.setLanguage(Language::en);
        EXPECT_EQ(none->text(), u"This breeder has no genomic structure analysis.");
        screen.exportImage(); // nothing to export, nothing happens
        EXPECT_FALSE(screen.isExporting());
    }
}

TEST(StructureScreen, ShowsCohortWarningControlsChipsPlotAndCoverage)
{
    ScreenFixture f;
    f.ui.locale.setLanguage(Language::en);
    EXPECT_EQ(f.find<QLabel>("cohortLine")->text(), u"Cohort: Polo 2024 (all) · 6 genotyped animals");
    // The spread of 0.75 is shown with one decimal as 0.8. Likewise 12.25 appears as 12.3 on the
    // axis label below, so an exact half is rounded up.
    EXPECT_EQ(f.find<QLabel>("flatSpectrumText")->text(),
              u"Flat variance spectrum (0.8 pp between the first and last component): little resolvable structure. "
              u"Interpret groupings with caution.");
    auto *facets = f.find<QComboBox>("facetBox");
    ASSERT_EQ(facets->count(), 2) << "the coat has no levels";
    EXPECT_EQ(facets->itemText(0), u"Colour by sex");
    EXPECT_EQ(facets->itemText(1), u"Colour by level");
    // Brisa has no sex in the fixture, and that one animal is what adds the "No data" chip after
    // the levels listed in the file.
    EXPECT_EQ(f.chips(), (QStringList{"M", "F", "No data"}));
    EXPECT_EQ(f.drawnIds().size(), 6);
    // The 2 is the file's "unresolved" number; it is not derived from the six points.
    EXPECT_EQ(f.find<QLabel>("coverageLine")->text(), u"Showing 6 of 6 plotted animals · 2 not matched to a profile");
    EXPECT_EQ(f.screen.plot()->painter().xLabel, u"PC1 (12.3%)");
    EXPECT_EQ(f.screen.plot()->painter().yLabel, u"PC2 (11.5%)");

    // The actions after the language, text-size and cart buttons, in order; reset zoom only once moved.
    QStringList order;
    // findChildren follows the object tree and not the layout, so the buttons are sorted by their
    // horizontal position before the order is compared.
    QList<QToolButton *> actions = f.screen.findChild<TitleBar *>()->findChildren<QToolButton *>();
    std::sort(actions.begin(), actions.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    for (QToolButton *button : actions) {
        if (button->isVisible() && !button->objectName().isEmpty())
            order << button->objectName();
    }
    // Everything left of the names button is cut off here. The position must be valid first, since
    // indexOf gives −1 for a missing name.
    const qsizetype names = order.indexOf(QStringLiteral("namesButton"));
    ASSERT_GE(names, 0);
    EXPECT_EQ(order.mid(names), (QStringList{"namesButton", "displayButton", "saveImageButton", "howToReadButton"}));
    EXPECT_EQ(f.find<QToolButton>("saveImageButton")->toolTip(), u"Save image");
    EXPECT_EQ(f.find<QToolButton>("howToReadButton")->toolTip(), u"How to read this chart");
    EXPECT_FALSE(f.find<QToolButton>("resetZoomButton")->isVisible());

    // The names button switches the names off and on.
    QTest::mouseClick(f.find<QToolButton>("namesButton"), Qt::LeftButton);
    EXPECT_FALSE(f.screen.plot()->painter().showNames);
    QTest::mouseClick(f.find<QToolButton>("namesButton"), Qt::LeftButton);
    EXPECT_TRUE(f.screen.plot()->painter().showNames);
}

TEST(StructureScreen, TextsFollowTheLanguageInPlace)
{
    ScreenFixture f;
    QLabel *coverage = f.find<QLabel>("coverageLine");
    QComboBox *facets = f.find<QComboBox>("facetBox");
    // The fixture starts in Spanish; tests that expect English texts switch the language first.
    EXPECT_EQ(coverage->text(), u"Mostrando 6 de 6 animales graficados · 2 sin perfil asociado");
    EXPECT_EQ(facets->itemText(1), u"Color por nivel");
    EXPECT_EQ(f.find<QPushButton>("advancedAxesButton")->text(), u"Ejes avanzados");
    f.ui.locale.setLanguage(Language::en);
    EXPECT_EQ(f.find<QLabel>("coverageLine"), coverage) << "nothing is rebuilt";
    EXPECT_EQ(coverage->text(), u"Showing 6 of 6 plotted animals · 2 not matched to a profile");
    EXPECT_EQ(facets->itemText(1), u"Colour by level");
    EXPECT_EQ(f.find<QPushButton>("advancedAxesButton")->text(), u"Advanced axes");
    EXPECT_EQ(f.chips().last(), u"No data");
    // The file has three axes but only two variance values, so index 2 gets a label without a
    // percentage. That wording must follow the language as well.
    f.screen.setAxes(2, 1);
    EXPECT_EQ(f.screen.plot()->painter().xLabel, u"PC3 — variance not available");
    f.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(f.screen.plot()->painter().xLabel, u"PC3 — varianza no disponible");
    EXPECT_EQ(f.chips().last(), u"Sin dato");
}

TEST(StructureScreen, WheelZoomsAroundThePointerDragPansDoubleClickResets)
{
    ScreenFixture f;
    StructurePlot *plot = f.screen.plot();
    QToolButton *reset = f.find<QToolButton>("resetZoomButton");
    const QPointF pointer = f.at("b1");

    // An angle delta of 120 is one notch of an ordinary wheel, and one notch multiplies the zoom
    // by 1.15.
    QWheelEvent up(pointer, plot->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &up);
    EXPECT_DOUBLE_EQ(plot->view().zoom, 1.15);
    EXPECT_NEAR(f.at("b1").x(), pointer.x(), 1e-9) << "the animal under the pointer stays there";
    EXPECT_NEAR(f.at("b1").y(), pointer.y(), 1e-9);
    EXPECT_TRUE(reset->isVisible());

    // Taken after the zoom, so the drag is measured alone. From (300, 300) to (360, 250) the
    // pointer travels +60 and −50; the stop halfway shows that the separate moves add up without
    // counting any part twice.
    const QPointF before = f.at("ghost");
    sendMouse(plot, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton);
    sendMouse(plot, QEvent::MouseMove, {340, 280}, Qt::LeftButton);
    sendMouse(plot, QEvent::MouseMove, {360, 250}, Qt::LeftButton);
    sendMouse(plot, QEvent::MouseButtonRelease, {360, 250}, Qt::NoButton);
    EXPECT_NEAR(f.at("ghost").x(), before.x() + 60, 1e-9) << "the plot moves with the pointer";
    EXPECT_NEAR(f.at("ghost").y(), before.y() - 50, 1e-9);
    EXPECT_EQ(f.screen.selected(), nullptr) << "a drag selects nothing";

    QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(plot->view().isReset());
    EXPECT_FALSE(reset->isVisible());

    // Forty notches would multiply to well over 200, since 1.15 to the 18th is already about 12.4,
    // so the zoom has to stop at its upper limit of 12.
    for (int i = 0; i < 40; ++i)
        plot->wheelAt(pointer, 120);
    EXPECT_DOUBLE_EQ(plot->view().zoom, 12);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_TRUE(plot->view().isReset());
    // Zooming out from the reset view stops at 0.5 in the same way, so the plot can never shrink
    // to nothing.
    for (int i = 0; i < 40; ++i)
        plot->wheelAt(pointer, -120);
    EXPECT_DOUBLE_EQ(plot->view().zoom, 0.5);
}

TEST(StructureScreen, TapSelectsTheNearestDotWithin32PixelsAndTheCardOpensTheProfile)
{
    ScreenFixture f;
    f.ui.locale.setLanguage(Language::en);
    StructurePlot *plot = f.screen.plot();
    auto *card = f.screen.findChild<SelectionCard *>();
    EXPECT_FALSE(card->isVisible());

    // The click goes to a whole pixel, so it may miss the dot's centre by a fraction; the tap
    // radius absorbs that.
    const QPointF pampa = f.at("pampa_alta");
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, pampa.toPoint());
    ASSERT_EQ(f.screen.selected(), &f.point("pampa_alta"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(f.find<QLabel>("selectionName")->text(), u"Pampa Alta");
    // The facts are sex, birth year, level and coat, in this order.
    EXPECT_EQ(f.find<QLabel>("selectionFacts")->text(), u"F · 2012 · High · Zaino");
    EXPECT_EQ(plot->painter().selectedId, u"pampa_alta");

    QTest::mouseClick(f.find<QPushButton>("openProfileButton"), Qt::LeftButton);
    ASSERT_EQ(f.ui.navigator.pages.size(), 1u);
    // The cast gives null for another kind of page, so the records are read only after the check.
    auto *profile = qobject_cast<AnimalProfileScreen *>(f.ui.navigator.pages.back().data());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->records().breed->id, u"pampa_alta");
    EXPECT_FALSE(profile->isMale());

    // 31 pixels is just inside the radius and the 33 further down just outside, which pins the
    // limit from both sides.
    plot->tapAt(f.at("ghost") + QPointF(31, 0));
    EXPECT_EQ(f.screen.selected(), &f.point("ghost"));
    QTest::mouseClick(f.find<QPushButton>("openProfileButton"), Qt::LeftButton);
    EXPECT_EQ(f.ui.navigator.pages.size(), 1u) << "an animal without a profile opens nothing";

    // A selected animal that becomes hidden keeps its card.
    f.screen.state()->setLevelHidden(QStringLiteral("M"), true);
    EXPECT_FALSE(f.drawnIds().contains(QStringLiteral("ghost")));
    EXPECT_EQ(f.screen.selected(), &f.point("ghost"));
    EXPECT_TRUE(card->isVisible());
    // Ghost is shown again first, so that the next tap fails because of its distance and not
    // because the dot is hidden.
    f.screen.state()->setLevelHidden(QStringLiteral("M"), false);

    // A tap that hits no dot also clears the earlier selection, here ghost's.
    plot->tapAt(f.at("ghost") + QPointF(0, -33));
    EXPECT_EQ(f.screen.selected(), nullptr) << "33 pixels away selects nothing";
    EXPECT_FALSE(card->isVisible());

    plot->tapAt(f.at("b1"));
    QTest::mouseClick(f.find<QToolButton>("closeSelectionButton"), Qt::LeftButton);
    EXPECT_EQ(f.screen.selected(), nullptr);
    EXPECT_FALSE(plot->painter().selectedId);
}

TEST(StructureScreen, ChipsHideLevelsAndAFacetChangeShowsThemAgainButNotHiddenAnimals)
{
    ScreenFixture f;
    f.ui.locale.setLanguage(Language::en);
    const QPointF pampa = f.at("pampa_alta");
    // These pointers belong to the chips of the sex facet and are not used once the facet has
    // changed.
    QList<LevelChip *> chips = f.screen.findChildren<LevelChip *>();
    ASSERT_EQ(chips.size(), 3);
    QTest::mouseClick(chips[1], Qt::LeftButton); // F
    EXPECT_EQ(f.chips(), (QStringList{"M", "F (off)", "No data"}));
    EXPECT_EQ(f.drawnIds(), (QStringList{"b1", "ghost", "x5", "x6"}));
    // Level and animal filters add up: of the four dots left without the females, x6 now goes too,
    // which leaves three.
    f.screen.state()->setAnimalHidden(QStringLiteral("x6"), true);
    EXPECT_EQ(f.find<QLabel>("coverageLine")->text(), u"Showing 3 of 6 plotted animals · 2 not matched to a profile");
    EXPECT_EQ(f.at("pampa_alta"), pampa) << "hiding never rescales the plot";

    // With "M" and "No data" off as well, no level is visible, and the screen must cope with an
    // empty plot.
    QTest::mouseClick(chips[0], Qt::LeftButton);
    QTest::mouseClick(chips[2], Qt::LeftButton);
    EXPECT_TRUE(f.drawnIds().isEmpty());
    EXPECT_TRUE(f.find<QLabel>("coverageLine")->text().startsWith(u"Showing 0 of 6"));

    QComboBox *facets = f.find<QComboBox>("facetBox");
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it by hand.
    facets->setCurrentIndex(1);
    emit facets->activated(1);
    test::processEvents();
    EXPECT_EQ(f.screen.state()->filter().facet(), u"level");
    EXPECT_EQ(f.chips(), (QStringList{"High", "Mid", "Low", "No data"}));
    EXPECT_EQ(f.drawnIds(), (QStringList{"pampa_alta", "b1", "ghost", "x4", "x5"})) << "x6 stays hidden";
    // Colours follow the position of a level in the file: Low is third. Zorro has no level and
    // gets the grey for missing data, although he is hidden at this point.
    EXPECT_EQ(f.screen.plot()->painter().colorOf(f.point("ghost")), 0xFF66BB6Au) << "third level colour";
    EXPECT_EQ(f.screen.plot()->painter().colorOf(f.point("x6")), 0xFF6E6E6Eu);
}

TEST(StructureScreen, AdvancedAxesOnlyWithAThirdComponent)
{
    ScreenFixture f;
    QPushButton *advanced = f.find<QPushButton>("advancedAxesButton");
    ASSERT_NE(advanced, nullptr);
    QComboBox *x = f.find<QComboBox>("xAxisBox");
    EXPECT_FALSE(x->isVisible());
    QTest::mouseClick(advanced, Qt::LeftButton);
    EXPECT_TRUE(x->isVisible());
    EXPECT_EQ(advanced->text(), u"Ocultar ejes");
    ASSERT_EQ(x->count(), 3);
    EXPECT_EQ(x->itemText(2), u"PC3 — varianza no disponible");
    x->setCurrentIndex(2);
    emit x->activated(2);
    EXPECT_EQ(f.screen.xAxis(), 2);
    EXPECT_EQ(f.screen.plot()->painter().xAxis, 2);
    // Pampa Alta's components are −1, −1 and 0.5, so with the third on the x axis the dot must
    // stand at 0.5 horizontally.
    EXPECT_NEAR(f.at("pampa_alta").x(), f.screen.plot()->geometry().position(0.5, -1).x(), 1e-9);
    QComboBox *y = f.find<QComboBox>("yAxisBox");
    // The index in the signal is what counts; the box itself is not moved here.
    emit y->activated(2);
    EXPECT_EQ(f.screen.yAxis(), 2) << "the same component on both axes is allowed";
    QTest::mouseClick(advanced, Qt::LeftButton);
    EXPECT_FALSE(x->isVisible());
    EXPECT_EQ(advanced->text(), u"Ejes avanzados");

    // Changes a copy; the shared constant stays as it is. The animals keep three component values,
    // so the number of axis names alone decides whether the advanced controls are built.
    QByteArray twoAxes = test::kStructureJson;
    twoAxes.replace(R"("axes":["PC1","PC2","PC3"])", R"("axes":["PC1","PC2"])");
    ScreenFixture plain(twoAxes);
    EXPECT_EQ(plain.find<QPushButton>("advancedAxesButton"), nullptr);
    EXPECT_EQ(plain.screen.plot()->painter().xAxis, 0);
    EXPECT_EQ(plain.screen.plot()->painter().yAxis, 1);
}

TEST(StructureScreen, TheExportDrawsEveryAnimalOfTheVisibleLevelsAtRest)
{
    // Every setting is moved away from its default to separate what the picture takes over from
    // what it resets. Hidden levels, dot size, axes and colours carry over; zoom, selection, text
    // scale and animals hidden one by one do not.
    ScreenFixture f;
    f.ui.locale.setLanguage(Language::en);
    f.screen.state()->setLevelHidden(QStringLiteral("F"), true);
    f.screen.state()->setAnimalHidden(QStringLiteral("b1"), true);
    f.screen.state()->setPointSize(8);
    f.screen.plot()->wheelAt(f.at("b1"), 240);
    f.screen.plot()->tapAt(f.at("ghost"));
    f.screen.setAxes(0, 2);
    f.ui.textScale.setValue(1.3);

    const StructureExportRequest request = f.screen.exportRequest();
    QStringList drawn;
    for (const StructurePoint *p : request.painter.drawn)
        drawn << p->id;
    EXPECT_EQ(drawn, (QStringList{"b1", "ghost", "x5", "x6"})) << "animals hidden one by one are drawn, levels not";
    EXPECT_TRUE(request.painter.view.isReset());
    EXPECT_FALSE(request.painter.selectedId);
    EXPECT_EQ(request.painter.textScale, 1);
    EXPECT_EQ(request.painter.pointSize, 8);
    EXPECT_EQ(request.painter.yAxis, 2);
    // Ghost is male, and M is the first level of the sex facet, so he has the first colour.
    EXPECT_EQ(request.painter.colorOf(f.point("ghost")), 0xFF3987E5u);
    EXPECT_EQ(request.title, u"Genomic structure");
    EXPECT_EQ(request.lines,
              (QStringList{"Cohort: Polo 2024 (all) · 6 genotyped animals",
                           "Positions, not relatedness: distance between dots is not a kinship "
                           "coefficient."}));
    ASSERT_TRUE(request.warning);
    EXPECT_TRUE(request.warning->startsWith(u"Flat variance spectrum (0.8 pp"));
    // The name uses the plain axis names, without the percentages that the axis labels carry.
    EXPECT_EQ(request.fileName, u"Estructura_Polo_2024_all_PC1-PC3.png");

    // A request is put together anew on each call, so its texts are in the language of that
    // moment.
    f.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(f.screen.exportRequest().title, u"Estructura genómica");
}

TEST(StructureScreen, ExportWritesThePictureAndSaysWhereWhileTheButtonIsBusy)
{
    QTemporaryDir downloads;
    ScreenFixture f(test::kStructureJson, test::downloadsOnly(downloads.path()));
    f.ui.locale.setLanguage(Language::en);
    auto *button = f.screen.findChild<BusyToolButton *>(QStringLiteral("saveImageButton"));
    // The spy has to exist before the click, or a quick export could finish unseen.
    QSignalSpy finished(&f.screen, &StructureScreen::exportFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    // The busy state is set within the click itself, before the event loop runs again, which is
    // what lets the next request be turned away.
    EXPECT_TRUE(f.screen.isExporting());
    EXPECT_TRUE(button->isBusy());
    EXPECT_FALSE(button->isEnabled());
    f.screen.exportImage(); // a second request while one runs is ignored
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(button->isBusy());
    EXPECT_TRUE(button->isEnabled());
    const QString path = QDir::toNativeSeparators(
        QDir(downloads.path()).filePath(QStringLiteral("Estructura_Polo_2024_all_PC1-PC2.png")));
    ASSERT_EQ(f.ui.navigator.messages, QStringList{QStringLiteral("Image saved to ") + path});
    const QImage image(path, "PNG");
    EXPECT_EQ(image.size(), QSize(1600, 1200));

    // Again: the file is replaced, the same path reported.
    f.ui.locale.setLanguage(Language::es);
    f.screen.exportImage();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(f.ui.navigator.messages.last(), QStringLiteral("Imagen guardada en ") + path);
    // Hidden files are listed too, so a temporary file left beside the picture would make the
    // count 2.
    EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(StructureScreen, AFailedExportSaysWhyLeavesNoFileAndTheScreenUsable)
{
    // A "folder" that is a plain file refuses every write, whatever the user's rights.
    QTemporaryDir parent;
    const QString notAFolder = parent.filePath(QStringLiteral("downloads"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScreenFixture f(test::kStructureJson, test::downloadsOnly(notAFolder));
    f.ui.locale.setLanguage(Language::en);
    QSignalSpy finished(&f.screen, &StructureScreen::exportFinished);
    f.screen.exportImage();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(f.screen.isExporting());
    EXPECT_TRUE(f.find<QToolButton>("saveImageButton")->isEnabled());
    ASSERT_EQ(f.ui.navigator.messages.size(), 1);
    EXPECT_TRUE(f.ui.navigator.messages[0].startsWith(u"Could not save the image: "))
        << f.ui.navigator.messages[0].toStdString();
    // The reason depends on the system, so only its presence is tested, by the length beyond the
    // fixed prefix.
    EXPECT_GT(f.ui.navigator.messages[0].size(), QStringLiteral("Could not save the image: ").size())
        << "the reason follows";
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"downloads"})
        << "no partial file is left";
    f.screen.plot()->tapAt(f.at("b1"));
    EXPECT_EQ(f.screen.selected(), &f.point("b1")) << "the screen stays usable";
}

TEST(StructureScreen, AScreenClosedDuringAnExportShowsNoMessage)
{
    // Folder and fixture are declared before the screen is made and live to the end of the test,
    // because export work may still be running when the screen is deleted.
    QTemporaryDir downloads;
    test::UiFixture ui(test::withStructure());
    auto *screen = new StructureScreen(ui.context, test::downloadsOnly(downloads.path()));
    screen->exportImage();
    delete screen;
    // Waits for work left in the global pool; the events after it deliver whatever was queued by
    // then, so a late message would have shown up before the check.
    QThreadPool::globalInstance()->waitForDone();
    test::processEvents();
    EXPECT_TRUE(ui.navigator.messages.isEmpty());
}

} // namespace
} // namespace sorvane
