#pragma once

#include "models/kinship.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace sorvane {

class PedigreeGraph;

// The pedigree screens' own kinship figures, for pairs the pedigree pipeline
// left out of its matrix. One per graph for as long as the pedigree screens
// live: the calculator remembers the inbreeding of every ancestor it has met,
// so later pairs over the same ancestors are cheap. The calculator and the
// name index are made on first use, so a session that never meets such a
// pair pays nothing.
class LocalKinship
{
public:
    explicit LocalKinship(const PedigreeGraph &graph);
    ~LocalKinship();
    LocalKinship(const LocalKinship &) = delete;
    LocalKinship &operator=(const LocalKinship &) = delete;

    // The expected F of the foal of sire × dam (graph nodes), with what it
    // rests on; none when either is outside the graph, the pedigree loops or
    // the calculator has no value.
    std::optional<PedigreeCoefficient> forPair(int sireNode, int damNode);
    // The same for two animals named as the breed records name them: the
    // node of the breeder's roster with that name, else the one animal of the
    // graph with that name; none when the name is missing or ambiguous.
    std::optional<PedigreeCoefficient> forNames(const QString &stallionName, const QString &mareName);

    // The node of a name as forNames finds it, or -1.
    int nodeOf(const QString &name);

private:
    void indexNames();

    const PedigreeGraph &m_graph;
    std::unique_ptr<KinshipCalculator> m_calculator;
    QHash<QString, int> m_rosterNodes; // name key → node, -1 when ambiguous
    QHash<QString, int> m_graphNodes;
    bool m_indexed = false;
};

} // namespace sorvane
