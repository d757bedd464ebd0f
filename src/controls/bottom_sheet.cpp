#include "controls/bottom_sheet.h"

#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/metrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace sorvane {

namespace {

constexpr int kMaxPanelWidth = 760;
constexpr int kHandleHeight = 22;

// The panel paints its own rounded top so that the scroll area inside it can stay plain.
class SheetPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int r = metrics::sheetRadius;
        QPainterPath path;
        const QRectF box = rect();
        path.moveTo(0, box.height());
        path.lineTo(0, r);
        path.quadTo(0, 0, r, 0);
        path.lineTo(box.width() - r, 0);
        path.quadTo(box.width(), 0, box.width(), r);
        path.lineTo(box.width(), box.height());
        path.closeSubpath();
        p.fillPath(path, palette::qt(palette::surface));
        p.setPen(QPen(palette::qt(palette::outline), 1));
        p.drawPath(path);
    }
};

class DragHandle : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(palette::darkGrey));
        p.drawRoundedRect(QRectF(width() / 2.0 - 18, 9, 36, 4), 2, 2);
    }
};

} // namespace

BottomSheet::BottomSheet(QWidget *content, bool draggable, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_draggable(draggable)
{
    setObjectName(QStringLiteral("bottomSheet"));
    setFocusPolicy(Qt::StrongFocus);
    // The sheet takes the focus to hear Escape; its controls show the ring, not the whole sheet.
    setProperty(focusRing::paintsOwnFocusProperty, true);
    setAttribute(Qt::WA_StyledBackground, false);

    m_panel = new SheetPanel(this);
    m_panel->setObjectName(QStringLiteral("sheetPanel"));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_handle = new DragHandle(m_panel);
    m_handle->setObjectName(QStringLiteral("sheetHandle"));
    m_handle->setFixedHeight(kHandleHeight);
    if (m_draggable) {
        m_handle->setCursor(Qt::SizeVerCursor);
        m_handle->installEventFilter(this);
    }
    layout->addWidget(m_handle);

    m_scroll = new QScrollArea(m_panel);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::ClickFocus);
    m_scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_content->setParent(m_scroll);
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll);
    // The sheet follows its content's natural height while it is open.
    m_content->installEventFilter(this);
    // A control that disappears with the focus (a removed row) leaves it with the sheet, not with the page behind.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now && isVisible() && !m_dismissed)
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::focusWidget() && isVisible())
                    setFocus(Qt::OtherFocusReason);
            });
    });
}

BottomSheet::~BottomSheet()
{
    // Destroying the widgets below moves the focus; by then this is no longer a sheet.
    disconnect(m_focusWatch);
}

int BottomSheet::maximumHeight() const
{
    // A fixed sheet may grow with its content up to the same limit a drag reaches.
    return int(height() * m_maxFraction);
}

int BottomSheet::naturalHeight() const
{
    const int width = qMin(this->width(), kMaxPanelWidth);
    const int contentHeight =
        m_content->hasHeightForWidth() ? m_content->heightForWidth(width) : m_content->sizeHint().height();
    return qMin(kHandleHeight + contentHeight + 2, maximumHeight());
}

int BottomSheet::openHeight() const
{
    const int natural = naturalHeight();
    return m_openFraction ? qMin(natural, int(height() * *m_openFraction)) : natural;
}

void BottomSheet::setHeightFractions(double openFraction, double maxFraction)
{
    m_openFraction = openFraction;
    m_maxFraction = maxFraction;
    layoutPanel();
}

int BottomSheet::panelHeight() const
{
    return m_panel->height();
}

void BottomSheet::dragTo(int height)
{
    if (!m_draggable)
        return;
    m_dragHeight = qBound(openHeight(), height, maximumHeight());
    layoutPanel();
}

void BottomSheet::layoutPanel()
{
    const int width = qMin(this->width(), kMaxPanelWidth);
    const int contentHeight =
        m_content->hasHeightForWidth() ? m_content->heightForWidth(width) : m_content->sizeHint().height();
    // Content that fits shows whole and never scrolls: a scroll bar that appeared for a pixel of rounding would
    // narrow the content and make it overflow for real.
    const int height = m_dragHeight < 0 ? openHeight() : qBound(openHeight(), m_dragHeight, maximumHeight());
    const bool fits = kHandleHeight + contentHeight + 2 <= height;
    m_scroll->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_panel->setGeometry((this->width() - width) / 2, this->height() - height, width, height);
}

void BottomSheet::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    hide();
    // The focus goes back where it was, so that the keyboard carries on from the control that opened the sheet.
    if (m_returnFocus && m_returnFocus->isVisible())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    emit closed();
    deleteLater();
}

void BottomSheet::showEvent(QShowEvent *event)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused != this && !isAncestorOf(focused))
        m_returnFocus = focused;
    QWidget::showEvent(event);
}

bool BottomSheet::focusNextPrevChild(bool next)
{
    QList<QWidget *> stops;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    }
    if (stops.isEmpty())
        return true;
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    qsizetype target;
    if (at < 0)
        target = next ? 0 : stops.size() - 1;
    else
        target = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void BottomSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 130));
}

void BottomSheet::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        dismiss();
}

void BottomSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

void BottomSheet::resizeEvent(QResizeEvent *)
{
    layoutPanel();
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        layoutPanel();
    if (watched == m_handle) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *e = static_cast<QMouseEvent *>(event);
            m_dragStartY = int(e->globalPosition().y());
            m_dragStartHeight = m_panel->height();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(event);
            dragTo(m_dragStartHeight + (m_dragStartY - int(e->globalPosition().y())));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sorvane
