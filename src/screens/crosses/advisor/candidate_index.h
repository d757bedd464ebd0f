#pragma once

#include "data/mating_engine.h"

#include <QHash>
#include <QString>

#include <vector>

namespace sorvane {

struct CrossResult;

// The crosses of every animal of one side (mares or stallions), found by the
// animal's name as MatingEngine::candidatesFor finds them (trimmed, in
// lower case), in the crosses' order. Built on first use, so that picking an
// animal costs one lookup instead of a pass over every stored cross.
class CandidateIndex
{
public:
    CandidateIndex(const std::vector<CrossResult> &crosses, bool mares)
        : m_crosses(crosses)
        , m_mares(mares)
    {
    }

    const MatingEngine::CrossList &candidatesFor(const QString &name) const;

private:
    const std::vector<CrossResult> &m_crosses;
    bool m_mares;
    mutable bool m_built = false;
    mutable QHash<QString, MatingEngine::CrossList> m_byName;
};

} // namespace sorvane
