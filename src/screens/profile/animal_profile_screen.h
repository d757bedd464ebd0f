#pragma once

#include "data/relative_lookup.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace sorvane {

struct AppContext;
struct CareerStats;
struct ProgenitorCard;
class ScrollColumn;
class TitleBar;

// Everything known about one animal on one scrolling page: identity, parents,
// competition career, siblings, progeny, genomic markers and inbreeding. The
// animal may be known from its breed record, its progenitor card and its
// genotyped record, in any combination.
class AnimalProfileScreen : public QWidget
{
    Q_OBJECT
public:
    AnimalProfileScreen(AppContext &context, const RelativeRecords &records, bool maleHint, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    bool isMale() const { return m_male; }
    const RelativeRecords &records() const { return m_records; }
    // The career shown in the competition section, or none.
    const CareerStats *career() const { return m_career; }
    // The card shown in the progeny section, or none.
    const ProgenitorCard *progenyCard() const { return m_progenyCard; }
    // Opens the profile of a relative found by name; nothing when nothing is found.
    void openRelative(const QString &name, bool maleHint);

private:
    void build();
    void openRecords(const RelativeRecords &records, bool maleHint);
    const CareerStats *findCareer() const;

    AppContext &m_context;
    RelativeRecords m_records;
    bool m_maleHint;
    QString m_name;
    bool m_male = false;
    std::optional<QString> m_sire;
    std::optional<QString> m_dam;
    const CareerStats *m_career = nullptr;
    const ProgenitorCard *m_progenyCard = nullptr;
    TitleBar *m_titleBar = nullptr;
    QPointer<ScrollColumn> m_scroll;
};

} // namespace sorvane
