#pragma once

#include "services/ui_environment.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QSlider;

namespace sorvane {

class DisplayAnimalModel;
class StructureState;
class ToggleSwitch;

// The display settings of the structure plot, shown in a bottom sheet three
// quarters of the window high: dot size, name size, names on or off, and the
// animals shown, with All, None, a search and a list of check boxes. Every
// change applies at once to the plot and to the sheet. The search belongs to
// the sheet and ends with it.
class StructureDisplaySheet : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeightFraction = 0.75;

    StructureDisplaySheet(const UiEnvironment &env, StructureState &state, QWidget *parent = nullptr);

    DisplayAnimalModel *model() const { return m_model; }
    QListView *list() const { return m_list; }

    // Three quarters of the window that holds the sheet, less its handle.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

private:
    void syncDisplay();

    UiEnvironment m_env;
    StructureState &m_state;
    QSlider *m_pointSlider = nullptr;
    QSlider *m_nameSlider = nullptr;
    QLabel *m_pointValue = nullptr;
    QLabel *m_nameValue = nullptr;
    QLabel *m_nameLabel = nullptr;
    ToggleSwitch *m_names = nullptr;
    QLabel *m_count = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    DisplayAnimalModel *m_model = nullptr;
};

} // namespace sorvane
