#pragma once

#include <QWidget>

class QVBoxLayout;

namespace sorvane {

struct AppContext;

// The list in the analysis cart: remove one, empty it, or hand it to the mail program.
class AnalysisCartSheet : public QWidget
{
    Q_OBJECT
public:
    explicit AnalysisCartSheet(AppContext &context, QWidget *parent = nullptr);

private:
    void rebuild();
    void share();

    AppContext &m_context;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
