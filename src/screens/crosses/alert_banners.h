#pragma once

#include "models/cross_alerts.h"
#include "services/ui_environment.h"

#include <QWidget>

class QLabel;

namespace sorvane {

struct CrossResult;

// The alerts of a simulated cross: the warnings on a red panel, then the good
// signs on a green one, each line an icon and its text in the line's colour.
// Takes no room when the cross raises no alert.
class AlertBanners : public QWidget
{
    Q_OBJECT
public:
    AlertBanners(const UiEnvironment &env, const CrossResult &cross, QWidget *parent = nullptr);

    // The lines shown now, warnings first.
    QStringList lines() const;

private:
    QWidget *banner(const char *name, const std::vector<int> &items, quint32 panel, quint32 border);

    UiEnvironment m_env;
    const CrossResult &m_cross;
    std::vector<AlertItem> m_items; // in the language the banners were built in; kinds and colours hold for all
    std::vector<QLabel *> m_texts;
};

} // namespace sorvane
