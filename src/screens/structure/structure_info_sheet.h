#pragma once

#include "services/ui_environment.h"

#include <QWidget>

namespace sorvane {

struct Structure;

// How to read the structure chart: what a dot and the axis percentages mean,
// that distance is not relatedness, a caution when the variance spectrum is
// flat, and a small footer with the method, the cohort and the provenance.
class StructureInfoSheet : public QWidget
{
    Q_OBJECT
public:
    StructureInfoSheet(const UiEnvironment &env, const Structure &structure, QWidget *parent = nullptr);
};

} // namespace sorvane
