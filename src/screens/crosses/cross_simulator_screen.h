#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sorvane {

struct AppContext;
class AnimalPickerField;
struct CrossResult;
struct Horse;
class ResultSection;
class ScrollColumn;
class TitleBar;

// The one-to-one cross simulator: the breeder picks a genotyped mare and a
// genotyped stallion and presses the button to see the stored cross of the
// pair. A new pick hides the result until the button is pressed again; a pair
// without a stored cross says so under the button.
class CrossSimulatorScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CrossSimulatorScreen(AppContext &context, QWidget *parent = nullptr);

    const std::vector<const Horse *> &mareRoster() const { return m_mareRoster; }
    const std::vector<const Horse *> &stallionRoster() const { return m_stallionRoster; }
    const Horse *chosenMare() const { return m_mare; }
    const Horse *chosenStallion() const { return m_stallion; }
    const CrossResult *shownCross() const { return m_shown; }
    ResultSection *resultSection() const { return m_result; }
    ScrollColumn *scrollArea() const { return m_scroll; }

    void chooseMare(const Horse *mare);
    void chooseStallion(const Horse *stallion);
    // Looks the chosen pair up, stallion first; does nothing unless both are chosen.
    void simulate();

private:
    void showCross(const CrossResult *cross);
    void refreshState();

    AppContext &m_context;
    std::vector<const Horse *> m_mareRoster;
    std::vector<const Horse *> m_stallionRoster;
    const Horse *m_mare = nullptr;
    const Horse *m_stallion = nullptr;
    const CrossResult *m_shown = nullptr;

    TitleBar *m_titleBar = nullptr;
    ScrollColumn *m_scroll = nullptr;
    AnimalPickerField *m_marePicker = nullptr;
    AnimalPickerField *m_stallionPicker = nullptr;
    QPushButton *m_simulate = nullptr;
    QLabel *m_noData = nullptr;
    QVBoxLayout *m_resultSlot = nullptr;
    ResultSection *m_result = nullptr;
};

} // namespace sorvane
