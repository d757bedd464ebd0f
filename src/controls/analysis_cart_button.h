#pragma once

#include "services/ui_environment.h"

#include <QToolButton>

namespace sorvane {

class AnalysisCartService;
class Navigator;

// Title-bar button of the analysis cart with a green count badge; opens the cart sheet.
class AnalysisCartButton : public QToolButton
{
    Q_OBJECT
public:
    AnalysisCartButton(const UiEnvironment &env, AnalysisCartService &cart, Navigator &navigator,
                       QWidget *parent = nullptr);
    // The number shown on the badge, or 0 when no badge is drawn.
    int badgeCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openSheet();

    UiEnvironment m_env;
    AnalysisCartService &m_cart;
    Navigator &m_navigator;
};

} // namespace sorvane
