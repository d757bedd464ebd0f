#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace sorvane {

struct AppContext;

// The bar at the top of every screen and page: an optional back button, the
// title with optional widgets right after it, and actions at the right end.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Shows a back arrow that emits backRequested().
    void setBackVisible(bool visible);
    // Widgets placed right after the title (e.g. a glossary button).
    void addTitleWidget(QWidget *widget);
    void addAction(QWidget *widget);
    // The language and text-size toggles, and the analysis cart when asked.
    void addStandardActions(AppContext &context, bool withCart);

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    QHBoxLayout *m_titleRow = nullptr;
    QHBoxLayout *m_actions = nullptr;
};

} // namespace sorvane
