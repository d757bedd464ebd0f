#pragma once

#include "services/ui_environment.h"

#include <QWidget>

class QVBoxLayout;

namespace sorvane {

class AnalysisCartService;

// The list in the analysis cart: remove one, empty it, or hand it to the mail program.
class AnalysisCartSheet : public QWidget
{
    Q_OBJECT
public:
    AnalysisCartSheet(const UiEnvironment &env, AnalysisCartService &cart, QWidget *parent = nullptr);

private:
    void rebuild();
    void share();

    UiEnvironment m_env;
    AnalysisCartService &m_cart;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
