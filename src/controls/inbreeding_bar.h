#pragma once

#include "l10n/language.h"
#include "services/ui_environment.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace sorvane {

// Which reference an inbreeding value is read against.
enum class InbreedingKind { pedigree, genomic };

// What an inbreeding bar shows for a value (a fraction, 0.0625 = 6.25 %).
struct InbreedingBarContent
{
    struct LegendEntry
    {
        QString text;
        quint32 color = 0;
    };

    QString valueText; // "6.3%", or the pending text when absent
    quint32 valueColor = 0;
    std::optional<QString> band; // the band's name, none when the value is absent
    quint32 bandColor = 0;
    double fill = 0; // 0–1 of the track, the scale ending at 25 %
    std::vector<int> ticks; // percentages
    std::vector<LegendEntry> legend;

    static InbreedingBarContent make(Language language, InbreedingKind kind, std::optional<double> fraction);
};

// The value large in its band colour with the band's name, a bar on a 0–25 %
// track with the scale's ticks, and the legend of the bands.
class InbreedingBar : public QWidget
{
    Q_OBJECT
public:
    InbreedingBar(const UiEnvironment &env, InbreedingKind kind, std::optional<double> fraction,
                  QWidget *parent = nullptr);
    const InbreedingBarContent &content() const { return m_content; }

private:
    InbreedingBarContent m_content;
};

} // namespace sorvane
