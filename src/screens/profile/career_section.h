#pragma once

#include "models/career_stats.h"

#include <QWidget>

class QVBoxLayout;

namespace sorvane {

struct AppContext;

// One competition career as a compact summary: its span and highest class,
// the performance scores, the matches by kind with the riders' handicaps, and
// the age and consistency figures, each coloured by its band. Blocks without
// data are left out.
class CareerSection : public QWidget
{
    Q_OBJECT
public:
    CareerSection(AppContext &context, const CareerStats &career, QWidget *parent = nullptr);

    // Matches outside the Triple Crown: all shown matches less the elite ones,
    // kept within 0..all even when the data disagree.
    static int otherMatches(const CareerStats &career);

private:
    QWidget *heading(QWidget *parent);
    QWidget *scores(QWidget *parent);
    QWidget *matches(QWidget *parent);
    QWidget *ages(QWidget *parent);

    AppContext &m_context;
    const CareerStats m_career;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
