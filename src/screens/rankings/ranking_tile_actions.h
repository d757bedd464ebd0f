#pragma once

#include "screens/rankings/rank_tile_data.h"

namespace sorvane {

struct AppContext;
class RankingRepository;

// The six actions the rankings screen hands its tiles: the label table, the
// entry's profile, its badges, a named animal's profile, whether a name is a
// known breed horse, and adding an unknown animal to the analysis cart.
RankTileActions makeRankTileActions(AppContext &context, const RankingRepository &ranking);

} // namespace sorvane
