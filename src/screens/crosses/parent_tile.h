#pragma once

#include <QWidget>

namespace sorvane {

struct AppContext;

// One parent of a simulated cross, by the name the cross stores: the sex sign
// and the name, then what is known of it — its Performance Score, its Triple
// Crown Score and its average cross score, each with its help icon, or "No
// data available" — and last the chip saying how much of its genome is known.
class ParentTile : public QWidget
{
    Q_OBJECT
public:
    ParentTile(AppContext &context, const QString &name, bool mare, QWidget *parent = nullptr);
};

} // namespace sorvane
