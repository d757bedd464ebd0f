#pragma once

#include "services/ui_environment.h"

#include <QToolButton>

namespace sorvane {

class Navigator;

// Opens the information sheet of a glossary entry; does nothing when neither
// language has the entry.
void showPhenotypeInfo(const UiEnvironment &env, Navigator &navigator, const QString &infoId);

// A small information icon beside a label. It takes no space when the entry
// cannot be found in the current language or in Spanish.
class PhenotypeInfoButton : public QToolButton
{
    Q_OBJECT
public:
    PhenotypeInfoButton(const UiEnvironment &env, Navigator &navigator, const QString &infoId, quint32 argb,
                        QWidget *parent = nullptr);
    // Redraws the icon at another size in logical pixels.
    void setIconPixels(int size);

protected:
    UiEnvironment m_env;
    Navigator &m_navigator;
    QString m_infoId;
    quint32 m_argb;
};

// The same icon at a chosen size, shown when the Spanish table has the entry;
// used beside titles and drop-downs.
class GlossaryButton : public PhenotypeInfoButton
{
    Q_OBJECT
public:
    GlossaryButton(const UiEnvironment &env, Navigator &navigator, const QString &infoId, quint32 argb, int iconSize,
                   QWidget *parent = nullptr);
};

} // namespace sorvane
