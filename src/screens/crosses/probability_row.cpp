/*
 * Builds one column per entry, using the entry's key both to look up the probability and to name
 * the widget. The lookup stays optional up to the display, so that a missing value and a true zero
 * read differently.
 */
#include "screens/crosses/probability_row.h"

#include "controls/proportion_bar.h"
#include "controls/ui_helpers.h"
#include "models/number_format.h"
#include "models/palette.h"
#include "models/probability_map.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

ProbabilityRow::ProbabilityRow(const UiEnvironment &env, const ProbabilityMap &map,
                               const std::vector<ProbabilityColumn> &columns, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("probabilityRow"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (const ProbabilityColumn &c : columns) {
        auto *column = new QWidget(this);
        column->setObjectName(QStringLiteral("prob_") + c.key);
        auto *box = new QVBoxLayout(column);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        const std::optional<double> p = map.value(c.key);
        // A probability of 0.256 shows as "26%" and a stored 0 as "0%"; only a missing one gives
        // the dash.
        QLabel *value = ui::coloredLabel(env, p ? fmt::fixed(*p * 100, 0) + u'%' : QStringLiteral("—"),
                                         typography::Role::title, c.color, column);
        value->setObjectName(QStringLiteral("probValue"));
        value->setAlignment(Qt::AlignHCenter);
        box->addWidget(value);
        QLabel *label = ui::coloredLabel(env, c.label, typography::Role::caption, palette::lightGrey, column);
        label->setObjectName(QStringLiteral("probLabel"));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        // At most two lines.
        live::onTextScale(label, env, [label] { label->setMaximumHeight(2 * label->fontMetrics().lineSpacing() + 2); });
        // The label takes the spare height, which keeps the bars level at the bottom when one
        // label wraps and its neighbour does not.
        box->addWidget(label, 1);
        auto *bar = new ProportionBar(column, 4);
        bar->setObjectName(QStringLiteral("probBar"));
        bar->setColors(c.color, palette::withAlpha(c.color, 0.12));
        // A missing value leaves the bar empty, just like a zero, so only the text above tells
        // them apart.
        bar->setFraction(p.value_or(0.0));
        box->addWidget(bar);
        layout->addWidget(column, 1);
    }
}

} // namespace sorvane
