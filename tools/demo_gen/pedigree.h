#pragma once

#include <vector>

namespace sorvane::demo {

// Parent links of a pedigree whose animals are numbered so that parents come
// before their offspring; -1 is an unknown parent.
struct Pedigree
{
    std::vector<int> sire;
    std::vector<int> dam;

    int size() const { return int(sire.size()); }
    int add(int s, int d)
    {
        sire.push_back(s);
        dam.push_back(d);
        return size() - 1;
    }
};

} // namespace sorvane::demo
