#pragma once

#include <QToolButton>

namespace sorvane {

struct AppContext;

// Opens the information sheet of a glossary entry; does nothing when neither
// language has the entry.
void showPhenotypeInfo(AppContext &context, const QString &infoId);

// A small information icon beside a label. It takes no space when the entry
// cannot be found in the current language or in Spanish.
class PhenotypeInfoButton : public QToolButton
{
    Q_OBJECT
public:
    PhenotypeInfoButton(AppContext &context, const QString &infoId, quint32 argb, QWidget *parent = nullptr);

protected:
    AppContext &m_context;
    QString m_infoId;
};

// The same icon at a chosen size, shown when the Spanish table has the entry;
// used beside titles and drop-downs.
class GlossaryButton : public PhenotypeInfoButton
{
    Q_OBJECT
public:
    GlossaryButton(AppContext &context, const QString &infoId, quint32 argb, int iconSize, QWidget *parent = nullptr);
};

} // namespace sorvane
