#pragma once

#include <QWidget>

#include <vector>

namespace sorvane {

// The pages of the window, one above the other: only the top one is shown and
// every page below keeps its state. New pages fade in.
class PageStack : public QWidget
{
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);

    void push(QWidget *page);
    // Removes the page and every page above it.
    void close(QWidget *page);
    // Replaces every page by this one; nothing below it remains to go back to.
    void replaceAll(QWidget *page);
    QWidget *top() const { return m_pages.empty() ? nullptr : m_pages.back(); }
    int depth() const { return int(m_pages.size()); }

signals:
    void topChanged(QWidget *page);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTop(bool fade);
    std::vector<QWidget *> m_pages;
};

} // namespace sorvane
