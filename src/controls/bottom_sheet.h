#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace sorvane {

// A modal sheet that rises from the bottom of the window over a dimmed
// backdrop: a drag handle, then the content (scrollable when it is taller than
// the sheet). It opens at the content's natural height; a draggable sheet can
// be pulled up to a fraction of the window's height. A tap on the backdrop or
// Escape closes it. It never blocks: owners listen to closed().
class BottomSheet : public QWidget
{
    Q_OBJECT
public:
    explicit BottomSheet(QWidget *content, bool draggable = false, QWidget *parent = nullptr);
    ~BottomSheet() override;

    QWidget *content() const { return m_content; }
    bool isDraggable() const { return m_draggable; }
    double maxFraction() const { return m_maxFraction; }
    // A long sheet that opens at a fraction of the window's height (its content
    // scrolls there) and drags up to another; a shorter content opens whole.
    void setHeightFractions(double openFraction, double maxFraction);
    // The panel's current height in logical pixels.
    int panelHeight() const;
    // Sets the panel height as a drag would (clamped between the natural height
    // and the allowed maximum).
    void dragTo(int height);

signals:
    void closed();

public slots:
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Tab and Shift+Tab go round the sheet's own controls and never reach the page behind it.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int naturalHeight() const;
    // Where the sheet opens, and the least a drag leaves it at.
    int openHeight() const;
    int maximumHeight() const;
    void layoutPanel();

    QWidget *m_panel = nullptr;
    QWidget *m_handle = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    bool m_draggable = false;
    double m_maxFraction = 0.9;
    std::optional<double> m_openFraction; // none: opens at the natural height
    int m_dragHeight = -1; // -1: natural height
    int m_dragStartY = 0;
    int m_dragStartHeight = 0;
    bool m_dismissed = false;
    QMetaObject::Connection m_focusWatch;
    QPointer<QWidget> m_returnFocus; // the control that had the focus before the sheet opened
};

} // namespace sorvane
