#pragma once

#include "l10n/language.h"

#include <QString>

#include <vector>

namespace sorvane {

struct CrossResult;

// One line of an alert banner of a simulated cross.
struct AlertItem
{
    enum class Kind { deltaHigh, sprinter, largeBsi, middleDistance, noDisease, optimalBsi, openCross };

    Kind kind;
    QString text;
    quint32 color = 0;
    bool warning() const { return kind <= Kind::largeBsi; }
};

// The alerts of a cross, from seven tests run in this order: three warnings
// (red) — a rise of inbreeding from 10 points, a Sprinter probability from
// 0.5, more than half the BSI distribution above class 3 — and four good signs
// (green) — Intermediate from 0.5 with Stayer from 0.25, no affected-foal risk,
// at least 0.7 of the BSI distribution at class 3 or below, and ΔF between −8
// and 0. Missing probabilities count 0; both BSI tests are skipped without a
// distribution.
std::vector<AlertItem> crossAlerts(const CrossResult &cross, Language language);

// The share of the BSI distribution under keys that read as a whole class
// above 3 (above = true) or at most 3; other keys are ignored.
double bsiShare(const CrossResult &cross, bool above);

} // namespace sorvane
