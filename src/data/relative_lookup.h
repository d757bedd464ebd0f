#pragma once

#include <QString>

namespace sorvane {

struct BreedHorse;
struct Horse;
struct ProgenitorCard;
class HorseRepository;

// Everything known about an animal named elsewhere (a parent, a sibling, an
// offspring): its breed record, its genotyped record and its sire or dam card.
struct RelativeRecords
{
    const BreedHorse *breed = nullptr;
    const Horse *genomic = nullptr;
    const ProgenitorCard *progenitor = nullptr;

    bool any() const { return breed || genomic || progenitor; }
};

// The records a profile opened on a breed horse shows: the horse, its
// genotyped record (HorseRepository::genotypedRecordOf) and the given card.
// No horse gives no genotyped record.
RelativeRecords profileRecordsOf(const HorseRepository &repository, const BreedHorse *horse,
                                 const ProgenitorCard *card = nullptr);

// The first breed record whose name equals the name ignoring letter case.
const BreedHorse *breedHorseByName(const HorseRepository &repository, const QString &name);

// The records a profile opened on a name elsewhere (a parent, a sibling, an
// offspring) shows, by the three lookups by name: breed record
// (case-insensitive equality), genotyped record (genomicByName) and
// progenitor card (progenitorByName).
RelativeRecords findRelative(const HorseRepository &repository, const QString &name);

} // namespace sorvane
