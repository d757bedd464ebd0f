#pragma once

#include "l10n/text.h"
#include "services/ui_environment.h"

#include <QFrame>
#include <QString>

#include <optional>
#include <vector>

class QLabel;

namespace sorvane {

struct CrossRelationship;
class Chip;

// Red for a capped relationship ("cap"), amber for one to watch.
quint32 closeRelativeColor(const CrossRelationship &relationship);
// The label of a relationship code; an unknown code as it is, none as "".
QString closeRelativeCodeLabel(Language language, const std::optional<QString> &code);
// The short form for chips, e.g. "Full siblings (1x1)"; none without a relationship or gate.
std::optional<QString> closeRelativeShort(Language language, const CrossRelationship *relationship);
// The lines of the banner under its title, in order.
QStringList closeRelativeLines(Language language, const CrossRelationship &relationship);

// The banner at the top of a simulated cross whose parents are close relatives.
// Without a gated relationship it is empty and takes no space.
class CloseRelativeBanner : public QFrame
{
    Q_OBJECT
public:
    CloseRelativeBanner(const UiEnvironment &env, const CrossRelationship *relationship, QWidget *parent = nullptr);
    QString title() const;
    QStringList lines() const;

private:
    UiEnvironment m_env;
    Text m_title;
    std::vector<QLabel *> m_lineLabels;
};

// The chip of a candidate in the mating advisor, or none.
Chip *closeRelativeChip(const UiEnvironment &env, const CrossRelationship *relationship, QWidget *parent = nullptr);

} // namespace sorvane
