#include "screens/pedigree/pedigree_tree_view.h"

#include "screens/pedigree/pedigree_tree.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace sorvane {

PedigreeTreeView::PedigreeTreeView(PedigreeTree *tree, QWidget *parent)
    : QScrollArea(parent)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("pedigreeTreeView"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(tree);
    viewport()->setAutoFillBackground(false);
    tree->setAutoFillBackground(false);
    // The chart's own size changes with the text scale; the height here follows.
    tree->installEventFilter(this);
    fitHeight();
}

QSize PedigreeTreeView::sizeHint() const
{
    return {m_tree->sizeHint().width(), height()};
}

QSize PedigreeTreeView::minimumSizeHint() const
{
    return {0, height()};
}

void PedigreeTreeView::resizeEvent(QResizeEvent *event)
{
    m_tree->setAvailableWidth(viewport()->width());
    QScrollArea::resizeEvent(event);
    fitHeight();
}

bool PedigreeTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::Resize)
        fitHeight();
    return QScrollArea::eventFilter(watched, event);
}

void PedigreeTreeView::fitHeight()
{
    const bool sideways = m_tree->width() > viewport()->width();
    const int bar = sideways ? horizontalScrollBar()->sizeHint().height() : 0;
    const int wanted = m_tree->height() + bar;
    if (height() != wanted)
        setFixedHeight(wanted);
}

void PedigreeTreeView::wheelEvent(QWheelEvent *event)
{
    // Only sideways turns scroll the chart; the page scrolls with the rest.
    if (event->angleDelta().x() == 0 || !horizontalScrollBar()->isVisible()) {
        event->ignore();
        return;
    }
    QScrollArea::wheelEvent(event);
}

} // namespace sorvane
