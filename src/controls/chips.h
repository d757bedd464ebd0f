#pragma once

#include "controls/live.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QWidget>

#include <optional>

namespace sorvane {

// A small rounded label painted in one colour: the text in the colour, the
// fill and the border the same colour at low opacity (or explicit colours).
// Its text follows the language when given as a table entry or composed text,
// and its size follows the text scale.
class Chip : public QWidget
{
    Q_OBJECT
public:
    Chip(const UiEnvironment &env, const live::TextSource &text, quint32 argb, QWidget *parent = nullptr);

    // Solid fill and text colours instead of the tinted look.
    void setSolidColors(quint32 textArgb, quint32 fillArgb);
    void setIcon(Icon icon);
    // The text's size from a typography role, in the role's weight or another.
    void setTextRole(typography::Role role);
    void setTextRole(typography::Role role, int weight);
    void setRadius(double radius)
    {
        m_radius = radius;
        update();
    }
    QString text() const { return m_text.in(m_env.language()); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont chipFont() const;

    UiEnvironment m_env;
    live::TextSource m_text;
    QColor m_textColor;
    QColor m_fill;
    QColor m_borderColor;
    std::optional<Icon> m_icon;
    typography::Role m_role = typography::Role::caption;
    int m_weight = QFont::DemiBold;
    double m_radius = 4;
    bool m_border = true;
};

} // namespace sorvane
