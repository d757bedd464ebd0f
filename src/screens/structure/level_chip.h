#pragma once

#include "controls/live.h"

#include <QAbstractButton>

namespace sorvane {

// A filter chip of one facet level: a dot in the level's colour and the
// level's text; checked while the level is shown.
class LevelChip : public QAbstractButton
{
    Q_OBJECT
public:
    LevelChip(const UiEnvironment &env, const live::TextSource &text, quint32 dotArgb, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont chipFont() const;

    UiEnvironment m_env;
    quint32 m_dot;
};

} // namespace sorvane
