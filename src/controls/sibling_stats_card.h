#pragma once

#include "data/pair_offspring.h"
#include "services/ui_environment.h"

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace sorvane {

class Navigator;
struct BreedHorse;

// What a stallion and a mare have already produced together, from the breed
// records (so it also serves parents without a genotype): how many foals, how
// they split by sex, how their careers went, and on request the list of foals
// with their inbreeding. The header toggles the list. The caller finds the
// pair's foals (findPairOffspring) and hands them over.
class SiblingStatsCard : public QWidget
{
    Q_OBJECT
public:
    SiblingStatsCard(const UiEnvironment &env, Navigator &navigator, PairOffspring offspring,
                     QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

private:
    QWidget *sectionLabel();
    QWidget *emptyState(QWidget *parent);
    QWidget *header(QWidget *parent);
    QWidget *statistics(QWidget *parent);
    QWidget *foalRow(const BreedHorse &foal, const FoalInbreeding &inbreeding, QWidget *parent);

    UiEnvironment m_env;
    Navigator &m_navigator;
    PairOffspring m_offspring;
    bool m_expanded = false;
    QWidget *m_foals = nullptr; // the list, shown only when expanded
    QLabel *m_arrow = nullptr;
};

} // namespace sorvane
