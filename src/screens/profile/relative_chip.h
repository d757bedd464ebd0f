#pragma once

#include "services/ui_environment.h"
#include "theme/typography.h"

#include <QAbstractButton>
#include <QColor>

#include <optional>
#include <vector>

class QHBoxLayout;

namespace sorvane {

class ChipTextItem;

// A rounded chip that stands for a relative (a sibling or an offspring): a
// row of small texts on a coloured ground, tappable as a whole.
class RelativeChip : public QAbstractButton
{
    Q_OBJECT
public:
    RelativeChip(const QString &relativeName, const QColor &ground, const QColor &border, QWidget *parent = nullptr);

    const QString &relativeName() const { return m_relativeName; }

    // Adds a text after the parts already there, drawn by the chip in the font of role (and weight) at the text
    // scale; an eliding text (the name) shortens with an ellipsis when the chip is too narrow.
    void addText(const UiEnvironment &env, const QString &name, const QString &text, typography::Role role,
                 std::optional<int> weight, quint32 argb, bool elides = false);
    // Adds a part that is a widget of its own.
    void addWidget(QWidget *part);

    // The parts left to right, each as its name and its text.
    struct Part
    {
        QString name;
        QString text;
    };
    std::vector<Part> parts() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct DrawnText
    {
        ChipTextItem *item;
        typography::Role role;
        std::optional<int> weight;
    };
    void applyFont(const DrawnText &text);
    void applyFonts();

    QString m_relativeName;
    QColor m_ground;
    QColor m_border;
    QHBoxLayout *m_content = nullptr;
    std::vector<DrawnText> m_texts;
    const TextScaleService *m_scale = nullptr;
};

// Keeps every chip under root at most width wide, so that a chip with a long
// name shortens its name instead of running past the edge of its row.
void capChipWidths(const QWidget &root, int width);

} // namespace sorvane
