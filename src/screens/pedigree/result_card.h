#pragma once

#include "models/pedigree_cross_table.h"

#include <QWidget>

namespace sorvane {

struct AppContext;

// The result of a pedigree pair: the mare's and the stallion's tiles (their
// careers under the table's identifiers, their genomic confidence), the
// expected pedigree F of the foal with its band, and the expected offspring.
class ResultCard : public QWidget
{
    Q_OBJECT
public:
    ResultCard(AppContext &context, const QString &mareName, const QString &stallionName, const PedigreeCross &cross,
               QWidget *parent = nullptr);
};

} // namespace sorvane
