#pragma once

#include <QScrollArea>

namespace sorvane {

class PedigreeTree;

// Holds the pedigree chart at the width of the page and lets it scroll
// sideways when its columns need more room than the page has. Vertical wheel
// turns are left to the page around it.
class PedigreeTreeView : public QScrollArea
{
    Q_OBJECT
public:
    explicit PedigreeTreeView(PedigreeTree *tree, QWidget *parent = nullptr);

    PedigreeTree *tree() const { return m_tree; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitHeight();

    PedigreeTree *m_tree;
};

} // namespace sorvane
