#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/analysis_cart_sheet.h"
#include "controls/bottom_sheet.h"
#include "controls/info_buttons.h"
#include "screens/genotyping_priority_screen.h"
#include "screens/main_shell.h"

#include <QLineEdit>

namespace sorvane::tour {

namespace {

void selectDestination(SorvaneApp &app, const QString &key)
{
    MainShell *shell = app.shell();
    for (int i = 0; i < shell->destinationCount(); ++i) {
        if (shell->keyAt(i) == key)
            shell->setSelectedIndex(i);
    }
}

void openCart(SorvaneApp &app)
{
    app.showSheet(new BottomSheet(new AnalysisCartSheet(app.context()), true));
}

Shot destination(const QString &key)
{
    return {QStringLiteral("shell_") + key, [key](SorvaneApp &app) { selectDestination(app, key); }};
}

} // namespace

std::vector<Shot> allShots()
{
    std::vector<Shot> shots;
    for (const QString &key : {QStringLiteral("animals"), QStringLiteral("genomicCrosses"), QStringLiteral("pedigree"),
                               QStringLiteral("rankings"), QStringLiteral("structure"), QStringLiteral("glossary")})
        shots.push_back(destination(key));
    shots.push_back({QStringLiteral("glossary_search_froh"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("glossary"));
                         if (auto *search = app.findChild<QLineEdit *>(QStringLiteral("glossarySearch")))
                             search->setText(QStringLiteral("froh"));
                     }});
    shots.push_back({QStringLiteral("info_sheet_cs"), [](SorvaneApp &app) {
                         showPhenotypeInfo(app.context(), QStringLiteral("CS"));
                     }});
    shots.push_back({QStringLiteral("info_sheet_prepotency"), [](SorvaneApp &app) {
                         showPhenotypeInfo(app.context(), QStringLiteral("prepotency"));
                     }});
    shots.push_back({QStringLiteral("cart_sheet_empty"), openCart});
    shots.push_back({QStringLiteral("cart_sheet_filled"), [](SorvaneApp &app) {
                         app.context().cart.add({QStringLiteral("Cuartetera"),
                                                 QStringLiteral("no está en el roster genotipado de HD")});
                         app.context().cart.add({QStringLiteral("Dolfina Open"), QString()});
                         openCart(app);
                     }});
    shots.push_back({QStringLiteral("genotyping_priority"), [](SorvaneApp &app) {
                         app.pushPage(new GenotypingPriorityScreen(app.context()));
                     }});
    return shots;
}

} // namespace sorvane::tour
