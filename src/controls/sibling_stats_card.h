#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace sorvane {

struct AppContext;
struct BreedHorse;
struct PairOffspring;

// What a stallion and a mare have already produced together, from the breed
// records (so it also serves parents without a genotype): how many foals, how
// they split by sex, how their careers went, and on request the list of foals
// with their inbreeding. The header toggles the list.
class SiblingStatsCard : public QWidget
{
    Q_OBJECT
public:
    SiblingStatsCard(AppContext &context, const QString &stallionName, const QString &mareName,
                     QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    void expandedChanged(bool expanded);

private:
    void refresh();
    QWidget *sectionLabel();
    QWidget *emptyState(QWidget *parent);
    QWidget *header(const PairOffspring &offspring, QWidget *parent);
    QWidget *statistics(const PairOffspring &offspring, QWidget *parent);
    QWidget *foalRow(const BreedHorse &foal, QWidget *parent);

    AppContext &m_context;
    QString m_stallionName;
    QString m_mareName;
    bool m_expanded = false;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
