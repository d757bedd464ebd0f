#pragma once

#include "services/ui_environment.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace sorvane {

class Chip;
struct CareerStats;
struct Horse;
class HorseRepository;
class Navigator;

// The Triple Crown Score's context: a breed top-ten mark and the number of
// Triple Crown matches behind the score (flagged when there are few). Takes no
// space when the career has no score.
class TcsBadges : public QWidget
{
    Q_OBJECT
public:
    struct Content
    {
        std::optional<double> tcs;
        std::optional<int> tcsMatches;
        bool tcsFewMatches = false;
        bool tcsTop10 = false;
    };
    static Content fromCareer(const CareerStats &career);

    TcsBadges(const UiEnvironment &env, const Content &content, QWidget *parent = nullptr);
};

// How much of an animal's genome is known: genotyped, PCR only, or pedigree
// only, with its glossary link.
class ConfidenceChip : public QWidget
{
    Q_OBJECT
public:
    ConfidenceChip(const UiEnvironment &env, Navigator &navigator, const Horse *horse, QWidget *parent = nullptr);
    QString text() const;

private:
    Chip *m_chip = nullptr;
};

// A tiny "G" or "PCR" mark, as a description that lists can paint and widgets can show.
struct GenotypedBadge
{
    quint32 background = 0;
    quint32 textColor = 0;
    QString text;

    // None when the name finds no genotyped animal, or one without MSTN.
    static std::optional<GenotypedBadge> forName(const HorseRepository &repository, const QString &name,
                                                 quint32 background, quint32 textColor);
    QWidget *widget(const UiEnvironment &env, QWidget *parent = nullptr) const;
};

} // namespace sorvane
