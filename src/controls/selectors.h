#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <vector>

namespace sorvane {

class TextScaleService;

// A chip that can be switched on and off (filters, facet choices).
class ToggleChip : public QAbstractButton
{
    Q_OBJECT
public:
    ToggleChip(const QString &text, const TextScaleService &scale, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TextScaleService &m_scale;
};

// A row of mutually exclusive segments, exactly one of them selected.
class SegmentedSelector : public QWidget
{
    Q_OBJECT
public:
    SegmentedSelector(const TextScaleService &scale, QWidget *parent = nullptr);

    void setSegments(const QStringList &labels);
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

    const TextScaleService &m_scale;
    QStringList m_labels;
    int m_selected = 0;
};

// Tabs: labels side by side, the selected one bold over a gold underline.
class TabStrip : public QWidget
{
    Q_OBJECT
public:
    TabStrip(const TextScaleService &scale, QWidget *parent = nullptr);

    void setTabs(const QStringList &labels);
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

    const TextScaleService &m_scale;
    QStringList m_labels;
    int m_current = 0;
};

} // namespace sorvane
