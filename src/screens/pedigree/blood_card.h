#pragma once

#include "l10n/language.h"
#include "models/ancestor_contributions.h"
#include "services/ui_environment.h"

#include <QFrame>

#include <vector>

namespace sorvane {

class PedigreeGraph;

// "Blood of the main ancestors": the ancestors with the largest expected
// share of the genes of the animal or the prospective foal, each with its
// share, beside the crosses.
class BloodCard : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kShown = 6;

    BloodCard(const UiEnvironment &env, const PedigreeGraph &graph, const std::vector<AncestorContribution> &ancestors,
              QWidget *parent = nullptr);

    // "18.75 %": a share with two decimals.
    static QString shareText(double share);
    // The main ancestors in one line, "Name 25.00 % · Name 18.75 % · …", for the printed pedigree.
    static QString oneLine(const PedigreeGraph &graph, const std::vector<AncestorContribution> &ancestors,
                           Language language);
};

} // namespace sorvane
