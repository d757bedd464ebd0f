#pragma once

#include "controls/live.h"
#include "screens/crosses/trait_section.h"

#include <QMap>
#include <QWidget>

namespace sorvane {

struct AppContext;
struct CrossResult;

// Everything the breeder's pipeline predicted for the foal of one simulated
// cross, top to bottom: the two parents, the close-relative banner, the alert
// banners, the compatibility score with its breakdown, the expected offspring,
// the full siblings already born, the trait sections (MSTN, temperament, body
// size when known, coat, diseases) with their flags, the expected inbreeding
// and the analysis lines. Built once for the cross; the flags live as long as
// the section.
class ResultSection : public QWidget
{
    Q_OBJECT
public:
    ResultSection(AppContext &context, const CrossResult &cross, QWidget *parent = nullptr);

    const CrossResult &cross() const { return m_cross; }
    // The flag of a trait section ("mstn", "temp", "bsi", "coat", "disease").
    TraitFlag flag(const QString &key) const;
    void cycleFlag(const QString &key);
    TraitSection *traitSection(const QString &key) const;
    // The analysis lines shown now.
    QStringList reasonLines() const;

private:
    QWidget *parentHeader();
    QWidget *scoreCard();
    TraitSection *addTrait(const QString &key, const Text &title, quint32 argb, const QString &infoId);
    void addMstn();
    void addTemperament();
    void addBsi();
    void addCoat();
    void addDiseases();
    QWidget *blockTitle(const live::TextSource &title, const QString &infoId, QWidget *parent);
    QWidget *analysis();

    AppContext &m_context;
    UiEnvironment m_env;
    const CrossResult &m_cross;
    QMap<QString, TraitSection *> m_traits;
    QWidget *m_analysis = nullptr;
};

} // namespace sorvane
