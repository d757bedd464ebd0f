/*
 * Keeps the pages in a vector whose last entry is the visible one. Pushing, closing and replacing
 * first change the vector, then call showTop, which hides the others, fits the top page to the
 * stack and announces it.
 */
#include "app/page_stack.h"

#include "theme/metrics.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace sorvane {

PageStack::PageStack(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pageStack"));
}

void PageStack::push(QWidget *page)
{
    // Moving a page under another parent restyles all of it; a page built
    // here already stays where it is.
    if (page->parentWidget() != this)
        page->setParent(this);
    m_pages.push_back(page);
    showTop(true);
}

void PageStack::close(QWidget *page)
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it == m_pages.end())
        return;
    // With A, B and C, closing B removes C too and shows A. Deletion is deferred, so a page can
    // ask for its own closing.
    for (auto p = it; p != m_pages.end(); ++p) {
        (*p)->hide();
        (*p)->deleteLater();
    }
    m_pages.erase(it, m_pages.end());
    showTop(false);
}

void PageStack::replaceAll(QWidget *page)
{
    for (QWidget *p : m_pages) {
        p->hide();
        p->deleteLater();
    }
    // Emptied before the push, so that the new page ends up at depth 1.
    m_pages.clear();
    push(page);
}

void PageStack::showTop(bool fade)
{
    QWidget *topPage = top();
    for (QWidget *p : m_pages) {
        if (p != topPage)
            p->hide();
    }
    // After the last page has closed there is nothing to show, and topChanged is not emitted.
    if (!topPage)
        return;
    topPage->setGeometry(rect());
    topPage->show();
    topPage->raise();
    if (fade) {
        // The effect goes away when the fade ends, so that painting stays direct.
        auto *effect = new QGraphicsOpacityEffect(topPage);
        // Transparent from the start, so the page does not flash before the animation begins.
        effect->setOpacity(0);
        topPage->setGraphicsEffect(effect);
        auto *animation = new QPropertyAnimation(effect, "opacity", topPage);
        animation->setDuration(metrics::fadeMs);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        connect(animation, &QPropertyAnimation::finished, topPage, [topPage] { topPage->setGraphicsEffect(nullptr); });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // Sent as soon as the page is shown, while a fade may still be running.
    emit topChanged(topPage);
}

void PageStack::resizeEvent(QResizeEvent *)
{
    for (QWidget *p : m_pages)
        p->setGeometry(rect());
}

} // namespace sorvane
