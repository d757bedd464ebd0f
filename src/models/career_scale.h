#pragma once

#include "models/band.h"

namespace sorvane {

// How the figures of a competition career are read: the colours of the class
// ranks, the average cross score, the level index and the number of seasons on
// the animal cards, and the bands of the age at debut and of consistency in the
// career section. Every threshold of these figures lives here.
class CareerScale
{
public:
    // Rank 5 blue, 4 green, 3 olive, 2 amber, else grey.
    static quint32 classRankColor(int rank);
    // Red below 55, orange below 75, green from 75.
    static quint32 averageCsColor(int cs);
    // Green from 30, amber from 15, grey below.
    static quint32 pliColor(double pli);
    // Green from 6, amber from 3, grey below.
    static quint32 seasonsColor(int seasons);
    // 5 or less "Early", above 5 up to 7 "Normal", above 7 "Late" (whole
    // ages of one animal, or the mean of two parents).
    static Band debut(double age);
    // 0.7 or more "High", 0.4 or more "Medium", else "Low".
    static Band consistency(double consistency);
};

} // namespace sorvane
