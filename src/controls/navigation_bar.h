#pragma once

#include "l10n/text.h"
#include "services/ui_environment.h"
#include "theme/icons.h"

#include <QFont>
#include <QWidget>

#include <vector>

namespace sorvane {

class HoverTracker;

// The bottom bar of the main screens: one destination per entry, an outlined
// icon with its label, filled and bold on a green indicator when selected.
class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    struct Destination
    {
        Text label;
        Icon icon;
    };

    explicit NavigationBar(const UiEnvironment &env, QWidget *parent = nullptr);

    void setDestinations(std::vector<Destination> destinations);
    void setSelected(int index);
    int selected() const { return m_selected; }
    int count() const { return int(m_destinations.size()); }
    QString labelAt(int index) const { return m_destinations.at(std::size_t(index)).label.in(m_env.language()); }
    // The rectangle of one entry, for tests that click it.
    QRect entryRect(int index) const;
    // The label as drawn: in a font made smaller, down to a limit, where the
    // whole label would not fit its entry, and cut only beyond that limit.
    QFont labelFont(int index) const;
    QString shownLabelAt(int index) const;
    QSize sizeHint() const override;

signals:
    void destinationChosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Left and Right choose the neighbouring destination, Home and End the first and last.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // An entry's label as drawn, with what it was worked out for: finding the
    // font measures the label at several sizes, and every paint would do it
    // again for every entry.
    struct LabelLook
    {
        QString label;
        int room = -1;
        bool selected = false;
        double scale = 0;
        QFont font;
        QString shown;
    };
    const LabelLook &labelLook(int index) const;
    int entryAt(const QPoint &point) const;
    void updateAccessibleName();

    UiEnvironment m_env;
    std::vector<Destination> m_destinations;
    int m_selected = 0;
    HoverTracker *m_hover = nullptr;
    mutable std::vector<LabelLook> m_looks; // by entry
};

} // namespace sorvane
