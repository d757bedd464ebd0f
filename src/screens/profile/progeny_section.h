#pragma once

#include "models/breed.h"

#include <QWidget>

class QVBoxLayout;

namespace sorvane {

struct AppContext;

// A sire's or dam's offspring: how many, how many reached the Triple Crown,
// how many matches they played, and the notable offspring as chips that open
// their profiles. A long list is shortened, with a link to show the rest.
class ProgenySection : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCollapsedOffspring = 12;

    ProgenySection(AppContext &context, const ProgenitorCard &card, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    // The Triple Crown rate as shown: "0%" without offspring, else a whole percentage.
    static QString tcRateText(const ProgenitorCard &card);

signals:
    // An offspring chip was tapped and the animal is known somewhere.
    void relativeChosen(const QString &name, bool maleHint);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    QWidget *figures();
    // A chip made inside box, its row, so that it is not moved (a moved widget is restyled whole).
    QWidget *chip(const OffspringSummary &offspring, QWidget *box);

    AppContext &m_context;
    const ProgenitorCard m_card;
    bool m_expanded = false;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
