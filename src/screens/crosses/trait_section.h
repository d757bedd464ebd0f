#pragma once

#include "l10n/text.h"
#include "services/ui_environment.h"

#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace sorvane {

class Navigator;
class TintedInfoButton;

// The mark a breeder puts on a trait of a simulated cross, only for the eye.
enum class TraitFlag { none, keep, discard };

// none → keep → discard → none.
TraitFlag nextTraitFlag(TraitFlag flag);

// One trait of a simulated cross: a header (a short bar in the trait's
// colour, the title, its information icon and a flag button at the right)
// above a card that holds the trait's figures. The flag colours the title and
// the icon green or red and frames the card.
class TraitSection : public QWidget
{
    Q_OBJECT
public:
    // key names the widget (trait_<key>); infoId may be empty (no icon).
    TraitSection(const UiEnvironment &env, Navigator &navigator, const QString &key, const Text &title, quint32 argb,
                 const QString &infoId, QWidget *parent = nullptr);

    QString key() const { return m_key; }
    // The card's content.
    QVBoxLayout *body() const { return m_body; }
    TraitFlag flag() const { return m_flag; }
    void setFlag(TraitFlag flag);
    void cycleFlag() { setFlag(nextTraitFlag(m_flag)); }

private:
    void applyFlag();
    QString flagTooltip(Language language) const;

    UiEnvironment m_env;
    QString m_key;
    quint32 m_color;
    TraitFlag m_flag = TraitFlag::none;
    QLabel *m_title = nullptr;
    TintedInfoButton *m_info = nullptr;
    QToolButton *m_flagButton = nullptr;
    QFrame *m_card = nullptr;
    QVBoxLayout *m_body = nullptr;
};

} // namespace sorvane
