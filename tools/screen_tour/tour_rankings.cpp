// The rankings in the screen tour: the default list, family and measure
// changes, both sexes, a low-coverage ranking, open tiles with links and add
// icons, the information sheet and the empty message.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "data/horse_repository.h"
#include "data/ranking_repository.h"
#include "data/ranking_values.h"
#include "app/main_shell.h"
#include "screens/rankings/rank_tile_delegate.h"
#include "screens/rankings/ranking_labels.h"
#include "screens/rankings/ranking_list_model.h"
#include "screens/rankings/ranking_screen.h"

#include <QListView>

namespace sorvane::tour {

namespace {

// Selects the destination by its position in the shell, then searches the application's child
// objects for the screen. The result is null when no RankingScreen is among them, so the caller
// has to test it.
RankingScreen *showRankings(SorvaneApp &app)
{
    MainShell *shell = app.shell();
    for (int i = 0; i < shell->destinationCount(); ++i) {
        if (shell->keyAt(i) == u"rankings")
            shell->setSelectedIndex(i);
    }
    return app.findChild<RankingScreen *>();
}

// The screen is looked up when the shot runs, not when the list is built, and prepare is captured
// by value because the Shot outlives this call. Without a screen the steps are skipped.
Shot rankings(const char *name, std::function<void(SorvaneApp &, RankingScreen &)> prepare)
{
    return {QLatin1StringView(name), [prepare](SorvaneApp &app) {
                if (RankingScreen *screen = showRankings(app))
                    prepare(app, *screen);
            }};
}

// Opens the first tile that satisfies the condition and scrolls it to the top.
template<class Pred>
void expandFirst(RankingScreen &screen, Pred pred)
{
    // Rows are tested in list order and the first match ends the search, so at most one tile is
    // toggled; without a match the list stays as it was. Callers set family, sex and search text
    // first, because a row number holds only for the list the model has at that moment.
    RankingListModel *model = screen.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (pred(model->tileAt(row))) {
            screen.delegate()->toggle(row);
            screen.list()->scrollTo(model->index(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

bool hasChip(const RankTileData &tile, RankTileData::Chip::Kind kind)
{
    for (const auto &chip : tile.chips) {
        if (chip.kind == kind)
            return true;
    }
    return false;
}

} // namespace

std::vector<Shot> rankingsShots()
{
    using Kind = RankTileData::Chip::Kind;
    std::vector<Shot> shots;
    shots.push_back(rankings("rankings_performance", [](SorvaneApp &, RankingScreen &) {}));
    shots.push_back(rankings("rankings_progeny_sires",
                             [](SorvaneApp &, RankingScreen &s) { s.setFamily(RankingDomain::progeny); }));
    shots.push_back(rankings("rankings_dams_gated", [](SorvaneApp &, RankingScreen &s) {
        s.setFamily(RankingDomain::progeny);
        s.setMetric(RankingMetric::tcRate);
        s.setSex(ProgenySex::dams);
    }));
    shots.push_back(rankings("rankings_both_sexes", [](SorvaneApp &, RankingScreen &s) {
        s.setMetric(RankingMetric::meanOffspringPs);
        s.setSex(ProgenySex::both);
        s.setMinOffspring(3);
    }));
    shots.push_back(
        rankings("rankings_awards", [](SorvaneApp &, RankingScreen &s) { s.setFamily(RankingDomain::awards); }));
    shots.push_back(rankings("rankings_low_coverage", [](SorvaneApp &app, RankingScreen &s) {
        // The first measure that ranks fewer than 30 % of its candidates.
        const RankingRepository ranking(app.context().repository);
        // Needs the RankingMetric values to run from 0 to kRankingMetricCount - 1. Each trial
        // ranking is built apart from the screen, from the screen's own query with just the
        // measure replaced; if none qualifies, the screen keeps its opening measure.
        for (int i = 0; i < kRankingMetricCount; ++i) {
            if (ranking.build(s.query().copyWith({.metric = RankingMetric(i)})).isLowCoverage()) {
                s.setMetric(RankingMetric(i));
                return;
            }
        }
    }));
    shots.push_back(rankings("rankings_horse_expanded", [](SorvaneApp &, RankingScreen &s) {
        expandFirst(s, [](const RankTileData &tile) { return !tile.badges.empty(); });
    }));
    shots.push_back(rankings("rankings_sire_expanded", [](SorvaneApp &, RankingScreen &s) {
        s.setFamily(RankingDomain::progeny);
        expandFirst(s, [](const RankTileData &t) { return hasChip(t, Kind::link); });
    }));
    shots.push_back(rankings("rankings_progenitor_links_and_add", [](SorvaneApp &app, RankingScreen &s) {
        // A progenitor whose notable offspring include both an animal the herd knows and one it
        // does not; the search brings its tile up wherever it ranks.
        s.setFamily(RankingDomain::progeny);
        const RankingRepository ranking(app.context().repository);
        const HorseRepository &repository = app.context().repository;
        // Sires are gone through before dams, so a dam is used only if no sire qualifies.
        for (const ProgenySex sex : {ProgenySex::sires, ProgenySex::dams}) {
            for (const ProgenitorCard *card : sex == ProgenySex::sires ? repository.allSires() : repository.allDams()) {
                bool known = false;
                bool unknown = false;
                // Lines whose key has a label are skipped; the other keys are looked up as horse
                // names. A card with one labelled line, one name that is found and one that is not
                // ends with both flags true; with two found names, unknown stays false and the
                // search goes on.
                for (const RankingStat &line : ranking::progenyBreakdown(*card)) {
                    if (rankingLabels::find(line.key))
                        continue;
                    (ranking.horseByName(line.key) ? known : unknown) = true;
                }
                if (known && unknown && card->nOffspring > 0) {
                    // The sex has to follow the list the card came from, so that the name is
                    // searched for in the matching ranking.
                    s.setSex(sex);
                    s.setSearchText(card->name);
                    // Both chips are asked for here too, because the search text may leave more
                    // than one tile.
                    expandFirst(s,
                                [](const RankTileData &t) { return hasChip(t, Kind::link) && hasChip(t, Kind::add); });
                    return;
                }
            }
        }
        // Reached when no card qualifies: sex and search text are still untouched, and the first
        // tile with a link is opened instead.
        expandFirst(s, [](const RankTileData &t) { return hasChip(t, Kind::link); });
    }));
    shots.push_back(rankings("rankings_info_sheet", [](SorvaneApp &, RankingScreen &s) { s.openInfoSheet(); }));
    shots.push_back(
        rankings("rankings_empty", [](SorvaneApp &, RankingScreen &s) { s.setSearchText(QStringLiteral("zzzz")); }));
    return shots;
}

} // namespace sorvane::tour
