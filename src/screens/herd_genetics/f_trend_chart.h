#pragma once

#include "models/herd_genetics.h"
#include "services/ui_environment.h"

#include <QWidget>

#include <vector>

namespace sorvane {

// Mean pedigree F by birth year as a line whose points take the colours of
// the pedigree F bands, mean equivalent generations as a second line on the
// right-hand scale, and the number of animals of each year as bars along the
// bottom. Shows the years from fromYear on.
class FTrendChart : public QWidget
{
    Q_OBJECT
public:
    FTrendChart(const UiEnvironment &env, QWidget *parent = nullptr);

    void setTrend(std::vector<BirthYearTrend> trend);
    void setFromYear(std::optional<int> fromYear);
    // The years shown.
    std::vector<BirthYearTrend> shownYears() const;
    QSize sizeHint() const override;
    // The chart drawn at the given size, for the picture export.
    void render(QPainter &painter, QSize size) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiEnvironment m_env;
    std::vector<BirthYearTrend> m_trend;
    std::optional<int> m_fromYear;
};

} // namespace sorvane
