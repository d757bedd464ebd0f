#pragma once

#include "models/pedigree_cross_table.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace sorvane {

struct AppContext;
class AnimalPickerField;
struct BreedHorse;
class LocalKinship;

// The expected pedigree inbreeding of a mare × stallion pair, for animals
// without genomic data: pickers over the breed records that the pedigree
// crosses table pairs up (a choice on one side narrows the other), and, once
// the pair is simulated, the result with the pair's expected offspring and
// what the pair has already produced.
class PedigreeCrossScreen : public QWidget
{
    Q_OBJECT
public:
    // kinship: the pedigree screens' shared local kinship; without one the
    // page makes its own.
    explicit PedigreeCrossScreen(AppContext &context, QWidget *parent = nullptr, LocalKinship *kinship = nullptr);
    ~PedigreeCrossScreen() override;

    const std::vector<const BreedHorse *> &mares() const { return m_mares; }
    const std::vector<const BreedHorse *> &stallions() const { return m_stallions; }
    const BreedHorse *mare() const { return m_mare; }
    const BreedHorse *stallion() const { return m_stallion; }
    const std::optional<PedigreeCross> &result() const { return m_result; }
    bool isSimulated() const { return m_simulated; }

    void onMareChanged(const BreedHorse *mare);
    void onStallionChanged(const BreedHorse *stallion);
    // Looks the chosen pair up; only when both are chosen.
    void simulate();
    // Takes a pair chosen elsewhere as it is and simulates it at once; a pair
    // that the lists would not offer (no value in the table) shows the
    // no-data card.
    void showPair(const BreedHorse *mare, const BreedHorse *stallion);

private:
    void refreshLists();
    void showResult();
    // Whether a new choice drops a partner without a value: only while the
    // table has pairs to narrow by.
    bool narrowsByTable() const;

    AppContext &m_context;
    std::unique_ptr<LocalKinship> m_ownKinship;
    LocalKinship *m_kinship = nullptr;
    std::vector<const BreedHorse *> m_mares;
    std::vector<const BreedHorse *> m_stallions;
    const BreedHorse *m_mare = nullptr;
    const BreedHorse *m_stallion = nullptr;
    std::optional<PedigreeCross> m_result;
    bool m_simulated = false;

    AnimalPickerField *m_marePicker = nullptr;
    AnimalPickerField *m_stallionPicker = nullptr;
    QPushButton *m_simulate = nullptr;
    QVBoxLayout *m_resultArea = nullptr;
};

} // namespace sorvane
