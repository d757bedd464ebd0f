#pragma once

#include "controls/live.h"

#include <QWidget>

namespace sorvane {

class Navigator;
struct CrossResult;

// The components of a cross's compatibility score, one row each: the points
// in the component's colour, the title with its help icon, a short reading of
// the cross's own figures at the right and a bar filled to the points; then,
// when the cross has one, its disease penalty. Stateless: built from the cross.
class ComponentBreakdown : public QWidget
{
    Q_OBJECT
public:
    ComponentBreakdown(const UiEnvironment &env, Navigator &navigator, const CrossResult &cross,
                       QWidget *parent = nullptr);

private:
    struct Row
    {
        const char *key; // names the row's widgets: componentRow_<key>
        live::TextSource title;
        double points;
        live::TextSource detail;
        const char *helpId; // empty: no help icon
        bool penalty = false;
    };
    QWidget *row(const Row &row);

    UiEnvironment m_env;
    Navigator &m_navigator;
};

} // namespace sorvane
