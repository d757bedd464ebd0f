#pragma once

#include <QWidget>

namespace sorvane {

struct AppContext;
class TitleBar;

// The herd animals without a DNA chip, in the order to genotype them, with
// export as a CSV file.
class GenotypingPriorityScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GenotypingPriorityScreen(AppContext &context, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    TitleBar *m_titleBar = nullptr;
};

} // namespace sorvane
