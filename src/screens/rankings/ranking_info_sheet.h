#pragma once

#include "services/ui_environment.h"

#include <QWidget>

namespace sorvane {

class BottomSheet;

// "How this ranking is built": a title, a subtitle and six sections, each a
// heading and a paragraph; the first paragraph is the glossary's own account
// of the Performance Score. It follows the language while open.
class RankingInfoSheet : public QWidget
{
    Q_OBJECT
public:
    explicit RankingInfoSheet(const UiEnvironment &env, QWidget *parent = nullptr);

    // The sheet in a draggable bottom sheet, ready to show.
    static BottomSheet *inBottomSheet(const UiEnvironment &env);
};

} // namespace sorvane
