/*
 * Groups the crosses by the normalised name of their mare or stallion on the first request and
 * answers from that hash afterwards.
 */
#include "screens/crosses/advisor/candidate_index.h"

#include "models/cross_result.h"
#include "models/name_key.h"

namespace sorvane {

const MatingEngine::CrossList &CandidateIndex::candidatesFor(const QString &name) const
{
    if (!m_built) {
        // Names repeat across the crosses: each spelling is trimmed and
        // lower-cased once.
        QHash<QString, QString> keyOf;
        for (const CrossResult &cross : m_crosses) {
            const QString &raw = m_mares ? cross.mare : cross.stallion;
            auto key = keyOf.constFind(raw);
            if (key == keyOf.cend())
                key = keyOf.insert(raw, nameKey(raw));
            // Holds pointers into m_crosses and is never rebuilt, so that vector must not change
            // after the first lookup.
            m_byName[*key].push_back(&cross);
        }
        m_built = true;
    }
    static const MatingEngine::CrossList none;
    const auto it = m_byName.constFind(nameKey(name));
    return it == m_byName.cend() ? none : *it;
}

} // namespace sorvane
