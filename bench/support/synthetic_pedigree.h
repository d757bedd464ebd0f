#pragma once

// A synthetic pedigree in the habits of polo breeding (a few popular sires,
// embryo transfer, a few clones), and the two pedigree files made from it.

#include "synthetic_data.h"
#include "synthetic_writer.h"

#include <string>
#include <vector>

namespace sorvane::bench {

struct SyntheticPedigree
{
    std::vector<std::string> names;
    std::vector<int> born;
    std::vector<int> sire;
    std::vector<int> dam;
    std::vector<int> flags;
    std::string sex;
    std::vector<std::pair<int, std::string>> founders; // clone node → founder name
    int rosterStart = 0; // the roster is the nodes from here on
    std::vector<int> crossMares; // roster nodes of the pedigree crosses table
    std::vector<int> crossStallions;

    // Recent animals of each sex, newest last, for the herd files.
    std::vector<int> recentOfSex(char code, int count) const;
};

// A unique name in the style of a polo stud ("Haras Pampa Bruma II").
std::string horseName(int index);

SyntheticPedigree makePedigree(const SyntheticScale &scale, Random &random);
QByteArray pedigreeGraphJson(const SyntheticPedigree &p, Random &random);
QByteArray pedigreeCrossesJson(const SyntheticPedigree &p, Random &random);

} // namespace sorvane::bench
