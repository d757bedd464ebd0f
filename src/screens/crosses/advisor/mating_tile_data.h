#pragma once

#include "l10n/language.h"
#include "models/mating.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace sorvane {

struct CrossResult;

// The candidate of a cross in the advisor: its stallion when a mare was
// picked, its mare when a stallion was.
const QString &candidateName(const CrossResult &cross, bool pickMare);

// One chip of a candidate's tile.
struct MatingChip
{
    enum class Mark { none, blocked, family, arrowUp, arrowDown, warning };

    QString text;
    quint32 color = 0;
    Mark mark = Mark::none;
    bool framed = false; // the chip of the current criterion
};

// One label–value line of a candidate's detail panel.
struct MatingDetailLine
{
    QString label;
    QString value;
    quint32 color = 0;
    QString helpId; // empty: no help icon
};

// What one candidate's tile shows, in one language.
struct MatingTileData
{
    QString position;
    QString name;
    QString value;
    double barFraction = 0;
    std::vector<MatingChip> chips;
    // The MSTN bar: Sprinter, Intermediate and Stayer in whole percent (0–100).
    std::array<int, 3> mstnParts{};
    bool expanded = false;
    std::vector<MatingDetailLine> details; // only when expanded
    QStringList reasons; // "• " + each plain reason, only when expanded

    bool hasMstnBar() const { return mstnParts[0] + mstnParts[1] + mstnParts[2] > 0; }

    static MatingTileData make(const MatingEntry &entry, bool pickMare, MatingSortKey sortKey, bool expanded,
                               Language language);
    // The chips in order: the close relative, one per criterion with a value,
    // and the affected-foal risk.
    static std::vector<MatingChip> chipsFor(const CrossResult &cross, MatingSortKey sortKey, Language language);
    // The detail lines whose condition holds, in order.
    static std::vector<MatingDetailLine> detailsFor(const CrossResult &cross, Language language);
};

} // namespace sorvane
