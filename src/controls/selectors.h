#pragma once

#include "controls/live.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

namespace sorvane {

class HoverTracker;

// A chip that can be switched on and off (filters, facet choices).
class ToggleChip : public QAbstractButton
{
    Q_OBJECT
public:
    ToggleChip(const UiEnvironment &env, const live::TextSource &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiEnvironment m_env;
};

// Tabs: labels side by side, the selected one bold over a gold underline.
class TabStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TabStrip(const UiEnvironment &env, QWidget *parent = nullptr);

    // The tabs' texts, which follow the language.
    void setTabs(std::vector<live::TextSource> labels);
    QStringList tabs() const { return m_labels; }
    void setCurrent(int index);
    int current() const { return m_current; }
    QRect tabRect(int index) const;
    QSize sizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Left and Right move to the neighbouring tab, Home and End to the first and last.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont tabFont(bool current) const;
    int tabAt(const QPoint &point) const;
    void updateAccessibleName();
    void retranslate();

    UiEnvironment m_env;
    std::vector<live::TextSource> m_sources;
    QStringList m_labels;
    int m_current = 0;
    HoverTracker *m_hover = nullptr;
};

} // namespace sorvane
