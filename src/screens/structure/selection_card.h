#pragma once

#include "services/ui_environment.h"

#include <QFrame>

class QLabel;

namespace sorvane {

struct StructurePoint;

// The card of the animal selected on the plot: its name, its sex, birth year,
// level and coat, an "Open" button for its profile and a close button.
class SelectionCard : public QFrame
{
    Q_OBJECT
public:
    explicit SelectionCard(const UiEnvironment &env, QWidget *parent = nullptr);

    // Shows the point, or hides the card for none.
    void setPoint(const StructurePoint *point);

signals:
    void openRequested();
    void closeRequested();

private:
    QLabel *m_name = nullptr;
    QLabel *m_facts = nullptr;
};

} // namespace sorvane
