#pragma once

#include "controls/live.h"
#include "models/ancestor_contributions.h"
#include "models/kinship.h"

#include <QFrame>

#include <array>
#include <optional>

namespace sorvane {

class PedigreeCrossTable;
class PedigreeGraph;
struct PedigreeRosterEntry;

// What the header of a tree page shows: for an animal its name, birth year
// and sex, clone line and the pipeline's F, equivalent generations and deepest
// generation; for a prospective foal the pair's names, the table's F and the
// foal's equivalent generations; and in both the completeness of the four
// generations.
struct TreeHeaderContent
{
    QString title; // in capitals
    std::optional<live::TextSource> subLine;
    bool clone = false;
    std::optional<QString> founder;
    std::optional<double> f;
    std::optional<double> eg;
    std::optional<int> maxGen;
    bool prospective = false;
    std::array<double, 4> completeness{};
    // For a prospective foal without the table's F: the F computed here from
    // the recorded pedigree, shown under the note.
    std::optional<PedigreeCoefficient> computedF;
    // The ancestors with the largest expected share of the genes, largest first.
    std::vector<AncestorContribution> mainAncestors;

    static TreeHeaderContent forAnimal(const PedigreeGraph &graph, int node, const std::array<double, 4> &completeness);
    static TreeHeaderContent forMating(const PedigreeCrossTable &table, const PedigreeRosterEntry &sire,
                                       const PedigreeRosterEntry &dam, const std::array<double, 4> &completeness);
    // The note under the chips, by mode and whether F is known.
    const Text &note() const;
    // "III · 88 %": the completeness in whole percent, halves away from zero.
    static QString completenessText(int generation, double share);
};

// The header card of a tree page: title, sub-line, clone line, the chips of
// F (with its band), equivalent generations and deepest generation, the note
// (with the F computed here for a foal the table leaves out), the foal's equivalent-generations line and four
// completeness bars.
class TreeHeaderCard : public QFrame
{
    Q_OBJECT
public:
    TreeHeaderCard(const UiEnvironment &env, const TreeHeaderContent &content, QWidget *parent = nullptr);
};

} // namespace sorvane
