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

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QFont segmentFont(bool selected) const;
    // The width of a segment's content: its icon and its text.
    int contentWidth(int index, const QFontMetrics &fm) const;
    int iconSize() const;
    void retranslate();

    UiEnvironment m_env;
    std::vector<live::TextSource> m_sources;
    std::vector<Icon> m_icons;
    QStringList m_labels;
    int m_selected = 0;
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

private:
    QFont tabFont(bool current) const;
    void retranslate();

    UiEnvironment m_env;
    std::vector<live::TextSource> m_sources;
    QStringList m_labels;
    int m_current = 0;
};

} // namespace sorvane
