#pragma once

#include "services/ui_environment.h"

#include <QWidget>

#include <array>

namespace sorvane {

class ProbabilityMap;

// The foal's chances of the ten body size classes: a column per class with
// the class number at the bottom, a bar of height 88 × p + 3 and the
// percentage above it when p is at least 0.1. Bars with a chance are dark
// green, the stronger the likelier; bars without one take the track colour.
class BsiChart : public QWidget
{
    Q_OBJECT
public:
    BsiChart(const UiEnvironment &env, const ProbabilityMap &distribution, QWidget *parent = nullptr);

    // The probability of class 1–10 (index 0–9), 0 when missing.
    double probability(int index) const { return m_p.at(std::size_t(index)); }
    // The bar height in logical pixels for a probability.
    static double barHeight(double p) { return 88 * p + 3; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    UiEnvironment m_env;
    std::array<double, 10> m_p{};
};

} // namespace sorvane
