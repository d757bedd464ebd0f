#pragma once

#include "controls/segmented_selector.h"

#include <vector>

namespace sorvane {

// The segmented selector of the progenitors' sex, in which a segment can be
// switched off: it is drawn faded and ignores taps.
class SexSelector : public SegmentedSelector
{
    Q_OBJECT
public:
    explicit SexSelector(const UiEnvironment &env, QWidget *parent = nullptr);

    void setSegmentEnabled(int index, bool enabled);
    bool isSegmentEnabled(int index) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::vector<int> m_disabled;
};

} // namespace sorvane
