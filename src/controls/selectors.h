#pragma once

#include "controls/live.h"
#include "theme/icons.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

namespace sorvane {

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

// A row of mutually exclusive segments, exactly one of them selected.
class SegmentedSelector : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedSelector(const UiEnvironment &env, QWidget *parent = nullptr);

    // The segments' texts, which follow the language, each optionally after an icon.
    void setSegments(std::vector<live::TextSource> labels, std::vector<Icon> icons = {});
    QStringList segments() const { return m_labels; }
    void setSelected(int index);
    int selected() const { return m_selected; }
    int count() const { return int(m_labels.size()); }
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;
    // Segments that cannot be chosen are skipped by the arrow keys.
    virtual bool isSegmentEnabled(int) const { return true; }

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Left and Right choose the neighbouring segment, Home and End the first and
    // last; Space and Enter go on to the next one (round), like a switch.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont segmentFont(bool selected) const;
    // The next segment that can be chosen from index in direction step (±1), or -1.
    int enabledFrom(int index, int step, bool wrap) const;
    int segmentAt(const QPoint &point) const;
    void updateAccessibleName();
    // The width of a segment's content: its icon and its text.
    int contentWidth(int index, const QFontMetrics &fm) const;
    int iconSize() const;
    void retranslate();

    UiEnvironment m_env;
    std::vector<live::TextSource> m_sources;
    std::vector<Icon> m_icons;
    QStringList m_labels;
    int m_selected = 0;
    int m_hovered = -1;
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
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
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
    int m_hovered = -1;
};

} // namespace sorvane
