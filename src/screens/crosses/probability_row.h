#pragma once

#include "controls/live.h"

#include <QWidget>

#include <vector>

namespace sorvane {

class ProbabilityMap;

// One value of a probability row: the map's key, its label and its colour.
struct ProbabilityColumn
{
    QString key;
    live::TextSource label;
    quint32 color = 0;
};

// Three columns of equal width over one probability map: each shows the
// probability in percent (or "—" when the key is missing or null) in its
// colour, the label under it, and a thin bar filled to the probability over a
// faint track of the colour. Each column is named prob_<key>.
class ProbabilityRow : public QWidget
{
    Q_OBJECT
public:
    ProbabilityRow(const UiEnvironment &env, const ProbabilityMap &map, const std::vector<ProbabilityColumn> &columns,
                   QWidget *parent = nullptr);
};

} // namespace sorvane
