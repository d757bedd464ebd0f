#pragma once

#include "models/pedigree_tree_choices.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/tree_header_card.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace sorvane {

struct AppContext;
class AnimalPickerField;
class LocalKinship;
class PedigreeOrder;
class PedigreeCrossTable;
class PedigreeGraph;
class PedigreeTree;
class TreePrintActions;
struct TreePrintJob;

// The pedigree tree of one animal, or of the prospective foal of a stallion
// and a mare: pickers, a header with the inbreeding F and the pedigree's
// statistics, the crosses of its sire and dam, the five-column chart and the
// pedigree build. Tapping an ancestor's box opens that ancestor's tree on a
// page of its own (with a back button and no pickers).
class PedigreeTreeScreen : public QWidget
{
    Q_OBJECT
public:
    // focal: the ancestor whose tree a pushed page shows. kinship: the
    // pedigree screens' shared local kinship; a prospective page given none
    // makes its own.
    PedigreeTreeScreen(AppContext &context, bool prospective, std::optional<int> focal = {}, QWidget *parent = nullptr,
                       LocalKinship *kinship = nullptr);
    ~PedigreeTreeScreen() override;

    bool isProspective() const { return m_prospective; }
    const std::optional<TreeModel> &model() const { return m_model; }
    int focalNode() const { return m_focal; }

    // The picks, as the pickers make them.
    void pickAnimal(const PedigreeRosterEntry *entry);
    void pickSire(const PedigreeRosterEntry *entry);
    void pickDam(const PedigreeRosterEntry *entry);
    const PedigreeRosterEntry *sireEntry() const { return m_sire; }

    // What the pickers offer now.
    const treeChoices::Entries &rosterByName() const { return m_rosterByName; }
    treeChoices::Entries stallions() const;
    treeChoices::Entries mares() const;
    std::optional<double> foalF() const;

    // Pushes the tree of an ancestor on a new page.
    void openNode(int node);

    // The "Print…" and "Save as PDF" actions, shown with a tree.
    TreePrintActions *printActions() const { return m_printActions; }
    // The printed page of the tree shown now, in a language; none without a tree.
    std::optional<TreePrintJob> printJob(Language language) const;

private:
    void buildPickers(QVBoxLayout *column, QWidget *body);
    void refreshPickers();
    void rebuild();
    TreeHeaderContent headerContent() const;
    // Parents-first order of the graph, for the shares of the main ancestors.
    const PedigreeOrder &order() const;

    AppContext &m_context;
    const PedigreeGraph &m_graph;
    const PedigreeCrossTable &m_table;
    bool m_prospective;
    bool m_ancestorPage;
    treeChoices::Entries m_rosterByName;
    const PedigreeRosterEntry *m_selected = nullptr;
    int m_focal = -1;
    const PedigreeRosterEntry *m_sire = nullptr;
    const PedigreeRosterEntry *m_dam = nullptr;
    std::optional<TreeModel> m_model;
    std::unique_ptr<LocalKinship> m_ownKinship;
    LocalKinship *m_kinship = nullptr; // null on pages that show no prospective foal
    mutable std::unique_ptr<PedigreeOrder> m_order; // made on first use when the herd's figures are not in

    AnimalPickerField *m_animalPicker = nullptr;
    AnimalPickerField *m_sirePicker = nullptr;
    AnimalPickerField *m_damPicker = nullptr;
    treeChoices::Entries m_offeredSires;
    treeChoices::Entries m_offeredDams;
    QLabel *m_prompt = nullptr;
    QWidget *m_result = nullptr;
    QVBoxLayout *m_cards = nullptr; // header and crosses, made anew on every rebuild
    PedigreeTree *m_tree = nullptr;
    TreePrintActions *m_printActions = nullptr;
};

} // namespace sorvane
