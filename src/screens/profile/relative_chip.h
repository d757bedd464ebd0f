#pragma once

#include <QAbstractButton>
#include <QColor>

class QHBoxLayout;

namespace sorvane {

// A rounded chip that stands for a relative (a sibling or an offspring): a
// row of small labels on a coloured ground, tappable as a whole.
class RelativeChip : public QAbstractButton
{
    Q_OBJECT
public:
    RelativeChip(const QString &relativeName, const QColor &ground, const QColor &border, QWidget *parent = nullptr);

    const QString &relativeName() const { return m_relativeName; }
    // The labels go here, left to right.
    QHBoxLayout *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_relativeName;
    QColor m_ground;
    QColor m_border;
    QHBoxLayout *m_content = nullptr;
};

// Keeps every chip under root at most width wide, so that a chip with a long
// name shortens its name instead of running past the edge of its row.
void capChipWidths(const QWidget &root, int width);

} // namespace sorvane
