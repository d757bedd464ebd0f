#pragma once

#include "services/ui_environment.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace sorvane {

class AnalysisCartService;
class Navigator;

// Hands a link to the system (the mail program for a mailto link); false when nothing took it.
using LinkOpener = std::function<bool(const QUrl &)>;
bool openWithSystem(const QUrl &link);

// The list in the analysis cart: remove one, empty it, or hand it to the mail program
// (or, when there is none, to the clipboard).
class AnalysisCartSheet : public QWidget
{
    Q_OBJECT
public:
    AnalysisCartSheet(const UiEnvironment &env, AnalysisCartService &cart, Navigator &navigator,
                      LinkOpener openLink = openWithSystem, QWidget *parent = nullptr);

private:
    void rebuild();
    void share();

    UiEnvironment m_env;
    AnalysisCartService &m_cart;
    Navigator &m_navigator;
    LinkOpener m_openLink;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
