#pragma once

#include "l10n/language.h"
#include "models/ranking.h"
#include "theme/icons.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace sorvane {

// A small mark painted after a tile's name: the genotyped "G" / "PCR" mark and
// the Triple Crown Score context.
struct RankBadge
{
    QString text;
    quint32 textColor = 0;
    quint32 fill = 0;
    std::optional<Icon> icon;
    QString toolTip;
};

// What a tile asks of the screen it sits on: every action goes back through these.
struct RankTileActions
{
    // A label key to its text; a key that is not a label comes back unchanged.
    std::function<QString(const QString &key, Language language)> translate;
    // Opens the profile of the entry's horse or progenitor.
    std::function<void(const RankingEntry &entry)> openEntry;
    std::function<std::vector<RankBadge>(const RankingEntry &entry, Language language)> badgesFor;
    // Opens the profile of a named animal; false when the name finds none.
    std::function<bool(const QString &name)> openNamed;
    std::function<bool(const QString &name)> isKnownName;
    std::function<void(const QString &name)> addToCart;
};

// What one tile of the rankings list shows, in one language, decided once from
// the entry so that painting only draws.
struct RankTileData
{
    // One line of the breakdown as a chip.
    struct Chip
    {
        enum class Kind { plain, link, add };
        QString label; // the translated key, or the animal's name
        QString value;
        quint32 border = 0;
        Kind kind = Kind::plain;
        QString name; // the animal a link or an add icon stands for
    };

    QString rank;
    double rankPixelSize = 14;
    quint32 accent = 0;
    QString sexSign; // ♂ for a sire, ♀ for a dam, empty for a horse
    QString name;
    std::vector<RankBadge> badges;
    QString span; // the active span of a progenitor, or empty
    double bar = 0; // 0–1
    QString value;
    QString sample; // "n=12" for the gated measures, else empty
    std::vector<Chip> chips;
    QString barRelative; // empty unless the bar is relative to the top of the list
    QString openProfile;

    static RankTileData make(const RankingEntry &entry, BarBasis basis, const RankTileActions &actions,
                             Language language);
};

} // namespace sorvane
