/*
 * Builds the callbacks through which ranking tiles reach the repositories, the navigator and the
 * cart. Those that need the context or the ranking repository capture plain pointers to them, so
 * both objects must outlive the returned actions and their copies. The score badges, the opening
 * of a profile by name and the known-name test share one name lookup, so they agree on which horse
 * a name means.
 */
#include "screens/rankings/ranking_tile_actions.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/badges.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "data/ranking_repository.h"
#include "l10n/texts/controls_texts.h"
#include "l10n/texts/rankings_texts.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/rankings/ranking_labels.h"
#include "theme/colors.h"

namespace sorvane {

namespace {

// The Triple Crown Score's context as painted badges, as TcsBadges shows it.
void addTcsBadges(std::vector<RankBadge> &out, const TcsBadges::Content &content, Language language)
{
    // Without a score nothing is added, whatever the other fields hold.
    if (!content.tcs)
        return;
    if (content.tcsTop10)
        out.push_back({texts::controls::breedTop10.in(language), palette::tcsTopText, palette::tcsTopFill, Icon::trophy,
                       texts::controls::breedTop10Tooltip.in(language)});
    // This tests that a count is present, not its size, so a count of zero still gets a badge. It
    // is independent of the top-ten badge: a horse can carry both, top ten first.
    if (content.tcsMatches) {
        const int n = *content.tcsMatches;
        const QString text = texts::controls::tcMatches.in(language, n);
        if (content.tcsFewMatches)
            out.push_back({text, palette::tcsFewText, palette::tcsFewFill, Icon::warning,
                           texts::controls::tcFewMatchesTooltip.in(language, n)});
        else
            out.push_back({text, palette::muted, palette::surfaceHigh, std::nullopt, QString()});
    }
}

} // namespace

RankTileActions makeRankTileActions(AppContext &context, const RankingRepository &ranking)
{
    AppContext *ctx = &context;
    const RankingRepository *rank = &ranking;
    RankTileActions actions;
    actions.translate = [](const QString &key, Language language) { return rankingLabels::translate(key, language); };
    actions.openEntry = [ctx](const RankingEntry &entry) {
        // An entry with neither a horse nor a card has no records to show, so opening it does
        // nothing.
        if (!entry.horse && !entry.card)
            return;
        // The last argument is true only when the entry's role is exactly "sire"; profiles opened
        // by name below pass false.
        ctx->navigator.pushPage(new AnimalProfileScreen(
            *ctx, profileRecordsOf(ctx->repository, entry.horse, entry.card), entry.role == u"sire"));
    };
    actions.badgesFor = [ctx, rank](const RankingEntry &entry, Language language) {
        std::vector<RankBadge> badges;
        if (const auto mark = GenotypedBadge::forName(ctx->repository, entry.name, palette::rankingGenotypedFill,
                                                      palette::rankingGenotypedText))
            badges.push_back({mark->text, mark->textColor, mark->background, std::nullopt, QString()});
        // The badge above goes by the name alone, so an entry the ranking repository cannot find
        // may still carry it; the score badges need the horse's career.
        if (const BreedHorse *horse = rank->horseByName(entry.name))
            addTcsBadges(badges, TcsBadges::fromCareer(horse->career), language);
        return badges;
    };
    // The result tells the caller whether the name was found and a page pushed.
    actions.openNamed = [ctx, rank](const QString &name) {
        const BreedHorse *horse = rank->horseByName(name);
        if (!horse)
            return false;
        ctx->navigator.pushPage(new AnimalProfileScreen(*ctx, profileRecordsOf(ctx->repository, horse), false));
        return true;
    };
    actions.isKnownName = [rank](const QString &name) { return rank->horseByName(name) != nullptr; };
    actions.addToCart = [ctx](const QString &name) {
        // Read at each call, so the note carries the organisation name configured at that moment.
        const QString organisation = ctx->repository.appConfig().organisationShortName;
        ctx->cart.add({name, texts::rankings::notInRoster.in(Language::es, organisation)});
    };
    return actions;
}

} // namespace sorvane
