#pragma once

#include "screens/structure/structure_filter.h"

#include <QObject>

namespace sorvane {

// The user's choices on the structure screen that the display sheet also
// shows and changes: dot and name sizes, names on or off, the colouring facet
// and what is hidden. The screen and an open sheet both follow it, so a change
// made in either shows at once in both.
class StructureState : public QObject
{
    Q_OBJECT
public:
    static constexpr double kMinPointSize = 2;
    static constexpr double kMaxPointSize = 12;
    static constexpr double kMinNameSize = 7;
    static constexpr double kMaxNameSize = 20;

    explicit StructureState(const Structure &structure, QObject *parent = nullptr);

    const Structure &structure() const { return m_filter.structure(); }
    const StructureFilter &filter() const { return m_filter; }
    double pointSize() const { return m_pointSize; }
    double nameSize() const { return m_nameSize; }
    bool showNames() const { return m_showNames; }

    void setPointSize(double size);
    void setNameSize(double size);
    void setShowNames(bool show);
    void setFacet(const QString &facet);
    void setLevelHidden(const QString &key, bool hidden);
    void setAnimalHidden(const QString &id, bool hidden);
    void showAllAnimals();
    void hideAllAnimals();

signals:
    // Dot size, name size or names on or off.
    void displayChanged();
    // The facet or the hidden levels.
    void levelsChanged();
    // The animals hidden one by one.
    void animalsChanged();

private:
    StructureFilter m_filter;
    double m_pointSize = 5;
    double m_nameSize = 10;
    bool m_showNames = true;
};

} // namespace sorvane
