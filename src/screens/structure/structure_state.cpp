/*
 * Holds the display choices and announces changes through three signals, so that several views can
 * follow one object. Sizes and names live here, while facet and hidden items are passed on to the
 * filter. Most setters return early when nothing changes, which keeps views that write back what
 * they were told from looping.
 */
#include "screens/structure/structure_state.h"

#include <QtGlobal>

namespace sorvane {

StructureState::StructureState(const Structure &structure, QObject *parent)
    : QObject(parent)
    , m_filter(structure)
{
}

void StructureState::setPointSize(double size)
{
    // Clamped before the comparison: asking for 50 when the size is already 12 emits nothing.
    size = qBound(kMinPointSize, size, kMaxPointSize);
    if (size == m_pointSize)
        return;
    m_pointSize = size;
    emit displayChanged();
}

void StructureState::setNameSize(double size)
{
    size = qBound(kMinNameSize, size, kMaxNameSize);
    if (size == m_nameSize)
        return;
    m_nameSize = size;
    emit displayChanged();
}

void StructureState::setShowNames(bool show)
{
    if (show == m_showNames)
        return;
    m_showNames = show;
    emit displayChanged();
}

void StructureState::setFacet(const QString &facet)
{
    // Emits even when the facet is the same as before.
    m_filter.setFacet(facet);
    emit levelsChanged();
}

void StructureState::setLevelHidden(const QString &key, bool hidden)
{
    if (m_filter.isLevelHidden(key) == hidden)
        return;
    m_filter.setLevelHidden(key, hidden);
    emit levelsChanged();
}

void StructureState::setAnimalHidden(const QString &id, bool hidden)
{
    if (m_filter.isAnimalHidden(id) == hidden)
        return;
    m_filter.setAnimalHidden(id, hidden);
    emit animalsChanged();
}

void StructureState::showAllAnimals()
{
    m_filter.showAllAnimals();
    emit animalsChanged();
}

void StructureState::hideAllAnimals()
{
    m_filter.hideAllAnimals();
    emit animalsChanged();
}

} // namespace sorvane
