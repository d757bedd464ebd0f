#pragma once

#include "models/ranking.h"
#include "services/ui_environment.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace sorvane {

class GlossaryButton;
class Navigator;
class SexSelector;

// The controls panel of the rankings: family and measure drop-downs with the
// measure's glossary button, the sex segments with their note (progeny only),
// the name search and, for the gated measures, the minimum sample size. It
// shows a state it is given and reports the user's choices; it changes no
// state itself.
class RankingControls : public QWidget
{
    Q_OBJECT
public:
    // The minimum sample sizes offered.
    static const std::vector<int> &minimumSizes();

    RankingControls(const UiEnvironment &env, Navigator &navigator, QWidget *parent = nullptr);

    // Shows the state without reporting it back as choices.
    void showState(RankingDomain domain, const RankingQuery &query);
    QLineEdit *searchField() const { return m_search; }

signals:
    void familyChosen(sorvane::RankingDomain domain);
    void metricChosen(sorvane::RankingMetric metric);
    void sexChosen(sorvane::ProgenySex sex);
    void minimumChosen(int minOffspring);
    void searchEdited(const QString &text);

private:
    void retranslate();
    void showGlossaryButton(RankingMetric metric);

    UiEnvironment m_env;
    Navigator &m_navigator;
    QHBoxLayout *m_measureRow = nullptr;
    QComboBox *m_family = nullptr;
    QComboBox *m_metric = nullptr;
    QHash<int, GlossaryButton *> m_glossary; // by measure, made when first shown
    QWidget *m_sexRow = nullptr;
    SexSelector *m_sex = nullptr;
    QLabel *m_sexNote = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_minLabel = nullptr;
    QComboBox *m_min = nullptr;
    RankingDomain m_shownDomain = RankingDomain::performance;
};

} // namespace sorvane
