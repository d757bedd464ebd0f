// The tour's pictures of the genetic structure screen, its sheets and its exported picture.

#include "app/sorvane_app.h"
#include "data/horse_repository.h"
#include "models/structure.h"
#include "app/main_shell.h"
#include "screens/structure/display_animal_model.h"
#include "screens/structure/structure_display_sheet.h"
#include "screens/structure/structure_image.h"
#include "screens/structure/structure_plot.h"
#include "screens/structure/structure_state.h"
#include "screens/structure/structure_screen.h"
#include "theme/colors.h"
#include "tour_shots.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane::tour {

namespace {

// The structure screen of the navigation shell, shown.
StructureScreen *structureScreen(SorvaneApp &app)
{
    // Takes the screen from the same index that was selected, so the two cannot differ. The result
    // is null if no destination has the key or if the widget there is of another type.
    MainShell *shell = app.shell();
    for (int i = 0; i < shell->destinationCount(); ++i) {
        if (shell->keyAt(i) == u"structure") {
            shell->setSelectedIndex(i);
            return qobject_cast<StructureScreen *>(shell->screenAt(i));
        }
    }
    return nullptr;
}

// The screen is fetched when the shot runs, and prepare is held by value because the Shot outlives
// this call. The steps are skipped if there is no screen.
Shot onScreen(const QString &name, std::function<void(SorvaneApp &, StructureScreen &)> prepare)
{
    return {name, [prepare](SorvaneApp &app) {
                if (StructureScreen *screen = structureScreen(app))
                    prepare(app, *screen);
            }};
}

// The first animal with a breed profile, else the first animal.
const StructurePoint *animalWithProfile(SorvaneApp &app)
{
    const HorseRepository &repo = app.context().repository;
    // Bound by reference because the function returns a pointer to one of these elements; it
    // points into the repository's structure and is not a copy.
    const std::vector<StructurePoint> &points = repo.structure().points;
    for (const StructurePoint &point : points) {
        // Points and breed records are matched by id. The order of the points decides which animal
        // wins, not the order of the breed records.
        for (const BreedHorse *horse : repo.allBreedHorses()) {
            if (horse->id == point.id)
                return &point;
        }
    }
    // Null comes back only when the structure has no points at all.
    return points.empty() ? nullptr : &points.front();
}

// The demo structure with a flat variance spectrum, and a structure without points.
const Structure &flatStructure(const HorseRepository &repo)
{
    // Built once, on the first call, from the repository passed then; later calls return the same
    // object. Being static, it stays valid after the shot's callback has returned, while the page
    // that was given it is still open.
    static const Structure flat = [&repo] {
        Structure s = repo.structure();
        // Only the two spectrum fields differ from the repository's structure; the points are
        // those of the normal screen.
        s.flatSpectrum = true;
        s.spectrumSpreadPp = 1.84;
        return s;
    }();
    return flat;
}

// A page that shows the exported picture scaled into the window.
QWidget *picturePage(const QImage &picture)
{
    // Created without a parent and handed to pushPage by the caller. The layout and the label
    // belong to the page and are deleted with it.
    auto *page = new QWidget;
    page->setProperty("page", true);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *label = new QLabel(page);
    label->setAlignment(Qt::AlignCenter);
    // Fits the picture into 1260 by 700 without distortion, so the tighter side decides: 2520 by
    // 2100 becomes 840 by 700. A smaller picture is enlarged.
    label->setPixmap(QPixmap::fromImage(picture.scaled(1260, 700, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    layout->addWidget(label);
    return page;
}

} // namespace

std::vector<Shot> structureShots()
{
    std::vector<Shot> shots;
    shots.push_back(onScreen(QStringLiteral("structure_by_sex"), [](SorvaneApp &, StructureScreen &) {}));
    shots.push_back(
        onScreen(QStringLiteral("structure_by_level_hidden_level"), [](SorvaneApp &, StructureScreen &screen) {
            screen.state()->setFacet(QStringLiteral("level"));
            const QStringList levels = screen.state()->filter().levels();
            // Taking the first element of an empty list is not allowed, so without levels nothing
            // is hidden.
            if (!levels.isEmpty())
                screen.state()->setLevelHidden(levels.first(), true);
        }));
    shots.push_back(onScreen(QStringLiteral("structure_by_coat"), [](SorvaneApp &, StructureScreen &screen) {
        screen.state()->setFacet(QStringLiteral("coat"));
    }));
    shots.push_back(
        onScreen(QStringLiteral("structure_hidden_animal_no_names"), [](SorvaneApp &app, StructureScreen &screen) {
            // Hiding needs an animal; the name and point size settings below apply either way.
            if (const StructurePoint *point = animalWithProfile(app))
                screen.state()->setAnimalHidden(point->id, true);
            screen.state()->setShowNames(false);
            screen.state()->setPointSize(7);
        }));
    shots.push_back(onScreen(QStringLiteral("structure_advanced_axes_pc3"), [](SorvaneApp &, StructureScreen &screen) {
        screen.setAdvancedAxes(true);
        // Axes are counted from 0, so 2 stands for the third component in the shot's name.
        screen.setAxes(0, 2);
    }));
    shots.push_back(onScreen(QStringLiteral("structure_zoomed_panned"), [](SorvaneApp &, StructureScreen &screen) {
        StructurePlot *plot = screen.plot();
        const QPointF centre(plot->width() / 2.0, plot->height() / 2.0);
        // A wheel delta of 120 is one notch of an ordinary mouse wheel, so this zooms by seven
        // notches about the centre of the plot.
        for (int i = 0; i < 7; ++i)
            plot->wheelAt(centre, 120);
        plot->beginGesture(centre);
        // The scale of 1 leaves the zoom alone, and the moved centre makes the gesture a pure pan:
        // 140 pixels to the left and 90 down, as y grows downwards.
        plot->updateGesture(1, centre + QPointF(-140, 90));
    }));
    shots.push_back(onScreen(QStringLiteral("structure_selected_card"),
                             [](SorvaneApp &app, StructureScreen &screen) { screen.select(animalWithProfile(app)); }));
    shots.push_back(
        onScreen(QStringLiteral("structure_display_sheet_search"), [](SorvaneApp &, StructureScreen &screen) {
            // The sheet has to be open before its search field can be found. The lookup starts at
            // the window rather than at the screen, so it also reaches widgets outside the
            // screen's own children.
            screen.openDisplaySheet();
            for (auto *search : screen.window()->findChildren<QLineEdit *>(QStringLiteral("animalSearch")))
                search->setText(QStringLiteral("a"));
        }));
    shots.push_back(onScreen(QStringLiteral("structure_display_sheet_none"), [](SorvaneApp &, StructureScreen &screen) {
        screen.openDisplaySheet();
        // Clicking the button takes the same path as a user's click, through its connected
        // handler.
        for (auto *none : screen.window()->findChildren<QPushButton *>(QStringLiteral("hideAllAnimals")))
            none->click();
    }));
    shots.push_back({QStringLiteral("structure_info_sheet_flat"), [](SorvaneApp &app) {
                         auto *screen = new StructureScreen(app.context(), flatStructure(app.context().repository),
                                                            ExportWriter::platformFolders());
                         // The page is pushed before its sheet is opened, so the sheet appears
                         // over a screen that is already in place.
                         app.pushPage(screen);
                         screen->openInfoSheet();
                     }});
    shots.push_back({QStringLiteral("structure_flat_spectrum_screen"), [](SorvaneApp &app) {
                         app.pushPage(new StructureScreen(app.context(), flatStructure(app.context().repository),
                                                          ExportWriter::platformFolders()));
                     }});
    shots.push_back({QStringLiteral("structure_no_data"), [](SorvaneApp &app) {
                         // Static for the same reason as the flat structure: the object must
                         // outlast this callback while the page is open.
                         static const Structure empty;
                         app.pushPage(new StructureScreen(app.context(), empty, ExportWriter::platformFolders()));
                     }});
    shots.push_back(onScreen(QStringLiteral("structure_export_picture"), [](SorvaneApp &app, StructureScreen &screen) {
        screen.state()->setFacet(QStringLiteral("level"));
        // Taken after the facet is set, so that the request describes the plot by level. The
        // picture is made from it within this callback, while the request still exists.
        const StructureExportRequest request = screen.exportRequest();
        app.pushPage(
            picturePage(StructureImage::picture(request.lines, request.painter, request.title, request.warning)));
    }));
    shots.push_back({QStringLiteral("structure_export_in_progress"), [](SorvaneApp &app) {
                         // The real export while it runs (the save button turns into a progress
                         // arc), into a folder of the temporary directory, where the written
                         // picture can be looked at full size.
                         const QString folder = QDir::temp().filePath(QStringLiteral("sorvane-tour-export"));
                         // The last argument maps a standard location to a folder. This one gives
                         // the same temporary folder for any location, which keeps the export out
                         // of the user's own folders; the path is captured by value because the
                         // screen outlives the callback.
                         auto *screen =
                             new StructureScreen(app.context(), app.context().repository.structure(),
                                                 [folder](QStandardPaths::StandardLocation) { return folder; });
                         app.pushPage(screen);
                         screen->state()->setFacet(QStringLiteral("level"));
                         // Comes last, once the page is shown and the facet chosen, and the
                         // callback ends without waiting for a result.
                         screen->exportImage();
                     }});
    return shots;
}

} // namespace sorvane::tour
