#pragma once

#include "models/expected_offspring.h"
#include "services/ui_environment.h"

#include <QFrame>

namespace sorvane {

// The level a planned foal may reach, from its parents' careers: the expected
// Performance Score (the parents' mean) in the colour of its tier with the
// tier's badge, a box per parent with its own PS, a note when only one parent
// has a PS, and the means of the parents' debut age, retirement age and
// consistency. Without a PS on either side only a short note. Stateless: the
// caller looks the careers up (expectedOffspringFor) and hands them over.
class ExpectedOffspringCard : public QFrame
{
    Q_OBJECT
public:
    ExpectedOffspringCard(const UiEnvironment &env, const ExpectedOffspring &offspring, QWidget *parent = nullptr);

private:
    QWidget *estimate(double expectedPs);
    QWidget *parentBox(const OffspringParent &parent, bool mare);
    QWidget *partialNote();
    QWidget *indices();
    QWidget *noPs();

    UiEnvironment m_env;
    ExpectedOffspring m_offspring;
};

} // namespace sorvane
