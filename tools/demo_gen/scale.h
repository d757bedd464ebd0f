#pragma once

#include <QStringView>

#include <optional>

namespace sorvane::demo {

// The size of a generated herd. `small` is for tests, `demo` for the default
// build, `large` for benchmarks.
struct Scale
{
    const char *name;
    int founders; // animals without recorded parents at the start of the stud book
    int targetNodes; // animals in the whole pedigree, approximately
    int breedTarget; // animals born in the breeder's own lines, approximately
    int breederLines; // the breeder's prefixes (breed groups)
    int outsideStuds; // other studs of the breed
    int genotypedStallions; // stallions of the crosses
    int genotypedMares; // mares of the crosses
    int outsideGenotypedStallions; // of which from outside the breeder's lines
    int genotypedGeldings; // chip-typed playing males, in no cross
    int matrixMares; // rows of the pedigree crosses table
    int matrixStallions; // columns of the pedigree crosses table
    int markers; // neutral markers of the chip
    int clones;
    int firstYear = 1880;
    int lastYear = 2024; // last foal crop and last season of the records
};

std::optional<Scale> scaleNamed(QStringView name);

} // namespace sorvane::demo
