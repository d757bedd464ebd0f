/*
 * Maps career figures to palette colours and, for debut age and consistency, to a bilingual label
 * with its colour. Every function depends on its argument alone. The comparisons run from one end
 * of the scale and the first that holds decides, so reordering them would change the bands.
 */
#include "models/career_scale.h"

#include "models/palette.h"

namespace sorvane {

quint32 CareerScale::classRankColor(int rank)
{
    switch (rank) {
    case 5:
        return palette::tcBlue;
    case 4:
        return palette::good;
    case 3:
        return palette::olive;
    case 2:
        return palette::caution;
    // Rank 1 ends up here together with rank 0, which classRank gives for an absent or unknown
    // code.
    default:
        return palette::secondary;
    }
}

quint32 CareerScale::averageCsColor(int cs)
{
    if (cs < 55)
        return palette::scoreLow;
    if (cs < 75)
        return palette::scoreMid;
    return palette::scoreHigh;
}

quint32 CareerScale::pliColor(double pli)
{
    if (pli >= 30)
        return palette::good;
    if (pli >= 15)
        return palette::caution;
    return palette::secondary;
}

quint32 CareerScale::seasonsColor(int seasons)
{
    if (seasons >= 6)
        return palette::good;
    if (seasons >= 3)
        return palette::caution;
    return palette::secondary;
}

Band CareerScale::debut(double age)
{
    if (age <= 5)
        return {{u"Precoz", u"Early"}, palette::good};
    // Fractions matter for the mean of two parents: debuts at 5 and 6 give 5.5, which fails the
    // first test and reads "Normal".
    if (age <= 7)
        return {Text::same(u"Normal"), palette::caution};
    return {{u"Tardío", u"Late"}, palette::bad};
}

Band CareerScale::consistency(double consistency)
{
    if (consistency >= 0.7)
        return {{u"Alta", u"High"}, palette::good};
    if (consistency >= 0.4)
        return {{u"Media", u"Medium"}, palette::caution};
    return {{u"Baja", u"Low"}, palette::bad};
}

} // namespace sorvane
