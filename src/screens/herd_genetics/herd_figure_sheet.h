#pragma once

#include "l10n/text.h"
#include "services/ui_environment.h"

#include <QWidget>

namespace sorvane {

class BottomSheet;

// The explanation of one of the herd's figures for a breeder: what it
// measures, what a healthy value looks like, how reliable it is.
struct HerdFigureInfo
{
    Text caption;
    Text measures;
    Text healthy;
    Text reliability;
};

class HerdFigureSheet : public QWidget
{
    Q_OBJECT
public:
    HerdFigureSheet(const UiEnvironment &env, const HerdFigureInfo &info, QWidget *parent = nullptr);
    static BottomSheet *inBottomSheet(const UiEnvironment &env, const HerdFigureInfo &info);
};

} // namespace sorvane
