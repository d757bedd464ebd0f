#pragma once

#include "controls/live.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace sorvane {

class AnalysisCartService;
class Navigator;

// The bar at the top of every screen and page: an optional back button, the
// title with optional widgets right after it, and actions at the right end.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56; // at text scale 1.0; it grows with the scale

    explicit TitleBar(const UiEnvironment &env, QWidget *parent = nullptr);

    // A fixed title (an animal's name) or one that follows the language.
    void setTitle(const live::TextSource &title);
    QString title() const;
    // Shows a back arrow that emits backRequested().
    void setBackVisible(bool visible);
    // Widgets placed right after the title (e.g. a glossary button).
    void addTitleWidget(QWidget *widget);
    void addAction(QWidget *widget);
    // The language and text-size toggles.
    void addStandardActions();
    // The same, followed by the analysis cart.
    void addStandardActions(AnalysisCartService &cart, Navigator &navigator);

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiEnvironment m_env;
    QToolButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    QHBoxLayout *m_titleRow = nullptr;
    QHBoxLayout *m_actions = nullptr;
};

} // namespace sorvane
