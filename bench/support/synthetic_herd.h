#pragma once

#include <QByteArray>

namespace sorvane::bench {

// A deterministic herd of the five start-up files, sized like a breeder's
// data: horses stallions + mares genotyped, breedHorses in the reference
// population, and one cross per genotyped stallion and mare.
struct SyntheticHerd
{
    QByteArray horses;
    QByteArray breed;
    QByteArray careers;
    QByteArray appConfig;
    QByteArray crosses;
};

SyntheticHerd makeSyntheticHerd(int stallions, int mares, int breedHorses);

// The name of the i-th synthetic stallion or mare, as written in the files.
QByteArray syntheticName(bool stallion, int index);

} // namespace sorvane::bench
