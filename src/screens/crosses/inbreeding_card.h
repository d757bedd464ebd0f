#pragma once

#include "controls/live.h"

#include <QFrame>

namespace sorvane {

class Navigator;
struct CrossResult;

// The expected inbreeding of a simulated foal: a chip for the genomic change
// of inbreeding (ΔF) and one for the expected pedigree F, each with its value
// and band, and under them a line saying whether the mating raises inbreeding
// or improves diversity. Without either value a short note.
class InbreedingCard : public QFrame
{
    Q_OBJECT
public:
    InbreedingCard(const UiEnvironment &env, Navigator &navigator, const CrossResult &cross, QWidget *parent = nullptr);

private:
    QWidget *chip(const char *name, const QString &value, const live::TextSource &title, const QString &helpId,
                  const live::TextSource &band, quint32 tone);
    QWidget *deltaLine(double delta);

    UiEnvironment m_env;
    Navigator &m_navigator;
};

} // namespace sorvane
