#pragma once

class QPainter;

namespace sorvane {

struct RankTileData;
class RankTileLayout;

// Draws one rank tile where its layout puts each part, in tile coordinates:
// the header always, the breakdown panel (when the layout has one) at the
// given opacity, so that it can fade in and out.
namespace rankTilePainter {

void paint(QPainter &painter, const RankTileData &data, const RankTileLayout &layout, double panelOpacity, bool hovered,
           bool expanded);

} // namespace rankTilePainter
} // namespace sorvane
