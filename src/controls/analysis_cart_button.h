#pragma once

#include <QToolButton>

namespace sorvane {

struct AppContext;

// Title-bar button of the analysis cart with a green count badge; opens the cart sheet.
class AnalysisCartButton : public QToolButton
{
    Q_OBJECT
public:
    explicit AnalysisCartButton(AppContext &context, QWidget *parent = nullptr);

    // The number shown on the badge, or 0 when no badge is drawn.
    int badgeCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openSheet();
    AppContext &m_context;
};

} // namespace sorvane
